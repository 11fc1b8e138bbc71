// The forecast reader (bytes to every list and both chart series) against a
// bare pugixml parse of the same bytes.
#include "benchutil.h"
#include "forecast/forecastreader.h"
#include "server/sources/generated/weathergenerator.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QSaveFile>

using namespace teesky;

namespace {

// A long document: hourly points, each with its one-hour period.
QByteArray thousandEntries()
{
    const teesky::server::WeatherGenerator generator(52.1, 4.4, QTimeZone("Europe/Amsterdam"));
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
QByteArray manyDurations(const QDateTime &start)
{
    QByteArray doc = "<?xml version=\"1.0\"?>\n<weatherdata><meta/><product class=\"pointData\">\n";
    doc += "<time datatype=\"forecast\" from=\"" + stamp(start) + "\" to=\"" + stamp(start)
           + "\"><location altitude=\"12\" latitude=\"52.1000\" longitude=\"4.4000\">"
             "<temperature id=\"TTT\" unit=\"celsius\" value=\"14.2\"/></location></time>\n";
    // A second point, so that the screen has a forecast to show.
    doc += "<time datatype=\"forecast\" from=\"" + stamp(start.addSecs(3600)) + "\" to=\"" + stamp(start.addSecs(3600))
           + "\"><location altitude=\"12\" latitude=\"52.1000\" longitude=\"4.4000\">"
             "<temperature id=\"TTT\" unit=\"celsius\" value=\"14.8\"/></location></time>\n";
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
QByteArray ordinaryLong(const QDateTime &start)
{
    const teesky::server::WeatherGenerator generator(52.1, 4.4, QTimeZone("Europe/Amsterdam"));
    QByteArray doc;
    QByteArray tail;
    for (QDateTime now = start; doc.size() < 7 * 1000 * 1000; now = now.addDays(9)) {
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

// The service's documents cut or joined to a number of days: entries whose
// start lies within that many days of the first entry's. Beyond nine days,
// nine-day documents of start days nine days apart follow one another.
QByteArray documentOfDays(int days)
{
    const teesky::server::WeatherGenerator generator(52.1, 4.4, QTimeZone("Europe/Amsterdam"));
    const QDateTime first(QDate(2026, 6, 1), QTime(6, 0), Qt::UTC);
    const QByteArray limit = first.addDays(days).toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'")).toLatin1();
    QByteArray head, tail, body;
    for (QDateTime now = first; now < first.addDays(days); now = now.addDays(9)) {
        const QByteArray doc = generator.forecastDocument(now);
        const qsizetype firstEntry = doc.indexOf("<time", doc.indexOf("<product"));
        const qsizetype end = doc.lastIndexOf("</product>");
        if (head.isEmpty())
            head = doc.left(firstEntry);
        tail = doc.mid(end);
        for (qsizetype at = firstEntry; at >= 0 && at < end;) {
            const qsizetype close = doc.indexOf("</time>", at) + 7;
            const qsizetype from = doc.indexOf("from=\"", at) + 6;
            // Stamps of one shape compare as texts in time order.
            if (doc.mid(from, limit.size()) < limit)
                body += doc.mid(at, close - at) + "\n    ";
            at = doc.indexOf("<time", close);
        }
    }
    return head + body + tail;
}

struct Figures
{
    double reader = 0;
    double bare = 0;
};

// The reader and the bare parse take turns, so that the machine's load
// falls on both alike; each figure is the median of its runs.
Figures measure(const QByteArray &doc, int runs)
{
    std::vector<double> reader, bare;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        {
            ForecastReader r;
            r.processForecast(doc);
            r.buildTemperatureArray();
            r.buildWindArray();
        }
        reader.push_back(double(clock.nsecsElapsed()) / 1e6);
        clock.start();
        {
            pugi::xml_document d;
            d.load_buffer(doc.constData(), size_t(doc.size()), pugi::parse_default, pugi::encoding_utf8);
        }
        bare.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    auto median = [](std::vector<double> &v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    return {median(reader), median(bare)};
}

void run(const char *name, const QByteArray &doc, int kRuns = 301)
{
    const Figures f = measure(doc, kRuns);
    bench::report(name, f.reader, "pugixml parse", f.bare);
}

// How the reader's cost grows with the document: time and cost per entry,
// the bare parse's beside them.
void growth()
{
    std::printf("forecast reader growth (medians of 301 runs each):\n");
    std::printf("  %4s %8s %8s | %10s %12s | %10s %12s | %5s\n", "days", "entries", "kB", "reader ms",
                "us per entry", "pugixml ms", "us per entry", "ratio");
    for (const int days : {1, 9, 20}) {
        const QByteArray doc = documentOfDays(days);
        const qsizetype entries = doc.count("<time ");
        const Figures f = measure(doc, 301);
        std::printf("  %4d %8lld %8.1f | %10.3f %12.3f | %10.3f %12.3f | %5.2f\n", days, qlonglong(entries),
                    double(doc.size()) / 1e3, f.reader, 1e3 * f.reader / double(entries), f.bare,
                    1e3 * f.bare / double(entries), f.bare > 0 ? f.reader / f.bare : 0.0);
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qputenv("TZ", "Europe/Amsterdam");
    const teesky::server::WeatherGenerator generator(52.1, 4.4, QTimeZone("Europe/Amsterdam"));
    run("forecast reader, 9-day document",
        generator.forecastDocument(QDateTime(QDate(2026, 6, 1), QTime(6, 0), Qt::UTC)));
    run("forecast reader, 1000 entries", thousandEntries());
    growth();
    const QByteArray durations = manyDurations(QDateTime(QDate(2026, 6, 1), QTime(6, 0), Qt::LocalTime));
    const QByteArray ordinary = ordinaryLong(QDateTime(QDate(2026, 1, 1), QTime(6, 0), Qt::UTC));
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
        // The screen leaves out what lies before now: these start this hour.
        QDateTime now = QDateTime::currentDateTimeUtc();
        now.setTime(QTime(now.time().hour(), 0));
        const QByteArray shownDurations = manyDurations(now.toLocalTime());
        const QByteArray shownOrdinary = ordinaryLong(now);
        for (const auto &[file, bytes] :
             {std::pair{"durations.xml", &shownDurations}, std::pair{"ordinary.xml", &shownOrdinary}}) {
            QSaveFile out(dir.filePath(QLatin1String(file)));
            if (!out.open(QIODevice::WriteOnly) || out.write(*bytes) != bytes->size() || !out.commit())
                return 1;
        }
    }
    return 0;
}
