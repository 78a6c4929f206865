/*
 * Runs the two boot dialogs, keeping the chosen boot, its label and the limits shown beside it.
 * The slider and the typed text both end in m_valueText, and createtable reads the number back out
 * of that label unless the custom dialog passes a typed amount. create and join post the request,
 * let letIn judge the reply, store what the table needs and open the scene last.
 */
#include "TeenPattiBootDialog.h"

#include "OperatorApi.h"
#include "Records.h"
#include "TeenPattiRecords.h"

#include <QLoggingCategory>
#include <QRegularExpression>

Q_DECLARE_LOGGING_CATEGORY(lcTeenPatti)

namespace {

// Opened after a successful create or join, and for the custom dialog as well.
const QString PrivateScene = QStringLiteral("TeenPatti_GamePlay_Private");

// The first run of digits of the boot label; 0 when there is none.
int bootNumber(const QString &label)
{
    const QString text = label.trimmed();
    if (text.isEmpty()) {
        qCWarning(lcTeenPatti) << "bootstring is null or empty.";
        return 0;
    }
    const QRegularExpressionMatch digits = QRegularExpression(QStringLiteral("[0-9]+")).match(text);
    if (!digits.hasMatch()) {
        qCWarning(lcTeenPatti) << "No numeric part found in bootstring.";
        return 0;
    }
    bool ok = false;
    const int boot = digits.captured().toInt(&ok);
    if (!ok)
        qCWarning(lcTeenPatti) << "Failed to parse the extracted numeric part to an integer.";
    return ok ? boot : 0;
}

// 200 lets the player in, and so does 406: he goes back to the table he
// already sits at. A refusal is shown, a failed call only logged.
template <typename Reply> bool letIn(Services &s, const Reply &reply)
{
    if (!reply) {
        qCDebug(lcTeenPatti).noquote() << QStringLiteral("Error: ") + reply.error;
        return false;
    }
    if (reply->code != 200 && reply->code != 406) {
        s.toasts.show(reply->message, 3000);
        return false;
    }
    return true;
}

} // namespace

TeenPattiBootDialog::TeenPattiBootDialog(Services &services, TeenPattiData &data, Kind kind, QObject *parent)
    : QObject(parent), m_services(services), m_data(data), m_kind(kind)
{
    const double wallet = m_services.config.GetWallet().toDouble(&m_bound);
    if (m_bound) {
        // The upper end is the whole part of the balance but at least 1, so that std::clamp gets a
        // valid range: 250.75 gives 250 and 0.5 gives 1. It has to be set before PrintSliderValue,
        // which clamps to it.
        m_max = std::max(1, int(wallet));
        PrintSliderValue(1);
    }
}

TeenPattiBootDialog::~TeenPattiBootDialog()
{
    stopRoutines(this);
}

QString TeenPattiBootDialog::chipsText() const
{
    return QStringLiteral("You have ") + m_services.config.GetWallet() + QStringLiteral(" chips");
}

void TeenPattiBootDialog::showLimits(int boot)
{
    // Multiplied as 64-bit numbers, since a boot of 100000000 times 32 no longer fits an int. A
    // boot of 10 shows 320 and 2560.
    m_maxBlind = QStringLiteral("Max Blind: ") + QString::number(32LL * boot);
    m_pot = QStringLiteral("Pot Limit: ") + QString::number(256LL * boot);
}

void TeenPattiBootDialog::PrintSliderValue(int value)
{
    if (!m_bound)
        return;
    // With a maximum of 250, a value of 900 becomes 250 and 0 becomes 1.
    m_value = std::clamp(value, 1, m_max);
    const QString boot = QString::number(m_value);
    if (custom()) {
        m_valueText = QStringLiteral("Boot Value: ") + boot;
    } else {
        m_valueText = QStringLiteral("Boot Amount: ") + boot;
        showLimits(m_value);
    }
    emit changed();
}

void TeenPattiBootDialog::PrintCustomValue(const QString &text)
{
    if (custom() || !m_bound)
        return;
    // The text goes into the label as typed, because createtable takes the private boot from
    // there; m_value does not follow. While the text is no whole number the limits keep their last
    // figures.
    m_valueText = QStringLiteral("Boot Amount: ") + text;
    bool whole = false;
    const int boot = text.toInt(&whole);
    if (whole)
        showLimits(boot);
    emit changed();
}

void TeenPattiBootDialog::createtable(const QString &typed)
{
    QString boot = QString::number(bootNumber(m_valueText));
    if (custom()) {
        if (!typed.isEmpty()) {
            bool whole = false;
            const int amount = typed.toInt(&whole);
            if (!whole)
                return;
            // Only a typed amount needs this check, as the slider is already held to m_max.
            if (m_services.config.GetWallet().toDouble() < amount) {
                m_services.toasts.show(QStringLiteral("You cannot enter an amount greater than your wallet"), 3000);
                return;
            }
            boot = typed;
        }
        create(*this, QStringLiteral("api/game/get_customise_table"), boot);
    } else {
        create(*this, QStringLiteral("api/game/get_private_table"), boot);
    }
}

// The table asks for a seat with the boot that was posted, not the label.
Routine TeenPattiBootDialog::create(TeenPattiBootDialog &self, QString path, QString boot)
{
    Services &s = self.m_services;
    Form form = s.api.signedIn();
    form.add(QStringLiteral("boot_value"), boot);
    const auto reply = co_await s.api.post<TeenPattiRootObject>(path, form, sentOnce());
    if (!letIn(s, reply))
        co_return;
    self.m_data.boot_value = boot;
    if (!self.custom()) {
        // Stored before the scene opens, since the table looks for "table_id" in its enter() to
        // show the number.
        s.config.setText("table_id", reply->table_id);
        s.config.setText("create", QStringLiteral("create"));
        s.config.save();
    }
    s.scenes.open(PrivateScene);
}

void TeenPattiBootDialog::JoinTPPrivate(const QString &code)
{
    join(*this, code);
}

// Works like create, but stores the code the player gave and leaves the boot value in m_data as it
// was.
Routine TeenPattiBootDialog::join(TeenPattiBootDialog &self, QString code)
{
    Services &s = self.m_services;
    Form form = s.api.signedIn();
    form.add(QStringLiteral("table_id"), code);
    const auto reply = co_await s.api.post<messageprint>(QStringLiteral("api/game/join_table"), form, sentOnce());
    if (!letIn(s, reply))
        co_return;
    s.config.setText("table_id", code);
    s.config.setText("join", QStringLiteral("join"));
    s.config.save();
    s.scenes.open(PrivateScene);
}
