#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace teesky {

// Page views and events for Google Analytics, sent in order with the
// Measurement Protocol when a property id and its API secret are set; else
// each hit only goes to the debug log. Sending never blocks the UI, and a
// failed hit is dropped with a debug line.
class AnalyticsTracker : public QObject
{
    Q_OBJECT
public:
    AnalyticsTracker(QNetworkAccessManager *network, const QString &propertyId, const QString &apiSecret,
                     const QString &endpoint, const QString &clientId, QObject *parent = nullptr);

    void setCampaign(const QString &source, const QString &medium, const QString &name, const QString &content);
    void trackPageview(const QString &page);
    void trackEvent(const QString &category, const QString &action, const QString &label);

    bool isSending() const { return !m_propertyId.isEmpty() && !m_apiSecret.isEmpty(); }
    qsizetype pending() const { return m_queue.size(); }

signals:
    void hitDone(bool sent);

private:
    void enqueue(const QJsonObject &event);
    void sendNext();

    QPointer<QNetworkAccessManager> m_network;
    QString m_propertyId;
    QString m_apiSecret;
    QUrl m_endpoint;
    QString m_clientId;
    QJsonObject m_campaign;
    QList<QJsonObject> m_queue;
    QNetworkReply *m_inFlight = nullptr;
};

} // namespace teesky
