#include "loaderkit.h"

#include "servicelog.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace teesky {

namespace {
// The empty body of a request that is sent once: it cannot be read again.
class OnceBody : public QIODevice
{
public:
    OnceBody() { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64) override { return -1; }
};
} // namespace

Loader::Loader(QNetworkAccessManager *network, const QString &name, const QUrl &url,
               qint64 maxBytes, QObject *parent)
    : QObject(parent), m_network(network), m_name(name), m_url(url), m_maxBytes(maxBytes)
{
}

Loader::~Loader()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void Loader::setRequestHeader(const QByteArray &name, const QByteArray &value)
{
    m_requestHeaders.append({name, value});
}

QByteArray Loader::answerHeader(const QByteArray &name) const
{
    for (const auto &[key, value] : m_answerHeaders) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

void Loader::start()
{
    if (m_reply)
        return;
    m_started = true;
    m_done = false;
    m_abortedByUs = false;
    m_pastDeadline = false;
    m_data.clear();
    m_answerHeaders.clear();
    m_error = {};
    m_httpStatus = 0;

    // Failures found before sending are reported from the event loop too, so
    // finished() never comes from inside start().
    if (!m_url.isValid() || m_url.isEmpty()) {
        QMetaObject::invokeMethod(this, [this] {
            fail(LoadError::BadAddress, QStringLiteral("No valid address for ") + m_name);
        }, Qt::QueuedConnection);
        return;
    }
    if (!m_network) {
        QMetaObject::invokeMethod(this, [this] {
            fail(LoadError::Network, QStringLiteral("No network access"));
        }, Qt::QueuedConnection);
        return;
    }

    // Without a timeout of its own a loader takes the network manager's.
    if (m_timeoutMs <= 0)
        m_timeoutMs = m_network->transferTimeout() > 0 ? m_network->transferTimeout() : kTransferTimeoutMs;
    QNetworkRequest request(m_url);
    request.setTransferTimeout(m_timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    // Accept-Encoding is left to Qt: it asks for gzip and inflates only then.
    for (const auto &[name, value] : std::as_const(m_requestHeaders))
        request.setRawHeader(name, value);
    // Qt refuses a compressed answer that inflates past this (40 times its
    // size beyond 10 MB by default); the limit on the answer is ours.
    request.setDecompressedSafetyCheckThreshold(m_maxBytes);
    if (m_queryPrivate && m_url.hasQuery())
        qCDebug(lcService) << "Loading" << m_name << m_url.adjusted(QUrl::RemoveQuery).toDisplayString()
                           << "(query not logged)";
    else
        qCDebug(lcService) << "Loading" << m_name << m_url.toDisplayString();
    if (m_sendOnce) {
        // Qt sends a request again, whatever its method, when the connection
        // drops before the answer, but only after rewinding its body: an
        // empty body that cannot rewind makes that a ContentReSendError.
        auto *body = new OnceBody;
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        request.setHeader(QNetworkRequest::ContentLengthHeader, 0);
        m_reply = m_network->sendCustomRequest(request, "GET", body);
        body->setParent(m_reply);
    } else {
        m_reply = m_network->get(request);
    }
    connect(m_reply, &QNetworkReply::readyRead, this, &Loader::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &Loader::onFinished);
    // Qt's transfer timeout only watches for a stall; an answer that keeps
    // trickling is cut off here.
    if (!m_deadline) {
        m_deadline = new QTimer(this);
        m_deadline->setSingleShot(true);
        connect(m_deadline, &QTimer::timeout, this, [this] {
            if (!m_reply)
                return;
            qCDebug(lcService) << "Request" << m_name << "past its deadline of" << m_deadline->interval() << "ms";
            m_pastDeadline = true;
            m_reply->abort(); // finished comes as a cancellation
        });
    }
    const int shared = m_network->property(kDeadlineProperty).toInt();
    m_deadline->start(m_deadlineMs > 0 ? m_deadlineMs : shared > 0 ? shared : deadlineFor(m_maxBytes));
}

int deadlineFor(qint64 maxBytes)
{
    if (maxBytes <= AnswerLimit::kImage)
        return Deadline::kImage;
    if (maxBytes <= AnswerLimit::kDocument)
        return Deadline::kDocument;
    return Deadline::kText;
}

void Loader::abort()
{
    if (!m_reply)
        return;
    m_abortedByUs = true;
    m_reply->abort(); // emits finished synchronously
}

void Loader::onReadyRead()
{
    if (!m_reply || !m_reply->isOpen()) // closed by an abort
        return;
    const qint64 declared = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (declared > m_maxBytes || m_data.size() + m_reply->bytesAvailable() > m_maxBytes) {
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
        fail(LoadError::TooLarge,
             QStringLiteral("Answer of %1 larger than %2 bytes").arg(m_name).arg(m_maxBytes));
        return;
    }
    m_data += m_reply->readAll();
}

void Loader::onFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    onReadyRead();
    if (!m_reply)
        return; // failed as too large
    m_reply = nullptr;
    reply->deleteLater();
    if (m_deadline)
        m_deadline->stop();

    m_httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_answerHeaders = reply->rawHeaderPairs();
    const auto netError = reply->error();
    if (netError == QNetworkReply::OperationCanceledError) {
        if (m_abortedByUs)
            fail(LoadError::Aborted, QStringLiteral("Aborted"));
        else if (m_pastDeadline)
            fail(LoadError::Timeout, QStringLiteral("No whole answer within %1 ms").arg(m_deadline->interval()));
        else
            fail(LoadError::Timeout, QStringLiteral("No answer within %1 ms").arg(m_timeoutMs));
        return;
    }
    // 304 answers a condition this loader sent: the caller's copy stands.
    const bool notModified = m_httpStatus == 304 && !m_requestHeaders.isEmpty();
    if (notModified && netError == QNetworkReply::NoError) {
        qCDebug(lcService) << "Answer of" << m_name << "not modified";
        complete();
        return;
    }
    if (m_httpStatus != 0 && (m_httpStatus < 200 || m_httpStatus > 299)) {
        fail(LoadError::HttpStatus, QStringLiteral("HTTP status %1").arg(m_httpStatus));
        return;
    }
    if (netError == QNetworkReply::ContentReSendError) {
        fail(LoadError::Network, QStringLiteral("Connection closed before the answer; not sent again"));
        return;
    }
    if (netError != QNetworkReply::NoError) {
        fail(LoadError::Network, reply->errorString());
        return;
    }
    // Spare room behind the answer, so that the course list reader (which
    // reads ahead in blocks) needs no padded copy; large blocks grow in place.
    constexpr qsizetype kReadAhead = 64;
    if (m_data.capacity() - m_data.size() < kReadAhead)
        m_data.reserve(m_data.size() + kReadAhead);
    complete();
}

void Loader::fail(LoadError::Kind kind, const QString &message)
{
    m_error = {kind, message};
    if (kind != LoadError::Aborted)
        qCDebug(lcService) << "Request" << m_name << "failed:" << message;
    complete();
}

void Loader::complete()
{
    m_done = true;
    emit finished();
}

LoaderQueue::LoaderQueue(QNetworkAccessManager *network, int maxConnections, QObject *parent)
    : QObject(parent), m_network(network), m_maxConnections(qMax(1, maxConnections))
{
}

Loader *LoaderQueue::append(const QString &name, const QUrl &url, qint64 maxBytes)
{
    auto *loader = new Loader(m_network, name, url, maxBytes, this);
    loader->setTransferTimeout(m_timeoutMs);
    connect(loader, &Loader::finished, this, &LoaderQueue::onItemFinished);
    m_items.append(loader);
    m_completed = false;
    if (m_started)
        startMore();
    return loader;
}

void LoaderQueue::empty()
{
    const QList<Loader *> items = std::exchange(m_items, {});
    for (Loader *loader : items) {
        loader->disconnect(this);
        loader->abort();
        loader->deleteLater();
    }
    m_started = false;
    m_completed = false;
}

void LoaderQueue::start()
{
    m_started = true;
    m_completed = false;
    startMore();
    if (m_items.isEmpty())
        onItemFinished();
}

int LoaderQueue::running() const
{
    int n = 0;
    for (const Loader *loader : m_items)
        n += loader->hasStarted() && !loader->isDone() ? 1 : 0;
    return n;
}

bool LoaderQueue::isDone() const
{
    for (const Loader *loader : m_items) {
        if (!loader->isDone())
            return false;
    }
    return m_started;
}

Loader *LoaderQueue::item(const QString &name) const
{
    for (Loader *loader : m_items) {
        if (loader->name() == name)
            return loader;
    }
    return nullptr;
}

void LoaderQueue::startMore()
{
    int free = m_maxConnections - running();
    for (Loader *loader : std::as_const(m_items)) {
        if (free <= 0)
            break;
        if (!loader->hasStarted()) {
            loader->start();
            --free;
        }
    }
}

void LoaderQueue::onItemFinished()
{
    if (!m_started || m_completed)
        return;
    startMore();
    if (!isDone())
        return;
    m_completed = true;
    emit complete();
}

} // namespace teesky
