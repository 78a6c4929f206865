#pragma once

#include "FetchLimit.h"
#include "Form.h"
#include "Json.h"
#include "Routine.h"
#include "Services.h"
#include "socketio/SocketManager.h"

#include <QJsonObject>
#include <QObject>

#include <functional>
#include <memory>

// What sets one table game's connection apart from another's.
struct TableKind
{
    QString ns;         // the socket namespace
    QString seatEvent;  // asks for a seat
    QString seatField;  // the seat request's choice
    QString timerEvent; // seconds left in the running turn
    QString statusPath; // the whole-table status call
    QString tableField; // the status call's table id
};

// A table's emit record: the player's id and session token fill "user_id" and
// "token" where the record places them (name both or neither), and lead it
// where it does not.
json::Fields sessionRecord(json::Fields fields, const QString &userId, const QString &token);

// The connection of a table screen: it asks for a seat on every connect,
// keeps the game id of each "trigger" and the seconds of each turn, and forms
// the status call. Replies to status calls may overtake each other; one older
// than the last applied is dropped. The connection goes with the session.
class TableSession : public QObject
{
    Q_OBJECT
public:
    TableSession(Services &services, TableKind kind, QObject *parent = nullptr);
    ~TableSession() override;

    // Handlers are bound before open().
    void on(const QString &event, std::function<void(const QByteArray &)> handler);
    void open(const QString &seatChoice);
    void close();
    // One record, its fields in the order given, with the player's id and
    // session token (see sessionRecord).
    void emitEvent(const QString &event, json::Fields fields = {});
    bool connected() const { return m_connected; }

    void onConnected();
    void onDisconnected();
    // Stores the game id unless the text is "call_status", then fetches the status.
    void onTrigger(const QString &text);
    // Starts a status fetch, or, with a few already running, owes one more.
    void requestStatus();
    // A text that is no whole number changes nothing.
    void onTimer(const QString &text);

    Form statusForm() const;
    // True when the reply to this request may be applied.
    bool fresh(int request);

    QString tableId, gameID;
    int chaaltimer = 0;
    int applied = 0;

signals:
    void connectionChanged(bool connected);
    // A status reply newer than any applied; a failed call is only logged.
    // The status reply as it came, for the table to read into its record.
    void statusReady(const QByteArray &reply);
    void timerChanged();

private:
    static Routine fetch(TableSession &self, int request);

    Services &m_services;
    const TableKind m_kind;
    std::unique_ptr<SocketManager> m_manager;
    QList<QPair<QString, std::function<void(const QByteArray &)>>> m_handlers;
    QString m_seatChoice;
    bool m_connected = false;
    int m_requests = 0;
    FetchLimit m_fetches;
};
