// The reader against a document captured from the bundled service, compared
// with what the inspect tool printed for it: every list, element by element.
#include "common/serviceprocess.h"
#include "forecast/forecastreader.h"
#include "forecastdump.h"

#include <QtTest>

#include <ctime>

using namespace teesky;
using namespace teesky::test;

namespace {

// One line per value: "valuesPerDate/15-5/temperature[3] = \"12.1\"".
// Empty lists and objects get a line of their own, so none goes unseen.
void flatten(const QString &path, const QJsonValue &value, QStringList &lines)
{
    // Recursion ends at the scalar branch, and each step down adds "/key" or "[i]" to the path.
    // QJsonObject iterates in key order, so the lines do not depend on the order in which a
    // document wrote its keys.
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        if (object.isEmpty())
            lines.append(path + QStringLiteral(" = {}"));
        // The root has an empty path, so a top-level key gets no slash in front: {"a":{"b":[1]}}
        // becomes "a/b[0] = 1".
        for (auto it = object.begin(); it != object.end(); ++it)
            flatten(path.isEmpty() ? it.key() : path + QLatin1Char('/') + it.key(), it.value(), lines);
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        if (array.isEmpty())
            lines.append(path + QStringLiteral(" = []"));
        for (qsizetype i = 0; i < array.size(); ++i)
            flatten(path + QLatin1Char('[') + QString::number(i) + QLatin1Char(']'), array.at(i), lines);
    } else {
        // A QJsonDocument holds only an array or an object at its top, so a bare value is wrapped
        // in a one-element array and the two brackets are cut off again. Strings keep their
        // quotes, which keeps "1" and 1 apart.
        const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        lines.append(path + QStringLiteral(" = ") + QString::fromUtf8(text.mid(1, text.size() - 2)));
    }
}

// On failure *error is filled and the list is empty. On success *error is left as it was, so the
// caller has to pass in an empty string to be able to tell the two apart.
QStringList lines(const QByteArray &json, QString *error)
{
    QJsonParseError parsed;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parsed);
    if (parsed.error != QJsonParseError::NoError || !doc.isObject()) {
        *error = QStringLiteral("not a JSON object: ") + parsed.errorString();
        return {};
    }
    QStringList out;
    flatten(QString(), doc.object(), out);
    return out;
}

// The first line where the two differ, running on past the end of the
// shorter one; empty when they are the same.
QString firstDifference(const QStringList &expected, const QStringList &actual)
{
    // Each flattened line contains " = " and this text does not, so a missing line can never
    // compare equal to a real one.
    const QString none = QStringLiteral("(nothing: the dump ends here)");
    for (qsizetype i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        const QString e = i < expected.size() ? expected[i] : none;
        const QString a = i < actual.size() ? actual[i] : none;
        // Both texts go in through one two-argument arg() call, so a "%3" inside the expected text
        // is not taken for a place marker. Line numbers count from one.
        if (e != a)
            return QStringLiteral("line %1\n   expected: %2\n   actual:   %3").arg(i + 1).arg(e, a);
    }
    return {};
}

} // namespace

// The golden comparison relies on firstDifference to explain a failure, so that helper has a
// data-driven test of its own here.
class TestReaderGolden : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test function, so the zone is set before a document
    // is parsed.
    void initTestCase()
    {
        // The captured stamps are read as local clock readings.
        qputenv("TZ", "Europe/London");
        // The C library keeps the zone it has already read; tzset makes it take up the new TZ. In
        // June this zone is one hour ahead of UTC.
        tzset();
    }
    void cleanupTestCase() { qunsetenv("TZ"); }

    void sameAsCaptured_data();
    void sameAsCaptured();
    void sunTimesPerPanel_data();
    void sunTimesPerPanel();
    void reportsFirstDifference_data();
    void reportsFirstDifference();
};

void TestReaderGolden::sameAsCaptured_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("uv");
    QTest::addColumn<double>("inches");
    QTest::addColumn<QString>("printed");
    // teesky-service --now 2026-06-15T09:00:00Z, The Old Course (56.343, -2.803);
    // the tool's output with --inches 7 (five panels).
    QTest::newRow("old course, 9 days") << "forecast/golden/oldcourse-2026-06-15.xml"
                                        << "forecast/golden/oldcourse-2026-06-15-uv.json" << 7.0
                                        << "forecast/golden/oldcourse-2026-06-15.inspect.json";
}

// Parses the captured pair, dumps it and compares twice: first line by line for a readable
// message, then byte for byte.
void TestReaderGolden::sameAsCaptured()
{
    QFETCH(QString, document);
    QFETCH(QString, uv);
    QFETCH(double, inches);
    QFETCH(QString, printed);
    // The index ties the arrays together: 0 is the forecast, 1 the UV list, 2 the expected dump.
    QByteArray bytes[3];
    const QString names[3] = {document, uv, printed};
    for (int k = 0; k < 3; ++k) {
        QFile file(testDataPath(names[k]));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(names[k] + QStringLiteral(": ") + file.errorString()));
        bytes[k] = file.readAll();
    }

    ForecastReader reader;
    QVERIFY2(reader.processForecast(bytes[0]), qPrintable(reader.error()));
    const auto days = parseUvList(bytes[1]);
    QVERIFY2(days.ok(), qPrintable(days.error));
    // The two chart series have their own build calls, which need a processed document and must
    // come before the dump reads reader.data().
    reader.buildTemperatureArray();
    reader.buildWindArray();
    const QByteArray actual = forecastDumpText(reader.data(), days.value, inches);

    QString error;
    // The expected text is parsed first and its failure names the file, so a damaged capture is
    // not mistaken for a bad dump. The same error string serves both calls because it has just
    // been checked to be empty.
    const QStringList expectedLines = lines(bytes[2], &error);
    QVERIFY2(error.isEmpty(), qPrintable(printed + QStringLiteral(": ") + error));
    const QStringList actualLines = lines(actual, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Flattening hides white space and key order; the byte comparison at the end covers those.
    const QString difference = firstDifference(expectedLines, actualLines);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // And as printed, byte for byte (the tool adds a line break).
    QCOMPARE(actual + '\n', bytes[2]);
}

void TestReaderGolden::reportsFirstDifference_data()
{
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("actual");
    QTest::addColumn<QString>("report");
    const QStringList three = {"a[0] = 1", "a[1] = 2", "b = 3"};
    QTest::newRow("same") << three << three << QString();
    QTest::newRow("changed") << three << QStringList{"a[0] = 1", "a[1] = 5", "b = 3"}
                             << "line 2\n   expected: a[1] = 2\n   actual:   a[1] = 5";
    QTest::newRow("actual shorter") << three << three.mid(0, 2)
                                    << "line 3\n   expected: b = 3\n   actual:   (nothing: the dump ends here)";
    QTest::newRow("actual longer") << three.mid(0, 2) << three
                                   << "line 3\n   expected: (nothing: the dump ends here)\n   actual:   b = 3";
}

void TestReaderGolden::reportsFirstDifference()
{
    QFETCH(QStringList, expected);
    QFETCH(QStringList, actual);
    QFETCH(QString, report);
    QCOMPARE(firstDifference(expected, actual), report);
}

// With the course's position and clock each panel says when the sun rises
// and sets ("HH:MM", null when it does not); without them the dump is as
// captured above.
void TestReaderGolden::sunTimesPerPanel_data()
{
    // When false, no daylight is handed to the dump and the position and zone columns go unused.
    QTest::addColumn<bool>("known");
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    QTest::addColumn<QString>("zone");
    // QJsonValue as the column type keeps three outcomes apart: a time as a string, null for a sun
    // that does not rise or set, and Undefined, which value() returns for an absent key.
    QTest::addColumn<QJsonValue>("sunrise"); // of the first panel, Monday 15 June 2026
    QTest::addColumn<QJsonValue>("sunset");
    QTest::newRow("St Andrews") << true << 56.343 << -2.803 << "Europe/London" << QJsonValue(QStringLiteral("04:22"))
                                << QJsonValue(QStringLiteral("22:02"));
    QTest::newRow("Svalbard, midnight sun") << true << 78.22 << 15.63 << "Arctic/Longyearbyen" << QJsonValue(QJsonValue::Null)
                                            << QJsonValue(QJsonValue::Null);
    QTest::newRow("no position") << false << 0.0 << 0.0 << "" << QJsonValue(QJsonValue::Undefined)
                                 << QJsonValue(QJsonValue::Undefined);
}

void TestReaderGolden::sunTimesPerPanel()
{
    QFETCH(bool, known);
    QFETCH(double, lat);
    QFETCH(double, lon);
    QFETCH(QString, zone);
    QFETCH(QJsonValue, sunrise);
    QFETCH(QJsonValue, sunset);
    QFile file(testDataPath(QStringLiteral("forecast/golden/oldcourse-2026-06-15.xml")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    ForecastReader reader;
    QVERIFY(reader.processForecast(file.readAll()));
    // Stays empty for the row without a position, which is how the dump is told to leave the sun
    // times out.
    std::optional<DayLights> daylight;
    // The start date is the day before the first panel, so Monday the 15th is not the first date
    // asked for.
    if (known)
        daylight = daylightFor(lat, lon, QTimeZone(zone.toUtf8()), QDate(2026, 6, 14), 12);
    const QJsonArray panels = forecastDump(reader.data(), {}, 7, daylight).value(QStringLiteral("panels")).toArray();
    QCOMPARE(panels.size(), 5);
    const QJsonObject first = panels.first().toObject();
    // Pins the panel to the date the expected times were written for; another first day would make
    // the next two checks meaningless.
    QCOMPARE(first.value(QStringLiteral("day")).toString(), QStringLiteral("Monday 15-6"));
    QCOMPARE(first.value(QStringLiteral("sunrise")), sunrise);
    QCOMPARE(first.value(QStringLiteral("sunset")), sunset);
    // The key has to be present even when its value is null, as in the midnight sun row, and
    // absent only without a position.
    QCOMPARE(first.contains(QStringLiteral("sunrise")), known);
}

QTEST_GUILESS_MAIN(TestReaderGolden)
#include "tst_readergolden.moc"
