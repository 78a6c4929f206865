#pragma once

#include "Clock.h"
#include "LudoSession.h"
#include "Scenes.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ludo {

// "LoginSplash": signs in to the room service and opens the menu once the
// client is connected and in the lobby. A refused or lost connection shows
// the connection-lost window and tries again a second later.
class LudoHomeSeneManager : public Scene
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened as a scene")
    Q_PROPERTY(bool connectionLost READ connectionLost NOTIFY changed)
    Q_PROPERTY(int attempts READ attempts NOTIFY changed)
public:
    LudoHomeSeneManager(Services &services, LudoSession &session, QObject *parent = nullptr);
    ~LudoHomeSeneManager() override;

    void enter() override;
    bool connectionLost() const { return m_lost; }
    int attempts() const { return m_attempts; }

    Q_INVOKABLE void closeApp();
    Q_INVOKABLE void backToHome();

signals:
    void changed();

private:
    void signIn();
    void checkReady();

    Services &m_services;
    LudoSession &m_session;
    bool m_lost = false;
    int m_attempts = 0;
    Clock::Ticket m_retry = 0;
};

} // namespace ludo
