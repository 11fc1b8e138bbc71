// One Locationforecast 2.0 `complete` answer of real size (60 hourly steps,
// then six-hourly to ten days, every field) into our document and UV list,
// against a bare QJsonDocument parse of the same bytes.
#include "benchutil.h"
#include "server/met/metconversion.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <iterator>

using namespace teesky;

namespace {

// Builds the JSON by hand, so the bytes depend on nothing but start. Every step carries an instant
// block, a twelve-hour and a six-hour period; the step number picks the values and the symbol
// code. start should be in UTC, since ISO text then ends in Z, as the answer's own updated_at
// does.
QByteArray completeAnswer(const QDateTime &start)
{
    static const char *const codes[] = {"clearsky_day", "partlycloudy_night", "rain", "lightsnowshowers_day", "cloudy"};
    static const char *const keys[] = {"air_pressure_at_sea_level", "air_temperature", "air_temperature_percentile_10",
                                       "air_temperature_percentile_90", "cloud_area_fraction", "cloud_area_fraction_high",
                                       "cloud_area_fraction_low", "cloud_area_fraction_medium", "dew_point_temperature",
                                       "fog_area_fraction", "relative_humidity", "ultraviolet_index_clear_sky",
                                       "wind_from_direction", "wind_speed", "wind_speed_of_gust",
                                       "wind_speed_percentile_10", "wind_speed_percentile_90"};
    // The maximum is written as twice the amount, so 0.2 gives 0.4. The stated return type makes
    // the result own its bytes even where Qt builds string sums lazily.
    auto period = [](const char *code, double amount) -> QByteArray {
        return QByteArray(R"({"summary":{"symbol_code":")") + code + R"("},"details":{"precipitation_amount":)"
            + QByteArray::number(amount) + R"(,"precipitation_amount_max":)" + QByteArray::number(amount * 2)
            + R"(,"precipitation_amount_min":0.0,"probability_of_precipitation":30.0,"air_temperature_max":9.0,)"
            + R"("air_temperature_min":3.0}})";
    };
    QByteArray json = R"({"type":"Feature","geometry":{"type":"Point","coordinates":[10.7461,59.9127,23]},)"
                      R"("properties":{"meta":{"updated_at":"2026-06-01T09:41:12Z"},"timeseries":[)";
    QDateTime t = start;
    for (int i = 0; i < 80; ++i) {
        if (i)
            json += ',';
        json += R"({"time":")" + t.toString(Qt::ISODate).toLatin1() + R"(","data":{"instant":{"details":{)";
        // Each key of a step gets the same value, between 1.5 and 23.5: step 4 gives 28 % 23 = 5,
        // hence 6.5. The comma goes before every key but the first.
        for (size_t k = 0; k < std::size(keys); ++k)
            json += (k ? ",\"" : "\"") + QByteArray(keys[k]) + "\":" + QByteArray::number(1.5 + double(i * 7 % 23));
        json += R"(}},"next_12_hours":)" + period(codes[i % 5], 2.0) + R"(,"next_6_hours":)" + period(codes[i % 5], 1.2);
        // Only the hourly steps have a one-hour period; from step 60 on the member is absent, not
        // null.
        if (i < 60)
            json += R"(,"next_1_hours":)" + period(codes[i % 5], 0.2);
        json += "}}";
        // Step 59 still adds one hour, so step 60 lies 60 hours after the start and step 61 at 66
        // hours.
        t = t.addSecs(i < 60 ? 3600 : 6 * 3600);
    }
    return json + "]}}";
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QDateTime now = QDateTime::fromString(QStringLiteral("2026-06-01T10:00:00Z"), Qt::ISODate);
    const QByteArray answer = completeAnswer(now);
    // Made once, outside the timed loop, so that looking up the zone is not measured.
    const QTimeZone zone("Europe/Oslo");
    qsizetype bytes = 0;
    // Each run overwrites bytes, which leaves the document size of the last run, or 0 if the
    // conversion gave nothing.
    const double convert = bench::medianMs(21, [&] {
        const auto out = server::convertLocationforecast(answer, zone, now, nullptr);
        bytes = out ? out->document.size() : 0;
    });
    const double parse = bench::medianMs(21, [&] { bytes += QJsonDocument::fromJson(answer).object().size(); });
    const QByteArray name = "Locationforecast complete answer (" + QByteArray::number(answer.size() / 1024)
        + " kB, 80 steps) to document and UV list";
    bench::report(name.constData(), convert, "QJsonDocument parse", parse);
    return bytes > 0 ? 0 : 1;
}
