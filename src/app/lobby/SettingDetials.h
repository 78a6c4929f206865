#pragma once

#include "Services.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The settings panel: who is signed in, the audio master switch, the legal
// and contact pages, and logout.
class SettingDetials : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through the panels")
    Q_PROPERTY(QString Id READ Id CONSTANT)
    Q_PROPERTY(QString Name READ Name CONSTANT)
    Q_PROPERTY(bool toggle READ toggle NOTIFY toggleChanged)
    Q_PROPERTY(QString page READ page NOTIFY pageChanged)
    Q_PROPERTY(QString pageText READ pageText NOTIFY pageChanged)
public:
    SettingDetials(Services &services, QVariantMap texts, QObject *parent = nullptr);

    QString Id() const { return m_services.config.GetId(); }
    QString Name() const { return m_services.config.GetName(); }
    bool toggle() const { return m_toggle; }
    QString page() const { return m_page; }
    QString pageText() const { return m_texts.value(m_page).toString(); }

    Q_INVOKABLE void OnSoundStore(bool on);
    // "settings", "contactus", "terms", "privacy", "about" or "refund"; anything else shows no page.
    Q_INVOKABLE void changesettingpanel(const QString &page);
    Q_INVOKABLE void OpenPrivacyPolicy();
    Q_INVOKABLE void OpenSupport();
    Q_INVOKABLE void OpenTurmCondition();
    Q_INVOKABLE void logout();

signals:
    void toggleChanged();
    void pageChanged();

private:
    void EnableAudio(bool on);

    Services &m_services;
    QVariantMap m_texts;
    bool m_toggle = true;
    QString m_page = QStringLiteral("settings");
};
