/*
 * Posts an order, waits for the reply and then either has the device open the link in it or shows
 * an error toast. A failed call takes a third way: it is logged and ends there, with no toast.
 */
#include "PaymentOrder.h"

#include "Json.h"
#include "Raised.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcOrders, "cardroom.wallet.orders")

namespace payment {

Routine place(QObject &, Services &services, Order order, std::function<void(bool)> busy)
{
    // Built before the co_await, so the mark is up before the request goes out. busy must hold a
    // callable, since Raised calls it at once.
    const Raised raised(std::move(busy));
    const auto reply = co_await services.api.post<QJsonObject>(order.path, order.form, sentOnce());
    if (!reply) {
        qCInfo(lcOrders).noquote() << QStringLiteral("RES_Check + Result + ") + reply.error;
        co_return;
    }
    const QString link = json::textOf(reply->value(order.linkMember));
    // 406 counts only where the order tests it; the condition below stops at the first true part,
    // so a refused order never reaches openReplyLink().
    const bool refused = order.testsRefusal && json::integerOf(reply->value(QStringLiteral("code"))) == 406;
    const QUrl url(link, QUrl::StrictMode);
    // A link the device will not open is no better than none.
    if (refused || link.isEmpty() || !url.isValid() || !services.device.openReplyLink(url)) {
        const QString message = json::textOf(reply->value(QStringLiteral("message")));
        services.toasts.show(
            message.isEmpty() ? QStringLiteral("The order was not placed") : message, 3000, QStringLiteral("error"));
    }
}

} // namespace payment
