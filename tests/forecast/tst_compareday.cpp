// The compare figures of one course: each day says what its panel on the
// forecast screen says, built from the same bytes, and the rain over the
// daylight hours adds up by hand.
#include "app/core/appsettings.h"
#include "app/main.h"
#include "common/serviceprocess.h"
#include "forecast/compareday.h"
#include "forecast/courseforecast.h"
#include "forecast/dayart.h"
#include "forecast/dayforecast.h"
#include "forecast/forecastreader.h"
#include "forecastdocs.h"

#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

using namespace teesky;
using namespace teesky::test;

namespace {

// St Andrews keeps British Summer Time: 08:00 there.
const QString kNow = QStringLiteral("2026-05-21T07:00:00Z");

// Hours of 24 and more run into the following days: at(21, 24) is midnight on 22 May. This lets a
// loop write an end as hour + 1 without a special case.
QDateTime at(int day, int hour)
{
    return QDateTime(QDate(2026, 5, day), QTime(hour % 24, 0), Qt::UTC).addDays(hour / 24);
}

QByteArray weather(int day, int hour)
{
    // The values are a fixed function of day and hour, so a document is the same on each run yet
    // changes from hour to hour. For day 21 at 08:00 h is 512, which gives 17 degrees, 4 m/s,
    // Beaufort 2, gusts of 11 m/s and 56 percent cloud.
    const int h = day * 24 + hour;
    return temperature(8 + (h * 7 % 11)) + "<windDirection deg=\"200\"/><windSpeed mps=\"" + QByteArray::number(2 + h % 5)
           + "\" beaufort=\"" + QByteArray::number(2 + h % 4) + "\"/><windGust mps=\""
           + QByteArray::number(5 + h * 3 % 9) + "\"/><humidity value=\"70\"/><cloudiness percent=\""
           + QByteArray::number(h * 13 % 100) + "\"/><fog percent=\"0\"/><dewpointTemperature value=\"5.5\"/>";
}

// Hourly points from the first day's `fromHour`, one-hour periods with rain
// for the first 36 hours and six-hour periods after, up to the last day's
// `lastHour`.
QByteArray days(int firstDay, int fromHour, int lastDay, int lastHour)
{
    QByteArray entries;
    const QDateTime start = at(firstDay, fromHour);
    const QDateTime end = at(lastDay, lastHour);
    int k = 0;
    // Both ends are included. From 21 May 08:00 the 36 hourly periods end at 20:00 on the 22nd,
    // and the first six-hour period starts at the next multiple of six, midnight, so the four
    // hours between have no rain. A last period may reach beyond the last point.
    for (QDateTime t = start; t <= end; t = t.addSecs(3600), ++k) {
        entries += point(t, weather(t.date().day(), t.time().hour()));
        if (k < 36) {
            // The amounts run 0.0, 2.5, 1.5 and so on up to 3.0 and repeat after seven hours, so
            // dry and wet hours are mixed.
            entries += entry(t, t.addSecs(3600), precip(QByteArray::number((k * 5 % 7) / 2.0, 'f', 1)) + symbol(1 + k % 9));
        } else if (t.time().hour() % 6 == 0) {
            entries += entry(t, t.addSecs(6 * 3600), precip(QByteArray::number(k % 4, 'f', 1)) + symbol(3));
        }
    }
    return document(entries);
}

bool sameNumber(double a, double b)
{
    // NaN stands for a figure that is not there, and it is unequal to itself, so two absent
    // figures need their own case.
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

} // namespace

// One service process, started in initTestCase, serves the whole class. Tests change what it
// answers by writing forecast.xml into the pinned directory, and makeRoot gives the app a store
// directory of its own, which is shared between rows.
class TestCompareDay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void daysSayWhatThePanelsSay_data();
    void daysSayWhatThePanelsSay();
    void daylightRain_data();
    void daylightRain();
    void courseWithoutAKnownZone();
    void nothingToCompare();
    void keptCopyFromNow();

private:
    std::unique_ptr<main> makeRoot();
    ServiceProcess m_service;
    QTemporaryDir m_pinned;
    QTemporaryDir m_store;
};

void TestCompareDay::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // The service's clock is fixed at kNow, the same instant the tests hand to compareDays, so
    // that both sides agree on which day is today.
    QVERIFY(m_service.start({QStringLiteral("--now"), kNow, QStringLiteral("--forecast-dir"), m_pinned.path()}));
}

// Builds the app's root against the test service and waits for the search screen, so that a caller
// can load a course straight away. A missing screen only gives a warning here; the caller's own
// wait then decides the test.
std::unique_ptr<main> TestCompareDay::makeRoot()
{
    AppSettings settings = AppSettings::fromBuild();
    settings.serviceBase = m_service.baseUrl();
    settings.storeDir = m_store.path();
    parseDeviceProfile(QStringLiteral("720x1280@320"), &settings.deviceSize, &settings.deviceDpi);
    auto root = std::make_unique<main>(settings);
    root->resize(settings.deviceSize);
    // The spy is set up before show(), so a signal sent while the window is being shown is not
    // missed.
    QSignalSpy searchShown(root.get(), &main::searchShown);
    root->show();
    if (!searchShown.wait(10000))
        qWarning("search screen did not come");
    return root;
}

void TestCompareDay::daysSayWhatThePanelsSay_data()
{
    QTest::addColumn<QByteArray>("document"); // empty: the service's own
    QTest::addColumn<int>("expected");        // days compared
    QTest::newRow("the service's document") << QByteArray() << 3;
    QTest::newRow("three days, rain hourly then six-hourly") << days(21, 8, 23, 20) << 3;
    QTest::newRow("five days: only three compared") << days(21, 8, 25, 20) << 3;
    QTest::newRow("only today") << days(21, 8, 21, 20) << 1;
    // The last day ends before noon: it has no panel, and no figures.
    QTest::newRow("last day without a panel") << days(21, 8, 23, 10) << 2;
    // The window is counted from today, not from the document's first day: 24 May is three days
    // ahead and falls out, which leaves the 22nd and 23rd.
    QTest::newRow("from tomorrow") << days(22, 0, 24, 20) << 2;
}

void TestCompareDay::daysSayWhatThePanelsSay()
{
    QFETCH(QByteArray, document);
    QFETCH(int, expected);
    QFile pinned(m_pinned.filePath(QStringLiteral("forecast.xml")));
    // An empty document means that no file is pinned. Removing it also clears what an earlier row
    // left behind if it failed before its own clean-up.
    if (document.isEmpty()) {
        pinned.remove();
    } else {
        QVERIFY(pinned.open(QIODevice::WriteOnly));
        pinned.write(document);
        pinned.close();
    }
    // The course answer is fetched once and used for both sides: parsed for compareDays, and
    // passed as text to the app below.
    const QByteArray courseAnswer = httpGet(m_service.baseUrl() + QStringLiteral("/golf/getCourse.php?n=1000")).body;
    const auto course = parseCourseDetail(courseAnswer);
    QVERIFY(course.ok());
    const HttpResult served = httpGet(m_service.baseUrl() + QStringLiteral("/golf/cacheForecast.php?lat=")
                                      + course.value.lat + QStringLiteral("&lon=") + course.value.lon);
    const HttpResult uvAnswer = httpGet(m_service.baseUrl() + QStringLiteral("/golf/getUVi.php?lon=")
                                        + course.value.lon + QStringLiteral("&lat=") + course.value.lat);
    QCOMPARE(served.status, 200);
    const auto uv = parseUvList(uvAnswer.body);
    QVERIFY(uv.ok());
    const QDateTime now = QDateTime::fromString(kNow, Qt::ISODate);
    // The figures are worked out straight from the served bytes, before the app exists, so nothing
    // on the screen can influence them.
    const QList<CompareDay> compared = compareDays(served.body, uv.value, course.value, now);

    auto root = makeRoot();
    QSignalSpy shown(root.get(), &main::forecastShown);
    root->loadCourseForecast(QString::fromUtf8(courseAnswer));
    QVERIFY(shown.wait(15000));
    auto *screen = qobject_cast<courseForecast *>(root->forecastScreen());
    QVERIFY(screen);
    const QDate today(2026, 5, 21);
    QList<dayForecast *> panels;
    for (dayForecast *panel : screen->sessions()) {
        // Panels are narrowed to the same window that compareDays uses, from today on and fewer
        // than kCompareDays ahead; otherwise a five-day document would have more panels than
        // compared days.
        const qint64 ahead = today.daysTo(panel->summary().date.date());
        if (ahead >= 0 && ahead < kCompareDays)
            panels.append(panel);
    }
    // Both sizes are checked first because the loop uses one index for the two lists; a failed
    // QCOMPARE leaves the function.
    QCOMPARE(compared.size(), expected);
    QCOMPARE(panels.size(), expected);
    for (qsizetype i = 0; i < compared.size(); ++i) {
        const CompareDay &day = compared.at(i);
        const DaySummary &s = panels.at(i)->summary();
        UpperSessionArt *art = panels.at(i)->upperSession();
        const QByteArray which = day.date.toString(Qt::ISODate).toLatin1();
        QCOMPARE(day.date, s.date.date());
        QCOMPARE(ratingText(day.rating), art->label("ratingText")->text());
        // Without this check two unrated days with equal rating texts would pass as a match.
        QVERIFY2(day.rating.rated, which.constData());
        QCOMPARE(day.ratingColor, panels.at(i)->bandColor());
        QCOMPARE(day.bestTeeTime, s.bestTeeTime);
        QVERIFY2(sameNumber(day.highest, s.temperature), which.constData());
        QCOMPARE(QString::number(day.windForce) + QStringLiteral(" Bft"), art->label("windspeed_txt")->text());
        QVERIFY2(sameNumber(day.gust, s.gust), which.constData());
        QCOMPARE(day.daylight.sunrise, s.daylight.sunrise);
        QCOMPARE(day.daylight.sunset, s.daylight.sunset);
        // The screen is not asked for this figure, so only its range is checked here; the amounts
        // are tested in daylightRain.
        QVERIFY2(std::isnan(day.daylightRain) || day.daylightRain >= 0, which.constData());
    }
    pinned.remove();
}

void TestCompareDay::daylightRain_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<int>("kind"); // DayLight::Kind
    QTest::addColumn<QTime>("sunrise");
    QTest::addColumn<QTime>("sunset");
    // An amount counts by the share of its period that lies in daylight. From 06:30 to 08:15 that
    // is half of 2.0, the whole 4.0 and a quarter of 8.0, so 1 + 4 + 2 = 7.
    QTest::addColumn<double>("rain");

    QByteArray hourly;
    // Each amount is twice the one before, so a sum of whole periods tells which of them were
    // counted.
    const QList<QByteArray> amounts{"1.0", "2.0", "4.0", "8.0"};
    for (int h = 5; h < 9; ++h) {
        hourly += point(at(21, h), temperature(10 + h));
        hourly += entry(at(21, h), at(21, h + 1), precip(amounts.at(h - 5)) + symbol(9));
    }
    // A closing point at 09:00, where the last period ends.
    hourly += point(at(21, 9), temperature(19));
    hourly = document(hourly);
    using K = DayLight::Kind;
    // 05-06 1.0, 06-07 2.0, 07-08 4.0, 08-09 8.0
    QTest::newRow("half, whole and a quarter") << hourly << int(K::RisesAndSets) << QTime(6, 30) << QTime(8, 15) << 7.0;
    QTest::newRow("all inside") << hourly << int(K::RisesAndSets) << QTime(4, 0) << QTime(21, 0) << 15.0;
    // Daylight the document has no period for has no rain figure, not none.
    QTest::newRow("none inside") << hourly << int(K::RisesAndSets) << QTime(10, 0) << QTime(21, 0) << qQNaN();
    // The sun does not set, so the whole date counts: 1 + 2 + 4 + 8 = 15, without a sunrise or
    // sunset given.
    QTest::newRow("midnight sun") << hourly << int(K::PolarDay) << QTime() << QTime() << 15.0;
    // No daylight at all is a known answer, 0.0, unlike daylight for which the document has no
    // period.
    QTest::newRow("polar night") << hourly << int(K::PolarNight) << QTime() << QTime() << 0.0;
    // Daylight runs from 07:30 to the end of the date: half of 4.0 and the whole 8.0 make 10.
    QTest::newRow("rises only") << hourly << int(K::RisesOnly) << QTime(7, 30) << QTime() << 10.0;
    // Daylight runs from the start of the date to 06:30: the whole 1.0 and half of 2.0 make 2.
    QTest::newRow("sets only") << hourly << int(K::SetsOnly) << QTime() << QTime(6, 30) << 2.0;

    QByteArray sixHourly;
    for (int h = 0; h <= 12; h += 6)
        sixHourly += point(at(21, h), temperature(10 + h));
    // Sunrise at 03:00 leaves three of the first six hours, and sunset at 09:00 takes three of the
    // next six: 3.0 + 6.0 = 9.
    sixHourly += entry(at(21, 0), at(21, 6), precip("6.0") + symbol(9));
    sixHourly += entry(at(21, 6), at(21, 12), precip("12.0") + symbol(9));
    // Half of each six hours.
    QTest::newRow("six-hour periods") << document(sixHourly) << int(K::RisesAndSets) << QTime(3, 0) << QTime(9, 0) << 9.0;
}

void TestCompareDay::daylightRain()
{
    QFETCH(QByteArray, document);
    QFETCH(int, kind);
    QFETCH(QTime, sunrise);
    QFETCH(QTime, sunset);
    QFETCH(double, rain);
    ForecastReader reader;
    QVERIFY(reader.processForecast(document));
    DayLight light;
    light.date = QDate(2026, 5, 21);
    light.kind = DayLight::Kind(kind);
    // The rows pass an invalid QTime for an event that does not happen, and the matching date-time
    // is then left unset.
    if (sunrise.isValid())
        light.sunrise = QDateTime(light.date, sunrise, Qt::UTC);
    if (sunset.isValid())
        light.sunset = QDateTime(light.date, sunset, Qt::UTC);
    // The qualified name is needed: inside this class a plain daylightRain would find the test
    // slot, not the function under test.
    const double got = teesky::daylightRain(reader.data(), light);
    QVERIFY2(sameNumber(got, rain), qPrintable(QString::number(got)));
    // A DayLight that was never filled in must give no figure, whatever the document holds.
    QVERIFY(std::isnan(teesky::daylightRain(reader.data(), DayLight{})));
}

// Without a known zone the course's solar clock decides what today is: at
// 20:00 UTC it is already tomorrow at 150° east, still today in Scotland.
void TestCompareDay::courseWithoutAKnownZone()
{
    // The document starts on 22 May, which is today for one course and tomorrow for the other, so
    // the number of compared days shows which date was used.
    const QByteArray document = days(22, 6, 24, 20);
    const QDateTime now(QDate(2026, 5, 21), QTime(20, 0), Qt::UTC);
    CourseDetail far;
    far.id = QStringLiteral("1");
    far.lat = QStringLiteral("-30");
    far.lon = QStringLiteral("150");
    // 150 degrees east is ten hours ahead by the sun, so 20:00 UTC is 06:00 on the 22nd, and the
    // window of 22 to 24 May covers the three days of the document.
    const QList<CompareDay> solar = compareDays(document, {}, far, now);
    QCOMPARE(solar.size(), 3);
    QCOMPARE(solar.first().date, QDate(2026, 5, 22));
    QCOMPARE(solar.last().date, QDate(2026, 5, 24));
    for (const CompareDay &day : solar) {
        // Without a zone the daylight has to be marked approximate, yet sunrise and rating must
        // still be there.
        QVERIFY(day.daylight.approximate);
        QVERIFY(day.daylight.sunrise.isValid());
        QVERIFY(day.rating.rated);
    }

    CourseDetail scottish = far;
    scottish.lat = QStringLiteral("56.343");
    scottish.lon = QStringLiteral("-2.803");
    scottish.timezone = QStringLiteral("Europe/London");
    // In London it is 21:00 on the 21st, so the window is 21 to 23 May and the document fills only
    // two of its days.
    const QList<CompareDay> zoned = compareDays(document, {}, scottish, now);
    QCOMPARE(zoned.size(), 2);
    QCOMPARE(zoned.first().date, QDate(2026, 5, 22));
    QVERIFY(!zoned.first().daylight.approximate);
}

void TestCompareDay::nothingToCompare()
{
    CourseDetail course;
    course.lat = QStringLiteral("56.343");
    course.lon = QStringLiteral("-2.803");
    course.timezone = QStringLiteral("Europe/London");
    const QDateTime now = QDateTime::fromString(kNow, Qt::ISODate);
    QVERIFY(compareDays(QByteArray(), {}, course, now).isEmpty());
    // The tags are never closed, so this is not well-formed XML, and the answer must be an empty
    // list.
    QVERIFY(compareDays("<weatherdata><product>", {}, course, now).isEmpty());
    // Well-formed and dated today, but with a single point and no period, which is not enough for
    // a day to be compared.
    QVERIFY(compareDays(document(point(at(21, 12), temperature(12))), {}, course, now).isEmpty());
    // A document wholly in the past compares nothing: its days are gone.
    QVERIFY(compareDays(days(10, 8, 12, 20), {}, course, now).isEmpty());
}

// A kept copy loses the hours before now, and the UV list the days that
// went with them.
void TestCompareDay::keptCopyFromNow()
{
    const QByteArray kept = days(19, 8, 23, 20);
    // One entry a day, starting with the document's first: "1" belongs to the 19th and "3" to the
    // 21st.
    const QList<UvEntry> uv{{QStringLiteral("1"), 1}, {QStringLiteral("2"), 2}, {QStringLiteral("3"), 3},
                            {QStringLiteral("4"), 4}};
    const KeptNow fromNow = keptFromNow(kept, uv, QDateTime(QDate(2026, 5, 21), QTime(8, 30), Qt::UTC));
    ForecastReader reader;
    QVERIFY(reader.processForecast(fromNow.document));
    // At 08:30 the 08:00 point stays as the first one, so the cut falls at the start of the
    // running hour and not at the exact minute.
    QCOMPARE(reader.data().dates.first(), QDateTime(QDate(2026, 5, 21), QTime(8, 0)));
    // The 19th and the 20th are gone, so two of the four entries remain and "3" comes first;
    // otherwise the list would be two days out of step with the document.
    QCOMPARE(fromNow.uv.size(), 2);
    QCOMPARE(fromNow.uv.first().text, QStringLiteral("3"));
    // By 1 June the whole document is past, and the result is an empty document, not one without
    // entries.
    QVERIFY(keptFromNow(kept, uv, QDateTime(QDate(2026, 6, 1), QTime(8, 0), Qt::UTC)).document.isEmpty());
}

QTEST_MAIN(TestCompareDay)
#include "tst_compareday.moc"
