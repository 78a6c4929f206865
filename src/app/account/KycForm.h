#pragma once

#include "FormPost.h"
#include "Records.h"

// The KYC form: PAN and Aadhaar numbers with a picture of each, and the
// review state of the last record the server sent.
class KycForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of the profile panel")
    Q_PROPERTY(QString panNumber MEMBER m_pan NOTIFY changed)
    Q_PROPERTY(QString aadharNumber MEMBER m_aadhar NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY stateChanged)
    Q_PROPERTY(QString statusKind READ statusKind NOTIFY stateChanged)
    Q_PROPERTY(bool locked READ locked NOTIFY stateChanged)
public:
    KycForm(FormRunner &runner, std::function<void()> refresh, QObject *parent = nullptr);

    // Empty until a record has arrived; the view shows no state then.
    QString status() const { return m_status; }
    // "pending", "approved" or "rejected".
    QString statusKind() const { return m_kind; }
    // Pending and approved records lock the numbers and hide the uploads.
    bool locked() const { return m_locked; }

    QString base64forimgpan, base64forimgadhar;
    // Returns whether the kept reply had a record.
    bool fill(const newLogInOutputs &kept);

    Q_INVOKABLE void OnUpdate_kyc();

signals:
    void changed();
    void stateChanged();

private:
    FormRunner &m_runner;
    std::function<void()> m_refresh;
    QString m_pan, m_aadhar, m_status, m_kind;
    bool m_locked = false;
};
