#include "metconversion.h"

#include "metsymbols.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMap>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

// We fetch only the `complete` product: it carries everything the classic
// document does and the clear-sky UV index and percentiles besides, so one
// request per point, with one expiry, makes both of our answers.

Q_LOGGING_CATEGORY(lcMetConversion, "teesky.server.met")

namespace teesky::server {

namespace {

constexpr qint64 kHour = 3600;

// A period as the upstream gives it (next_1_hours, next_6_hours).
struct Period
{
    bool present = false;
    LegacySymbol symbol;
    QByteArray code; // the upstream symbol_code, when we know it
    std::optional<double> amount, amountMin, amountMax, probability;
    std::optional<double> temperatureMin, temperatureMax;
};

// One upstream time step, its time as an instant and as the course's clock
// reading (seconds of that reading taken as if it were UTC).
struct Step
{
    qint64 utc = 0;
    qint64 clock = 0;
    QDate localDate;
    QJsonObject instant;
    Period hour, sixHours;
    std::optional<double> uv;
};

std::optional<double> number(const QJsonObject &o, QLatin1StringView key)
{
    const QJsonValue v = o.value(key);
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    return std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
}

QByteArray fixed1(double v)
{
    // One decimal always, as the app takes "0.0" for an amount and "0" not;
    // a vanishing negative is written as 0.0.
    const double r = std::round(v * 10) / 10;
    return QByteArray::number(r == 0 ? 0.0 : r, 'f', 1);
}

QByteArray stamp(qint64 clock)
{
    return QDateTime::fromSecsSinceEpoch(clock, QTimeZone::utc())
        .toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"))
        .toLatin1();
}

int beaufort(double mps)
{
    static const double limits[] = {0.3, 1.6, 3.4, 5.5, 8.0, 10.8, 13.9, 17.2, 20.8, 24.5, 28.5, 32.7};
    int b = 0;
    while (b < int(std::size(limits)) && mps >= limits[b])
        ++b;
    return b;
}

const char *beaufortName(int b)
{
    static const char *const names[] = {"Calm",   "Light air",    "Light breeze",    "Gentle breeze", "Moderate breeze",
                                        "Fresh breeze", "Strong breeze", "Near gale", "Gale", "Strong gale",
                                        "Storm",  "Violent storm", "Hurricane"};
    return names[std::clamp(b, 0, 12)];
}

const char *compassName(double degrees)
{
    static const char *const names[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    const double d = std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0);
    return names[int(std::lround(d / 45)) % 8];
}

Period readPeriod(const QJsonObject &data, QLatin1StringView key)
{
    Period p;
    const QJsonValue v = data.value(key);
    if (!v.isObject())
        return p;
    const QJsonObject o = v.toObject();
    const QJsonObject details = o.value(QLatin1StringView("details")).toObject();
    const QByteArray code = o.value(QLatin1StringView("summary")).toObject().value(QLatin1StringView("symbol_code"))
                                .toString()
                                .toLatin1();
    if (!code.isEmpty()) {
        p.symbol = legacySymbol(code);
        if (p.symbol.number)
            p.code = code;
        else
            qCDebug(lcMetConversion) << "Unknown symbol code left out:" << code.left(60);
    }
    p.amount = number(details, QLatin1StringView("precipitation_amount"));
    p.amountMin = number(details, QLatin1StringView("precipitation_amount_min"));
    p.amountMax = number(details, QLatin1StringView("precipitation_amount_max"));
    p.probability = number(details, QLatin1StringView("probability_of_precipitation"));
    p.temperatureMin = number(details, QLatin1StringView("air_temperature_min"));
    p.temperatureMax = number(details, QLatin1StringView("air_temperature_max"));
    p.present = p.symbol.number || p.amount;
    return p;
}

std::optional<double> sum(std::optional<double> a, std::optional<double> b)
{
    if (!a || !b)
        return a ? a : b;
    return *a + *b;
}

bool fail(QString *error, const QString &why)
{
    qCDebug(lcMetConversion).noquote() << "Upstream answer not converted:" << why;
    if (error)
        *error = why;
    return false;
}

// The upstream steps in time order, with the clock readings the document
// carries. When clocks go back, an hour whose reading is not later than the
// one before (the repeat) gets no slot of its own: its hour's precipitation
// joins the period of the slot before, which then runs to the next reading.
bool readSteps(const QJsonArray &series, const QTimeZone &zone, std::vector<Step> *steps, QString *error)
{
    qint64 lastUtc = std::numeric_limits<qint64>::min();
    for (qsizetype i = 0; i < series.size(); ++i) {
        const QJsonObject entry = series.at(i).toObject();
        const QString text = entry.value(QLatin1StringView("time")).toString();
        const QDateTime time = QDateTime::fromString(text, Qt::ISODate);
        // A time without its zone would be read in the service's own.
        if (!time.isValid() || time.timeSpec() == Qt::LocalTime || text.size() > 40)
            return fail(error, QStringLiteral("timeseries entry %1 has no readable time").arg(i + 1));
        // The document's stamps have four-digit years.
        if (time.date().year() < 1971 || time.date().year() > 9000)
            return fail(error, QStringLiteral("timeseries entry %1 has a time out of range").arg(i + 1));
        const qint64 utc = time.toSecsSinceEpoch();
        if (utc <= lastUtc)
            return fail(error, QStringLiteral("timeseries entry %1 is not later than the one before").arg(i + 1));
        lastUtc = utc;
        const QJsonObject data = entry.value(QLatin1StringView("data")).toObject();
        Step s;
        s.utc = utc;
        const QDateTime local = time.toTimeZone(zone);
        s.clock = utc + local.offsetFromUtc();
        s.localDate = local.date();
        s.instant = data.value(QLatin1StringView("instant")).toObject().value(QLatin1StringView("details")).toObject();
        s.uv = number(s.instant, QLatin1StringView("ultraviolet_index_clear_sky"));
        s.hour = readPeriod(data, QLatin1StringView("next_1_hours"));
        s.sixHours = readPeriod(data, QLatin1StringView("next_6_hours"));
        if (!steps->empty() && s.clock <= steps->back().clock) {
            Step &kept = steps->back();
            kept.hour.amount = sum(kept.hour.amount, s.hour.amount);
            kept.hour.amountMin = sum(kept.hour.amountMin, s.hour.amountMin);
            kept.hour.amountMax = sum(kept.hour.amountMax, s.hour.amountMax);
            if (s.uv)
                kept.uv = std::max(kept.uv.value_or(*s.uv), *s.uv);
            qCDebug(lcMetConversion) << "Repeated clock reading" << stamp(s.clock) << "joined to the hour before";
            continue;
        }
        steps->push_back(std::move(s));
    }
    if (steps->empty())
        return fail(error, QStringLiteral("the timeseries is empty"));
    return true;
}

class DocumentWriter
{
public:
    explicit DocumentWriter(QByteArray location) : m_location(std::move(location)) { m_doc.reserve(256 * 1024); }

    void begin(const QByteArray &created, qint64 firstClock, qint64 lastClock)
    {
        m_doc += "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
        m_doc += "<weatherdata created=\"" + created + "\">\n";
        m_doc += "  <meta>\n    <model name=\"met.no\" termin=\"" + created + "\" runended=\"" + created
                 + "\" nextrun=\"" + created + "\" from=\"" + stamp(firstClock) + "\" to=\"" + stamp(lastClock)
                 + "\"/>\n  </meta>\n";
        m_doc += "  <product class=\"pointData\">\n";
    }

    void point(const Step &s)
    {
        const QJsonObject &d = s.instant;
        if (d.isEmpty())
            return; // an empty point would only set the app's lists apart
        open(s.clock, s.clock);
        value("temperature id=\"TTT\" unit=\"celsius\" value", d, "air_temperature");
        if (const auto deg = number(d, QLatin1StringView("wind_from_direction")))
            line("<windDirection id=\"dd\" deg=\"" + fixed1(*deg) + "\" name=\"" + compassName(*deg) + "\"/>");
        if (const auto mps = number(d, QLatin1StringView("wind_speed"))) {
            const int b = beaufort(*mps);
            line("<windSpeed id=\"ff\" mps=\"" + fixed1(*mps) + "\" beaufort=\"" + QByteArray::number(b)
                 + "\" name=\"" + beaufortName(b) + "\"/>");
        }
        value("windGust id=\"ff_gust\" mps", d, "wind_speed_of_gust");
        if (const auto h = number(d, QLatin1StringView("relative_humidity")))
            line("<humidity value=\"" + fixed1(*h) + "\" unit=\"percent\"/>");
        value("pressure id=\"pr\" unit=\"hPa\" value", d, "air_pressure_at_sea_level");
        value("cloudiness id=\"NN\" percent", d, "cloud_area_fraction");
        value("fog id=\"FOG\" percent", d, "fog_area_fraction");
        value("lowClouds id=\"LOW\" percent", d, "cloud_area_fraction_low");
        value("mediumClouds id=\"MEDIUM\" percent", d, "cloud_area_fraction_medium");
        value("highClouds id=\"HIGH\" percent", d, "cloud_area_fraction_high");
        value("dewpointTemperature id=\"TD\" unit=\"celsius\" value", d, "dew_point_temperature");
        close();
    }

    void period(qint64 fromClock, qint64 toClock, const Period &p)
    {
        open(fromClock, toClock);
        if (p.temperatureMin)
            line("<minTemperature id=\"TTT\" unit=\"celsius\" value=\"" + fixed1(*p.temperatureMin) + "\"/>");
        if (p.temperatureMax)
            line("<maxTemperature id=\"TTT\" unit=\"celsius\" value=\"" + fixed1(*p.temperatureMax) + "\"/>");
        if (p.amount) {
            QByteArray e = "<precipitation unit=\"mm\" value=\"" + fixed1(std::max(0.0, *p.amount)) + "\"";
            if (p.amountMin)
                e += " minvalue=\"" + fixed1(std::max(0.0, *p.amountMin)) + "\"";
            if (p.amountMax)
                e += " maxvalue=\"" + fixed1(std::max(0.0, *p.amountMax)) + "\"";
            if (p.probability)
                e += " probability=\"" + fixed1(*p.probability) + "\"";
            line(e + "/>");
        }
        if (p.symbol.number) {
            // The code is one of the table's, so it needs no escaping.
            line("<symbol id=\"" + QByteArray(p.symbol.id) + "\" number=\"" + QByteArray::number(p.symbol.number)
                 + "\" code=\"" + p.code + "\"/>");
        }
        close();
    }

    QByteArray finish()
    {
        m_doc += "  </product>\n</weatherdata>\n";
        return std::move(m_doc);
    }

private:
    void open(qint64 from, qint64 to)
    {
        m_doc += "    <time datatype=\"forecast\" from=\"" + stamp(from) + "\" to=\"" + stamp(to) + "\">\n      "
                 + m_location + ">\n";
    }
    void close() { m_doc += "      </location>\n    </time>\n"; }
    void line(const QByteArray &element)
    {
        m_doc += "        ";
        m_doc += element;
        m_doc += '\n';
    }
    void value(const char *head, const QJsonObject &d, const char *key)
    {
        if (const auto v = number(d, QLatin1StringView(key)))
            line("<" + QByteArray(head) + "=\"" + fixed1(*v) + "\"/>");
    }

    QByteArray m_location;
    QByteArray m_doc;
};

QByteArray coordinate(double v, int decimals)
{
    return QByteArray::number(v, 'f', decimals);
}

} // namespace

std::optional<ConvertedForecast> convertLocationforecast(const QByteArray &completeJson, const QTimeZone &givenZone,
                                                         const QDateTime &now, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(completeJson, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        fail(error, QStringLiteral("not JSON: %1 at offset %2").arg(parseError.errorString()).arg(parseError.offset));
        return std::nullopt;
    }
    const QJsonObject root = json.object();
    const QJsonObject properties = root.value(QLatin1StringView("properties")).toObject();
    const QJsonValue seriesValue = properties.value(QLatin1StringView("timeseries"));
    if (!seriesValue.isArray()) {
        fail(error, QStringLiteral("no properties.timeseries array"));
        return std::nullopt;
    }
    const QTimeZone zone = givenZone.isValid() ? givenZone : QTimeZone::utc();
    std::vector<Step> steps;
    if (!readSteps(seriesValue.toArray(), zone, &steps, error))
        return std::nullopt;

    const QJsonArray coordinates = root.value(QLatin1StringView("geometry")).toObject().value(QLatin1StringView("coordinates")).toArray();
    QByteArray location = "<location";
    if (coordinates.size() >= 3 && coordinates.at(2).isDouble())
        location += " altitude=\"" + QByteArray::number(qRound(std::clamp(coordinates.at(2).toDouble(), -1e5, 1e5))) + "\"";
    if (coordinates.size() >= 2 && coordinates.at(0).isDouble() && coordinates.at(1).isDouble()) {
        location += " latitude=\"" + coordinate(std::clamp(coordinates.at(1).toDouble(), -90.0, 90.0), 4)
                    + "\" longitude=\"" + coordinate(std::clamp(coordinates.at(0).toDouble(), -180.0, 180.0), 4) + "\"";
    }

    QDateTime updated = QDateTime::fromString(
        properties.value(QLatin1StringView("meta")).toObject().value(QLatin1StringView("updated_at")).toString(),
        Qt::ISODate);
    if (!updated.isValid())
        updated = now;
    const QByteArray created = updated.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'")).toLatin1();

    DocumentWriter writer(location);
    writer.begin(created, steps.front().clock, steps.back().clock);
    for (const Step &s : steps) {
        writer.point(s);
        // The six-hour period before the hour's own: a reader that is still
        // taking hours passes it over without touching the hour's symbol.
        if (s.sixHours.present) {
            const qint64 endUtc = s.utc + 6 * kHour;
            writer.period(s.clock, endUtc + zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(endUtc, QTimeZone::utc())),
                          s.sixHours);
        }
        // An hour spans one hour of the clock: across a change that reading
        // is in the skipped hour (read as the hour after it), or the reading
        // of the next slot when an hour was joined to this one.
        if (s.hour.present)
            writer.period(s.clock, s.clock + kHour, s.hour);
    }

    // One entry per local day from today to the last day the forecast
    // reaches, each the day's highest clear-sky UV index; a day without one
    // has its date and no `UV index`.
    QMap<QDate, double> highest;
    for (const Step &s : steps) {
        if (!s.uv)
            continue;
        auto it = highest.find(s.localDate);
        if (it == highest.end())
            highest.insert(s.localDate, *s.uv);
        else
            *it = std::max(*it, *s.uv);
    }
    QJsonArray days;
    const QDate today = (now.isValid() ? now : QDateTime::currentDateTimeUtc()).toTimeZone(zone).date();
    constexpr int kMostDays = 16; // the upstream reaches ten days ahead
    for (QDate day = today; day.isValid() && day <= steps.back().localDate && days.size() < kMostDays;
         day = day.addDays(1)) {
        QJsonObject entry{{QStringLiteral("date"), day.toString(Qt::ISODate)}};
        if (const auto it = highest.constFind(day); it != highest.cend())
            entry.insert(QStringLiteral("UV index"), std::round(*it * 10) / 10);
        days.append(entry);
    }

    ConvertedForecast out;
    out.document = writer.finish();
    out.uvList = QJsonDocument(days).toJson(QJsonDocument::Compact);
    return out;
}

} // namespace teesky::server
