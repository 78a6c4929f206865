/*
 * Creates or joins a private table and opens its scene. Each of the two requests runs as a
 * coroutine that posts a form, logs a failed reply and shows the server's message when it is
 * turned down. On success the boot value and table code go into the shared RummyScriptable before
 * the scene is opened. The slider's value stays between 1 and the wallet's whole chips as read at
 * construction.
 */
#include "PrivateTableHandler.h"

#include "OperatorApi.h"

#include <QLoggingCategory>
#include <QRegularExpression>

Q_DECLARE_LOGGING_CATEGORY(lcRummy)

namespace {
const QString PrivateScene = QStringLiteral("Rummy_13_Private");

// The first run of digits of the boot label, 0 without one.
int bootOf(const QString &label)
{
    // "Boot Value: 250" gives 250. A number too large for an int fails in toInt and gives 0.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("\\d+")).match(label.trimmed());
    bool ok = false;
    const int boot = match.hasMatch() ? match.captured().toInt(&ok) : 0;
    return ok ? boot : 0;
}
} // namespace

PrivateTableHandler::PrivateTableHandler(Services &services, RummyScriptable &rum, QObject *parent)
    : QObject(parent), m_services(services), m_rum(rum)
{
    const double wallet = m_services.config.GetWallet().toDouble();
    // At least 1, even for a wallet below one chip or one that does not read as a number;
    // std::clamp in PrintSliderValue needs an upper bound no lower than 1.
    m_max = std::max(1, int(wallet));
}

PrivateTableHandler::~PrivateTableHandler()
{
    // The routines hold a reference to this object across their waits, so they must not resume
    // after it is gone.
    stopRoutines(this);
}

QString PrivateTableHandler::chipsText() const
{
    return QStringLiteral("You have ") + m_services.config.GetWallet() + QStringLiteral(" chips");
}

void PrivateTableHandler::PrintSliderValue(int value)
{
    const int bounded = std::clamp(value, 1, m_max);
    if (bounded == m_value)
        return;
    m_value = bounded;
    emit valueChanged();
}

void PrivateTableHandler::createtable(const QString &typed)
{
    QString boot = QString::number(bootOf(valueText()));
    if (!typed.isEmpty()) {
        bool whole = false;
        const int amount = typed.toInt(&whole);
        // Text that is not a whole int, such as "12.5", ends the call without a message.
        if (!whole)
            return;
        // The wallet is read afresh here, as m_max dates from construction.
        if (m_services.config.GetWallet().toDouble() < amount) {
            m_services.toasts.show(QStringLiteral("You cannot enter an amount greater than your wallet"), 3000);
            return;
        }
        boot = typed;
    }
    create(*this, boot);
}

// The table remembers the amount that was posted, not the label.
Routine PrivateTableHandler::create(PrivateTableHandler &self, QString boot)
{
    Services &s = self.m_services;
    Form form = s.api.signedIn();
    form.add(QStringLiteral("boot_value"), boot);
    const auto reply =
        co_await s.api.post<PrivateRummyTable>(QStringLiteral("api/rummy/get_private_table"), form, sentOnce());
    if (!reply) {
        qCWarning(lcRummy).noquote() << QStringLiteral("Error: ") + reply.error;
        co_return;
    }
    if (reply->code != 200 || reply->table_data.isEmpty()) {
        s.toasts.show(reply->message, 3000);
        co_return;
    }
    self.m_rum.boot_value = boot;
    self.m_rum.tableCode = reply->table_data.first().table_id;
    s.scenes.open(PrivateScene);
}

void PrivateTableHandler::JoinRummyPrivate(const QString &code)
{
    join(*this, code);
}

Routine PrivateTableHandler::join(PrivateTableHandler &self, QString code)
{
    Services &s = self.m_services;
    Form form = s.api.signedIn();
    form.add(QStringLiteral("table_id"), code);
    const auto reply = co_await s.api.post<JoinRootObject>(QStringLiteral("api/rummy/join_table"), form, sentOnce());
    if (!reply) {
        qCWarning(lcRummy).noquote() << QStringLiteral("Error: ") + reply.error;
        co_return;
    }
    if (reply->code == 200 && !reply->table_data.isEmpty()) {
        self.m_rum.boot_value = reply->table_data.first().boot_value;
        // The joined table's code, so that an invitation from it names this table.
        self.m_rum.tableCode = reply->table_data.first().table_id;
        s.scenes.open(PrivateScene);
    } else if (reply->code == 406) {
        // Code 406 also opens the scene, but leaves the stored boot value and table code as they
        // were.
        s.scenes.open(PrivateScene);
    } else {
        s.toasts.show(reply->message, 3000);
    }
}
