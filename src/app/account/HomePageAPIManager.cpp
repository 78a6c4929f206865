/*
 * Drives the sign-in scene: login, sign-up with a one-time code, and password reset. Each press
 * validates its fields, showing a toast for the first failure, then starts a coroutine that posts
 * the form. Sign-up takes two steps: send_otp yields an id that register sends back together with
 * the code. Login and sign-up both end by storing the session and calling goHome, which loads the
 * profile and opens the home scene. The m_sending bits and m_loading keep repeated login and
 * sign-up taps from sending twice.
 */
#include "HomePageAPIManager.h"

#include <QLoggingCategory>
#include <QScopeGuard>

Q_LOGGING_CATEGORY(lcLogin, "cardroom.login")

HomePageAPIManager::HomePageAPIManager(Services &services, ProfileManager &profiles, QObject *parent)
    : Scene(parent), m_services(services), m_profiles(profiles)
{ }

void HomePageAPIManager::enter()
{
    m_services.device.keepAwake(true);
}

void HomePageAPIManager::setPanel(const QString &panel)
{
    // An unchanged panel emits nothing, so a write coming back from a bound view cannot loop.
    if (m_panel == panel)
        return;
    m_panel = panel;
    emit panelChanged();
}

void HomePageAPIManager::toast(const QString &text)
{
    m_services.toasts.show(text, 3000);
}

void HomePageAPIManager::setLoading(bool on)
{
    if (m_loading == on)
        return;
    m_loading = on;
    emit loadingChanged();
}

// A second login would replace the session the first one is bringing: while
// one is on its way, or the home is being opened with it, a tap sends nothing.
bool HomePageAPIManager::busy(Request request) const
{
    // With a login and a code request both travelling m_sending is 1 | 2 = 3; a sign-up then finds
    // 3 & 4 = 0 and may go ahead, unless the home is loading.
    return m_loading || (m_sending & request) != 0;
}

void HomePageAPIManager::OnClickLogIn()
{
    if (busy(Request::Login))
        return;
    qCDebug(lcLogin) << "RES_Check Login Called";
    const QString mobile = m_loginMobile;
    const QString password = m_loginPassword;
    if (mobile.isEmpty())
        return toast(QStringLiteral("Please Enter Your Mobile Number"));
    // Only the length counts: nine characters are refused, ten or more pass, digits or not.
    if (mobile.size() < 10)
        return toast(QStringLiteral("Please Enter Valid Mobile Number"));
    if (password.isEmpty())
        return toast(QStringLiteral("Please Enter Your Password"));
    if (!m_loginAgreed)
        return toast(QStringLiteral("Please agree with our terms & conditions to continue"));
    login(*this, mobile, password);
}

Routine HomePageAPIManager::login(HomePageAPIManager &self, QString mobile, QString password)
{
    Services &s = self.m_services;
    // The guard lives in the coroutine until it ends, so the bit is cleared on the early exits
    // too.
    const auto sent = self.sending(Request::Login);
    Form form;
    form.add(QStringLiteral("mobile"), mobile).add(QStringLiteral("password"), password);
    CallOptions quiet;
    // The reply carries the session token, so logging of it is turned off.
    quiet.logReply = false;
    const auto reply = co_await s.api.post<newLogInOutputs>(QStringLiteral("api/User/login"), form, quiet);
    if (!reply) {
        qCInfo(lcLogin).noquote() << QStringLiteral("RES_Check + Login Error ") + reply.error;
        co_return;
    }
    // A 200 reply without a user record counts as a failed login, since there is no id or token to
    // store.
    const UserDatum *user = reply->code == 200 && !reply->user_data.isEmpty() ? &reply->user_data.first() : nullptr;
    // The null test must stay first, because SetSession's arguments are read through user. The
    // wallet and profile texts below are written only once the session was accepted.
    if (!user || !s.config.SetSession(user->id, user->token)) {
        self.toast(reply->message.isEmpty() ? QStringLiteral("Login failed") : reply->message);
        co_return;
    }
    s.config.SetWallet(user->wallet);
    s.config.setText("profile_pic", user->profile_pic);
    s.config.setText("name", user->name);
    s.config.setText("MyEmail", user->email);
    s.config.save();
    self.m_loginMobile.clear();
    self.m_loginPassword.clear();
    emit self.formChanged();
    // m_loading goes on inside this call, before the guard drops the login bit, so busy has no gap
    // between the two.
    self.goHome();
}

auto HomePageAPIManager::sending(Request request) -> QScopeGuard<std::function<void()>>
{
    m_sending |= request;
    // The caller has to keep the result in a named variable; a dropped guard would clear the bit
    // at once.
    return QScopeGuard<std::function<void()>>([this, request] { m_sending &= ~request; });
}

void HomePageAPIManager::goHome()
{
    setLoading(true);
    m_profiles.GetProfileDetails(*this, [this](ProfileManager::Outcome outcome) {
        // On success loading stays on, so login, code and sign-up taps remain blocked while the
        // next scene opens.
        if (outcome == ProfileManager::Outcome::Home) {
            m_services.scenes.open(QStringLiteral("DODAvudEduz"));
            return;
        }
        // The stored session stays; the player can simply sign in again.
        setLoading(false);
        setPanel(QStringLiteral("login"));
    });
}

void HomePageAPIManager::OnClickSignUp()
{
    if (busy(Request::Code))
        return;
    qCDebug(lcLogin) << "signup click";
    // Copied to members, since the code step needs them again after this call and the first
    // request have ended.
    Mobile = m_signMobile;
    Password = m_signPassword;
    Name = m_signName;
    Referral = m_signReferral;
    if (Name.isEmpty())
        return toast(QStringLiteral("Please Enter Your Name"));
    if (Mobile.isEmpty())
        return toast(QStringLiteral("Please Enter Your Mobile Number"));
    if (Mobile.size() < 10)
        return toast(QStringLiteral("Please Enter Valid Mobile Number"));
    if (Password.isEmpty())
        return toast(QStringLiteral("Please Enter Your Password"));
    if (!m_signAgreed)
        return toast(QStringLiteral("Please agree with our terms & conditions to continue"));
    sendOtp(*this);
}

Routine HomePageAPIManager::sendOtp(HomePageAPIManager &self)
{
    const auto sent = self.sending(Request::Code);
    Form form;
    form.add(QStringLiteral("mobile"), self.Mobile).add(QStringLiteral("type"), QStringLiteral("register"));
    const auto reply = co_await self.m_services.api.post<OtpOutputs>(QStringLiteral("api/User/send_otp"), form);
    if (!reply)
        co_return;
    // Kept as text because register sends it back as a form field.
    self.Otp_id = QString::number(reply->otp_id);
    if (reply->code == 200)
        self.setPanel(QStringLiteral("otp"));
    else
        self.toast(QStringLiteral("Mobile Number Already Exist"));
}

void HomePageAPIManager::OnClickOtp()
{
    if (busy(Request::SignUp))
        return;
    qCDebug(lcLogin) << "OTP click";
    // Exactly four characters; three or five are refused before anything is sent.
    if (m_otp.size() != 4)
        return toast(QStringLiteral("Invalid OTP"));
    signUp(*this, m_otp);
}

Routine HomePageAPIManager::signUp(HomePageAPIManager &self, QString otp)
{
    Services &s = self.m_services;
    const auto sent = self.sending(Request::SignUp);
    Form form;
    form.add(QStringLiteral("name"), self.Name)
        .add(QStringLiteral("mobile"), self.Mobile)
        .add(QStringLiteral("password"), self.Password)
        .add(QStringLiteral("type"), QStringLiteral("register"))
        .add(QStringLiteral("otp_id"), self.Otp_id)
        .add(QStringLiteral("otp"), otp)
        .add(QStringLiteral("gender"), QStringLiteral("m"))
        .add(QStringLiteral("app"), s.config.settings().productName)
        .add(QStringLiteral("referral_code"), self.Referral);
    CallOptions quiet;
    quiet.logReply = false;
    const auto reply = co_await s.api.post<newSignUpOutputs>(QStringLiteral("api/User/register"), form, quiet);
    if (!reply) {
        qCInfo(lcLogin) << "Else sign up ";
        self.toast(reply.error);
        co_return;
    }
    // Here id and token sit in the reply itself, not in a user list. SetSession runs only on code
    // 200.
    if (reply->code != 200 || !s.config.SetSession(reply->user_id, reply->token)) {
        self.toast(reply->message);
        co_return;
    }
    self.OnClearSignUpDetails();
    // OnClearSignUpDetails leaves the code alone, so it is cleared here and announced with a
    // signal of its own.
    self.m_otp.clear();
    emit self.formChanged();
    s.config.save();
    self.toast(QStringLiteral("Registered Successfully"));
    self.goHome();
}

void HomePageAPIManager::forgotpassword()
{
    if (m_forgotMobile.size() < 10)
        return toast(QStringLiteral("Please Enter Valid Mobile Number"));
    reset(*this, m_forgotMobile);
}

Routine HomePageAPIManager::reset(HomePageAPIManager &self, QString mobile)
{
    Form form;
    form.add(QStringLiteral("mobile"), mobile);
    const auto reply =
        co_await self.m_services.api.post<messageprint>(QStringLiteral("api/User/forgot_password"), form);
    if (!reply)
        co_return;
    // The server's text is shown and the login panel returns whatever the code; a transport
    // failure leaves the panel as it was.
    self.toast(reply->message);
    self.setPanel(QStringLiteral("login"));
}

void HomePageAPIManager::OnClickClearDatainLogin()
{
    m_loginMobile.clear();
    m_loginPassword.clear();
    emit formChanged();
}

void HomePageAPIManager::OnClearSignUpDetails()
{
    m_signName.clear();
    m_signMobile.clear();
    m_signPassword.clear();
    m_signReferral.clear();
    emit formChanged();
}

void HomePageAPIManager::ClearOTPDetails()
{
    m_forgotMobile.clear();
    m_otp.clear();
    emit formChanged();
}

void HomePageAPIManager::openwebview(const QString &path)
{
    // The path is relative, such as terms-conditions; the API service makes the full URL from it.
    const QUrl url = m_services.api.address(path);
    qCDebug(lcLogin).noquote() << QStringLiteral("RES_check + open") + url.toString();
    m_services.web.ShowUrlPopupPositionSize(url);
}

void HomePageAPIManager::OpenTurmCondition()
{
    openwebview(QStringLiteral("terms-conditions"));
}

void HomePageAPIManager::OnClickPrivacyAndPolicy()
{
    openwebview(QStringLiteral("privacy-policy"));
}

void HomePageAPIManager::CommingSoon()
{
    toast(QStringLiteral("Comming Soon"));
}
