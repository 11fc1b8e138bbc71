// Developer tool: runs the app's own classes on files and prints JSON.
//   teesky-inspect forecast --xml FILE [--uv FILE] [--inches X]
//   teesky-inspect match --courses FILE.json [--force] TEXT
#include "app/core/numbers.h"
#include "forecast/daysummary.h"
#include "forecast/forecastreader.h"
#include "search/coursematcher.h"
#include "service/courserecords.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <cmath>

using namespace teesky;

namespace {

QJsonValue number(double v)
{
    return std::isfinite(v) ? QJsonValue(v) : QJsonValue(QJsonValue::Null);
}

QJsonArray texts(const QStringList &list)
{
    return QJsonArray::fromStringList(list);
}

QJsonArray times(const QList<QDateTime> &list)
{
    QJsonArray out;
    for (const QDateTime &t : list)
        out.append(t.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm")));
    return out;
}

QJsonArray numbers(const QList<double> &list)
{
    QJsonArray out;
    for (double v : list)
        out.append(number(v));
    return out;
}

QString colourText(const QColor &c)
{
    return c.name(QColor::HexRgb).toUpper();
}

bool readFile(const QString &path, QByteArray *bytes, QTextStream &err)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "cannot read " << path << ": " << file.errorString() << Qt::endl;
        return false;
    }
    *bytes = file.readAll();
    return true;
}

int forecast(const QStringList &args, QTextStream &out, QTextStream &err)
{
    QString xmlPath, uvPath;
    double inches = 5;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        const QString value = i + 1 < args.size() ? args[i + 1] : QString();
        if (a == u"--xml") {
            xmlPath = value;
            ++i;
        } else if (a == u"--uv") {
            uvPath = value;
            ++i;
        } else if (a == u"--inches") {
            inches = value.toDouble();
            ++i;
        } else {
            err << "unknown option " << a << Qt::endl;
            return 2;
        }
    }
    if (xmlPath.isEmpty()) {
        err << "forecast needs --xml FILE" << Qt::endl;
        return 2;
    }
    QByteArray xml, uvBytes;
    if (!readFile(xmlPath, &xml, err) || (!uvPath.isEmpty() && !readFile(uvPath, &uvBytes, err)))
        return 1;

    ForecastReader reader;
    if (!reader.processForecast(xml)) {
        err << "forecast document rejected: " << reader.error() << Qt::endl;
        return 1;
    }
    QList<UvEntry> uv;
    if (!uvPath.isEmpty()) {
        const auto parsed = parseUvList(uvBytes);
        if (!parsed.ok()) {
            err << "UV list rejected: " << parsed.error << Qt::endl;
            return 1;
        }
        uv = parsed.value;
    }
    reader.buildTemperatureArray();
    reader.buildWindArray();
    const ForecastData &d = reader.data();

    QJsonObject datesPositions;
    for (auto it = d.datesPositions.cbegin(); it != d.datesPositions.cend(); ++it) {
        QJsonArray ordinals;
        for (int p : it.value())
            ordinals.append(p);
        datesPositions.insert(QString::number(it.key()), ordinals);
    }
    QJsonObject valuesPerDate;
    for (auto day = d.valuesPerDate.cbegin(); day != d.valuesPerDate.cend(); ++day) {
        QJsonObject elements;
        for (auto el = day.value().cbegin(); el != day.value().cend(); ++el)
            elements.insert(el.key(), texts(el.value()));
        valuesPerDate.insert(day.key(), elements);
    }
    QJsonArray positions;
    for (int p : d.dayForecastPositions)
        positions.append(p);

    // Five panels on screens larger than 6 inches, else three.
    const int panelCount = inches > 6 ? 5 : 3;
    QJsonArray panels;
    for (int k = 0; k < panelCount && k < d.dayForecastPositions.size(); ++k) {
        const UvEntry day = k < uv.size() ? uv.at(k) : UvEntry{QString(), std::nan("")};
        const DaySummary s = summarizeDay(d, d.dayForecastPositions.at(k), day);
        panels.append(QJsonObject{
            {QStringLiteral("pos"), s.pos},
            {QStringLiteral("day"), s.day},
            {QStringLiteral("temperature"), number(s.temperature)},
            {QStringLiteral("windForce"), s.windForce},
            {QStringLiteral("windDirection"), number(s.windDirection)},
            {QStringLiteral("humidity"), s.humidity},
            {QStringLiteral("cloudiness"), s.cloudiness},
            {QStringLiteral("dewpoint"), number(s.dewpoint)},
            {QStringLiteral("uv"), s.uv},
            {QStringLiteral("uvColor"), colourText(s.uvColor)},
            {QStringLiteral("ratingColor"), colourText(s.ratingColor)},
            {QStringLiteral("rating"), s.rating.rated ? QJsonValue(s.rating.rating) : QJsonValue()}, // null: not rated
            {QStringLiteral("P"), number(s.inputs.P)},
            {QStringLiteral("W"), number(s.inputs.W)},
            {QStringLiteral("F"), number(s.inputs.F)},
            {QStringLiteral("S"), number(s.inputs.S)},
            {QStringLiteral("T"), number(s.inputs.T)},
            {QStringLiteral("C"), number(s.inputs.C)},
        });
    }

    const QJsonObject result{
        {QStringLiteral("dates"), times(d.dates)},
        {QStringLiteral("precipDates"), times(d.precipDates)},
        {QStringLiteral("dayForecastPositions"), positions},
        {QStringLiteral("precipitation"), texts(d.precipitation)},
        {QStringLiteral("forecastSymbols"), texts(d.forecastSymbols)},
        {QStringLiteral("datesPositions"), datesPositions},
        {QStringLiteral("valuesPerDate"), valuesPerDate},
        {QStringLiteral("temperature"), texts(d.temperature)},
        {QStringLiteral("windSpeed"), texts(d.windSpeed)},
        {QStringLiteral("windDirection"), texts(d.windDirection)},
        {QStringLiteral("humidity"), texts(d.humidity)},
        {QStringLiteral("cloudiness"), texts(d.cloudiness)},
        {QStringLiteral("fog"), texts(d.fog)},
        {QStringLiteral("dewpointTemperature"), texts(d.dewpointTemperature)},
        {QStringLiteral("graphTempArr"), numbers(d.graphTempArr)},
        {QStringLiteral("graphWindArr"), numbers(d.graphWindArr)},
        {QStringLiteral("blocks"), int(std::max<qsizetype>(0, d.precipDates.size() - 1))},
        {QStringLiteral("panels"), panels},
    };
    out << QJsonDocument(result).toJson(QJsonDocument::Compact) << Qt::endl;
    return 0;
}

// One parse with the search screen's settings: town, course name and
// keywords, at least three characters unless forced.
int match(const QStringList &args, QTextStream &out, QTextStream &err)
{
    QString coursesPath, text;
    bool force = false, haveText = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == u"--courses" && i + 1 < args.size()) {
            coursesPath = args[++i];
        } else if (args[i] == u"--force") {
            force = true;
        } else if (!haveText) {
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
    if (!readFile(coursesPath, &bytes, err))
        return 1;
    const auto courses = parseCourseList(bytes);
    if (!courses.ok()) {
        err << "course list rejected: " << courses.error << Qt::endl;
        return 1;
    }
    constexpr int kCharBuffer = 3;
    QJsonArray ids;
    const bool parsed = !text.isEmpty() && (force || text.size() >= kCharBuffer);
    if (parsed) {
        CourseMatcher matcher;
        matcher.setDictionary(courses.value);
        matcher.setKeys(QStringLiteral("town"), QStringLiteral("coursename"), QStringLiteral("keywords"));
        for (const CourseMatcher::Hit &hit : matcher.search(text))
            ids.append(courses.value.at(hit.i).id);
    }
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
    if (args.isEmpty() || args.first() == u"--help") {
        out << "usage: teesky-inspect forecast --xml FILE [--uv FILE] [--inches X]\n"
               "       teesky-inspect match --courses FILE.json [--force] TEXT"
            << Qt::endl;
        return args.isEmpty() ? 2 : 0;
    }
    if (args.first() == u"forecast")
        return forecast(args.mid(1), out, err);
    if (args.first() == u"match")
        return match(args.mid(1), out, err);
    err << "unknown command " << args.first() << Qt::endl;
    return 2;
}
