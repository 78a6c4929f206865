#pragma once

#include "Services.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The avatar picker of the profile form: one tile per avatar name the holder
// knows, its picture from the holder, the cache or a download. Confirming
// hands the chosen picture to the form.
class AvatarSelect : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of the profile panel")
    Q_PROPERTY(QStringList names READ names NOTIFY changed)
    Q_PROPERTY(QString avatarnametochange READ avatarnametochange NOTIFY changed)
    Q_PROPERTY(int revision READ revision NOTIFY changed)
public:
    using Chosen = std::function<void(const QImage &picture)>;

    AvatarSelect(Services &services, Chosen chosen, QObject *parent = nullptr);

    QStringList names() const { return m_services.pictures.avatarname; }
    QString avatarnametochange() const { return m_chosen; }
    int revision() const { return m_services.pictures.revision(); }
    Q_INVOKABLE bool hasPicture(const QString &name) const;

    // Only a tile whose picture has arrived can be chosen.
    Q_INVOKABLE void avataringname(const QString &name);
    // Without a chosen picture nothing happens.
    Q_INVOKABLE void confirm();

signals:
    void changed();
    // The picker closes a moment after a confirm.
    void closeRequested();

private:
    static Routine closeLater(AvatarSelect &self);

    Services &m_services;
    Chosen m_choose;
    QString m_chosen;
};
