/*
 * Turns page views and events into JSON hits and posts them from a queue. The track methods build
 * an event and hand it to enqueue(), which adds the campaign values and appends it; sendNext()
 * takes the head of the queue and posts it, and the finished handler calls sendNext() again until
 * the queue is empty. enqueue() starts a send itself only while m_inFlight is null. Campaign
 * values are copied in as a hit is queued, so setCampaign() has to come before the hits it should
 * mark.
 */
#include "tracker.h"

#include "deeptrace.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUrlQuery>

namespace teesky {

namespace {
constexpr int kHitTimeoutMs = 10000;
constexpr qsizetype kMaxQueuedHits = 200; // beyond this, old hits are dropped
constexpr qsizetype kMaxParamLength = 100; // the protocol's limit for parameter values

QString param(const QString &value)
{
    return value.left(kMaxParamLength);
}
} // namespace

AnalyticsTracker::AnalyticsTracker(QNetworkAccessManager *network, const QString &propertyId,
                                   const QString &apiSecret, const QString &endpoint, const QString &clientId,
                                   QObject *parent)
    : QObject(parent), m_network(network), m_propertyId(propertyId), m_apiSecret(apiSecret),
      m_endpoint(endpoint), m_clientId(clientId)
{
    qCDebug(lcApp) << "Analytics" << (isSending() ? "sending to" : "logging only; property") << propertyId;
}

void AnalyticsTracker::setCampaign(const QString &source, const QString &medium, const QString &name,
                                   const QString &content)
{
    m_campaign = {{QStringLiteral("campaign_source"), param(source)},
                  {QStringLiteral("campaign_medium"), param(medium)},
                  {QStringLiteral("campaign_name"), param(name)},
                  {QStringLiteral("campaign_content"), param(content)}};
}

void AnalyticsTracker::trackPageview(const QString &page)
{
    qCDebug(lcApp).noquote() << "Page view:" << page;
    enqueue({{QStringLiteral("name"), QStringLiteral("page_view")},
             {QStringLiteral("params"), QJsonObject{{QStringLiteral("page_title"), param(page)}}}});
}

void AnalyticsTracker::trackEvent(const QString &category, const QString &action, const QString &label)
{
    qCDebug(lcApp).noquote() << "Event:" << category << "/" << action << "/" << label;
    // Event names may hold only letters, digits and underscores.
    static const QRegularExpression notAllowed(QStringLiteral("[^A-Za-z0-9_]"));
    QString name = category;
    // "Course-open 2" becomes "Course_open_2", then is cut to 40 characters. The category as
    // passed in still goes along as event_category.
    name.replace(notAllowed, QStringLiteral("_"));
    enqueue({{QStringLiteral("name"), name.left(40)},
             {QStringLiteral("params"), QJsonObject{{QStringLiteral("event_category"), param(category)},
                                                    {QStringLiteral("event_action"), param(action)},
                                                    {QStringLiteral("event_label"), param(label)}}}});
}

void AnalyticsTracker::enqueue(const QJsonObject &event)
{
    // Without an id or a secret nothing is queued, so pending() stays 0 instead of counting hits
    // that could not leave.
    if (!isSending() || !m_network)
        return;
    QJsonObject withCampaign = event;
    QJsonObject params = event.value(QStringLiteral("params")).toObject();
    // A campaign value replaces an event parameter of the same name.
    for (auto it = m_campaign.constBegin(); it != m_campaign.constEnd(); ++it)
        params.insert(it.key(), it.value());
    withCampaign.insert(QStringLiteral("params"), params);
    // The hit being posted has already left the queue, so it does not count towards the 200.
    if (m_queue.size() >= kMaxQueuedHits) {
        qCDebug(lcApp) << "Analytics queue full; dropping the oldest hit";
        m_queue.removeFirst();
    }
    m_queue.append(withCampaign);
    if (!m_inFlight)
        sendNext();
}

void AnalyticsTracker::sendNext()
{
    if (m_queue.isEmpty() || !m_network)
        return;
    const QJsonObject event = m_queue.takeFirst();
    QUrl url = m_endpoint;
    QUrlQuery query;
    // Encoded by hand because QUrlQuery leaves a "+" in a value as it is, and a server may read
    // that as a space.
    query.addQueryItem(QStringLiteral("measurement_id"), QString::fromLatin1(QUrl::toPercentEncoding(m_propertyId)));
    query.addQueryItem(QStringLiteral("api_secret"), QString::fromLatin1(QUrl::toPercentEncoding(m_apiSecret)));
    url.setQuery(query);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // The next queued hit waits for this one's finished signal, so a silent server must not hold
    // the reply open without end.
    request.setTransferTimeout(kHitTimeoutMs);
    const QJsonObject body{{QStringLiteral("client_id"), m_clientId},
                           {QStringLiteral("events"), QJsonArray{event}}};
    m_inFlight = m_network->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    connect(m_inFlight, &QNetworkReply::finished, this, [this] {
        QNetworkReply *reply = std::exchange(m_inFlight, nullptr);
        const bool sent = reply->error() == QNetworkReply::NoError;
        if (!sent) // the address carries the secret, so only the error is logged
            qCDebug(lcApp) << "Analytics hit dropped:" << reply->error();
        // The reply is still emitting finished here, so it is deleted later from the event loop,
        // not at once.
        reply->deleteLater();
        emit hitDone(sent);
        sendNext();
    });
}

} // namespace teesky
