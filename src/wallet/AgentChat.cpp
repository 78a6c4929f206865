/*
 * Runs one conversation with an agent at a time and keeps its rows up to date by polling. open
 * resets the state and begin loads the history, shows the chat and starts poll, which calls
 * fetchNew at a fixed interval. m_opening ties these routines together: each receives its value at
 * the start and gives up once open or cancelconversationAPI has raised it. Sent messages are not
 * added locally but arrive through fetchNew like the agent's.
 */
#include "AgentChat.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcChat, "cardroom.wallet.chat")

namespace {
// Ten seconds between two polls.
constexpr int pollMs = 10000;
const QString conversationPath = QStringLiteral("api/User/generateConversationId");
} // namespace

AgentChat::AgentChat(Services &services, QObject *parent) : QObject(parent), m_services(services) { }

AgentChat::~AgentChat()
{
    stopRoutines(this);
}

void AgentChat::setMessagetext(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit messagetextChanged();
}

void AgentChat::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    emit shownChanged();
}

void AgentChat::setStarted(bool started)
{
    if (m_started == started)
        return;
    m_started = started;
    emit startedChanged();
}

void AgentChat::open(const AgentData &agent)
{
    // Raising the number ends the previous conversation's poll and discards its late replies,
    // which would otherwise add rows to this one.
    const quint64 opening = ++m_opening;
    m_rows.clear();
    // Back to zero, or a new conversation with lower message IDs would seem already shown.
    lastchatID = 0;
    conversationID = 0;
    agentID.clear();
    m_name.clear();
    m_details.clear();
    emit agentChanged();
    setStarted(false);
    begin(agent, opening);
}

// The agent is copied because the caller passes an element of its list, which a new search can
// clear while the reply is awaited.
Routine AgentChat::begin(AgentData agent, quint64 opening)
{
    Form form = m_services.api.signedIn();
    form.add(QStringLiteral("agent_id"), agent.id);
    const auto reply = co_await m_services.api.post<ChatResponse>(conversationPath, form);
    if (!reply || opening != m_opening)
        co_return;
    agentID = agent.id;
    conversationID = reply->conversation_id;
    if (reply->code != 200)
        co_return;
    for (const ChatMessage &message : reply->chats)
        add(message);
    m_name = agent.first_name;
    m_details = agent.agent_acc_details;
    emit agentChanged();
    // The chat appears only once its history is loaded; a failed or refused request leaves it as
    // it was.
    setShown(true);
    poll(opening);
}

Routine AgentChat::poll(quint64 opening)
{
    while (opening == m_opening) {
        co_await m_services.clock.sleep(pollMs);
        // The chat may have been closed or changed during the sleep, so the number is checked
        // again before fetching.
        if (opening != m_opening)
            co_return;
        // Not awaited, so a slow reply does not hold up the next poll.
        fetchNew(opening);
    }
}

void AgentChat::ContinueConversation()
{
    fetchNew(m_opening);
}

Routine AgentChat::fetchNew(quint64 opening)
{
    Form form = m_services.api.signedIn();
    form.add(QStringLiteral("agent_id"), agentID);
    const auto reply = co_await m_services.api.post<ChatResponse>(conversationPath, form);
    if (!reply || opening != m_opening)
        co_return;
    conversationID = reply->conversation_id;
    if (reply->code != 200)
        co_return;
    // Overlapping fetches bring the same messages; the highest id shown so
    // far keeps each one to a single row.
    for (const ChatMessage &message : reply->chats) {
        // With 12 as the last ID, a reply holding 11, 12 and 13 adds only 13. An ID that is not a
        // number reads as 0 and is skipped.
        if (message.id.toLongLong() > lastchatID)
            add(message);
    }
}

void AgentChat::add(const ChatMessage &message)
{
    m_rows.append({message.sender_type == QLatin1String("user"), message.sender_type, message.message});
    // Takes the ID of the row just added, so messages have to come in ascending order for this to
    // remain the highest.
    lastchatID = message.id.toLongLong();
    setStarted(true);
}

void AgentChat::SendMessage()
{
    if (m_text.isEmpty()) {
        m_services.toasts.show(QStringLiteral("Please enter a message to send"), 3000, QStringLiteral("error"));
        return;
    }
    Form form = m_services.api.signedIn();
    form.add(QStringLiteral("agent_id"), agentID)
        .add(QStringLiteral("msg"), m_text)
        .add(QStringLiteral("conversation_id"), QString::number(conversationID));
    send(form, m_opening);
}

Routine AgentChat::send(Form form, quint64 opening)
{
    const auto reply =
        co_await m_services.api.post<MyMessageResponse>(QStringLiteral("api/User/startConversation"), form);
    if (!reply || opening != m_opening || reply->code != 200)
        co_return;
    // The text is cleared only after the server accepts it, so a failed message stays in the field
    // to be sent again.
    setMessagetext(QString());
    fetchNew(opening);
}

void AgentChat::cancelconversationAPI()
{
    // Stops the polling at its next check; the rows stay until open clears them.
    ++m_opening;
    setShown(false);
}
