/*
 * Declares the object behind the agent cashier screen, which combines the amount entry, the agent
 * list, one chat, the request panels and the purchase list. An amount leads to agentlist, an index
 * into that list opens the chat, and purchaseYes sends the request with the agent ID the chat
 * holds. Several properties share one notify signal, so code that changes a member must emit the
 * signal of each property computed from it. The network work runs in routines that outlast the
 * call that started them.
 */
#pragma once

#include "AgentChat.h"
#include "GalleryPicker.h"
#include "ListLoader.h"
#include "Routine.h"
#include "ScreenPictures.h"
#include "Services.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The agent cashier: buying coins from an agent or selling them back. The
// player names an amount, picks one of the agents who serve it, chats with
// that agent and confirms a request that the agent settles. request says
// which way the money goes: true deposit, false withdraw.
class AddCash_Torvane : public QObject, public ScreenshotReceiver
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through the panels")
    Q_PROPERTY(bool request READ request NOTIFY requestChanged)
    Q_PROPERTY(bool withdrawLook READ withdrawLook NOTIFY lookChanged)
    Q_PROPERTY(QString cointext READ cointext NOTIFY lookChanged)
    Q_PROPERTY(QString rate_text READ rate_text NOTIFY lookChanged)
    Q_PROPERTY(QString amount READ amount WRITE setAmount NOTIFY amountChanged)
    Q_PROPERTY(QVariantList agentlist READ agentlist NOTIFY agentsChanged)
    Q_PROPERTY(bool message READ message NOTIFY agentsChanged)
    Q_PROPERTY(QString finalamount MEMBER finalamount NOTIFY agentsChanged)
    Q_PROPERTY(AgentChat *chat READ chat CONSTANT)
    Q_PROPERTY(QString panel READ panel NOTIFY panelChanged)
    Q_PROPERTY(QString paymenttitle READ paymenttitle NOTIFY panelChanged)
    Q_PROPERTY(QString paymentamount READ paymentamount WRITE setPaymentamount NOTIFY paymentamountChanged)
    Q_PROPERTY(QString utr READ utr WRITE setUtr NOTIFY utrChanged)
    Q_PROPERTY(bool screenshotShown READ screenshotShown NOTIFY screenshotChanged)
    Q_PROPERTY(QString screenshotSource READ screenshotSource NOTIFY screenshotChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(ListLoader *purchases READ purchases CONSTANT)
public:
    AddCash_Torvane(Services &services, bool request, QObject *parent = nullptr);
    ~AddCash_Torvane() override;

    bool request() const { return m_request; }
    bool withdrawLook() const { return m_withdrawLook; }
    QString cointext() const;
    QString rate_text() const { return m_rateText; }
    QString amount() const { return m_amount; }
    void setAmount(const QString &amount);
    QVariantList agentlist() const { return m_tiles; }
    bool message() const { return m_noAgents; }
    AgentChat *chat() { return &m_chat; }
    // The request panel on top: "", "request", "purchase", "payment".
    QString panel() const { return m_panel; }
    // Follows m_request, not withdrawLook, which changes the headline alone.
    QString paymenttitle() const { return m_request ? QStringLiteral("Deposit") : QStringLiteral("withdraw"); }
    QString paymentamount() const { return m_paymentAmount; }
    void setPaymentamount(const QString &amount);
    QString utr() const { return m_utr; }
    void setUtr(const QString &utr);
    // Depends on the text that will be sent, not on the stored picture, so setScreenshot must keep
    // the two in step.
    bool screenshotShown() const { return !SSstring.isEmpty(); }
    QString screenshotSource() const { return m_pictures.source(QStringLiteral("screenshot")); }
    // True while at least one request is counted in m_busy.
    bool busy() const { return m_busy > 0; }
    ListLoader *purchases() { return &m_purchases; }

    Q_INVOKABLE void chooserequestwithdraw(bool value);
    Q_INVOKABLE void changetext(bool trigger);
    Q_INVOKABLE void clearall();
    Q_INVOKABLE void GetAgentListing();
    Q_INVOKABLE void GetAgentListingbutton(const QString &coins);
    Q_INVOKABLE void openAgent(int index);
    Q_INVOKABLE void showrequestpanel();
    Q_INVOKABLE void paymentPanel();
    Q_INVOKABLE void closePanel();
    Q_INVOKABLE void purchaseYes();
    Q_INVOKABLE void PurchaseHistroy();
    Q_INVOKABLE void pickScreenshot();
    // Built for controls that pass a text; none does yet.
    void showtoastmessage(const QString &message) { m_services.toasts.show(message, 3000); }
    void manualScreenshot(const QImage &picture, const QString &base64) override { setScreenshot(picture, base64); }
    // The receiver interface demands this method, but the cashier takes its screenshot through
    // manualScreenshot, so this one does nothing.
    void providerScreenshot(const QImage &, const QString &) override { }

    // The amount the agents were last asked for. It prefills the payment amount, and a withdraw
    // request sends it as its coins. C++ code that assigns it directly has to emit agentsChanged
    // itself.
    QString finalamount;
    // The payment screenshot as Base64 PNG text, sent with a deposit request.
    QString SSstring;

signals:
    void requestChanged();
    void lookChanged();
    void amountChanged();
    void agentsChanged();
    void panelChanged();
    void paymentamountChanged();
    void utrChanged();
    void screenshotChanged();
    void busyChanged();

private:
    // Parameters are taken by value here and in send because the routine continues after its
    // caller has returned, when a reference to the caller's text or form would dangle.
    Routine fetchAgents(QString coins, quint64 request);
    Routine send(QString path, Form form, bool deposit);
    void clearAgents();
    void setPanel(const QString &panel);
    void setScreenshot(const QImage &picture, const QString &base64);

    // Held by reference, so the services must outlive this object.
    Services &m_services;
    ScreenPictures m_pictures;
    GalleryPicker m_picker;
    AgentChat m_chat;
    ListLoader m_purchases;
    bool m_request = true;
    // Separate from m_request: changetext sets this one and chooserequestwithdraw the other, so a
    // full change of direction takes both calls.
    bool m_withdrawLook = false;
    QString m_rateText;
    QString m_amount;
    // Runs parallel to m_tiles: entry i of both describes the same agent, and openAgent relies on
    // that when it turns a tile's index into an agent.
    QList<AgentData> m_agents;
    QVariantList m_tiles;
    // Number of the newest agent search; a reply carrying an older number is ignored.
    quint64 m_agentsRequest = 0;
    // Starts true, so message() holds before the first search as well as after an empty one.
    bool m_noAgents = true;
    QString m_panel;
    QString m_paymentAmount;
    QString m_utr;
    // A count rather than a flag: with two requests under way it goes 1, 2, 1, 0, and busy() stays
    // true until the last one ends.
    int m_busy = 0;
};
