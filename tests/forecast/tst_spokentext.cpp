// What a screen reader says for the forecast screen, without any widget.
#include "forecast/forecastreader.h"
#include "forecast/spokentext.h"
#include "service/courserecords.h"

#include <QtTest>

using namespace teesky;

namespace {

// Checks the sentences that SpokenText builds from plain forecast structures, with exact text
// expected in nearly all cases. The panel tests start from one sample day and change a few fields,
// so each difference in the sentence can be traced to a field. Other tests cover the compass
// points, the rain strip's blocks, the header buttons and single temperatures. Negative figures
// are expected with the true minus sign U+2212, not a hyphen, and this constant supplies it.
const QString kMinus = QString(QChar(0x2212));

// The base day for the panel tests. Gust, best tee time and daylight are left at their defaults,
// and the sentences then omit those parts.
DaySummary wednesday()
{
    DaySummary d;
    d.day = QStringLiteral("Wednesday 23-12");
    d.rating.rating = 7;
    d.temperature = -0.7;
    d.windForce = 3;
    d.windDirection = 45;
    d.uv = QStringLiteral("1.2 Low");
    d.humidity = QStringLiteral("81.3%");
    d.cloudiness = QStringLiteral("35%");
    // -2.25 is exact in binary and lies halfway between two one-decimal values; the description is
    // expected to say 2.2, not 2.3.
    d.dewpoint = -2.25;
    return d;
}

} // namespace

// Lets a DaySummary travel through addColumn and QFETCH as a test column. The macro specialises a
// Qt template, so it stands at global scope with the full type name.
Q_DECLARE_METATYPE(teesky::DaySummary)

class TestSpokenText : public QObject
{
    Q_OBJECT
private slots:
    void panelName_data();
    void panelName();
    void panelDescription();
    void figuresInTheLocalesForm();
    void spokenTemperature_data();
    void spokenTemperature();
    void compassPoint_data();
    void compassPoint();
    void blockName();
    void headerControls();
};

void TestSpokenText::panelName_data()
{
    QTest::addColumn<DaySummary>("day");
    // The scale travels as an int, which Qt already knows as a metatype, and panelName() casts it
    // back to the enum.
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("expected");

    const DaySummary plain = wednesday();
    QTest::newRow("celsius") << plain << int(TemperatureScale::Celsius)
                             << "Wednesday 23-12: golf 7 of 10, highest " + kMinus
            + "0.7 °C, wind 3 Beaufort from the north-east, UV 1.2 low";
    // -0.7 °C is 30.74 °F, shown to one decimal as the panel shows it.
    QTest::newRow("fahrenheit") << plain << int(TemperatureScale::Fahrenheit)
                                << QString("Wednesday 23-12: golf 7 of 10, highest 30.7 °F, wind 3 Beaufort from the "
                                           "north-east, UV 1.2 low");

    // Each variant is a copy of the plain day, so rows do not affect one another. The tee time is
    // expected at the very end of the sentence.
    DaySummary tee = plain;
    tee.bestTeeTime = QTime(10, 0);
    QTest::newRow("best tee time") << tee << int(TemperatureScale::Celsius)
                                   << "Wednesday 23-12: golf 7 of 10, highest " + kMinus
            + "0.7 °C, wind 3 Beaufort from the north-east, UV 1.2 low, best tee time 10:00";

    DaySummary teeAndGust = plain;
    teeAndGust.bestTeeTime = QTime(10, 0);
    // 12.345 m/s lies in Beaufort 6 (10.8 to 13.8 m/s) and is spoken with one decimal as 12.3. The
    // gust follows the wind and precedes the UV level.
    teeAndGust.gust = 12.345;
    QTest::newRow("tee time and gust") << teeAndGust << int(TemperatureScale::Celsius)
                                       << "Wednesday 23-12: golf 7 of 10, highest " + kMinus
            + "0.7 °C, wind 3 Beaufort from the north-east, gusts up to 6 Beaufort, 12.3 m/s, UV 1.2 low, best tee time 10:00";

    DaySummary calm = plain;
    // With force 0 the direction is left out, although windDirection is still 45.
    calm.windForce = 0;
    // Only the part before the first space is the number; both words of the level are spoken in
    // lower case.
    calm.uv = QStringLiteral("9 Very High");
    // A whole number is spoken without a decimal: "21", not "21.0".
    calm.temperature = 21;
    QTest::newRow("calm, two-word level") << calm << int(TemperatureScale::Celsius)
                                          << QString("Wednesday 23-12: golf 7 of 10, highest 21 °C, wind 0 Beaufort, "
                                                     "UV 9 very high");

    // A day without numbers or a UV entry says so instead of a made-up value.
    DaySummary empty;
    empty.rating = unrated();
    empty.temperature = qQNaN();
    // The level is there but no number stands before the space, and that alone makes the whole UV
    // entry "not known".
    empty.uv = QStringLiteral(" Extreme");
    QTest::newRow("nothing known") << empty << int(TemperatureScale::Celsius)
                                   << QString("A forecast day: golf not rated, highest temperature not known, wind 0 "
                                              "Beaufort, UV not known");
}

void TestSpokenText::panelName()
{
    QFETCH(DaySummary, day);
    QFETCH(int, scale);
    QFETCH(QString, expected);
    QCOMPARE(SpokenText::panelName(day, TemperatureScale(scale)), expected);
}

// Danish: decimal comma, "." between hours and minutes; the UV value as the
// panel shows it is still read as a number.
void TestSpokenText::figuresInTheLocalesForm()
{
    // The default locale belongs to the whole process, so the earlier one is kept for putting
    // back.
    const QLocale before;
    QLocale::setDefault(QLocale(QStringLiteral("da")));
    DaySummary day = wednesday();
    day.uv = QStringLiteral("1,2 Low");
    day.gust = 12.345;
    day.bestTeeTime = QTime(10, 0);
    const QString name = SpokenText::panelName(day, TemperatureScale::Celsius);
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // the later tests running in Danish.
    QLocale::setDefault(before);
    QCOMPARE(name, "Wednesday 23-12: golf 7 of 10, highest " + kMinus
                       + "0,7 °C, wind 3 Beaufort from the north-east, gusts up to 6 Beaufort, 12,3 m/s, UV 1,2 low, "
                         "best tee time 10.00");
}

// One day is changed step by step, so each check builds on the changes above it and their order
// matters. The first check has no daylight set and expects no word about the sun.
void TestSpokenText::panelDescription()
{
    DaySummary day = wednesday();
    QCOMPARE(SpokenText::panelDescription(day, TemperatureScale::Celsius),
             "Humidity 81.3%, cloudiness 35%, dew point " + kMinus
                 + "2.2 °C. Enter switches the details between the rating and the UV level.");
    // "N/A" and NaN are two forms of a missing value, one for a text field and one for a number;
    // both are spoken as "not known".
    day.humidity = QStringLiteral("N/A");
    day.dewpoint = qQNaN();
    day.daylight.date = QDate(2026, 12, 23);
    day.daylight.sunrise = QDateTime(day.daylight.date, QTime(8, 44));
    day.daylight.sunset = QDateTime(day.daylight.date, QTime(15, 43));
    // With the dew point gone no temperature is left in the sentence, so the Fahrenheit scale does
    // not show in it.
    QCOMPARE(SpokenText::panelDescription(day, TemperatureScale::Fahrenheit),
             QString("Humidity not known, cloudiness 35%, dew point not known, sunrise 08:44, sunset 15:43. Enter "
                     "switches the details between the rating and the UV level."));
    // A sunset after midnight is the next day's.
    day.daylight.sunset = QDateTime(day.daylight.date.addDays(1), QTime(0, 9));
    QVERIFY(SpokenText::panelDescription(day, TemperatureScale::Celsius).contains("sunrise 08:44, sunset 00:09 the next day."));
    // The kind decides the wording here: both times are cleared and the sentence says why there
    // are none.
    day.daylight.kind = DayLight::Kind::PolarNight;
    day.daylight.sunrise = day.daylight.sunset = QDateTime();
    QVERIFY(SpokenText::panelDescription(day, TemperatureScale::Celsius).contains("the sun does not rise."));
}

// Eight sectors of 45 degrees, each centred on its point, with the lower edge belonging to the
// sector: north-east runs from 22.5 up to but not including 67.5.
void TestSpokenText::compassPoint_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<QString>("point");
    QTest::newRow("0") << 0.0 << "north";
    QTest::newRow("22.4") << 22.4 << "north";
    QTest::newRow("22.5") << 22.5 << "north-east";
    QTest::newRow("90") << 90.0 << "east";
    // 180 + 22.5, the edge where south gives way to south-west.
    QTest::newRow("202.5") << 202.5 << "south-west";
    QTest::newRow("337.4") << 337.4 << "north-west";
    // North spans the wrap at 360: it starts at 337.5 and goes on to 22.5.
    QTest::newRow("337.5") << 337.5 << "north";
    QTest::newRow("360") << 360.0 << "north";
    // Angles outside 0 to 360 are brought back by whole turns: -45 is 315, and 765 is 2 x 360 +
    // 45.
    QTest::newRow("-45") << -45.0 << "north-west";
    QTest::newRow("765") << 765.0 << "north-east";
    // NaN fits no sector and falls back to north, so a caller that must tell a missing direction
    // apart has to check for it first.
    QTest::newRow("NaN") << qQNaN() << "north";
}

void TestSpokenText::compassPoint()
{
    QFETCH(double, degrees);
    QFETCH(QString, point);
    QCOMPARE(SpokenText::compassPoint(degrees), point);
}

void TestSpokenText::blockName()
{
    ForecastData data;
    const QDateTime nine(QDate(2026, 12, 23), QTime(9, 0));
    const QDateTime twelve(QDate(2026, 12, 24), QTime(12, 0));
    // A single weather point at 09:00. The date, temperature and wind lists run in parallel, so
    // index 0 in each belongs to it.
    data.dates = {nine};
    data.temperature = {QStringLiteral("-3.25")};
    data.windSpeed = {QStringLiteral("2.5")};
    data.windDirection = {QStringLiteral("180")};
    StripBlock first;
    first.start = nine;
    first.amount = 0;
    QCOMPARE(SpokenText::blockName(first, data, TemperatureScale::Celsius),
             "Today 09:00: no rain, " + kMinus + "3.2 °C, wind 3 Beaufort from the south");
    // The first period often starts between points: the nearest one speaks
    // for it. Every period of the first day is "Today".
    data.precipDates = {nine.addSecs(-3600)};
    StripBlock between;
    between.start = nine.addSecs(-3600);
    QCOMPARE(SpokenText::blockName(between, data, TemperatureScale::Celsius),
             "Today 08:00: no rain, " + kMinus + "3.2 °C, wind 3 Beaufort from the south");
    StripBlock sameDay;
    // Not the first block, yet still "Today", because it starts on the same date as the first
    // period. Only the beginning of the text is checked.
    sameDay.index = 4;
    sameDay.start = nine.addSecs(4 * 3600);
    QVERIFY(SpokenText::blockName(sameDay, data, TemperatureScale::Celsius).startsWith(QStringLiteral("Today 13:00: no rain")));
    // A later block is named by its day; a start without a point has only its rain.
    StripBlock later;
    later.index = 7;
    // 27 hours after the only weather point, too far for it to speak for this block, so neither
    // temperature nor wind is mentioned.
    later.start = twelve;
    later.amount = 0.25;
    QCOMPARE(SpokenText::blockName(later, data, TemperatureScale::Fahrenheit),
             QString("Thursday 24-12 12:00: 0.25 mm rain"));
}

// The third argument says whether the course is a favourite. The button's name states the action,
// and the phone number goes into the description.
void TestSpokenText::headerControls()
{
    CourseDetail course;
    course.phone = QStringLiteral("+44 1334 466666");
    course.homepage = QStringLiteral("example.org");
    using K = HeaderButton;
    QCOMPARE(SpokenText::headerControl(K::Phone, course, false, TemperatureScale::Celsius).description,
             QString("Calls +44 1334 466666"));
    QCOMPARE(SpokenText::headerControl(K::Web, course, false, TemperatureScale::Celsius).name,
             QString("Open the course's web site"));
    // The temperature and favourite controls say what a press does now.
    QCOMPARE(SpokenText::headerControl(K::TempScale, course, false, TemperatureScale::Celsius).name,
             QString("Show temperatures in Fahrenheit"));
    QCOMPARE(SpokenText::headerControl(K::TempScale, course, false, TemperatureScale::Fahrenheit).name,
             QString("Show temperatures in Celsius"));
    QCOMPARE(SpokenText::headerControl(K::FavoriteArea, course, false, TemperatureScale::Celsius).name,
             QString("Add to favorites"));
    QCOMPARE(SpokenText::headerControl(K::FavoriteArea, course, true, TemperatureScale::Celsius).name,
             QString("Remove from favorites"));
    QCOMPARE(SpokenText::headerControl(K::SearchBack, course, true, TemperatureScale::Celsius).name,
             QString("Back to the search"));
}

// Runs on a QCoreApplication, so the tests need no display; the texts are built without widgets.
QTEST_GUILESS_MAIN(TestSpokenText)
void TestSpokenText::spokenTemperature_data()
{
    QTest::addColumn<double>("celsius");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("21") << 21.0 << QStringLiteral("21 °C");
    // Guards against exponent notation: a million must not be spoken as "1e+06".
    QTest::newRow("1e6, written out") << 1e6 << QStringLiteral("1000000 °C");
    // Infinity is treated like NaN, so a broken figure is not read out as a temperature.
    QTest::newRow("inf") << qInf() << QStringLiteral("not known");
    QTest::newRow("-inf") << -qInf() << QStringLiteral("not known");
    QTest::newRow("nan") << qQNaN() << QStringLiteral("not known");
}

void TestSpokenText::spokenTemperature()
{
    QFETCH(double, celsius);
    QFETCH(QString, spoken);
    QCOMPARE(SpokenText::temperature(celsius, TemperatureScale::Celsius), spoken);
}

#include "tst_spokentext.moc"
