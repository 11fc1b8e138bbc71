#pragma once

#include <QGeoPositionInfoSource>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

namespace teesky {

// Gets one accurate position of the phone, then stops listening.
class locationFetcher : public QObject
{
    Q_OBJECT
public:
    static constexpr double kAccuracyLimit = 150; // metres; both accuracies must be below
    static constexpr int kUpdateIntervalMs = 50;

    struct Position
    {
        std::optional<double> latitude;
        std::optional<double> longitude;
    };

    // Listens on the given source at once; without one, on the system's
    // source (systemSource), if there is any. The fetcher takes the source over.
    explicit locationFetcher(QGeoPositionInfoSource *source = nullptr, QObject *parent = nullptr);

    // The desktop entry's name, which GeoClue asks for to grant access.
    static constexpr const char *kDesktopId = "org.teesky.TeeSky";
    // User equivalent range error of the receivers whose logs we replay: the
    // NMEA reader turns dilutions of precision into metres with it.
    static constexpr double kNmeaRangeErrorMetres = 5;

    // GeoClue when the system runs it, else QtPositioning's default source.
    static QGeoPositionInfoSource *systemSource(QObject *parent = nullptr);
    // Qt's NMEA reader replaying a log (NMEA 0183 sentences) at the pace of its
    // time stamps; none when the file cannot be read.
    static QGeoPositionInfoSource *nmeaLogSource(const QString &file, QObject *parent = nullptr);
    // A log as Qt's reader takes it: ZDA sentences left out, and where the
    // log has no RMC, one made from each GGA (dated by the ZDA before it, or
    // today).
    static QByteArray readableNmea(const QByteArray &log);
    // The same reader on a log of one fix at a place (GGA, GSA and RMC,
    // accurate to about 10 m), for a desktop run with a given position.
    static QGeoPositionInfoSource *nmeaFixSource(double latitude, double longitude, QObject *parent = nullptr);
    // Sentences of one fix, with their checksums.
    static QByteArray nmeaFix(double latitude, double longitude, double hdop = 1.0, double vdop = 1.0,
                              const QTime &time = QTime(12, 0));

    bool GPSActive() const { return m_gpsActive; }
    const Position &position() const { return m_position; }
    bool isListening() const { return !m_source.isNull(); }

    // Whether an update is accurate enough to count.
    static bool isAccurate(const QGeoPositionInfo &update);

signals:
    void POSITION_DETECTED();

private:
    void onUpdate(const QGeoPositionInfo &update);
    void onError(QGeoPositionInfoSource::Error error);

    QPointer<QGeoPositionInfoSource> m_source;
    bool m_gpsActive = false;
    bool m_fixed = false;
    bool m_mutedNoted = false;
    Position m_position;
};

// A position source that plays a list of updates at its interval, for a
// desktop run with a given position and for tests. It is never muted
// unless told to be.
class ScriptedPositionSource : public QGeoPositionInfoSource
{
    Q_OBJECT
public:
    explicit ScriptedPositionSource(QList<QGeoPositionInfo> updates = {}, QObject *parent = nullptr);

    // One fix at a place, accurate to 10 m.
    static QGeoPositionInfo fix(double latitude, double longitude, double horizontal = 10, double vertical = 10);

    void setMuted(bool muted) { m_error = muted ? AccessError : NoError; }
    // Access denied while running, as a phone reports it once updates start.
    void deny();
    // Sends an update now, as a real source would when the phone moves.
    void push(const QGeoPositionInfo &update);
    bool isRunning() const { return m_running; }

    QGeoPositionInfo lastKnownPosition(bool fromSatellitePositioningMethodsOnly = false) const override;
    PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return m_error; }

public slots:
    void startUpdates() override;
    void stopUpdates() override;
    void requestUpdate(int timeout = 0) override;

private:
    void playNext();

    QList<QGeoPositionInfo> m_updates;
    QGeoPositionInfo m_last;
    Error m_error = NoError;
    bool m_running = false;
};

} // namespace teesky
