// The forecast reader (bytes to every list and both chart series) against a
// bare pugixml parse of the same bytes.
#include "benchutil.h"
#include "forecast/forecastreader.h"
#include "weathergenerator.h"

#include <pugixml.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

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

QByteArray stamp(const QDateTime &t)
{
    return t.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'")).toLatin1();
}

// About 8 MB (under the app's 8 MiB answer limit) of periods that all start
// at one hour and each last a minute longer than the one before: 30,000
// distinct durations.
QByteArray manyDurations()
{
    QByteArray doc = "<?xml version=\"1.0\"?>\n<weatherdata><meta/><product class=\"pointData\">\n";
    const QDateTime start(QDate(2026, 6, 1), QTime(6, 0), Qt::LocalTime);
    doc += "<time datatype=\"forecast\" from=\"" + stamp(start) + "\" to=\"" + stamp(start)
           + "\"><location altitude=\"12\" latitude=\"52.1000\" longitude=\"4.4000\">"
             "<temperature id=\"TTT\" unit=\"celsius\" value=\"14.2\"/></location></time>\n";
    for (int k = 1; k <= 30000; ++k) {
        doc += "<time datatype=\"forecast\" from=\"" + stamp(start) + "\" to=\"" + stamp(start.addSecs(60LL * k))
               + "\"><location altitude=\"12\" latitude=\"52.1000\" longitude=\"4.4000\">"
                 "<precipitation unit=\"mm\" value=\"" + QByteArray::number((k % 37) / 10.0, 'f', 1)
               + "\" minvalue=\"0.0\" maxvalue=\"1.2\"/><symbol id=\"LightRain\" number=\"" + QByteArray::number(1 + k % 20)
               + "\"/></location></time>\n";
    }
    return doc + "</product></weatherdata>\n";
}

// An ordinary document, only long: the service's nine-day documents for
// start days nine days apart, one after the other, to about 7 MB.
QByteArray ordinaryLong()
{
    const forecastservice::WeatherGenerator generator(52.1, 4.4, QTimeZone("Europe/Amsterdam"));
    QByteArray doc;
    QByteArray tail;
    for (QDateTime now(QDate(2026, 1, 1), QTime(6, 0), Qt::UTC); doc.size() < 7 * 1000 * 1000; now = now.addDays(9)) {
        const QByteArray nineDays = generator.forecastDocument(now);
        const qsizetype first = nineDays.indexOf("<time", nineDays.indexOf("<product"));
        const qsizetype end = nineDays.lastIndexOf("</product>");
        if (doc.isEmpty())
            doc = nineDays.left(first);
        tail = nineDays.mid(end);
        doc += nineDays.mid(first, end - first);
    }
    return doc + tail;
}

void run(const char *name, const QByteArray &doc, int kRuns = 301)
{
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
    const QByteArray durations = manyDurations();
    const QByteArray ordinary = ordinaryLong();
    run(qPrintable(QStringLiteral("forecast reader, %1 MB with 30000 distinct durations (goal: under 1000 ms)")
                       .arg(double(durations.size()) / 1e6, 0, 'f', 1)),
        durations, 5);
    run(qPrintable(QStringLiteral("forecast reader, ordinary %1 MB document").arg(double(ordinary.size()) / 1e6, 0, 'f', 1)),
        ordinary, 5);
    // With --write DIR, the two large documents are also left there for the
    // screen's memory figure of bench/run.
    const qsizetype write = app.arguments().indexOf(QStringLiteral("--write"));
    if (write > 0 && write + 1 < app.arguments().size()) {
        const QDir dir(app.arguments().at(write + 1));
        for (const auto &[file, bytes] : {std::pair{"durations.xml", &durations}, std::pair{"ordinary.xml", &ordinary}}) {
            QSaveFile out(dir.filePath(QLatin1String(file)));
            if (!out.open(QIODevice::WriteOnly) || out.write(*bytes) != bytes->size() || !out.commit())
                return 1;
        }
    }
    return 0;
}
