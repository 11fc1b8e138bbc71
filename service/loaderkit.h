#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QString>
#include <QUrl>
#include <QNetworkReply>

class QNetworkAccessManager;
class QNetworkReply;

namespace teesky {

// Limits on what one answer may be; a bigger answer is a failure, not a
// memory spike on the phone.
namespace AnswerLimit {
constexpr qint64 kText = 16 * 1024 * 1024;   // course list: 40,000 courses is about 5 MB
constexpr qint64 kDocument = 8 * 1024 * 1024; // a forecast document is about 300 kB
constexpr qint64 kImage = 2 * 1024 * 1024;   // a weather symbol is a few kB
}

// How long a transfer may stall before it is given up.
constexpr int kTransferTimeoutMs = 20000;

// How long a whole transfer may take, however steadily it trickles, by the
// kind of answer (its size limit). Generous for a slow phone link: the
// 1.2 MB course list at 64 kbit/s takes about 150 s.
namespace Deadline {
constexpr int kText = 240000;     // the course list, course records, the UV list
constexpr int kDocument = 90000;  // a forecast document, about 300 kB
constexpr int kImage = 30000;     // a weather symbol of a few kB
}
// The deadline of an answer held to `maxBytes` (one of AnswerLimit's).
int deadlineFor(qint64 maxBytes);
// A network manager's property (milliseconds) that, when set, is the
// deadline of every loader on it that has none of its own.
inline constexpr char kDeadlineProperty[] = "teeskyDeadlineMs";

struct LoadError
{
    enum Kind { None, Network, Timeout, HttpStatus, TooLarge, Aborted, BadAddress };
    Kind kind = None;
    QString message;

    bool isError() const { return kind != None; }
};

// One named web request. It emits finished() exactly once per start, also on
// failure; the answer and the error stay readable afterwards.
class Loader : public QObject
{
    Q_OBJECT
public:
    Loader(QNetworkAccessManager *network, const QString &name, const QUrl &url,
           qint64 maxBytes = AnswerLimit::kText, QObject *parent = nullptr);
    ~Loader() override;

    QString name() const { return m_name; }
    QUrl url() const { return m_url; }

    void setTransferTimeout(int ms) { m_timeoutMs = ms; }
    // The whole transfer's limit (by default deadlineFor(maxBytes)); past it
    // the request fails as a timeout, as a stalled one does.
    void setDeadline(int ms) { m_deadlineMs = ms; }
    // For a request that changes something at the service (a suggestion):
    // it goes out once per start, never again by itself; a connection that
    // drops before the answer is a failure.
    void setSendOnce(bool once) { m_sendOnce = once; }
    // For a query that carries what a person typed (a name, an e-mail
    // address): the debug log gets the address without it.
    void setQueryPrivate(bool hidden) { m_queryPrivate = hidden; }
    // Sent with the request, e.g. If-None-Match for what is kept; set before start().
    void setRequestHeader(const QByteArray &name, const QByteArray &value);
    void start();
    void abort();

    bool hasStarted() const { return m_started; }
    bool isLoading() const { return m_reply != nullptr; }
    bool isDone() const { return m_done; }
    bool succeeded() const { return m_done && !m_error.isError(); }
    const LoadError &error() const { return m_error; }
    int httpStatus() const { return m_httpStatus; }
    // A 304 to a conditional request: a success without a body.
    bool notModified() const { return succeeded() && m_httpStatus == 304; }
    // A header of the answer (empty when it had none), e.g. ETag.
    QByteArray answerHeader(const QByteArray &name) const;
    const QByteArray &data() const { return m_data; }
    QString text() const { return QString::fromUtf8(m_data); }

signals:
    void finished();

private:
    void onReadyRead();
    void onFinished();
    void fail(LoadError::Kind kind, const QString &message);
    void complete();

    QPointer<QNetworkAccessManager> m_network;
    QString m_name;
    QUrl m_url;
    qint64 m_maxBytes;
    int m_timeoutMs = 0; // 0: the network manager's
    int m_deadlineMs = 0; // 0: deadlineFor(m_maxBytes)
    QTimer *m_deadline = nullptr;
    bool m_pastDeadline = false;
    QPointer<QNetworkReply> m_reply; // the manager may go first and take it along
    QByteArray m_data;
    QList<QPair<QByteArray, QByteArray>> m_requestHeaders;
    QList<QPair<QByteArray, QByteArray>> m_answerHeaders;
    LoadError m_error;
    int m_httpStatus = 0;
    bool m_started = false;
    bool m_done = false;
    bool m_abortedByUs = false;
    bool m_sendOnce = false;
    bool m_queryPrivate = false;
};

// Named loaders run together with a connection limit. complete() comes once
// every item is done (in any order, successful or not). Emptying the queue
// aborts what is in flight, and no late answer of an emptied item reaches
// anybody.
class LoaderQueue : public QObject
{
    Q_OBJECT
public:
    explicit LoaderQueue(QNetworkAccessManager *network, int maxConnections = 10,
                         QObject *parent = nullptr);

    Loader *append(const QString &name, const QUrl &url, qint64 maxBytes = AnswerLimit::kText);
    void empty();
    void start();

    void setTransferTimeout(int ms) { m_timeoutMs = ms; }
    int maxConnections() const { return m_maxConnections; }
    int running() const;
    qsizetype size() const { return m_items.size(); }
    bool isStarted() const { return m_started; }
    bool isDone() const;
    Loader *item(const QString &name) const;
    const QList<Loader *> &items() const { return m_items; }

signals:
    void complete();

private:
    void startMore();
    void onItemFinished();

    QPointer<QNetworkAccessManager> m_network;
    int m_maxConnections;
    int m_timeoutMs = 0; // 0: the network manager's
    int m_deadlineMs = 0; // 0: deadlineFor(m_maxBytes)
    QTimer *m_deadline = nullptr;
    bool m_pastDeadline = false;
    QList<Loader *> m_items;
    bool m_started = false;
    bool m_completed = false;
};

} // namespace teesky
