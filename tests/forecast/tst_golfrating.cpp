/*
 * Checks the golf rating of a day, from the bare formula up to a summary read out of a forecast
 * document. The first tests hand chosen numbers to rateWeather and compare the combined sum, the
 * single rates and the final rating, and two more pin the colour and UV bands. Later ones build a
 * document from small helpers, run it through a ForecastReader and pass its data with a day
 * position to summarizeDay, so that reading, choice of inputs and rating are tested together. Each
 * of these makes its own reader, so the tests share no state and can run alone.
 */
#include "app/core/numbers.h"
#include "forecast/daysummary.h"
#include "forecast/golfrating.h"
#include "forecastdocs.h"
#include "service/courserecords.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace teesky;
using namespace teesky::test;

namespace {
// Stands for a value the forecast did not give. It compares unequal even to itself, so results are
// tested with std::isnan and not with ==.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
}

class TestGolfRating : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once per
    // row, so the two names must stay in step.
    void worked_data();
    void worked();
    void boundaries_data();
    void boundaries();
    void staysWithinOneToTen();
    void bandColours_data();
    void bandColours();
    void uvLevels_data();
    void uvLevels();
    void daySummary();
    void missingValuesStillRate();
    void absurdWind_data();
    void absurdWind();
    void dayWithoutNumbers_data();
    void dayWithoutNumbers();
    void outsideNumbers();
};

// The rates are added to a start of 10, the clouds are taken off and the sum is limited: the first
// row gives 10 + 22/15 - 30/75 = 11.07, which ends as 10. Columns follow the order of the
// rateWeather arguments, and each streamed value must have exactly the type of its column, hence
// 0.0 and not 0.
void TestGolfRating::worked_data()
{
    QTest::addColumn<double>("P");
    QTest::addColumn<double>("W");
    QTest::addColumn<double>("F");
    QTest::addColumn<double>("S");
    QTest::addColumn<double>("T");
    QTest::addColumn<double>("C");
    QTest::addColumn<double>("combined");
    QTest::addColumn<int>("rating");
    QTest::newRow("fine and warm") << 0.0 << 2.0 << 0.0 << 1.0 << 22.0 << 30.0 << 10.0 << 10;
    // Rain 0.2 x 4 = 0.8 rounds to 1, wind 5 takes 2 and the clouds take 80/75, so 10 - 1 - 2 -
    // 1.067 = 5.933. Symbol 9 takes nothing.
    QTest::newRow("rain, wind, cloud") << 0.2 << 5.0 << 0.0 << 9.0 << 12.0 << 80.0 << 5.933 << 6;
    // Rain 0.5 x 2.5 = 1.25 rounds to 1 and thunder takes 4, while the warmth adds 25/15 and the
    // clouds take 50/75: 10 - 1 - 4 + 1.667 - 0.667 = 6.
    QTest::newRow("thunder") << 0.5 << 3.0 << 0.0 << 22.0 << 25.0 << 50.0 << 6.0 << 6;
    // Rain of 0.1 is too little for a rain rate, since 0.25 rounds to 0, yet it holds the sum of
    // 11.67 down to 9. The next row has the same rain and a sum of 9.8, which stays as it is, so
    // the cap is no plain upper limit of 9.
    QTest::newRow("capped by rain") << 0.1 << 2.0 << 0.0 << 1.0 << 25.0 << 0.0 << 9.0 << 9;
    QTest::newRow("9.8 is not capped") << 0.1 << 2.0 << 0.0 << 1.0 << 12.0 << 15.0 << 9.8 << 10;
    QTest::newRow("fog adds") << 0.0 << 2.0 << 100.0 << 1.0 << 12.0 << 100.0 << 10.0 << 10;
    // Below zero the degrees themselves come off: 10 - 1 for the wind - 3 for the frost - 50/50
    // for the clouds = 5.
    QTest::newRow("frost") << 0.0 << 4.0 << 0.0 << 1.0 << -3.0 << 50.0 << 5.0 << 5;
    QTest::newRow("heat") << 0.0 << 2.0 << 0.0 << 1.0 << 35.0 << 0.0 << 8.925 << 9;
}

void TestGolfRating::worked()
{
    QFETCH(double, P);
    QFETCH(double, W);
    QFETCH(double, F);
    QFETCH(double, S);
    QFETCH(double, T);
    QFETCH(double, C);
    QFETCH(double, combined);
    QFETCH(int, rating);
    const GolfRating r = rateWeather(P, W, F, S, T, C);
    // The expected sums are rounded to three decimals, such as 5.933 for 5.9333, so the fuzzy
    // comparison of QCOMPARE would be too strict here.
    QVERIFY2(std::fabs(r.combined - combined) < 0.001, qPrintable(QString::number(r.combined)));
    QCOMPARE(r.rating, rating);
}

// Each row looks at one rate on its own, just beside a threshold, because the limits on the final
// sum would hide many of these steps.
void TestGolfRating::boundaries_data()
{
    QTest::addColumn<QString>("rate");
    QTest::addColumn<double>("P");
    QTest::addColumn<double>("W");
    QTest::addColumn<double>("F");
    QTest::addColumn<double>("T");
    QTest::addColumn<double>("C");
    QTest::addColumn<double>("expected");
    // The amount is chosen so that the neighbouring factors round apart: 0.125 x 4 = 0.5 goes up
    // to 1, while 0.125 x 3.5 = 0.4375 goes to 0.
    QTest::newRow("T 13.9 takes P x 4") << "precip" << 0.125 << 0.0 << 0.0 << 13.9 << 0.0 << -1.0;
    QTest::newRow("T 14 takes P x 3.5") << "precip" << 0.125 << 0.0 << 0.0 << 14.0 << 0.0 << 0.0;
    QTest::newRow("T 19.9 takes P x 3.5") << "precip" << 0.2 << 0.0 << 0.0 << 19.9 << 0.0 << -1.0;
    QTest::newRow("T 20 takes P x 2.5") << "precip" << 0.2 << 0.0 << 0.0 << 20.0 << 0.0 << -1.0;
    // With 0.19 only the factor 2.5 gives 0 (0.475); 3.5 and 4 would give 0.665 and 0.76, both
    // rounding to 1.
    QTest::newRow("no T takes P x 2.5") << "precip" << 0.19 << 0.0 << 0.0 << NaN << 0.0 << 0.0;
    QTest::newRow("P without number") << "precip" << NaN << 0.0 << 0.0 << 12.0 << 0.0 << 0.0;
    QTest::newRow("W 3") << "wind" << 0.0 << 3.0 << 0.0 << 12.0 << 0.0 << 0.0;
    // Each force above 3 is divided by 1.3 and rounded: force 4 gives 0.77 and takes 1, force 12
    // gives 6.92 and takes 7.
    QTest::newRow("W 4") << "wind" << 0.0 << 4.0 << 0.0 << 12.0 << 0.0 << -1.0;
    QTest::newRow("W 5") << "wind" << 0.0 << 5.0 << 0.0 << 12.0 << 0.0 << -2.0;
    QTest::newRow("W 7") << "wind" << 0.0 << 7.0 << 0.0 << 12.0 << 0.0 << -3.0;
    QTest::newRow("W 12") << "wind" << 0.0 << 12.0 << 0.0 << 12.0 << 0.0 << -7.0;
    QTest::newRow("F 9.9") << "fog" << 0.0 << 0.0 << 9.9 << 12.0 << 0.0 << 0.0;
    QTest::newRow("F 10") << "fog" << 0.0 << 0.0 << 10.0 << 12.0 << 0.0 << 1.0;
    QTest::newRow("F 90") << "fog" << 0.0 << 0.0 << 90.0 << 12.0 << 0.0 << 5.0;
    QTest::newRow("T 15") << "temp" << 0.0 << 0.0 << 0.0 << 15.0 << 0.0 << 0.0;
    // Above 15 degrees the whole temperature over 15 is added, so the rate jumps from 0 to about 1
    // at the threshold and reaches 32/15 = 2.133 at 32, before it falls below zero at 32.1.
    QTest::newRow("T 15.1") << "temp" << 0.0 << 0.0 << 0.0 << 15.1 << 0.0 << 1.00667;
    QTest::newRow("T 32") << "temp" << 0.0 << 0.0 << 0.0 << 32.0 << 0.0 << 2.13333;
    QTest::newRow("T 32.1") << "temp" << 0.0 << 0.0 << 0.0 << 32.1 << 0.0 << -0.05036;
    QTest::newRow("T 8") << "temp" << 0.0 << 0.0 << 0.0 << 8.0 << 0.0 << 0.0;
    // Zero still takes the flat 1.5 of cold weather, but half a degree of frost takes only 0.5, so
    // the rate is milder just below zero than at it.
    QTest::newRow("T 0") << "temp" << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << -1.5;
    QTest::newRow("T -0.5") << "temp" << 0.0 << 0.0 << 0.0 << -0.5 << 0.0 << -0.5;
    // The clouds rate is kept as a positive amount that the sum takes off, unlike the rain and
    // wind rates, which are negative already.
    QTest::newRow("T 9.9 divides C by 50") << "clouds" << 0.0 << 0.0 << 0.0 << 9.9 << 50.0 << 1.0;
    QTest::newRow("T 10 divides C by 75") << "clouds" << 0.0 << 0.0 << 0.0 << 10.0 << 75.0 << 1.0;
}

void TestGolfRating::boundaries()
{
    QFETCH(QString, rate);
    QFETCH(double, P);
    QFETCH(double, W);
    QFETCH(double, F);
    QFETCH(double, T);
    QFETCH(double, C);
    QFETCH(double, expected);
    // The symbol is fixed at 1, so thunder plays no part in these rows.
    const GolfRating r = rateWeather(P, W, F, 1, T, C);
    // A name that matches none of the four falls through to the clouds rate, so a misspelt row
    // would check that rate instead.
    const double actual = rate == u"precip" ? r.precipRate
                        : rate == u"wind"   ? r.windRate
                        : rate == u"fog"    ? r.fogRate
                        : rate == u"temp"   ? r.tempRate
                                            : r.cloudsRate;
    QVERIFY2(std::fabs(actual - expected) < 0.0001, qPrintable(QString::number(actual, 'g', 8)));
}

void TestGolfRating::staysWithinOneToTen()
{
    // Heavy rain, wind, frost and cloud push the sum far below 1, and the next line pushes it
    // above 10 with fog and warmth, so both ends of the range are reached.
    QCOMPARE(rateWeather(20, 12, 0, 11, -15, 100).rating, 1);
    QCOMPARE(rateWeather(0, 0, 100, 1, 25, 0).rating, 10);
    QCOMPARE(rateWeather(0, 0, 0, 129, 20, 0).thunderRate, -4.0);
    // A symbol must match a thunder number exactly: 129.5 must not be cut to 129 and take 4.
    QCOMPARE(rateWeather(0, 0, 0, 129.5, 20, 0).thunderRate, 0.0);
    QCOMPARE(rateWeather(0, 0, 0, NaN, 20, 0).thunderRate, 0.0);
}

void TestGolfRating::bandColours_data()
{
    QTest::addColumn<int>("rating");
    QTest::addColumn<QColor>("colour");
    // The rows sit on both sides of each change of band, at 2 and 3, 4 and 5, 6 and 7.
    QTest::newRow("2") << 2 << QColor(0xFF3333);
    QTest::newRow("3") << 3 << QColor(0xFF9933);
    QTest::newRow("4") << 4 << QColor(0xFF9933);
    QTest::newRow("5") << 5 << QColor(0xFFFF33);
    QTest::newRow("6") << 6 << QColor(0xFFFF33);
    QTest::newRow("7") << 7 << QColor(0x99CC66);
    QTest::newRow("10") << 10 << QColor(0x99CC66);
}

void TestGolfRating::bandColours()
{
    QFETCH(int, rating);
    QFETCH(QColor, colour);
    QCOMPARE(ratingColor(rating), colour);
}

void TestGolfRating::uvLevels_data()
{
    QTest::addColumn<double>("uv");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    // The index is banded as if rounded first, halves going up: 2.4 counts as 2 and 2.5 as 3.
    QTest::newRow("2.4") << 2.4 << "Low" << QColor(0x99CC66);
    QTest::newRow("2.5") << 2.5 << "Medium" << QColor(0xFFFF33);
    QTest::newRow("5.4") << 5.4 << "Medium" << QColor(0xFFFF33);
    QTest::newRow("5.5") << 5.5 << "High" << QColor(0xFF9933);
    QTest::newRow("7.5") << 7.5 << "Very High" << QColor(0xFF3333);
    QTest::newRow("10.4") << 10.4 << "Very High" << QColor(0xFF3333);
    QTest::newRow("10.5") << 10.5 << "Extreme" << QColor(0x6666CC);
    // A negative index falls into the last band, but -0.5 rounds to 0 and is still low.
    QTest::newRow("-1") << -1.0 << "Extreme" << QColor(0x6666CC);
    QTest::newRow("-0.5") << -0.5 << "Low" << QColor(0x99CC66);
    QTest::newRow("no number") << NaN << "N/A" << QColor(0x999999);
}

void TestGolfRating::uvLevels()
{
    QFETCH(double, uv);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    QCOMPARE(uvLevel(uv).text, text);
    QCOMPARE(uvLevel(uv).color, colour);
}

void TestGolfRating::daySummary()
{
    // Hourly points on 5 July 2027 (a Monday), a kept rainy hour and the
    // values the panel needs.
    QByteArray entries;
    const QList<int> winds{2, 3, 3};
    const QList<int> directions{350, 10, 180};
    const QList<int> clouds{20, 35, 50};
    for (int i = 0; i < 3; ++i) {
        const QDateTime at(QDate(2027, 7, 5), QTime(11 + i, 0), Qt::LocalTime);
        entries += point(at, temperature(18 + i) + "<windSpeed beaufort=\"" + QByteArray::number(winds[i])
                                 + "\"/><windDirection deg=\"" + QByteArray::number(directions[i])
                                 + "\"/><humidity value=\"81.3\"/><cloudiness percent=\""
                                 + QByteArray::number(clouds[i]) + ".0\"/><fog percent=\"0.0\"/>"
                                 + "<dewpointTemperature value=\"9.5\"/>");
        // The rain and symbol 22 belong to the 11:00 period, index 0, which the day's positions do
        // not pick. That is why the rating's S is 3 below and the wet hour leaves no trace in it.
        entries += entry(at, at.addSecs(3600), precip(i == 0 ? "2.0" : "0.0") + symbol(i == 0 ? 22 : 3));
    }
    ForecastReader reader;
    QVERIFY(reader.processForecast(document(entries)));
    const ForecastData &d = reader.data();
    // Three points give one day, at position 2; the summary is asked for through this position and
    // not through a date.
    QCOMPARE(d.dayForecastPositions, QList<int>{2});

    const UvEntry uv{QStringLiteral("2.5"), 2.5};
    const DaySummary s = summarizeDay(d, d.dayForecastPositions.first(), uv);
    QCOMPARE(s.day, QStringLiteral("Monday 5-7"));
    QCOMPARE(s.temperature, 20.0);
    QCOMPARE(s.windForce, 3);
    QCOMPARE(s.windDirection, 180.0);
    QCOMPARE(s.humidity, QStringLiteral("81.3%"));
    QCOMPARE(s.cloudiness, QStringLiteral("35%"));
    QCOMPARE(s.dewpoint, 9.5);
    QCOMPARE(s.uv, QStringLiteral("2.5 Medium"));
    QCOMPARE(s.uvColor, QColor(0xFFFF33));
    // Positions 1, 2, 3 of the day pick precipitation[1], [2] and [3]; the
    // last is past the end, so P has no number.
    QVERIFY(std::isnan(s.inputs.P));
    // The panel shows 35 % for points of 20, 35 and 50, while the rating takes 50, so the shown
    // value and the rating's input are chosen separately.
    QCOMPARE(s.inputs.C, 50.0);
    QCOMPARE(s.inputs.S, 3.0);
    // The summary must rate exactly the inputs it reports, even with P missing.
    QCOMPARE(s.rating.rating, rateWeather(s.inputs).rating);
    QCOMPARE(s.ratingColor, ratingColor(s.rating.rating));
}

void TestGolfRating::missingValuesStillRate()
{
    // A later day with only temperature, wind and pressure at its points.
    QByteArray entries;
    for (int h = 0; h < 24; h += 6) {
        const QDateTime at(QDate(2027, 7, 7), QTime(h, 0), Qt::LocalTime);
        entries += point(at, temperature(15 + h / 6) + "<windSpeed beaufort=\"4\"/><pressure value=\"1000.0\"/>");
        entries += entry(at.addSecs(-6 * 3600), at, precip("0.0") + symbol(4));
    }
    ForecastReader reader;
    QVERIFY(reader.processForecast(document(entries)));
    // The UV text is passed on as given and the level's own text is added, which makes "n/a N/A"
    // out of a text and a NaN.
    const DaySummary s = summarizeDay(reader.data(), reader.data().dayForecastPositions.first(), UvEntry{QStringLiteral("n/a"), NaN});
    QCOMPARE(s.humidity, QStringLiteral("N/A"));
    QCOMPARE(s.cloudiness, QStringLiteral("N/A"));
    QCOMPARE(s.inputs.F, 0.0);
    QCOMPARE(s.inputs.C, 90.0); // from the overcast symbol
    QVERIFY(s.rating.rating >= 1 && s.rating.rating <= 10);
    QCOMPARE(s.uv, QStringLiteral("n/a N/A"));

    // A position past every list has no number to rate.
    const DaySummary beyond = summarizeDay(reader.data(), 999, UvEntry{QStringLiteral("1"), 1});
    QVERIFY(beyond.day.isEmpty());
    QVERIFY(!beyond.rating.rated);
}

void TestGolfRating::absurdWind_data()
{
    QTest::addColumn<QByteArray>("beaufort");
    // The number is written as text so that a row can hold spellings such as "inf" or "1e999" that
    // the reader has to deal with itself.
    QTest::addColumn<int>("force"); // shown, and what the rating takes
    // Off the scale: clamped to it and rated by the formula.
    QTest::newRow("18") << QByteArray("18") << 17;
    QTest::newRow("25") << QByteArray("25") << 17;
    QTest::newRow("-1") << QByteArray("-1") << 0;
    QTest::newRow("17") << QByteArray("17") << 17;
    QTest::newRow("-0.4 is 0") << QByteArray("-0.4") << 0;
    QTest::newRow("4") << QByteArray("4") << 4;
    // No wind that could be (beyond 150 m/s): missing, whatever the spelling.
    QTest::newRow("5e9") << QByteArray("5e9") << 0;
    QTest::newRow("-5e9") << QByteArray("-5e9") << 0;
    QTest::newRow("1e300") << QByteArray("1e300") << 0;
    QTest::newRow("1e999") << QByteArray("1e999") << 0;
    QTest::newRow("inf") << QByteArray("inf") << 0;
    QTest::newRow("-Infinity") << QByteArray("-Infinity") << 0;
    QTest::newRow("nan") << QByteArray("nan") << 0;
}

void TestGolfRating::absurdWind()
{
    QFETCH(QByteArray, beaufort);
    QFETCH(int, force);
    // A foggy warm day: 10 when calm, less as the wind rises.
    QByteArray entries;
    for (int h = 11; h < 14; ++h) {
        const QDateTime at(QDate(2027, 7, 5), QTime(h, 0), Qt::LocalTime);
        entries += point(at, temperature(25) + "<windSpeed beaufort=\"" + beaufort
                                 + "\"/><fog percent=\"100\"/><cloudiness percent=\"0\"/>");
    }
    ForecastReader reader;
    QVERIFY(reader.processForecast(document(entries)));
    const DaySummary s = summarizeDay(reader.data(), reader.data().dayForecastPositions.first(), UvEntry{});
    QCOMPARE(s.windForce, force);
    QVERIFY(s.rating.rated);
    // Up to force 3 the sum is above 10 and is limited. At force 17, 14/1.3 takes 11, so 10 - 11 +
    // 5 + 1.67 = 5.67 rounds to 6. A wind dropped as missing counts like calm and leaves a rated
    // day of 10.
    const int expected = force <= 3 ? 10 : int(std::floor(10 + std::floor(-(force - 3) / 1.3 + 0.5) + 5 + 25.0 / 15 + 0.5));
    QCOMPARE(s.rating.rating, std::clamp(expected, 1, 10));
    QCOMPARE(ratingText(s.rating), QString::number(s.rating.rating));
}

void TestGolfRating::dayWithoutNumbers_data()
{
    QTest::addColumn<QByteArray>("doc");
    QTest::addColumn<bool>("rated");
    QTest::addColumn<bool>("anything"); // hasAnythingToShow
    const QDateTime noon(QDate(2027, 7, 5), QTime(12, 0), Qt::LocalTime);
    QByteArray nan;
    for (int h = 0; h < 3; ++h)
        nan += point(noon.addSecs(h * 3600), "<temperature value=\"NaN\"/><windSpeed beaufort=\"NaN\"/>"
                                             "<fog percent=\"NaN\"/><cloudiness percent=\"NaN\"/>")
               + entry(noon.addSecs(h * 3600), noon.addSecs(h * 3600 + 3600), precip("NaN"));
    QTest::newRow("every value NaN") << document(nan) << false << false;
    // One temperature alone does not make a day, though three of them further down do.
    QTest::newRow("one point") << document(point(noon, temperature(20))) << false << false;
    QTest::newRow("no entries") << document(QByteArray()) << false << false;
    QByteArray pressure;
    for (int h = 0; h < 3; ++h)
        pressure += point(noon.addSecs(h * 3600), "<pressure value=\"1012.0\"/>");
    QTest::newRow("only a stored value") << document(pressure) << false << false;
    QByteArray warm;
    for (int h = 0; h < 3; ++h)
        warm += point(noon.addSecs(h * 3600), temperature(20 + h));
    QTest::newRow("only temperatures") << document(warm) << true << true;
    QByteArray windy;
    for (int h = 0; h < 3; ++h)
        windy += point(noon.addSecs(h * 3600), "<windSpeed beaufort=\"6\"/>");
    // Wind without a temperature gives no rating; the temperature decides whether a day is rated
    // at all, as the next rows show with every other value in place.
    QTest::newRow("only wind") << document(windy) << false << false;
    QByteArray noTemperature;
    for (int h = 0; h < 3; ++h)
        noTemperature += point(noon.addSecs(h * 3600), "<temperature value=\"NaN\"/><windSpeed beaufort=\"2\"/>"
                                                       "<cloudiness percent=\"0\"/><fog percent=\"0\"/>")
                         + entry(noon.addSecs(h * 3600), noon.addSecs(h * 3600 + 3600), precip("0.0") + symbol(1));
    QTest::newRow("a fine day without its temperature") << document(noTemperature) << false << false;
    QByteArray absurdTemperature = noTemperature;
    // The quotes are part of the pattern, and the temperatures are the only NaN values in this
    // document, so nothing else changes.
    absurdTemperature.replace("\"NaN\"", "\"1e308\"");
    QTest::newRow("a fine day at 1e308 degrees") << document(absurdTemperature) << false << false;
    QByteArray rain;
    for (int h = 0; h < 3; ++h)
        rain += entry(noon.addSecs(h * 3600), noon.addSecs(h * 3600 + 3600), precip("1.0"));
    QTest::newRow("only rain, no panel") << document(rain) << false << false;
}

void TestGolfRating::dayWithoutNumbers()
{
    QFETCH(QByteArray, doc);
    QFETCH(bool, rated);
    QFETCH(bool, anything);
    ForecastReader reader;
    QVERIFY(reader.processForecast(doc));
    const ForecastData &d = reader.data();
    QCOMPARE(hasAnythingToShow(d), anything);
    // The list of days can be empty here, where first() must not be called, so position 1 is used
    // instead.
    const DaySummary s = summarizeDay(d, d.dayForecastPositions.value(0, 1), UvEntry{});
    QCOMPARE(s.rating.rated, rated);
    if (rated)
        return;
    // Shown so that nobody takes it for a good day.
    QCOMPARE(s.rating.rating, 0);
    QCOMPARE(ratingText(s.rating), QStringLiteral("N/A"));
    QCOMPARE(s.ratingColor, QColor(0x999999));
}

void TestGolfRating::outsideNumbers()
{
    // Numbers far outside any whole-number type; a sanitizer build catches
    // any conversion that skips the clamp.
    const double huge = 1e300;
    QCOMPARE(rateWeather(0, 2, 0, huge, 20, 0).thunderRate, 0.0);
    QCOMPARE(rateWeather(0, 2, 0, -huge, 20, 0).thunderRate, 0.0);
    // Cut to 32 bits this number would become 22, a thunder symbol, and wrongly take 4.
    QCOMPARE(rateWeather(0, 2, 0, 4294967318.0, 20, 0).thunderRate, 0.0); // 2^32 + 22
    // Endless frost has to win over endless fog: the fog rate stops growing, so the sum still
    // falls to the lower limit.
    QCOMPARE(rateWeather(0, 2, std::numeric_limits<double>::infinity(), 1, -std::numeric_limits<double>::infinity(), 0).rating, 1);
    QCOMPARE(rateWeather(huge, huge, huge, huge, huge, huge).rating, 1);
    QByteArray entries;
    for (int h = 11; h < 14; ++h) {
        const QDateTime at(QDate(2027, 7, 5), QTime(h, 0), Qt::LocalTime);
        entries += point(at, temperature(20)) + entry(at, at.addSecs(3600), precip("0.0") + "<symbol number=\"1e300\"/>");
    }
    ForecastReader reader;
    QVERIFY(reader.processForecast(document(entries)));
    const DaySummary s = summarizeDay(reader.data(), reader.data().dayForecastPositions.first(), UvEntry{});
    // The symbol stays a double in the inputs and is not clamped there, so the rating sees the
    // number as it was read.
    QCOMPARE(s.inputs.S, huge);
    QCOMPARE(s.inputs.C, 0.0); // no cloud cover stands for such a symbol
    QCOMPARE(clampedWhole(huge), std::numeric_limits<int>::max());
    // 9.3e18 lies just above the largest qint64, about 9.22e18.
    QCOMPARE(clampedWhole<qint64>(9.3e18), std::numeric_limits<qint64>::max());
    QCOMPARE(clampedWhole<qint64>(-huge), std::numeric_limits<qint64>::min());
    // The last argument is the answer for NaN, which no clamp could place in the range from 0 to
    // 17.
    QCOMPARE(clampedWhole(std::nan(""), 0, 17, 5), 5);
    // The fraction is cut off towards zero; rounding down would give -3.
    QCOMPARE(clampedWhole(-2.7), -2);
}

// No window system is needed: QColor is a plain value that works without a GUI application.
QTEST_GUILESS_MAIN(TestGolfRating)
#include "tst_golfrating.moc"
