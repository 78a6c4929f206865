#include "Http.h"

#include <QBuffer>
#include <QDateTime>
#include <QLoggingCategory>

#include <cstring>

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

} // namespace

Http::Http(QObject *parent) : QObject(parent)
{
    m_network.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    m_network.setTransferTimeout(0);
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
    ++m_inFlight;
    m_lastActivity = now;
    connect(reply, &QNetworkReply::finished, this, &Http::finished);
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
    ++m_inFlight;
    connect(reply, &QNetworkReply::finished, this, &Http::finished);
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
    result.body = m_reply->readAll();
    if (m_reply->error() == QNetworkReply::NoError) {
        result.ok = true;
    } else {
        result.error = m_reply->errorString();
        qCDebug(lcHttp) << "request failed:" << m_reply->error();
    }
    m_reply->deleteLater();
    m_reply = nullptr;
    return result;
}
