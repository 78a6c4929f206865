/*
 * Shows the last KYC record with its review state and posts a new one. fill maps the status text
 * to a label, a kind and the lock; OnUpdate_kyc needs both numbers and both pictures before it
 * sends, and a success runs the refresh callback.
 */
#include "KycForm.h"

KycForm::KycForm(FormRunner &runner, std::function<void()> refresh, QObject *parent)
    : QObject(parent), m_runner(runner), m_refresh(std::move(refresh))
{ }

bool KycForm::fill(const newLogInOutputs &kept)
{
    // Without a record the numbers and the state stay untouched and no signal goes out.
    if (kept.user_kyc.isEmpty())
        return false;
    const UserKyc &kyc = kept.user_kyc.first();
    m_pan = kyc.pan_no;
    m_aadhar = kyc.aadhar_no;
    emit changed();
    if (kyc.status == QLatin1String("0")) {
        m_status = QStringLiteral("Pending");
        m_kind = QStringLiteral("pending");
        m_locked = true;
    } else if (kyc.status == QLatin1String("1")) {
        m_status = QStringLiteral("Approved");
        m_kind = QStringLiteral("approved");
        m_locked = true;
    } else {
        // A status other than "0" and "1" lands here, an empty one included, and unlocks the form.
        m_status = QStringLiteral("Rejected: ") + kyc.reason;
        m_kind = QStringLiteral("rejected");
        m_locked = false;
    }
    emit stateChanged();
    return true;
}

void KycForm::OnUpdate_kyc()
{
    // fill restores the numbers but no pictures, so after a rejection the numbers alone do not
    // pass this check.
    if (m_pan.isEmpty() || m_aadhar.isEmpty() || base64forimgpan.isEmpty() || base64forimgadhar.isEmpty())
        return m_runner.refuse(QStringLiteral("Please fill complete details"));
    Form form = m_runner.services().api.signedIn();
    form.add(QStringLiteral("aadhar_no"), m_aadhar)
        .add(QStringLiteral("aadhar_img"), base64forimgadhar)
        .add(QStringLiteral("pan_img"), base64forimgpan)
        .add(QStringLiteral("pan_no"), m_pan);
    m_runner.send(
        {QStringLiteral("api/user/update_kyc"), form, QStringLiteral("KYC Updated successfully."), true, m_refresh});
}
