#include "ListLoader.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLists, "cardroom.wallet.lists")

ListLoader::ListLoader(Services &services, QObject *parent) : QObject(parent), m_services(services) { }

ListLoader::~ListLoader()
{
    stopRoutines(this);
}

void ListLoader::load(const lists::ListShape &shape)
{
    fetch(shape, ++m_request);
}

void ListLoader::clear()
{
    ++m_request;
    setBusy(false);
    m_all.clear();
    show();
}

void ListLoader::search(int column, const QString &text)
{
    m_column = column;
    m_search = text;
    show();
    setEmpty(m_rows.count() == 0);
}

void ListLoader::show()
{
    if (m_column < 0 || m_search.isEmpty()) {
        m_rows.replace(m_all);
        return;
    }
    QList<lists::Row> kept;
    for (const lists::Row &row : std::as_const(m_all)) {
        if (m_column < row.cells.size() && row.cells.at(m_column).toLower().contains(m_search))
            kept << row;
    }
    m_rows.replace(kept);
}

Routine ListLoader::fetch(lists::ListShape shape, quint64 request)
{
    setBusy(true);
    // Whatever way this request ends, its busy mark goes with it.
    struct Done
    {
        ListLoader *self;
        quint64 request;
        ~Done()
        {
            if (self->m_request == request)
                self->setBusy(false);
        }
    } done{this, request};

    Form form;
    if (shape.sendsToken)
        form = m_services.api.signedIn();
    else
        form.add(QStringLiteral("user_id"), m_services.config.GetId());
    CallOptions options;
    options.header = shape.header;
    options.logReply = shape.logReply;
    const auto reply = co_await m_services.api.post<QJsonObject>(shape.path, form, options);
    if (m_request != request)
        co_return;
    if (!reply) {
        if (!reply.error.isEmpty())
            qCWarning(lcLists).noquote() << QStringLiteral("Error: ") + reply.error;
        co_return;
    }
    const lists::Fill result = lists::fill(shape, *reply);
    if (!result.changes)
        co_return;
    if (result.replaceRows) {
        m_all = result.rows;
        show();
    }
    setEmpty(result.empty);
    if (!result.toast.isEmpty())
        m_services.toasts.show(result.toast, 3000, QStringLiteral("error"));
    emit filled();
}

void ListLoader::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void ListLoader::setEmpty(bool empty)
{
    if (m_empty == empty)
        return;
    m_empty = empty;
    emit emptyChanged();
}
