#include "locationfetcher.h"

#include "devicelog.h"

#include <QTimer>

#include <cmath>

namespace teesky {

locationFetcher::locationFetcher(QGeoPositionInfoSource *source, QObject *parent) : QObject(parent)
{
    if (!source)
        source = QGeoPositionInfoSource::createDefaultSource(this);
    if (!source) {
        qCDebug(lcDevice).noquote() << "Geolocation not supported!";
        return;
    }
    source->setParent(this);
    m_source = source;
    m_gpsActive = true;
    if (source->error() == QGeoPositionInfoSource::AccessError)
        onError(QGeoPositionInfoSource::AccessError);
    connect(source, &QGeoPositionInfoSource::positionUpdated, this, &locationFetcher::onUpdate);
    // Phone sources tell of denied access only once updates have started.
    connect(source, &QGeoPositionInfoSource::errorOccurred, this, &locationFetcher::onError);
    source->setUpdateInterval(kUpdateIntervalMs);
    source->startUpdates();
}

bool locationFetcher::isAccurate(const QGeoPositionInfo &update)
{
    using A = QGeoPositionInfo::Attribute;
    if (!update.hasAttribute(A::HorizontalAccuracy) || !update.hasAttribute(A::VerticalAccuracy))
        return false;
    // NaN compares false, so an accuracy that is no number never counts.
    return update.attribute(A::HorizontalAccuracy) < kAccuracyLimit && update.attribute(A::VerticalAccuracy) < kAccuracyLimit;
}

void locationFetcher::onError(QGeoPositionInfoSource::Error error)
{
    if (error != QGeoPositionInfoSource::AccessError) {
        qCDebug(lcDevice) << "Position source error" << error;
        return;
    }
    // Muted: the fetcher goes on listening, and a fix that still comes counts.
    if (m_fixed || m_mutedNoted)
        return;
    m_gpsActive = false;
    m_mutedNoted = true;
    qCDebug(lcDevice) << "Geolocation is muted: access to the position was denied";
}

void locationFetcher::onUpdate(const QGeoPositionInfo &update)
{
    if (m_fixed || !isAccurate(update))
        return;
    m_fixed = true;
    m_position.latitude = update.coordinate().latitude();
    m_position.longitude = update.coordinate().longitude();
    qCDebug(lcDevice).noquote() << QStringLiteral("Processing location: %1 / %2")
                                       .arg(QString::number(*m_position.latitude, 'g', 10),
                                            QString::number(*m_position.longitude, 'g', 10));
    if (m_source) {
        m_source->disconnect(this);
        m_source->stopUpdates();
        m_source->deleteLater();
        m_source = nullptr;
    }
    emit POSITION_DETECTED();
    m_gpsActive = true;
}

ScriptedPositionSource::ScriptedPositionSource(QList<QGeoPositionInfo> updates, QObject *parent)
    : QGeoPositionInfoSource(parent), m_updates(std::move(updates))
{
}

QGeoPositionInfo ScriptedPositionSource::fix(double latitude, double longitude, double horizontal, double vertical)
{
    QGeoPositionInfo info(QGeoCoordinate(latitude, longitude), QDateTime::currentDateTimeUtc());
    info.setAttribute(QGeoPositionInfo::HorizontalAccuracy, horizontal);
    info.setAttribute(QGeoPositionInfo::VerticalAccuracy, vertical);
    return info;
}

QGeoPositionInfo ScriptedPositionSource::lastKnownPosition(bool) const
{
    return m_last;
}

void ScriptedPositionSource::startUpdates()
{
    m_running = true;
    QTimer::singleShot(updateInterval(), this, &ScriptedPositionSource::playNext);
}

void ScriptedPositionSource::stopUpdates()
{
    m_running = false;
}

void ScriptedPositionSource::requestUpdate(int)
{
    if (!m_last.isValid() && m_updates.isEmpty())
        emit errorOccurred(UpdateTimeoutError);
    else
        push(m_last.isValid() ? m_last : m_updates.first());
}

void ScriptedPositionSource::deny()
{
    m_error = AccessError;
    emit errorOccurred(AccessError);
}

void ScriptedPositionSource::push(const QGeoPositionInfo &update)
{
    m_last = update;
    emit positionUpdated(update);
}

void ScriptedPositionSource::playNext()
{
    if (!m_running || m_updates.isEmpty())
        return;
    push(m_updates.takeFirst());
    if (!m_updates.isEmpty())
        QTimer::singleShot(updateInterval(), this, &ScriptedPositionSource::playNext);
}

} // namespace teesky
