// How numbers, days and times read in each shipped language.
#include "app/core/displaylocale.h"
#include "app/core/temperatureregistry.h"
#include "forecast/courseforecast.h"
#include "forecast/daysummary.h"

#include <QtTest>

using namespace teesky;

// Table-driven checks: each _data function fills rows, and the test function of the same name runs
// once per row. It makes the row's language the default locale, then compares what the formatting
// calls return with the row's texts.
class TestDisplayLocale : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each row, also a failed one, so a language set by one row cannot leak into the
    // next.
    void cleanup() { QLocale::setDefault(m_before); }
    void forms_data();
    void forms();
    void documentTexts_data();
    void documentTexts();
    void keptForecastNote_data();
    void keptForecastNote();

private:
    // A default-constructed QLocale copies the default locale of that moment. The test object is
    // built before any row changes the default, so this holds the original one.
    const QLocale m_before;
};

namespace {
const QString kNbsp = QString(QChar(0x00A0));
} // namespace

void TestDisplayLocale::forms_data()
{
    // The values streamed into a row must follow the order of these columns. QTEST and QFETCH look
    // them up by name, so a name changed here must change there too.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("decimal");    // 12.3
    QTest::addColumn<QString>("negative");   // -0.5
    QTest::addColumn<QString>("large");      // 12345.25: never grouped
    QTest::addColumn<QString>("percent");    // 81.3
    QTest::addColumn<QString>("heading");    // Saturday 26 December 2026
    QTest::addColumn<QString>("inText");
    QTest::addColumn<QString>("shortDay");
    QTest::addColumn<QString>("time");       // 09:05
    QTest::addColumn<QString>("temperature"); // 12.34 °C

    QTest::newRow("en") << "en_US" << "12.3" << "-0.5" << "12345.25" << "81.3%" << "Saturday 26-12" << "Saturday 26-12"
                        << "Sat" << "09:05" << "12.3°C";
    QTest::newRow("en_GB") << "en_GB" << "12.3" << "-0.5" << "12345.25" << "81.3%" << "Saturday 26-12"
                           << "Saturday 26-12" << "Sat" << "09:05" << "12.3°C";
    QTest::newRow("C") << "C" << "12.3" << "-0.5" << "12345.25" << "81.3%" << "Saturday 26-12" << "Saturday 26-12"
                       << "Sat" << "09:05" << "12.3°C";
    // Heading and inText are equal here since German capitalises day names everywhere. The percent
    // sign is set off by a no-break space, unlike in the English rows.
    QTest::newRow("de") << "de" << "12,3" << "-0,5" << "12345,25" << "81,3" + kNbsp + "%" << "Samstag 26.12."
                        << "Samstag 26.12." << "Sa" << "09:05" << "12,3°C";
    // The standalone heading starts with a capital, while the form for running text keeps the
    // lower case French uses for days.
    QTest::newRow("fr") << "fr" << "12,3" << "-0,5" << "12345,25" << "81,3" + kNbsp + "%" << "Samedi 26/12"
                        << "samedi 26/12" << "Sam." << "09:05" << "12,3°C";
    QTest::newRow("es") << "es" << "12,3" << "-0,5" << "12345,25" << "81,3" + kNbsp + "%" << "Sábado 26/12"
                        << "sábado 26/12" << "Sáb" << "09:05" << "12,3°C";
    // Swedish and Norwegian write a true minus sign; the figures keep "-".
    QTest::newRow("sv") << "sv" << "12,3" << "-0,5" << "12345,25" << "81,3" + kNbsp + "%" << "Lördag 26/12"
                        << "lördag 26/12" << "Lör" << "09:05" << "12,3°C";
    QTest::newRow("nb") << "nb" << "12,3" << "-0,5" << "12345,25" << "81,3" + kNbsp + "%" << "Lørdag 26.12."
                        << "lørdag 26.12." << "Lør." << "09:05" << "12,3°C";
    // Danish is the one row with a dot between hours and minutes.
    QTest::newRow("da") << "da" << "12,3" << "-0,5" << "12345,25" << "81,3" + kNbsp + "%" << "Lørdag 26.12."
                        << "lørdag 26.12." << "Lør" << "09.05" << "12,3°C";
}

void TestDisplayLocale::forms()
{
    QFETCH(QString, language);
    // The DisplayLocale calls below take no language argument, so the default has to be set before
    // the first of them.
    QLocale::setDefault(QLocale(language));
    const QDate saturday(2026, 12, 26);

    QTEST(DisplayLocale::number(12.3), "decimal");
    QTEST(DisplayLocale::number(-0.5), "negative");
    QTEST(DisplayLocale::number(12345.25), "large");
    QCOMPARE(DisplayLocale::number(4), QStringLiteral("4"));
    // Negative zero must lose its sign, and a value that is not a number gives a fixed text in
    // every language.
    QCOMPARE(DisplayLocale::number(-0.0), QStringLiteral("0"));
    QCOMPARE(DisplayLocale::number(qQNaN()), QStringLiteral("N/A"));
    QTEST(DisplayLocale::percent(DisplayLocale::number(81.3)), "percent");
    QTEST(DisplayLocale::dayHeading(saturday), "heading");
    QTEST(DisplayLocale::dayHeading(saturday, DisplayLocale::DayCase::InText), "inText");
    QFETCH(QString, heading);
    QCOMPARE(dayNamesFULL().size(), 7);
    // Qt counts Monday as 1 to Sunday as 7, so the remainder puts Sunday at index 0. Saturday is 6
    // and stays 6; the expected name is the heading's first word, such as "Samedi" from "Samedi
    // 26/12".
    QCOMPARE(dayNamesFULL().at(saturday.dayOfWeek() % 7), heading.section(QLatin1Char(' '), 0, 0));
    QTEST(DisplayLocale::shortDayName(saturday), "shortDay");
    QTEST(DisplayLocale::time(QTime(9, 5)), "time");
    // The minutes are cut off, not rounded: 21:59 gives the text of 21:00.
    QCOMPARE(DisplayLocale::hour(QTime(21, 59)), DisplayLocale::time(QTime(21, 0)));
    // An invalid time or date gives an empty text.
    QCOMPARE(DisplayLocale::time(QTime()), QString());
    QCOMPARE(DisplayLocale::dayHeading(QDate()), QString());
    QTEST(TemperatureRegistry::text(12.34, TemperatureScale::Celsius), "temperature");
    // What is shown reads back as the number it shows.
    QCOMPARE(DisplayLocale::shownToNumber(DisplayLocale::number(-0.5)), -0.5);
}

void TestDisplayLocale::documentTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    // English leaves the text untouched, trailing zero included, whereas German reads 81.30 as a
    // number and writes it anew as 81,3. Text that is no number passes through in both.
    QTest::newRow("en as given") << "en_US" << "81.30" << "81.30";
    QTest::newRow("en not a number") << "en_US" << "N/A" << "N/A";
    QTest::newRow("de decimal") << "de" << "81.30" << "81,3";
    QTest::newRow("de whole") << "de" << " 7 " << "7";
    QTest::newRow("de not a number") << "de" << "hoch" << "hoch";
    QTest::newRow("fr empty") << "fr" << "" << "";
}

void TestDisplayLocale::documentTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(language));
    QTEST(DisplayLocale::numberInText(text), "shown");
}

void TestDisplayLocale::keptForecastNote_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("note");

    // Only the day and the time vary between the rows; the words around them stay English.
    QTest::newRow("en") << "en_US" << "Offline: forecast from Saturday 26-12, 14:05";
    QTest::newRow("fr") << "fr" << "Offline: forecast from samedi 26/12, 14:05";
    QTest::newRow("da") << "da" << "Offline: forecast from lørdag 26.12., 14.05";
}

// The note's day stands inside a sentence: the language's own case.
void TestDisplayLocale::keptForecastNote()
{
    QFETCH(QString, language);
    QLocale::setDefault(QLocale(language));
    ForecastAge age;
    age.origin = ForecastAge::Origin::KeptOffline;
    // The 30 seconds must not show: the note ends in 14:05, or 14.05 in Danish.
    age.since = QDateTime(QDate(2026, 12, 26), QTime(14, 5, 30));
    QTEST(courseForecast::ageText(age), "note");
}

QTEST_GUILESS_MAIN(TestDisplayLocale)
#include "tst_displaylocale.moc"
