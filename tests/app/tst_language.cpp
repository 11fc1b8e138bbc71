// The app's language: what --lang and the system's UI languages pick, and
// the carried translations.
#include "app/appoptions.h"
#include "app/core/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <QTranslator>

using namespace teesky;

// Qt Test runs the slots in the order declared here and feeds each one from the _data slot of the
// same name, if there is one. installSetsLocale comes last because the default locale it changes
// holds for the whole process.
class tst_language : public QObject
{
    Q_OBJECT

private slots:
    void option_data();
    void option();
    void uiLanguages_data();
    void uiLanguages();
    void translatedText();
    void shippedTranslationsLoad();
    void installSetsLocale();
};

void tst_language::option_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("picked"); // empty: refused
    QTest::newRow("German") << "de" << "de";
    // Case and surrounding spaces do not count: "SV" is read as sv and " nb " as nb.
    QTest::newRow("upper case") << "SV" << "sv";
    QTest::newRow("spaces") << " nb " << "nb";
    QTest::newRow("English") << "en" << "en";
    QTest::newRow("pseudo, not listed") << "pseudo" << "pseudo";
    QTest::newRow("unknown") << "xx" << "";
    // The option takes bare codes. "de-DE" and "no" are refused here, although fromUiLanguages,
    // tested below, turns "de-CH" into de and "no" into nb.
    QTest::newRow("region tag") << "de-DE" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("Norwegian without form") << "no" << "";
}

void tst_language::option()
{
    QFETCH(QString, value);
    QFETCH(QString, picked);
    const ReadOptions read = readAppOptions({"teesky", "--lang", value}, AppSettings::fromBuild());
    QCOMPARE(read.language, picked);
    if (picked.isEmpty()) {
        // The message names every language the app carries.
        QVERIFY(read.error.startsWith("--lang wants one of en, de, fr, es, sv, nb, da"));
        // The refused value is quoted as it was given, so the empty row looks for two quotes side
        // by side.
        QVERIFY(read.error.contains("\"" + value + "\""));
    } else {
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    }
}

void tst_language::uiLanguages_data()
{
    QTest::addColumn<QStringList>("ui");
    QTest::addColumn<QString>("picked");
    QTest::newRow("none") << QStringList{} << "en";
    QTest::newRow("C") << QStringList{"C"} << "en";
    QTest::newRow("region") << QStringList{"de-CH", "en-GB"} << "de";
    QTest::newRow("underscore") << QStringList{"da_DK"} << "da";
    // English ends the search just as a translated language does, so the fr-FR behind it is not
    // picked.
    QTest::newRow("English first") << QStringList{"en-US", "fr-FR"} << "en";
    QTest::newRow("first carried wins") << QStringList{"ja-JP", "es-ES", "fr"} << "es";
    QTest::newRow("Norwegian") << QStringList{"no"} << "nb";
    QTest::newRow("Nynorsk") << QStringList{"nn-NO"} << "nb";
    QTest::newRow("Bokmal") << QStringList{"nb-NO"} << "nb";
    QTest::newRow("nothing carried") << QStringList{"ja", "pt-BR"} << "en";
}

void tst_language::uiLanguages()
{
    QFETCH(QStringList, ui);
    QFETCH(QString, picked);
    QCOMPARE(language::fromUiLanguages(ui), picked);
}

void tst_language::translatedText()
{
    // A text is looked up by context and source text together, so this has to match the context
    // inside the .qm file.
    const auto context = "teesky::LanguageFixture";
    QCOMPARE(QCoreApplication::translate(context, "Close"), QStringLiteral("Close"));
    QTranslator fixture;
    QVERIFY(fixture.load(QStringLiteral(":/i18n/teesky_fixture_de.qm")));
    // The application keeps a pointer to the translator, not a copy, so fixture has to stay alive
    // while it is installed.
    QCoreApplication::installTranslator(&fixture);
    QCOMPARE(QCoreApplication::translate(context, "Close"), QStringLiteral("Schließen"));
    // The lookup uses the text with %1 still in it; the number goes in afterwards.
    QCOMPARE(QCoreApplication::translate(context, "%1 days").arg(3), QStringLiteral("3 Tage"));
    // Texts the translation does not hold stay English.
    QCOMPARE(QCoreApplication::translate(context, "Open"), QStringLiteral("Open"));
    QCoreApplication::removeTranslator(&fixture);
    QCOMPARE(QCoreApplication::translate(context, "Close"), QStringLiteral("Close"));
}

void tst_language::shippedTranslationsLoad()
{
    QCOMPARE(language::shipped(), (QStringList{"de", "fr", "es", "sv", "nb", "da"}));
    for (const QString &code : language::shipped()) {
        QVERIFY2(QFile::exists(language::translationFile(code)), qPrintable(code));
        QTranslator t;
        QVERIFY2(t.load(language::translationFile(code)), qPrintable(code));
        // language() is the language recorded inside the .qm file, so a file stored under the
        // wrong code fails here.
        QCOMPARE(t.language(), code);
    }
}

void tst_language::installSetsLocale()
{
    QVERIFY(language::install("de"));
    QCOMPARE(QLocale().language(), QLocale::German);
    QVERIFY(language::install("nb"));
    QCOMPARE(QLocale().language(), QLocale::NorwegianBokmal);
    QVERIFY(language::install("en"));
    // The whole locale is compared, since QLocale::English without a country would stand for the
    // United States.
    QCOMPARE(QLocale(), QLocale(QLocale::English, QLocale::UnitedKingdom));
}

QTEST_GUILESS_MAIN(tst_language)
#include "tst_language.moc"
