#pragma once

#include "ChatRows.h"
#include "Routine.h"
#include "Services.h"
#include "WalletRecords.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// One conversation with an agent of the cashier. Every opening starts afresh
// (no earlier agent's name, messages or late replies) and keeps one fetch of
// new messages every 10 seconds until the chat closes.
class AgentChat : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of the cashier")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(bool started READ started NOTIFY startedChanged)
    Q_PROPERTY(QString agentname READ agentname NOTIFY agentChanged)
    Q_PROPERTY(QString agentAccDetails READ agentAccDetails NOTIFY agentChanged)
    Q_PROPERTY(QString messagetext READ messagetext WRITE setMessagetext NOTIFY messagetextChanged)
    Q_PROPERTY(ChatRows *rows READ rows CONSTANT)
public:
    AgentChat(Services &services, QObject *parent = nullptr);
    ~AgentChat() override;

    bool shown() const { return m_shown; }
    bool started() const { return m_started; }
    QString agentname() const { return m_name; }
    QString agentAccDetails() const { return m_details; }
    QString messagetext() const { return m_text; }
    void setMessagetext(const QString &text);
    ChatRows *rows() { return &m_rows; }

    void open(const AgentData &agent);
    Q_INVOKABLE void SendMessage();
    Q_INVOKABLE void ContinueConversation();
    // Closes the chat; its fetching stops and late replies are dropped.
    Q_INVOKABLE void cancelconversationAPI();

    QString agentID;
    qint64 conversationID = 0;
    qint64 lastchatID = 0;

signals:
    void shownChanged();
    void startedChanged();
    void agentChanged();
    void messagetextChanged();

private:
    Routine begin(AgentData agent, quint64 opening);
    Routine fetchNew(quint64 opening);
    Routine send(Form form, quint64 opening);
    Routine poll(quint64 opening);
    void add(const ChatMessage &message);
    void setShown(bool shown);
    void setStarted(bool started);

    Services &m_services;
    ChatRows m_rows;
    quint64 m_opening = 0;
    bool m_shown = false;
    bool m_started = false;
    QString m_name, m_details, m_text;
};
