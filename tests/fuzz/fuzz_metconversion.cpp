// Bytes as an upstream Locationforecast answer: converted or refused with a
// reason, and whatever converts is a document the app reads and a UV list
// that is a JSON array.
#include "forecast/forecastreader.h"
#include "server/met/metconversion.h"

#include <QJsonDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace teesky;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    static const QTimeZone zones[] = {QTimeZone("Europe/London"), QTimeZone("Asia/Kathmandu"),
                                      QTimeZone("Australia/Lord_Howe")};
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1790000000, QTimeZone::utc());
    const QTimeZone &zone = zones[size % std::size(zones)];
    QString error;
    const auto out = server::convertLocationforecast(bytes, zone, now, &error);
    if (!out) {
        if (error.isEmpty())
            __builtin_trap();
        return 0;
    }
    ForecastReader reader;
    if (!reader.processForecast(out->document))
        __builtin_trap();
    if (!QJsonDocument::fromJson(out->uvList).isArray())
        __builtin_trap();
    return 0;
}
