#include "Http.h"

#include <QBuffer>
#include <QDateTime>
#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <limits>

Q_LOGGING_CATEGORY(lcHttp, "cardroom.http")

namespace {

// A body that can be read once only. Qt can only resend a body that it can
// rewind; with this device and buffering off, a connection lost mid-call fails
// the call (ContentReSendError) instead of sending the form a second time.
class OneShotBody final : public QIODevice
{
public:
    OneShotBody(QByteArray bytes, QObject *parent) : QIODevice(parent), m_bytes(std::move(bytes))
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_bytes.size() - m_at + QIODevice::bytesAvailable(); }
    bool atEnd() const override { return m_at >= m_bytes.size() && QIODevice::bytesAvailable() == 0; }
    // Qt tries to rewind the body before a resend; refusing is what stops it.
    bool seek(qint64) override { return false; }

protected:
    qint64 readData(char *data, qint64 max) override
    {
        const qint64 count = std::min<qint64>(max, m_bytes.size() - m_at);
        if (count <= 0)
            return m_at >= m_bytes.size() ? -1 : 0;
        std::memcpy(data, m_bytes.constData() + m_at, size_t(count));
        m_at += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_at = 0;
};

// An idle kept-alive connection may already be closed by the server; a post
// sent on it fails. Connections idle longer than this are dropped first.
constexpr qint64 IdleConnectionMs = 2000;

// Why a call was cut short, kept on its reply until the call reads it.
constexpr char CutProperty[] = "cardroom.cut";
const QString TimedOut = QStringLiteral("no answer in time");
const QString TooLarge = QStringLiteral("reply too large");

void cut(QNetworkReply *reply, const QString &reason)
{
    if (reply->isFinished())
        return;
    reply->setProperty(CutProperty, reason);
    reply->abort();
}

} // namespace

Http::Http(qint64 timeoutMs, QObject *parent) : QObject(parent), m_timeoutMs(timeoutMs)
{
    m_network.setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    // Qt's own transfer time-out restarts with every byte: a server that drips
    // would hold the call for ever. The whole call has one deadline instead.
    m_network.setTransferTimeout(0);
}

void Http::watch(QNetworkReply *reply)
{
    ++m_inFlight;
    connect(reply, &QNetworkReply::finished, this, &Http::finished);
    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    deadline->setTimerType(Qt::PreciseTimer);
    connect(deadline, &QTimer::timeout, reply, [reply] { cut(reply, TimedOut); });
    deadline->start(int(std::clamp<qint64>(m_timeoutMs, 0, std::numeric_limits<int>::max())));
    // Checked as the bytes come, so that a huge body is never held whole. Qt
    // reads no further ahead than its buffer holds, and a buffer just past
    // the bound lets it read far enough to cross it. (Its progress signal is
    // rationed, and stops with the reading: the bytes held tell.)
    reply->setReadBufferSize(MaxBody + 1024 * 1024);
    const auto check = [reply] {
        const qint64 declared = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (reply->bytesAvailable() > MaxBody || declared > MaxBody)
            cut(reply, TooLarge);
    };
    connect(reply, &QNetworkReply::metaDataChanged, reply, check);
    connect(reply, &QNetworkReply::readyRead, reply, check);
}

QNetworkReply *Http::startPost(const QUrl &url, const Form &form, const Headers &headers)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (m_inFlight == 0 && now - m_lastActivity > IdleConnectionMs)
        m_network.clearConnectionCache();
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    const QByteArray body = form.encoded();
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    auto *device = new OneShotBody(body, nullptr);
    QNetworkReply *reply = m_network.post(request, device);
    device->setParent(reply);
    m_lastActivity = now;
    watch(reply);
    return reply;
}

void Http::finished()
{
    --m_inFlight;
    m_lastActivity = QDateTime::currentMSecsSinceEpoch();
}

HttpCall Http::post(const QUrl &url, const Form &form, const Headers &headers)
{
    return HttpCall(*this, startPost(url, form, headers));
}

HttpCall Http::get(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    QNetworkReply *reply = m_network.get(request);
    watch(reply);
    return HttpCall(*this, reply);
}

HttpCall::~HttpCall()
{
    m_waker.reset();
    if (m_reply) {
        if (!m_reply->isFinished())
            m_reply->abort();
        m_reply->deleteLater();
    }
}

void HttpCall::await_suspend(std::coroutine_handle<> frame)
{
    m_waker = std::make_unique<QObject>();
    QObject::connect(
        m_reply, &QNetworkReply::finished, m_waker.get(), [frame] { frame.resume(); }, Qt::QueuedConnection);
}

HttpResult HttpCall::await_resume()
{
    // This runs inside the waker's own slot: let the event loop delete it.
    if (m_waker)
        m_waker.release()->deleteLater();
    HttpResult result;
    if (!m_reply) {
        result.error = QStringLiteral("request was not made");
        return result;
    }
    result.status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString cutShort = m_reply->property(CutProperty).toString();
    if (cutShort == TooLarge) {
        result.ok = result.status / 100 == 2;
        result.error = cutShort;
        qCDebug(lcHttp) << "reply body dropped past" << Http::MaxBody << "bytes";
    } else if (!cutShort.isEmpty()) {
        result.error = cutShort;
        qCDebug(lcHttp) << "request failed:" << cutShort;
    } else if (m_reply->error() == QNetworkReply::NoError && result.status / 100 == 3) {
        // Qt follows a redirect within the origin; one that is left is to elsewhere.
        result.error = QStringLiteral("redirected to another origin");
        qCDebug(lcHttp) << "request failed:" << result.error;
    } else if (m_reply->error() == QNetworkReply::NoError) {
        result.body = m_reply->readAll();
        result.ok = true;
    } else {
        result.body = m_reply->readAll();
        result.error = m_reply->errorString();
        qCDebug(lcHttp) << "request failed:" << m_reply->error();
    }
    m_reply->deleteLater();
    m_reply = nullptr;
    return result;
}
