/*
 * Fetches the notifications once, from the constructor, and hands the reply to show(), which
 * rebuilds the rows, sets the notice and signals. A failed request is logged and does not reach
 * show(), so nothing displayed changes.
 */
#include "Notification.h"

#include "MoneyText.h"

Q_LOGGING_CATEGORY(lcNotifications, "cardroom.notifications")

Notification::Notification(Services &services, QObject *parent) : QObject(parent), m_services(services)
{
    GetNotifications(*this);
}

Routine Notification::GetNotifications(Notification &self)
{
    const auto reply = co_await self.m_services.api.post<ResponseDataNotification>(
        QStringLiteral("api/User/getNotifications"), self.m_services.api.signedIn());
    if (!reply) {
        qCInfo(lcNotifications).noquote() << QStringLiteral("Error: ") + reply.error;
        co_return;
    }
    self.show(*reply);
}

void Notification::show(const ResponseDataNotification &reply)
{
    // Emptied before the code is checked, so a refusal leaves no earlier rows beside its notice.
    m_rows.clear();
    if (reply.code == 200) {
        // Code 200 with an empty list raises the notice without a toast.
        m_NOdata = reply.notification.isEmpty();
        for (qsizetype i = 0; i < reply.notification.size(); ++i) {
            const Notifications &n = reply.notification.at(i);
            m_rows.append(QVariantMap{{QStringLiteral("number"), QString::number(i + 1)},
                {QStringLiteral("msg"), n.msg}, {QStringLiteral("date"), money::FormatDateTime(n.added_date)}});
        }
    } else {
        m_NOdata = true;
        m_services.toasts.show(reply.message, 3000);
    }
    emit changed();
}
