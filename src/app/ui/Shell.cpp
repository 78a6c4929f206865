/*
 * Gives QML a shell with the click sound, toasts and remote pictures, plus thin forwards to the
 * money and card text helpers. provide() stores the shell as a property of the engine, and
 * create() reads it back when QML first asks for the singleton, so provide() has to run before any
 * QML loads. A change in the pictures is passed on as picturesChanged, which makes bindings on
 * pictureRevision call picture() again.
 */
#include "Shell.h"

#include "CardId.h"
#include "MoneyText.h"

#include <QQmlEngine>

Shell::Shell(Audio *audio, Toasts *toasts, QString productName, Pictures *pictures, QObject *parent)
    : QObject(parent), m_audio(audio), m_toasts(toasts), m_productName(std::move(productName)), m_pictures(pictures)
{
    if (pictures)
        connect(pictures, &Pictures::changed, this, &Shell::picturesChanged);
}

QUrl Shell::picture(const QUrl &source, int revision) const
{
    const QString scheme = source.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return source;
    // Without a holder the result is an empty URL, not the remote address.
    return m_pictures ? QUrl(m_pictures->held(source, revision)) : QUrl();
}

void Shell::click()
{
    if (m_audio)
        m_audio->play(QStringLiteral("click"));
}

void Shell::provide(QQmlEngine &engine, Shell *shell)
{
    engine.setProperty("cardroomShell", QVariant::fromValue<QObject *>(shell));
}

Shell *Shell::create(QQmlEngine *engine, QJSEngine *)
{
    auto *shell = qobject_cast<Shell *>(engine->property("cardroomShell").value<QObject *>());
    if (!shell)
        shell = new Shell(nullptr, nullptr, QStringLiteral("Cardroom"), nullptr,
            engine); // a view loaded on its own, as in a preview
    // QML would otherwise take over the object returned here; the fallback shell already has the
    // engine as its parent.
    QQmlEngine::setObjectOwnership(shell, QQmlEngine::CppOwnership);
    return shell;
}

QString Money::short_(const QString &number) const
{
    return money::FormatNumber(number);
}

QString Money::own(const QString &number) const
{
    return money::FormatOwnBalance(number);
}

QString Money::date(const QString &text) const
{
    return money::FormatDateTime(text);
}

QString Cards::rank(const QString &id) const
{
    return cards::rankText(cards::read(id).rank);
}

int Cards::suit(const QString &id) const
{
    return int(cards::read(id).suit);
}

bool Cards::joker(const QString &id) const
{
    return cards::read(id).joker;
}

bool Cards::valid(const QString &id) const
{
    return cards::read(id).valid();
}
