#pragma once

#include "Services.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

// One post of an account form, once its checks have passed.
struct FormPost
{
    QString path;
    Form form;
    QString success;            // toast on code 200
    bool overlay = true;        // the loading overlay while it travels
    std::function<void()> then; // after a 200
};

// Sends the account forms: the overlay while a post travels, the reply's
// message on a refusal, the success toast and the follow-up on 200. A
// transport failure shows nothing but does take the overlay away.
class FormRunner : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of a panel")
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    explicit FormRunner(Services &services, QObject *parent = nullptr) : QObject(parent), m_services(services) { }

    bool busy() const { return m_busy > 0; }
    // Holds the overlay for work other than a form post.
    void hold(int delta) { setBusy(delta); }
    void send(FormPost post);
    // A refusal found before sending.
    void refuse(const QString &text) { m_services.toasts.show(text, 3000); }
    Services &services() { return m_services; }
    // For forms whose session fields come after their own.
    void appendSession(Form &form) const;

signals:
    void busyChanged();

private:
    static Routine run(FormRunner &self, FormPost post);
    void setBusy(int delta);

    Services &m_services;
    int m_busy = 0;
};
