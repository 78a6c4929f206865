/*
 * Declares the controller of the sign-in scene and the reply shapes of its two sign-up requests.
 * The view writes the text fields straight through member properties and calls the invokable
 * methods. Those check the input and start the private static coroutines, which report back
 * through the change signals and toasts.
 */
#pragma once

#include "ProfileManager.h"
#include "Scenes.h"
#include "Services.h"

#include <QScopeGuard>
#include <QtQml/qqmlregistration.h>

#include <functional>

// Reply to send_otp. The zero defaults mean that a reply without a code is not taken for a 200.
struct OtpOutputs
{
    QString message;
    int otp_id = 0;
    int code = 0;
};
// Boost.Describe exposes just the members listed here, so a new field must join the list before
// generic code can see it.
BOOST_DESCRIBE_STRUCT(OtpOutputs, (), (message, otp_id, code))

struct newSignUpOutputs
{
    QString message, user_id, token;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(newSignUpOutputs, (), (message, user_id, token, code))

// "Login_Register": sign in with mobile number and password, sign up with a
// one-time code, or ask for a password reset.
class HomePageAPIManager : public Scene
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene registry")
    Q_PROPERTY(QString panel READ panel WRITE setPanel NOTIFY panelChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString loginMobile MEMBER m_loginMobile NOTIFY formChanged)
    Q_PROPERTY(QString loginPassword MEMBER m_loginPassword NOTIFY formChanged)
    Q_PROPERTY(bool loginAgreed MEMBER m_loginAgreed NOTIFY formChanged)
    Q_PROPERTY(QString signName MEMBER m_signName NOTIFY formChanged)
    Q_PROPERTY(QString signMobile MEMBER m_signMobile NOTIFY formChanged)
    Q_PROPERTY(QString signPassword MEMBER m_signPassword NOTIFY formChanged)
    Q_PROPERTY(QString signReferral MEMBER m_signReferral NOTIFY formChanged)
    Q_PROPERTY(bool signAgreed MEMBER m_signAgreed NOTIFY formChanged)
    Q_PROPERTY(QString otp MEMBER m_otp NOTIFY formChanged)
    Q_PROPERTY(QString forgotMobile MEMBER m_forgotMobile NOTIFY formChanged)
    Q_PROPERTY(QString productName READ productName CONSTANT)
public:
    // Both references are kept, so services and profiles must outlive the scene.
    HomePageAPIManager(Services &services, ProfileManager &profiles, QObject *parent = nullptr);

    void enter() override;

    QString panel() const { return m_panel; }
    void setPanel(const QString &panel);
    bool loading() const { return m_loading; }
    QString productName() const { return m_services.config.settings().productName; }

    Q_INVOKABLE void OnClickLogIn();
    Q_INVOKABLE void OnClickSignUp();
    Q_INVOKABLE void OnClickOtp();
    Q_INVOKABLE void forgotpassword();
    Q_INVOKABLE void OnClickClearDatainLogin();
    Q_INVOKABLE void OnClearSignUpDetails();
    Q_INVOKABLE void ClearOTPDetails();
    Q_INVOKABLE void OpenTurmCondition();
    Q_INVOKABLE void OnClickPrivacyAndPolicy();
    Q_INVOKABLE void CommingSoon();

signals:
    void panelChanged();
    void loadingChanged();
    void formChanged();

private:
    // Powers of two, so several requests can share m_sending; the next one would take 8.
    enum Request { Login = 1, Code = 2, SignUp = 4 };
    bool busy(Request request) const;
    // Marks request as on its way until the guard goes.
    QScopeGuard<std::function<void()>> sending(Request request);
    // The coroutines hold the scene by reference but take strings by value: a copy stays valid and
    // unchanged across a wait, while a form field may be edited meanwhile.
    static Routine login(HomePageAPIManager &self, QString mobile, QString password);
    static Routine sendOtp(HomePageAPIManager &self);
    static Routine signUp(HomePageAPIManager &self, QString otp);
    static Routine reset(HomePageAPIManager &self, QString mobile);
    void toast(const QString &text);
    void setLoading(bool on);
    // Called with the session already stored; shows the loading state, then opens the home or
    // falls back to the login panel.
    void goHome();
    void openwebview(const QString &path);

    Services &m_services;
    ProfileManager &m_profiles;
    QString m_panel = QStringLiteral("login");
    bool m_loading = false;
    int m_sending = 0; // the requests on their way, one bit each
    QString m_loginMobile, m_loginPassword, m_signName, m_signMobile, m_signPassword, m_signReferral, m_otp,
        m_forgotMobile;
    bool m_loginAgreed = true;
    bool m_signAgreed = true;
    // Taken at the sign-up press; the code step sends these, not the form's current text.
    QString Mobile, Password, Name, Referral, Otp_id;
};
