/*
 * Runs one HTTP/1.1 exchange as a state machine kept in m_phase. send() queues the connect or
 * writes on the open socket; after that, socket signals drive everything. readable() and closed()
 * append bytes to m_in, and process() lets readHead() and then readBody() consume them until more
 * input is needed. An exchange ends through finish(), which emits answered, or fail(), which emits
 * failed. Both set the phase before touching the socket or emitting, so signals that arrive during
 * the teardown find the exchange already over.
 */
#include "HttpConnection.h"

#include <QSslSocket>
#include <QTcpSocket>

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

constexpr qint64 MaxHead = 64 * 1024;
constexpr qint64 MaxLine = 4 * 1024; // a chunk's size line, or a trailer
// What the socket reads ahead of the parser: the kernel holds the rest, and
// TCP tells the server to wait.
constexpr qint64 SocketBuffer = 64 * 1024;
const QString Malformed = QStringLiteral("malformed reply");

bool isSecure(const QUrl &url)
{
    // Any other scheme is carried over plain TCP, with 80 as its default port.
    return url.scheme() == QLatin1String("https");
}

QByteArray hostHeader(const QUrl &url)
{
    QByteArray host = url.host(QUrl::FullyEncoded).toUtf8();
    // QUrl returns an IPv6 host without its brackets; they are put back so that its colons cannot
    // be taken for the one before the port.
    if (host.contains(':'))
        host = '[' + host + ']';
    if (url.port() != -1)
        host += ':' + QByteArray::number(url.port());
    return host;
}

QByteArray encoded(const HttpRequest &request)
{
    // The path as Qt's own stack has always sent it, doubled slashes and dot
    // segments folded, which the operators' servers know.
    QUrl url = request.url;
    // The request line needs a target, so a URL with only a query, "?a=1", is sent as "/?a=1".
    if (url.path().isEmpty())
        url.setPath(QStringLiteral("/"));
    const QByteArray target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment
        | QUrl::FullyEncoded | QUrl::NormalizePathSegments);
    QByteArray out = request.method + ' ' + target + " HTTP/1.1\r\nHost: " + hostHeader(request.url)
        + "\r\nUser-Agent: Mozilla/5.0\r\n";
    for (const auto &[name, value] : request.headers) {
        // A line break would end the header and start another of the sender's choosing.
        if (name.contains('\r') || name.contains('\n') || value.contains('\r') || value.contains('\n'))
            continue;
        out += name + ": " + value + "\r\n";
    }
    // An empty POST still states a length of 0, so the server does not wait for a body.
    if (request.method == "POST")
        out += "Content-Length: " + QByteArray::number(request.body.size()) + "\r\n";
    return out + "\r\n" + request.body;
}

} // namespace

HttpConnection::HttpConnection(const QUrl &url, qint64 maxBody, QObject *parent)
    : QObject(parent), m_origin(originOf(url)), m_maxBody(maxBody)
{ }

QString HttpConnection::originOf(const QUrl &url)
{
    // The default port is written out, so an https URL without a port and one naming 443 give the
    // same key.
    return url.scheme() + QStringLiteral("://") + url.host().toLower() + u':'
        + QString::number(url.port(isSecure(url) ? 443 : 80));
}

bool HttpConnection::reusable() const
{
    // Bytes waiting while idle belong to no request and would be read as the next reply. A
    // connection that has not sent yet has no socket and also gives false.
    return m_phase == Phase::Idle && m_socket && m_socket->state() == QAbstractSocket::ConnectedState
        && m_socket->bytesAvailable() == 0;
}

void HttpConnection::send(const HttpRequest &request)
{
    // Everything left from the previous exchange is reset here. On a connection already used, call
    // this only while reusable() holds, because the branch below writes straight to the socket.
    m_method = request.method;
    m_answer = {};
    m_in.clear();
    m_framing = Framing::None;
    m_keepAlive = false;
    if (m_socket) {
        m_phase = Phase::Head;
        m_socket->write(encoded(request));
        return;
    }
    m_phase = Phase::Connecting;
    m_pending = encoded(request);
    const QUrl url = request.url;
    // Connects from the event loop, so that no answer comes from inside send().
    QMetaObject::invokeMethod(
        this,
        [this, url] {
            const bool secure = isSecure(url);
            if (secure && !QSslSocket::supportsSsl()) {
                fail(QStringLiteral("TLS is not available"));
                return;
            }
            m_socket = secure ? new QSslSocket(this) : new QTcpSocket(this);
            m_socket->setReadBufferSize(SocketBuffer);
            connect(m_socket, &QIODevice::readyRead, this, &HttpConnection::readable);
            connect(m_socket, &QAbstractSocket::disconnected, this, &HttpConnection::closed);
            // A close by the server may be the regular end of a body without a length, so closed()
            // decides. Both this signal and disconnected can report the same close; the second
            // finds the phase Broken and emits nothing.
            connect(m_socket, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
                if (error == QAbstractSocket::RemoteHostClosedError)
                    closed();
                else
                    fail(m_socket->errorString());
            });
            const quint16 port = quint16(url.port(secure ? 443 : 80));
            if (auto *tls = qobject_cast<QSslSocket *>(m_socket)) {
                // For TLS the request waits for encrypted, not connected, so it goes out only
                // after the handshake.
                connect(tls, &QSslSocket::encrypted, this, &HttpConnection::connected);
                tls->connectToHostEncrypted(url.host(), port);
            } else {
                connect(m_socket, &QAbstractSocket::connected, this, &HttpConnection::connected);
                m_socket->connectToHost(url.host(), port);
            }
        },
        Qt::QueuedConnection);
}

void HttpConnection::connected()
{
    if (m_phase != Phase::Connecting)
        return;
    m_phase = Phase::Head;
    m_socket->write(std::exchange(m_pending, {}));
}

void HttpConnection::readable()
{
    if (m_phase != Phase::Head && m_phase != Phase::Body) {
        // Bytes with no request out: the connection can carry no other.
        m_socket->readAll();
        // While Idle, fail() returns without a signal, as no caller is waiting; the phase is
        // therefore set by hand below, which makes reusable() false.
        fail(Malformed);
        m_phase = Phase::Broken;
        return;
    }
    m_in += m_socket->readAll();
    process();
}

void HttpConnection::closed()
{
    if (m_phase == Phase::Head || m_phase == Phase::Body) {
        // The last bytes may arrive together with the close, so they are parsed before deciding
        // whether the reply was complete.
        m_in += m_socket->readAll();
        process();
    }
    if (m_phase == Phase::Body && m_framing == Framing::UntilClose)
        finish();
    else
        fail(QStringLiteral("connection closed"));
    m_phase = Phase::Broken;
}

void HttpConnection::process()
{
    // A step returns true when it made progress and the next can run at once, and false when it
    // needs more bytes or the exchange is over.
    while ((m_phase == Phase::Head && readHead()) || (m_phase == Phase::Body && readBody())) { }
}

bool HttpConnection::readHead()
{
    const qsizetype end = m_in.indexOf("\r\n\r\n");
    // Without a blank line the head is incomplete and stays in m_in for the next read, unless it
    // has already outgrown the bound.
    if (end < 0 || end > MaxHead) {
        if (end > MaxHead || m_in.size() > MaxHead)
            fail(Malformed);
        return false;
    }
    const QList<QByteArray> lines = m_in.left(end).split('\n');
    m_in.remove(0, end + 4);
    const QList<QByteArray> status = lines.first().trimmed().split(' ');
    bool number = false;
    const int code = status.value(1).toInt(&number);
    // 101 is refused because the bytes after it would no longer be HTTP/1.1.
    if (!status.first().startsWith("HTTP/1.") || !number || code < 100 || code > 999 || code == 101) {
        fail(Malformed);
        return false;
    }
    if (code < 200)
        return true; // an interim answer: the real one follows
    m_answer.status = code;
    // An HTTP/1.0 reply is not kept alive, whatever its Connection header says.
    m_keepAlive = status.first() == "HTTP/1.1";
    qint64 length = -1;
    bool coded = false, chunked = false;
    for (const QByteArray &line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        bool valid = colon > 0;
        if (name == "content-length") {
            const qint64 declared = value.toLongLong(&valid);
            // Repeated lengths must agree: 5 and 5 pass, 5 and 6 fail, since the end of the body
            // would be ambiguous.
            valid = valid && declared >= 0 && (length < 0 || length == declared);
            length = declared;
        } else if (name == "transfer-encoding") {
            coded = true;
            chunked = value.toLower().endsWith("chunked");
        } else if (name == "connection" && value.toLower().contains("close")) {
            m_keepAlive = false;
        } else if (name == "location") {
            m_answer.location = value;
        }
        if (!valid) {
            fail(Malformed);
            return false;
        }
    }
    m_phase = Phase::Body;
    m_chunk = Chunk::Size;
    // The order matters: these replies have no body even when they declare a length, and a
    // transfer coding overrides Content-Length. With neither, only the close marks the end.
    if (m_method == "HEAD" || code == 204 || code == 304)
        m_framing = Framing::None;
    else if (coded)
        m_framing = chunked ? Framing::Chunks : Framing::UntilClose;
    else
        m_framing = length >= 0 ? Framing::Length : Framing::UntilClose;
    m_left = length;
    if (m_framing == Framing::UntilClose)
        m_keepAlive = false;
    if (m_framing == Framing::Length && length > m_maxBody) {
        cut();
        return false;
    }
    // True even when m_in is empty, so that a reply without a body, or with length 0, finishes now
    // and does not wait for bytes that will not come.
    return true;
}

bool HttpConnection::readBody()
{
    switch (m_framing) {
    case Framing::None: finish(); return false;
    case Framing::UntilClose: take(std::exchange(m_in, {})); return false;
    case Framing::Chunks: return readChunks();
    case Framing::Length: break;
    }
    const qint64 count = std::min<qint64>(m_left, m_in.size());
    if (take(QByteArrayView(m_in).first(count))) {
        // Consumed before finish(), which takes anything still in m_in as surplus and gives up the
        // connection.
        m_in.remove(0, count);
        m_left -= count;
        if (m_left == 0)
            finish();
    }
    return false;
}

// Chunks: a size line in hex (perhaps with extensions after ';'), that many
// bytes and a line break, again, until a size of zero and the trailer lines.
bool HttpConnection::readChunks()
{
    if (m_chunk == Chunk::Data) {
        const qint64 count = std::min<qint64>(m_left, m_in.size());
        // m_left is above zero in this state, so a count of 0 means the input ran out.
        if (count == 0 || !take(QByteArrayView(m_in).first(count)))
            return false;
        m_in.remove(0, count);
        m_left -= count;
        if (m_left == 0)
            m_chunk = Chunk::DataEnd;
        return true;
    }
    if (m_chunk == Chunk::DataEnd) {
        if (m_in.size() < 2)
            return false;
        if (!m_in.startsWith("\r\n")) {
            fail(Malformed);
            return false;
        }
        m_in.remove(0, 2);
        m_chunk = Chunk::Size;
        return true;
    }
    const qsizetype end = m_in.indexOf("\r\n");
    if (end < 0 || end > MaxLine) {
        if (end > MaxLine || m_in.size() > MaxLine)
            fail(Malformed);
        return false;
    }
    const QByteArray line = m_in.left(end);
    m_in.remove(0, end + 2);
    if (m_chunk == Chunk::Trailer) {
        // Trailer lines are discarded one by one; the empty line ends the reply.
        if (line.isEmpty())
            finish();
        return !line.isEmpty();
    }
    const qsizetype extensions = line.indexOf(';');
    const QByteArray digits = (extensions < 0 ? line : line.left(extensions)).trimmed();
    // Fifteen hex digits fit in 60 bits, so the conversion cannot overflow. Checking each digit
    // also refuses a sign or "0x". For example, "1a;x=1" gives 26.
    bool valid = !digits.isEmpty() && digits.size() <= 15;
    for (const char c : digits)
        valid = valid && std::isxdigit(static_cast<unsigned char>(c));
    m_left = valid ? digits.toLongLong(nullptr, 16) : 0;
    if (!valid) {
        fail(Malformed);
        return false;
    }
    // A chunk that would carry the body past the bound is not waited for.
    if (m_left > m_maxBody - m_answer.body.size()) {
        cut();
        return false;
    }
    m_chunk = m_left == 0 ? Chunk::Trailer : Chunk::Data;
    return true;
}

bool HttpConnection::take(QByteArrayView bytes)
{
    // Compared by subtraction, which cannot overflow. A body of exactly the bound passes: with a
    // bound of 10 and 8 bytes held, 2 more are kept and 3 cut the reply.
    if (bytes.size() > m_maxBody - m_answer.body.size()) {
        cut();
        return false;
    }
    m_answer.body.append(bytes);
    return true;
}

void HttpConnection::cut()
{
    // Reported through answered, not failed, so the caller still gets the status. Clearing
    // m_keepAlive makes finish() abort the socket, so the rest is not read.
    m_answer.tooLarge = true;
    m_answer.body.clear();
    m_keepAlive = false;
    finish();
}

void HttpConnection::finish()
{
    const bool again = m_keepAlive && m_in.isEmpty();
    m_phase = again ? Phase::Idle : Phase::Broken;
    if (!again && m_socket)
        m_socket->abort();
    // The answer is moved out first, so a slot that calls send() again does not reset the object
    // it is reading. Nothing here touches members after the signal.
    emit answered(std::exchange(m_answer, {}));
}

void HttpConnection::fail(const QString &reason)
{
    if (m_phase == Phase::Idle || m_phase == Phase::Broken)
        return;
    // Set before abort(), which can emit disconnected at once: closed() then finds Broken and
    // reports no second failure.
    m_phase = Phase::Broken;
    if (m_socket)
        m_socket->abort();
    emit failed(reason);
}
