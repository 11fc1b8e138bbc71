// The forecast reader (bytes to every list and both chart series) against a
// bare pugixml parse of the same bytes.
#include "benchutil.h"
#include "forecast/forecastreader.h"
#include "weathergenerator.h"

#include <pugixml.hpp>

#include <QCoreApplication>

using namespace teesky;

namespace {

// A long document: hourly points, each with its one-hour period.
QByteArray thousandEntries()
{
    const forecastservice::WeatherGenerator generator(52.1, 4.4, QTimeZone("Europe/Amsterdam"));
    const QByteArray nineDays = generator.forecastDocument(QDateTime(QDate(2026, 6, 1), QTime(6, 0), Qt::UTC));
    const qsizetype productStart = nineDays.indexOf("<product");
    const qsizetype firstEntry = nineDays.indexOf("<time", productStart);
    QByteArray head = nineDays.left(firstEntry);
    QList<QByteArray> entries;
    qsizetype at = firstEntry;
    while (entries.size() < 1000) {
        const qsizetype end = nineDays.indexOf("</time>", at);
        if (end < 0) {
            at = firstEntry; // reuse the nine days' entries until there are 1,000
            continue;
        }
        entries.append(nineDays.mid(at, end + 7 - at));
        at = nineDays.indexOf("<time", end);
        if (at < 0)
            at = firstEntry;
    }
    return head + entries.join('\n') + "\n  </product>\n</weatherdata>\n";
}

void run(const char *name, const QByteArray &doc)
{
    constexpr int kRuns = 301;
    const double reader = bench::medianMs(kRuns, [&] {
        ForecastReader r;
        r.processForecast(doc);
        r.buildTemperatureArray();
        r.buildWindArray();
    });
    const double bare = bench::medianMs(kRuns, [&] {
        pugi::xml_document d;
        d.load_buffer(doc.constData(), size_t(doc.size()), pugi::parse_default, pugi::encoding_utf8);
    });
    bench::report(name, reader, "pugixml parse", bare);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qputenv("TZ", "Europe/Amsterdam");
    const forecastservice::WeatherGenerator generator(52.1, 4.4, QTimeZone("Europe/Amsterdam"));
    run("forecast reader, 9-day document",
        generator.forecastDocument(QDateTime(QDate(2026, 6, 1), QTime(6, 0), Qt::UTC)));
    run("forecast reader, 1000 entries", thousandEntries());
    return 0;
}
