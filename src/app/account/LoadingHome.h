#pragma once

#include "ProfileManager.h"
#include "Scenes.h"
#include "Services.h"

#include <QtQml/qqmlregistration.h>

// "Loading_Scene": fetches the start-up settings into the picture holder,
// fills the progress bar for two seconds, then opens sign-in or, for a stored
// player, refreshes the profile on the way home.
class LoadingHome : public Scene
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene registry")
    Q_PROPERTY(int duration READ duration CONSTANT)
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitingChanged)
public:
    LoadingHome(Services &services, ProfileManager &profiles, QObject *parent = nullptr);

    void enter() override;
    int duration() const { return 2000; }
    // Past the bar, while the profile answer is awaited.
    bool waiting() const { return m_waiting; }

signals:
    void waitingChanged();

private:
    static Routine settings(LoadingHome &self);
    static Routine progress(LoadingHome &self);
    void decide();

    Services &m_services;
    ProfileManager &m_profiles;
    bool m_waiting = false;
};
