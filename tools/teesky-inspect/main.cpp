// Developer tool: runs the app's own classes on files and prints JSON.
//   teesky-inspect forecast --xml FILE [--uv FILE] [--inches X] [--position LAT,LON [--timezone NAME]]
//   teesky-inspect match --courses FILE.json [--force] TEXT
#include "forecastdump.h"
#include "forecast/daysummary.h"
#include "forecast/forecastreader.h"
#include "search/coursematcher.h"
#include "service/courserecords.h"
#include "service/loaderkit.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <cmath>

using namespace teesky;

namespace {

// A file held to the limit the app puts on the same answer from the
// service; a device or folder is refused, whatever its size says.
bool readFile(const QString &path, qint64 limit, QByteArray *bytes, QTextStream &err)
{
    if (!QFileInfo(path).isFile()) {
        err << "cannot read " << path << ": not a regular file" << Qt::endl;
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "cannot read " << path << ": " << file.errorString() << Qt::endl;
        return false;
    }
    *bytes = file.read(limit + 1);
    // One byte more than the limit was asked for, which tells a full file from an oversized one
    // without reading all of it. With a limit of 100, a file of 100 bytes passes, while one of
    // 5000 yields 101 bytes and is refused.
    if (bytes->size() > limit) {
        err << "cannot read " << path << ": larger than " << limit << " bytes" << Qt::endl;
        // Leaves the caller no cut-off document to parse by mistake.
        bytes->clear();
        return false;
    }
    return true;
}

// The value after an option, or an error when there is none.
bool optionValue(const QStringList &args, qsizetype &i, QString *value, QTextStream &err)
{
    // On success i moves on to the value, so the caller's own ++i then reaches the next option.
    // Whatever follows is taken as the value, even if it starts with "--".
    if (i + 1 >= args.size()) {
        err << args[i] << " wants a value" << Qt::endl;
        return false;
    }
    *value = args[++i];
    return true;
}

// Checks every argument before opening a file: 2 means a bad argument, 1 a file that could not be
// read or was rejected. The dump is written to out only at the end, so a failed run leaves
// standard output empty.
int forecast(const QStringList &args, QTextStream &out, QTextStream &err)
{
    QString xmlPath, uvPath, position, zoneName;
    double inches = 5;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // Options that merely store text share one path through their target; when one is
        // repeated, the last value wins. A null target leaves --inches or an unknown option.
        QString *target = a == u"--xml" ? &xmlPath : a == u"--uv" ? &uvPath : a == u"--position" ? &position
                        : a == u"--timezone" ? &zoneName : nullptr;
        if (target) {
            if (!optionValue(args, i, target, err))
                return 2;
        } else if (a == u"--inches") {
            QString value;
            if (!optionValue(args, i, &value, err))
                return 2;
            bool ok = false;
            inches = value.toDouble(&ok);
            if (!ok || !std::isfinite(inches) || inches <= 0 || inches > 100) {
                err << "--inches wants a screen diagonal in inches, e.g. 5" << Qt::endl;
                return 2;
            }
        } else {
            err << "unknown option " << a << Qt::endl;
            return 2;
        }
    }
    if (xmlPath.isEmpty()) {
        err << "forecast needs --xml FILE" << Qt::endl;
        return 2;
    }
    // The course's position and clock, for sunrise and sunset.
    double lat = 0, lon = 0;
    if (!position.isEmpty()) {
        const QStringList parts = position.split(QLatin1Char(','));
        bool latOk = false, lonOk = false;
        if (parts.size() == 2) {
            lat = parts[0].toDouble(&latOk);
            lon = parts[1].toDouble(&lonOk);
        }
        // Text without exactly one comma leaves both flags false and is refused here: "60.2"
        // fails, "60.2,24.9" passes.
        if (!latOk || !lonOk || !std::isfinite(lat) || !std::isfinite(lon) || std::abs(lat) > 90 || std::abs(lon) > 180) {
            err << "--position needs LAT,LON in decimal degrees" << Qt::endl;
            return 2;
        }
    }
    // The zone serves only the sunrise and sunset clock, which needs a position.
    if (!zoneName.isEmpty() && position.isEmpty()) {
        err << "--timezone needs --position" << Qt::endl;
        return 2;
    }
    if (!zoneName.isEmpty() && !QTimeZone(zoneName.toUtf8()).isValid()) {
        err << "unknown time zone " << zoneName << Qt::endl;
        return 2;
    }
    QByteArray xml, uvBytes;
    // The UV file is read only when one was named; otherwise its bytes stay empty and are not
    // parsed.
    if (!readFile(xmlPath, AnswerLimit::kDocument, &xml, err)
        || (!uvPath.isEmpty() && !readFile(uvPath, AnswerLimit::kText, &uvBytes, err)))
        return 1;

    ForecastReader reader;
    if (!reader.processForecast(xml)) {
        err << "forecast document rejected: " << reader.error() << Qt::endl;
        return 1;
    }
    // Stays empty without --uv, and the dump then fills in a blank UV entry for each panel.
    QList<UvEntry> uv;
    if (!uvPath.isEmpty()) {
        const auto parsed = parseUvList(uvBytes);
        if (!parsed.ok()) {
            err << "UV list rejected: " << parsed.error << Qt::endl;
            return 1;
        }
        uv = parsed.value;
    }
    // Both run before the dump, which prints the chart series as it finds them in the reader's
    // data.
    reader.buildTemperatureArray();
    reader.buildWindArray();

    std::optional<DayLights> daylight;
    if (!position.isEmpty())
    {
        // Without a zone name the clock has only the longitude to go by; its approximate flag is
        // passed on with the zone.
        const CourseClock clock = courseClock(zoneName.isEmpty() ? std::nullopt : std::optional<QString>(zoneName), lon);
        daylight = daylightOfDocument(reader.data(), lat, lon, clock.zone, clock.approximate);
    }
    out << QString::fromUtf8(forecastDumpText(reader.data(), uv, inches, daylight)) << Qt::endl;
    return 0;
}

// One parse with the search screen's settings: town, course name and
// keywords, at least three characters unless forced.
int match(const QStringList &args, QTextStream &out, QTextStream &err)
{
    // Returns 2 for bad arguments and 1 for a course file that cannot be read or parsed. A search
    // that finds nothing still returns 0.
    QString coursesPath, text;
    bool force = false, haveText = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == u"--courses" && i + 1 < args.size()) {
            coursesPath = args[++i];
        } else if (args[i] == u"--force") {
            force = true;
        } else if (!haveText) {
            // haveText is kept apart from the text itself so that an empty argument counts as
            // given. Only one text is taken, so a search of several words must be quoted as one
            // argument.
            text = args[i];
            haveText = true;
        } else {
            err << "unexpected " << args[i] << Qt::endl;
            return 2;
        }
    }
    if (coursesPath.isEmpty() || !haveText) {
        err << "match needs --courses FILE and a TEXT" << Qt::endl;
        return 2;
    }
    QByteArray bytes;
    if (!readFile(coursesPath, AnswerLimit::kText, &bytes, err))
        return 1;
    const auto courses = parseCourseList(bytes);
    if (!courses.ok()) {
        err << "course list rejected: " << courses.error << Qt::endl;
        return 1;
    }
    constexpr int kCharBuffer = 3;
    QJsonArray ids;
    // "ab" is too short and is searched only with --force; "abc" is searched either way. An empty
    // text is not searched even when forced.
    const bool parsed = !text.isEmpty() && (force || text.size() >= kCharBuffer);
    if (parsed) {
        CourseMatcher matcher;
        matcher.setDictionary(courses.value);
        matcher.setKeys({MatchField::Town, MatchField::CourseName, MatchField::Keywords});
        // A hit carries an index into the list handed to setDictionary(), so that list must keep
        // its order until the ids are looked up.
        for (const CourseMatcher::Hit &hit : matcher.search(text))
            ids.append(courses.value.at(hit.i).id);
    }
    // "parsed" tells a text that was not searched from one without matches, since both print an
    // empty "ids".
    out << QJsonDocument(QJsonObject{{QStringLiteral("parsed"), parsed}, {QStringLiteral("ids"), ids}})
               .toJson(QJsonDocument::Compact)
        << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    // The usage text goes to standard output in both cases, but only an explicit --help counts as
    // success.
    if (args.isEmpty() || args.first() == u"--help") {
        out << "usage: teesky-inspect forecast --xml FILE [--uv FILE] [--inches X] [--position LAT,LON [--timezone NAME]]\n"
               "       teesky-inspect match --courses FILE.json [--force] TEXT"
            << Qt::endl;
        return args.isEmpty() ? 2 : 0;
    }
    // The command word is cut off, so each command's loop starts at its first option.
    if (args.first() == u"forecast")
        return forecast(args.mid(1), out, err);
    if (args.first() == u"match")
        return match(args.mid(1), out, err);
    err << "unknown command " << args.first() << Qt::endl;
    return 2;
}
