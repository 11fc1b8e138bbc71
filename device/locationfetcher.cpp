/*
 * Finds one accurate position and then stops listening. The fetcher takes a given source or picks
 * the system's, and onUpdate drops updates until one passes isAccurate, stores it, lets the source
 * go and emits POSITION_DETECTED. Denied access only marks the fetcher as muted, since a later fix
 * still counts. NMEA logs and fixed places are replayed through Qt's NMEA reader, after their text
 * has been put into a form it can date. ScriptedPositionSource plays a given list of updates
 * through the same interface.
 */
#include "locationfetcher.h"

#include "devicelog.h"

#include <QBuffer>
#include <QDBusConnection>
#include <QDateTime>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QFileInfo>
#include <QNmeaPositionInfoSource>
#include <QTime>
#include <QTimer>

#include <cmath>

namespace teesky {

locationFetcher::locationFetcher(QGeoPositionInfoSource *source, QObject *parent) : QObject(parent)
{
    if (!source)
        source = systemSource(this);
    if (!source) {
        qCDebug(lcDevice).noquote() << "Geolocation not supported!";
        return;
    }
    // The fetcher owns the source from here on, including one that the caller passed in.
    source->setParent(this);
    m_source = source;
    m_gpsActive = true;
    // A source may have been denied before it was connected here; that signal has passed, so its
    // stored error is looked at once.
    if (source->error() == QGeoPositionInfoSource::AccessError)
        onError(QGeoPositionInfoSource::AccessError);
    connect(source, &QGeoPositionInfoSource::positionUpdated, this, &locationFetcher::onUpdate);
    // Phone sources tell of denied access only once updates have started.
    connect(source, &QGeoPositionInfoSource::errorOccurred, this, &locationFetcher::onError);
    source->setUpdateInterval(kUpdateIntervalMs);
    source->startUpdates();
}

// GeoClue is taken only if its service runs, or can be started on demand, and Qt has the plugin
// for it. Otherwise, or if creating it fails, Qt's default source is used, which may be null.
QGeoPositionInfoSource *locationFetcher::systemSource(QObject *parent)
{
    const QString geoclue = QStringLiteral("org.freedesktop.GeoClue2");
    const QDBusConnection bus = QDBusConnection::systemBus();
    const bool hasGeoclue = bus.isConnected() && bus.interface()
        && (bus.interface()->isServiceRegistered(geoclue)
            || bus.interface()->activatableServiceNames().value().contains(geoclue));
    if (hasGeoclue && QGeoPositionInfoSource::availableSources().contains(QStringLiteral("geoclue2"))) {
        const QVariantMap parameters{{QStringLiteral("desktopId"), QString::fromLatin1(kDesktopId)}};
        if (QGeoPositionInfoSource *source = QGeoPositionInfoSource::createSource(QStringLiteral("geoclue2"), parameters, parent)) {
            qCDebug(lcDevice) << "Position from GeoClue";
            return source;
        }
    }
    return QGeoPositionInfoSource::createDefaultSource(parent);
}

namespace {

// The checksum is the XOR of the characters between the dollar sign and the star, as two
// upper-case hex digits: the body "AB" gives 0x41 ^ 0x42 = 3, so "$AB*03".
QByteArray nmeaSentence(const QByteArray &body)
{
    char sum = 0;
    for (char c : body)
        sum ^= c;
    return '$' + body + '*' + QByteArray::number(uchar(sum), 16).rightJustified(2, '0').toUpper() + "\r\n";
}

// The sentence's type without its talker: "GGA" of "$GNGGA,...".
QByteArray sentenceType(const QByteArray &line)
{
    // A line that is too short or has no dollar sign gets an empty type, which matches none of the
    // names compared with it.
    return line.size() >= 6 && line.startsWith('$') ? line.mid(3, 3) : QByteArray();
}

} // namespace

// Goes through the log twice: first to see whether it has RMC sentences, then to copy it. Blank
// lines are dropped, and each line kept is trimmed and ends in CR LF.
QByteArray locationFetcher::readableNmea(const QByteArray &log)
{
    // ZDA (date and time) is left out: receivers stamp it on their own
    // second, and Qt's reader then never hands on an epoch. Its date serves
    // RMC sentences made for a log without them.
    QList<QByteArray> lines = log.split('\n');
    // One RMC anywhere in the log is enough to make none, so this must be known before the first
    // GGA is copied.
    bool hasRmc = false;
    for (const QByteArray &line : std::as_const(lines))
        hasRmc = hasRmc || sentenceType(line.trimmed()) == "RMC";
    // Today's UTC date stands in until a ZDA line gives a better one; GGA lines before it keep
    // today's.
    QByteArray date = QDateTime::currentDateTimeUtc().date().toString(QStringLiteral("ddMMyy")).toLatin1();
    QByteArray out;
    out.reserve(log.size());
    for (const QByteArray &raw : std::as_const(lines)) {
        const QByteArray line = raw.trimmed();
        const QByteArray type = sentenceType(line);
        if (type == "ZDA") {
            const QList<QByteArray> f = line.left(line.indexOf('*')).split(',');
            // Day, month and four-digit year are fields 2 to 4: 15, 06 and 2024 become 150624. A
            // ZDA with other field widths leaves the date as it was.
            if (f.size() >= 5 && f[2].size() == 2 && f[3].size() == 2 && f[4].size() == 4)
                date = f[2] + f[3] + f[4].right(2);
            continue;
        }
        if (line.isEmpty())
            continue;
        out += line + "\r\n";
        if (type == "GGA" && !hasRmc) {
            // GGA's time, place and fix quality as the RMC that Qt's reader
            // dates its updates by.
            const QList<QByteArray> f = line.left(line.indexOf('*')).split(',');
            if (f.size() >= 7) {
                // A quality of 0, or one that is empty or no number, makes the RMC void ("V", "N")
                // instead of valid ("A").
                const bool fixed = f[6].toInt() > 0;
                out += nmeaSentence("GPRMC," + f[1] + ',' + (fixed ? "A" : "V") + ',' + f[2] + ',' + f[3] + ',' + f[4]
                                    + ',' + f[5] + ",,," + date + ",,," + (fixed ? "A" : "N"));
            }
        }
    }
    return out;
}

// The caller gets null if the log cannot be opened or is larger than 64 MiB; the limit matters
// because the whole log is read into memory.
QGeoPositionInfoSource *locationFetcher::nmeaLogSource(const QString &file, QObject *parent)
{
    QFile in(file);
    constexpr qint64 kLargestLog = 64 * 1024 * 1024;
    if (!in.open(QIODevice::ReadOnly) || in.size() > kLargestLog) {
        qCDebug(lcDevice) << "NMEA log cannot be read:" << file;
        return nullptr;
    }
    // Qt's reader replays the log, made readable for it, in simulation mode.
    auto *source = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode, parent);
    // A child of the source, so the reader's device lives as long as the reader.
    auto *log = new QBuffer(source);
    log->setData(readableNmea(in.readAll()));
    log->open(QIODevice::ReadOnly);
    source->setDevice(log);
    // Qt's reader works out accuracies only when it has this value. Without it the updates would
    // lack them, and isAccurate would turn each one down.
    source->setUserEquivalentRangeError(kNmeaRangeErrorMetres);
    return source;
}

QGeoPositionInfoSource *locationFetcher::nmeaFixSource(double latitude, double longitude, QObject *parent)
{
    auto *source = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode, parent);
    auto *log = new QBuffer(source);
    // Two epochs: the reader hands an epoch on when the next one begins.
    log->setData(nmeaFix(latitude, longitude, 1.0, 1.0, QTime(12, 0)) + nmeaFix(latitude, longitude, 1.0, 1.0, QTime(12, 0, 1)));
    log->open(QIODevice::ReadOnly);
    source->setDevice(log);
    source->setUserEquivalentRangeError(kNmeaRangeErrorMetres);
    return source;
}

// Writes one epoch as three sentences with the same time: GGA for place and horizontal dilution,
// GSA for all three dilutions, and RMC for the date, which is fixed.
QByteArray locationFetcher::nmeaFix(double latitude, double longitude, double hdop, double vdop, const QTime &time)
{
    auto sentence = [](const QByteArray &body) -> QByteArray {
        char sum = 0;
        for (char c : body)
            sum ^= c;
        return '$' + body + '*' + QByteArray::number(uchar(sum), 16).rightJustified(2, '0').toUpper() + "\r\n";
    };
    // ddmm.mmmm and dddmm.mmmm with their hemispheres.
    auto degrees = [](double value, int width, char positive, char negative) -> QByteArray {
        const double a = std::abs(value);
        const int whole = int(a);
        const double minutes = (a - whole) * 60;
        return QByteArray::number(whole).rightJustified(width, '0')
            + QByteArray::number(minutes, 'f', 4).rightJustified(7, '0') + ',' + (value < 0 ? negative : positive);
    };
    // Cut to nine characters, which leaves hundredths of a second: 120000.00.
    const QByteArray t = time.toString(QStringLiteral("HHmmss.zzz")).left(9).toLatin1();
    const QByteArray lat = degrees(latitude, 2, 'N', 'S');
    const QByteArray lon = degrees(longitude, 3, 'E', 'W');
    const QByteArray h = QByteArray::number(hdop, 'f', 1);
    const QByteArray v = QByteArray::number(vdop, 'f', 1);
    // The position dilution combines both parts: 1.0 and 1.0 give 1.4.
    const QByteArray p = QByteArray::number(std::hypot(hdop, vdop), 'f', 1);
    // The GGA counts eight satellites, matching the eight numbers in the GSA; empty fields fill
    // the GSA's twelve places.
    return sentence("GPGGA," + t + ',' + lat + ',' + lon + ",1,08," + h + ",10.0,M,50.0,M,,")
        + sentence("GPGSA,A,3,05,07,13,15,18,20,24,29,,,,," + p + ',' + h + ',' + v)
        + sentence("GPRMC," + t + ",A," + lat + ',' + lon + ",000.0,000.0,150624,,,A");
}

// Both accuracies must be present and below the limit; a value equal to the limit is turned down,
// and so is a fix without vertical accuracy.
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
    // Not final: onUpdate sets this to true again if an accurate fix arrives after all.
    m_gpsActive = false;
    m_mutedNoted = true;
    qCDebug(lcDevice) << "Geolocation is muted: access to the position was denied";
}

// The first accurate update wins; m_fixed makes any later one return here.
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
    // Disconnected before stopping, so nothing more arrives from it. The source is usually in the
    // middle of emitting the signal that led here, so it is deleted later, from the event loop.
    if (m_source) {
        m_source->disconnect(this);
        m_source->stopUpdates();
        m_source->deleteLater();
        m_source = nullptr;
    }
    // Sent once the position is stored, so that receivers can read it.
    emit POSITION_DETECTED();
    m_gpsActive = true;
}

ScriptedPositionSource::ScriptedPositionSource(QList<QGeoPositionInfo> updates, QObject *parent)
    : QGeoPositionInfoSource(parent), m_updates(std::move(updates))
{
}

// Sets both accuracies, as isAccurate needs the two of them.
QGeoPositionInfo ScriptedPositionSource::fix(double latitude, double longitude, double horizontal, double vertical)
{
    QGeoPositionInfo info(QGeoCoordinate(latitude, longitude), QDateTime::currentDateTimeUtc());
    info.setAttribute(QGeoPositionInfo::HorizontalAccuracy, horizontal);
    info.setAttribute(QGeoPositionInfo::VerticalAccuracy, vertical);
    return info;
}

// The argument is ignored; before the first push the result is an invalid position.
QGeoPositionInfo ScriptedPositionSource::lastKnownPosition(bool) const
{
    return m_last;
}

void ScriptedPositionSource::startUpdates()
{
    m_running = true;
    // The first update comes after one full interval, so a receiver has time to connect. Three
    // updates at an interval of 1000 ms arrive after about 1, 2 and 3 seconds.
    QTimer::singleShot(updateInterval(), this, &ScriptedPositionSource::playNext);
}

void ScriptedPositionSource::stopUpdates()
{
    // A timer already started still fires, but playNext then sees the flag and leaves the list
    // untouched.
    m_running = false;
}

// Repeats the last update, or else sends the first of the list without removing it, so playNext
// will send it again. Only with neither does it report a timeout, at once and whatever time was
// allowed.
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
    // Stored before the signal, so a receiver that asks for the last known position gets this one.
    m_last = update;
    emit positionUpdated(update);
}

void ScriptedPositionSource::playNext()
{
    if (!m_running || m_updates.isEmpty())
        return;
    push(m_updates.takeFirst());
    // Checked after the push and only while updates remain, so the chain of timers ends with the
    // list.
    if (!m_updates.isEmpty())
        QTimer::singleShot(updateInterval(), this, &ScriptedPositionSource::playNext);
}

} // namespace teesky
