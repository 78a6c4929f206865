/*
 * Fetches the player's support tickets, turns them into display rows, and sends new tickets with
 * an optional picture. The constructor starts the first fetch, and another follows each ticket
 * that the server accepts with code 200. The form's values sit in members that the setters, the
 * picture callback and the send routine change, all announced by formChanged. Categories and
 * statuses travel as digits and are shown as words, so the label helpers and categoryNumber() have
 * to stay in step.
 */
#include "GenerateTicket.h"

#include "MoneyText.h"

#include <QBuffer>

Q_LOGGING_CATEGORY(lcTickets, "cardroom.tickets")

namespace tickets {

// The caller picks the text for an unknown or empty status: rows() passes "-", so a status of "5"
// shows as "-".
QString statusLabel(const QString &status, const QString &otherwise)
{
    if (status == QLatin1String("0"))
        return QStringLiteral("Pending");
    if (status == QLatin1String("1"))
        return QStringLiteral("Processing");
    if (status == QLatin1String("2"))
        return QStringLiteral("Resolved");
    return otherwise;
}

QString categoryLabel(const QString &category, const QString &otherwise)
{
    if (category == QLatin1String("1"))
        return QStringLiteral("Withdraw");
    if (category == QLatin1String("2"))
        return QStringLiteral("Deposit");
    if (category == QLatin1String("3"))
        return QStringLiteral("Others");
    return otherwise;
}

// Reverses categoryLabel(), with 3 as the catch-all: "Deposit" gives 2, while "Others", an empty
// label and any unknown one give 3.
int categoryNumber(const QString &label)
{
    if (label == QLatin1String("Withdraw"))
        return 1;
    if (label == QLatin1String("Deposit"))
        return 2;
    return 3;
}

QVariantList rows(const TicketRootObject &reply)
{
    QVariantList out;
    const QString blank = QStringLiteral("-");
    for (qsizetype i = 0; i < reply.tickets.size(); ++i) {
        const Ticket &t = reply.tickets.at(i);
        // The number is the place in the reply counted from 1, not a ticket id, so it can change
        // between fetches.
        out.append(QVariantMap{{QStringLiteral("number"), QString::number(i + 1)},
            {QStringLiteral("description"), t.description}, {QStringLiteral("status"), statusLabel(t.status, blank)},
            {QStringLiteral("category"), categoryLabel(t.category, blank)},
            {QStringLiteral("date"), money::FormatDateTime(t.added_date)}});
    }
    return out;
}

} // namespace tickets

namespace {

// These two calls name the application token's header in lower case.
CallOptions lowerCaseHeader()
{
    CallOptions options;
    options.header = QByteArrayLiteral("token");
    return options;
}

} // namespace

GenerateTicket::GenerateTicket(Services &services, QObject *parent) : QObject(parent), m_services(services)
{
    // Asks for the list at once; m_loaded stays false until a reply has been taken in.
    Tickets();
}

void GenerateTicket::setDescription(const QString &text)
{
    // Signals only on a real change, so writing the same text back from a binding causes no
    // further update.
    if (m_description != text) {
        m_description = text;
        emit formChanged();
    }
}

void GenerateTicket::setCatagory(const QString &label)
{
    if (m_catagory != label) {
        m_catagory = label;
        emit formChanged();
    }
}

void GenerateTicket::setCreateticket(bool shown)
{
    if (m_createticket != shown) {
        m_createticket = shown;
        emit formChanged();
    }
}

void GenerateTicket::Tickets()
{
    fetch(*this);
}

Routine GenerateTicket::fetch(GenerateTicket &self)
{
    const auto reply = co_await self.m_services.api.post<TicketRootObject>(
        QStringLiteral("api/User/getTickets"), self.m_services.api.signedIn(), lowerCaseHeader());
    // A failed request keeps the earlier rows and m_loaded as they are; only the log tells of it.
    if (!reply) {
        qCWarning(lcTickets).noquote() << QStringLiteral("Error: ") + reply.error;
        co_return;
    }
    self.m_rows = tickets::rows(*reply);
    self.m_loaded = true;
    emit self.rowsChanged();
}

void GenerateTicket::choosePicture()
{
    m_services.device.pickPicture(this, [this](const QImage &picture) {
        // A null picture keeps the one chosen before.
        if (picture.isNull())
            return;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        // Base64 is plain ASCII, so the Latin-1 conversion loses nothing.
        m_picture = QString::fromLatin1(png.toBase64());
        emit formChanged();
    });
}

void GenerateTicket::GenerateoneTicket()
{
    // Only an empty description stops the send; without a picture the "img" field is simply left
    // out.
    if (m_description.isEmpty()) {
        m_services.toasts.show(QStringLiteral("Please Enter Description and Screenshot"), 3000);
        return;
    }
    Form form = m_services.api.signedIn();
    form.add(QStringLiteral("description"), m_description)
        .add(QStringLiteral("category"), QString::number(tickets::categoryNumber(m_catagory)));
    if (!m_picture.isEmpty())
        form.add(QStringLiteral("img"), m_picture);
    // The routine takes the form by value, so it stays alive across the wait after this method has
    // returned.
    create(*this, std::move(form));
}

Routine GenerateTicket::create(GenerateTicket &self, Form form)
{
    self.m_sending = true;
    emit self.formChanged();
    const auto reply = co_await self.m_services.api.post<CreateObject>(
        QStringLiteral("api/User/createTicket"), form, lowerCaseHeader());
    // Lowered before the reply is judged, so each way out below leaves the form no longer sending.
    self.m_sending = false;
    emit self.formChanged();
    if (!reply) {
        qCWarning(lcTickets).noquote() << QStringLiteral("Error: ") + reply.error;
        co_return;
    }
    // A refusal leaves the form as it is, without a word: the server's rules.
    if (reply->code != 200)
        co_return;
    // The category is kept for the next ticket; only the description and the picture are emptied.
    self.m_description.clear();
    self.m_picture.clear();
    // The new ticket reaches the list through a fresh fetch, which this routine does not wait for.
    self.fetch(self);
    self.m_services.toasts.show(reply->message, 3000);
    self.m_createticket = false;
    emit self.formChanged();
}
