#pragma once

#include "FormPost.h"
#include "Records.h"

#include <QImage>

// The profile form: name, e-mail, mobile number, UPI id (shown, never sent)
// and the picture the gallery or the avatar picker chose.
class ProfileForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of the profile panel")
    Q_PROPERTY(QString name MEMBER m_name NOTIFY changed)
    Q_PROPERTY(QString email MEMBER m_email NOTIFY changed)
    Q_PROPERTY(QString mobile MEMBER m_mobile NOTIFY changed)
    Q_PROPERTY(QString upi READ upi NOTIFY changed)
public:
    ProfileForm(FormRunner &runner, std::function<void()> refresh, QObject *parent = nullptr);

    QString upi() const { return m_upi; }
    QString base64forimg;
    void fill(const newLogInOutputs &kept);
    void setPicture(const QImage &picture);
    static bool validEmail(const QString &email);

    Q_INVOKABLE void updateprofiledetails();

signals:
    void changed();
    // The form asks to be closed.
    void closeRequested();

private:
    static Routine closeLater(ProfileForm &self);

    FormRunner &m_runner;
    std::function<void()> m_refresh;
    QString m_name, m_email, m_mobile, m_upi;
};

// The bank form, and the crypto-token form that reuses two of its inputs:
// bank name as the crypto address, account holder as the wallet type.
class BankForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of the profile panel")
    Q_PROPERTY(QString bankName MEMBER m_bankName NOTIFY changed)
    Q_PROPERTY(QString holderName MEMBER m_holderName NOTIFY changed)
    Q_PROPERTY(QString accountNumber MEMBER m_accountNumber NOTIFY changed)
    Q_PROPERTY(QString ifsc MEMBER m_ifsc NOTIFY changed)
public:
    explicit BankForm(FormRunner &runner, QObject *parent = nullptr);

    QString base64forimgpassbook;
    // Returns the passbook picture's name to show, or empty.
    QString fill(const newLogInOutputs &kept);

    Q_INVOKABLE void OnUpdate_bank_details();
    Q_INVOKABLE void OnUpdate_Token_Details();

signals:
    void changed();

private:
    FormRunner &m_runner;
    QString m_bankName, m_holderName, m_accountNumber, m_ifsc;
};

class PasswordForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of the profile panel")
    Q_PROPERTY(QString oldPassword MEMBER m_old NOTIFY changed)
    Q_PROPERTY(QString newPassword MEMBER m_new NOTIFY changed)
public:
    explicit PasswordForm(FormRunner &runner, QObject *parent = nullptr) : QObject(parent), m_runner(runner) { }

    Q_INVOKABLE void OnUpdate_Password();

signals:
    void changed();

private:
    FormRunner &m_runner;
    QString m_old, m_new;
};
