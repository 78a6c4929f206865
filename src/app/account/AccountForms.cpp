/*
 * Loads the profile and bank forms from the kept login reply, and checks and posts those two and
 * the password form. Each update method tests its fields first: a failed test ends in refuse and
 * sends nothing. Otherwise it builds a Form and hands it to the shared FormRunner, which takes
 * care of the overlay, the toasts and the follow-up. Pictures travel as Base64 text held beside
 * the typed fields.
 */
#include "AccountForms.h"

#include <QRegularExpression>

ProfileForm::ProfileForm(FormRunner &runner, std::function<void()> refresh, QObject *parent)
    : QObject(parent), m_runner(runner), m_refresh(std::move(refresh))
{ }

void ProfileForm::fill(const newLogInOutputs &kept)
{
    Configuration &config = m_runner.services().config;
    // With no user record the UPI id and mobile number keep their earlier values; name and e-mail
    // come from the local configuration either way.
    if (!kept.user_data.isEmpty()) {
        m_upi = kept.user_data.first().upi;
        m_mobile = kept.user_data.first().mobile;
    }
    m_email = config.text("MyEmail");
    m_name = config.GetName();
    emit changed();
}

void ProfileForm::setPicture(const QImage &picture)
{
    base64forimg = Pictures::base64Png(picture);
    Pictures &pictures = m_runner.services().pictures;
    pictures.forms.insert(QStringLiteral("profile"), picture);
    pictures.touch();
}

bool ProfileForm::validEmail(const QString &email)
{
    static const QRegularExpression address(QStringLiteral("^[^@\\s]+@[^@\\s.]+(\\.[^@\\s.]+)+$"));
    return address.match(email).hasMatch();
}

void ProfileForm::updateprofiledetails()
{
    // The first failing check wins, and an empty string means all of them passed. The empty test
    // comes before the pattern so that a blank address gets its own message.
    const QString refusal = m_name.isEmpty() ? QStringLiteral("Please Enter Name")
        : m_email.isEmpty()                  ? QStringLiteral("Please Enter Email")
        : !validEmail(m_email)               ? QStringLiteral("Please Enter Valid Email")
                                             : QString();
    if (!refusal.isEmpty()) {
        m_runner.refuse(refusal);
        // The close request follows after 3000 ms, the same time refuse gives its toast.
        closeLater(*this);
        return;
    }
    Services &s = m_runner.services();
    s.config.setText("MyEmail", m_email);
    s.config.save();
    // Session fields lead in this form; the bank and password forms append them after their own.
    Form form = s.api.signedIn();
    form.add(QStringLiteral("email"), m_email)
        .add(QStringLiteral("name"), m_name)
        .add(QStringLiteral("mobile"), m_mobile)
        .add(QStringLiteral("profile_pic"), base64forimg);
    m_runner.send({QStringLiteral("api/user/update_profile"), form, QStringLiteral("Profile Updated Successfully"),
        true, m_refresh});
}

Routine ProfileForm::closeLater(ProfileForm &self)
{
    co_await self.m_runner.services().clock.sleep(3000);
    emit self.closeRequested();
}

BankForm::BankForm(FormRunner &runner, QObject *parent) : QObject(parent), m_runner(runner) { }

QString BankForm::fill(const newLogInOutputs &kept)
{
    // No bank record leaves the fields as they are, emits nothing and returns an empty picture
    // name.
    if (kept.user_bank_details.isEmpty())
        return {};
    const UserBankDetail &bank = kept.user_bank_details.first();
    m_ifsc = bank.ifsc_code;
    m_accountNumber = bank.acc_no;
    m_holderName = bank.acc_holder_name;
    m_bankName = bank.bank_name;
    emit changed();
    return bank.passbook_img;
}

void BankForm::OnUpdate_bank_details()
{
    if (m_ifsc.isEmpty() || m_accountNumber.isEmpty() || m_holderName.isEmpty() || m_bankName.isEmpty())
        return m_runner.refuse(QStringLiteral("Please fill the complete details"));
    Form form;
    form.add(QStringLiteral("ifsc_code"), m_ifsc)
        .add(QStringLiteral("acc_holder_name"), m_holderName)
        .add(QStringLiteral("bank_name"), m_bankName)
        .add(QStringLiteral("acc_no"), m_accountNumber);
    m_runner.appendSession(form);
    form.add(QStringLiteral("passbook_img"), base64forimgpassbook);
    m_runner.send({QStringLiteral("api/user/update_bank_details"), form,
        QStringLiteral("Bank Details Update Successfully"), true, nullptr});
}

void BankForm::OnUpdate_Token_Details()
{
    // IFSC code and account number are neither checked nor sent for a token.
    if (m_holderName.isEmpty() || m_bankName.isEmpty())
        return m_runner.refuse(QStringLiteral("Please fill the complete details"));
    Form form;
    form.add(QStringLiteral("crypto_address"), m_bankName).add(QStringLiteral("crypto_wallet_type"), m_holderName);
    m_runner.appendSession(form);
    form.add(QStringLiteral("crypto_qr"), base64forimgpassbook);
    m_runner.send({QStringLiteral("api/user/update_bank_details"), form,
        QStringLiteral("Token Details Update Successfully"), true, nullptr});
}

void PasswordForm::OnUpdate_Password()
{
    if (m_old.isEmpty())
        return m_runner.refuse(QStringLiteral("Please fill old password details"));
    if (m_new.isEmpty())
        return m_runner.refuse(QStringLiteral("Please fill new password details"));
    Form form;
    form.add(QStringLiteral("old_password"), m_old).add(QStringLiteral("new_password"), m_new);
    m_runner.appendSession(form);
    // The overlay is off for this post, so it does not touch the runner's busy count while it
    // travels.
    m_runner.send({QStringLiteral("api/user/change_password"), form, QStringLiteral("Password Updated Successfully"),
        false, nullptr});
}
