/*
 * Checks the course import from text cleaning up to the whole command, against fixture files and a
 * store held in memory. The lower tests go through readFile(), which joins a file reader, a
 * CourseCollector and an ImportReport and returns courses, skip counts and errors in one
 * ReadResult. The upper ones call importCommand() with a FakeCourseStore and judge the status, the
 * printed text and the calls the store saw. Slots ending in _data fill a table, and Qt Test runs
 * the slot of the same name once per row.
 */
#include "fakecoursestore.h"
#include "import/coursecollector.h"
#include "import/csvcoursereader.h"
#include "import/importcommand.h"
#include "import/importreport.h"
#include "import/osmcoursereader.h"
#include "import/textcleaner.h"
#include "import/timezonefinder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <osmium/io/any_input.hpp>
#include <osmium/io/any_output.hpp>

using namespace teesky::server;

namespace {

const QString dataDir = QStringLiteral(TEESKY_IMPORT_DATA);

// What one read gave, copied out of the collector and the report so that it outlives both. byKey
// and byName index the same courses, but byName keeps only the last of several courses with one
// name, so count courses through byKey.
struct ReadResult
{
    QHash<QString, ImportedCourse> byKey;
    QHash<QString, ImportedCourse> byName;
    QMap<QString, qint64> skipped;
    qint64 read = 0;
    bool ok = false;
    QString error;
};

// Picks the reader by suffix: .csv goes to the list reader, and anything else, compressed extracts
// included, to the OSM reader. The maps are filled even when the read fails, so check ok before
// trusting what they hold.
ReadResult readFile(const QString &path, const QString &country = {}, const QString &language = {})
{
    ReadResult result;
    // One report takes the notes of both the reader and the collector. It is declared first
    // because the collector is given its address and so must not outlive it.
    ImportReport report;
    CourseCollector collector(&report);
    collector.setDefaultCountry(country);
    const auto sink = [&](const RawCourse &raw) { collector.add(raw); };
    if (path.endsWith(u".csv")) {
        result.ok = CsvCourseReader::read(path, sink, &report, &result.error);
    } else {
        OsmCourseReader reader;
        reader.setLanguage(language);
        result.ok = reader.read(path, sink, &report, &result.error);
    }
    for (const ImportedCourse &c : collector.courses()) {
        result.byKey.insert(c.sourceKey, c);
        result.byName.insert(c.coursename, c);
    }
    result.skipped = report.skippedByReason();
    result.read = report.read();
    return result;
}

// The .osm fixture rewritten by libosmium as .osm.pbf or .osm.bz2.
QString convertOsm(const QTemporaryDir &dir, const QString &suffix)
{
    // libosmium takes the output format from the file name, so the suffix alone decides between
    // PBF and bzip2-compressed XML.
    const QString out = dir.filePath(QStringLiteral("courses") + suffix);
    osmium::io::Reader reader(QFile::encodeName(dataDir + QStringLiteral("/courses.osm")).toStdString());
    osmium::io::Header header;
    osmium::io::Writer writer(QFile::encodeName(out).toStdString(), header, osmium::io::overwrite::allow);
    // At the end of the input read() returns an invalid buffer, which tests false and ends the
    // loop.
    while (osmium::memory::Buffer buffer = reader.read())
        writer(std::move(buffer));
    // Closing by hand lets a failed write come out as an exception; the writer's destructor would
    // swallow it.
    writer.close();
    reader.close();
    return out;
}

// The corners are given as south-west, then north-east, latitude first. The comparisons are
// strict, so a point on an edge counts as outside.
bool inSquare(const ImportedCourse &c, double lat0, double lon0, double lat1, double lon1)
{
    return c.lat > lat0 && c.lat < lat1 && c.lon > lon0 && c.lon < lon1;
}

} // namespace

// The slots keep no state in the class: they build their own collector or store, so they can run
// alone or in another order.
class TestCourseImport : public QObject
{
    Q_OBJECT

private slots:
    void textCleaner_data();
    void textCleaner();
    void osmExtract_data();
    void osmExtract();
    void osmPreferredLanguage();
    void courseList();
    void hostileRecords_data();
    void hostileRecords();
    void listKeysStable();
    void countries_data();
    void countries();
    void damagedExtract();
    void command_data();
    void command();
    void reimportKeepsKeys();
    void timezones();
};

void TestCourseImport::textCleaner_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("expected");
    // The exact set of TextCleaner flags, not a minimum. Collapsing blanks sets none of them, as
    // the second row shows.
    QTest::addColumn<int>("fixes");
    QTest::newRow("plain") << QByteArray("Royal Links") << "Royal Links" << 0;
    QTest::newRow("blanks collapsed") << QByteArray("  Royal \t Links \n") << "Royal Links" << 0;
    // Only the tags go, the text between them stays. The closing script tag leaves a blank behind,
    // or x and Golf would run together.
    QTest::newRow("markup") << QByteArray("<script>x</script>Golf <b>Club</b>") << "x Golf Club"
                            << int(TextCleaner::StrippedMarkup);
    QTest::newRow("lone angle") << QByteArray("a > b") << "a b" << int(TextCleaner::StrippedMarkup);
    QTest::newRow("entity") << QByteArray("Fish &amp; Chips") << "Fish & Chips" << int(TextCleaner::StrippedMarkup);
    // The literal is split because a hex escape takes in all hex digits that follow: the b of bulC
    // would otherwise become part of the escape. The f in the next row is kept apart for the same
    // reason.
    QTest::newRow("bidi override") << QByteArray("Golf\xe2\x80\xae" "bulC") << "GolfbulC" << int(TextCleaner::StrippedControls);
    QTest::newRow("zero width") << QByteArray("Go\xe2\x80\x8bl\xe2\x80\x8f" "f") << "Golf" << int(TextCleaner::StrippedControls);
    // Only the two control bytes are dropped; the printable rest of the escape sequence stays as
    // text.
    QTest::newRow("control") << QByteArray("Bell\x07\x1b[31m") << "Bell[31m" << int(TextCleaner::StrippedControls);
    // The byte c3 announces a second byte, but a blank follows. The broken byte goes and the blank
    // must survive, or the two words would join.
    QTest::newRow("invalid utf-8") << QByteArray("Caf\xc3 Club\xff") << "Caf Club" << int(TextCleaner::RepairedUtf8);
    QTest::newRow("accents kept") << QByteArray("Golfplatz M\xc3\xbcnchen") << QString::fromUtf8("Golfplatz München") << 0;
    // The limit of 20 that textCleaner() passes counts UTF-16 units, so 30 letters come back as
    // 20. In the next row 19 letters and a two-unit emoji make 21; a cut at 20 would fall inside
    // the pair, so 19 remain.
    QTest::newRow("cut") << QByteArray(30, 'a') << QString(20, u'a') << int(TextCleaner::Cut);
    // A surrogate pair is not split at the cut.
    QTest::newRow("cut before emoji") << (QByteArray(19, 'a') + "\xf0\x9f\x8f\x8c") << QString(19, u'a')
                                      << int(TextCleaner::Cut);
}

void TestCourseImport::textCleaner()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, expected);
    QFETCH(int, fixes);
    TextCleaner::Fixes got;
    // This call also fills got, so it has to come before the comparison of the flags.
    QCOMPARE(TextCleaner::cleanUtf8(input, 20, &got), expected);
    QCOMPARE(int(got), fixes);
}

void TestCourseImport::osmExtract_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("osm") << ".osm";
    QTest::newRow("osm.pbf") << ".osm.pbf";
    QTest::newRow("osm.bz2") << ".osm.bz2";
}

// All three encodings hold the same objects, so one set of expectations serves them. The
// compressed forms are made from the XML fixture at run time, and a change to that fixture reaches
// all the rows.
void TestCourseImport::osmExtract()
{
    QFETCH(QString, suffix);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = suffix == u".osm" ? dataDir + QStringLiteral("/courses.osm") : convertOsm(dir, suffix);
    // The country is the default for courses without one of their own. Relation 300 below keeps US
    // in spite of it.
    const ReadResult r = readFile(path, QStringLiteral("GB"));
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.byKey.keys().size(), 4);

    const ImportedCourse node = r.byKey.value(QStringLiteral("node/10"));
    QCOMPARE(node.coursename, QStringLiteral("Old Links"));
    QCOMPARE(node.town, QStringLiteral("St Andrews"));
    QCOMPARE(node.country, QStringLiteral("GB"));
    QCOMPARE(node.address, QStringLiteral("Pilmour Links 7, KY16 9SF St Andrews"));
    QCOMPARE(node.phone, QStringLiteral("+44 1334 466666"));
    QCOMPARE(node.homepage, QStringLiteral("https://old.example/"));
    QCOMPARE(node.keywords, QStringLiteral("The Old Course Ancient Links Old Links Trust 18 holes links"));
    QCOMPARE(node.timezone, QStringLiteral("Europe/London"));
    // QCOMPARE on doubles allows only a tiny relative difference, which fits a position copied
    // from a node. Positions worked out from a shape need the wider margins used further down.
    QCOMPARE(node.lat, 56.343);
    QCOMPARE(node.lon, -2.803);

    // No town tag: the village 3 km away; no country tag: the extract's.
    const ImportedCourse near = r.byKey.value(QStringLiteral("node/11"));
    QCOMPARE(near.town, QStringLiteral("Littlewick"));
    QCOMPARE(near.country, QStringLiteral("GB"));
    QCOMPARE(near.keywords, QStringLiteral("pitch and putt"));
    QCOMPARE(near.phone, QStringLiteral("+44 20 7946 0000"));
    QCOMPARE(near.homepage, QStringLiteral("https://meadow.example"));
    QCOMPARE(near.address, QString());

    const ImportedCourse way = r.byKey.value(QStringLiteral("way/100"));
    QCOMPARE(way.coursename, QStringLiteral("Square Park"));
    QCOMPARE(way.town, QStringLiteral("Wegdorf"));
    QCOMPARE(way.keywords, QStringLiteral("9 holes par 3"));
    QCOMPARE(way.homepage, QStringLiteral("http://square.example/"));
    // The position is derived from the outline, so it may be off by rounding: 1e-6 degrees is
    // about 0.1 m on the ground.
    QVERIFY(qAbs(way.lat - 48.005) < 1e-6 && qAbs(way.lon - 11.005) < 1e-6);

    // A U shape: its centroid lies in the gap, the position must not.
    const ImportedCourse rel = r.byKey.value(QStringLiteral("relation/300"));
    QCOMPARE(rel.coursename, QStringLiteral("Horseshoe Hills"));
    QCOMPARE(rel.town, QStringLiteral("Cherry Town"));
    QCOMPARE(rel.country, QStringLiteral("US"));
    // First the square around the whole U, then the gap between its arms. Taking the shape from
    // these bounds, the arms are 0.01 degrees wide and the base 0.005 high, which puts the
    // centroid near 40.014, -74.985, inside the gap.
    QVERIFY2(inSquare(rel, 40.0, -75.0, 40.03, -74.97), qPrintable(QString::number(rel.lat) + u',' + QString::number(rel.lon)));
    QVERIFY2(!inSquare(rel, 40.005, -74.99, 40.03, -74.98), "position in the gap of the U");

    QCOMPARE(r.skipped.value(QStringLiteral("no name")), 1);
    QCOMPARE(r.skipped.value(QStringLiteral("miniature golf")), 1);
    QCOMPARE(r.skipped.value(QStringLiteral("driving range")), 1);
    QCOMPARE(r.skipped.value(QStringLiteral("no position")), 2);
    // The sums must close: 4 courses kept and 1 + 1 + 1 + 2 skipped make the 9 read. A record that
    // vanished without a reason would break this.
    QCOMPARE(r.read, 9);
}

void TestCourseImport::osmPreferredLanguage()
{
    // Without a default country here; only the choice of name is looked at.
    const ReadResult r = readFile(dataDir + QStringLiteral("/courses.osm"), {}, QStringLiteral("de"));
    QCOMPARE(r.byKey.value(QStringLiteral("node/10")).coursename, QStringLiteral("Alter Links"));
    // Without name:de the name stays.
    QCOMPARE(r.byKey.value(QStringLiteral("way/100")).coursename, QStringLiteral("Square Park"));
}

void TestCourseImport::courseList()
{
    const ReadResult r = readFile(dataDir + QStringLiteral("/quirks.csv"));
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.byName.size(), 2);
    const ImportedCourse pebble = r.byName.value(QStringLiteral("Pebble Beach Golf Links"));
    QCOMPARE(pebble.town, QStringLiteral("Pebble Beach"));
    QCOMPARE(pebble.region, QStringLiteral("CA"));
    QCOMPARE(pebble.country, QStringLiteral("US"));
    QCOMPARE(pebble.lat, 36.568);
    QCOMPARE(pebble.lon, -121.95);
    QCOMPARE(pebble.phone, QStringLiteral("+1 831 622 8723"));
    QCOMPARE(pebble.homepage, QStringLiteral("https://www.pebblebeach.example"));
    QCOMPARE(pebble.keywords, QStringLiteral("links; ocean"));
    // Only the prefix is fixed here. It keeps keys from lists apart from the node/, way/ and
    // relation/ keys of extracts.
    QVERIFY(pebble.sourceKey.startsWith(u"csv/"));
    // Doubled quotes and a line break inside a quoted field.
    const ImportedCourse lakes = r.byName.value(QStringLiteral("Lakes \"North\" Course"));
    QCOMPARE(lakes.town, QStringLiteral("Lake Town"));
    QCOMPARE(lakes.lat, 45.1);

    QCOMPARE(r.skipped.value(QStringLiteral("no position")), 2);
    QCOMPARE(r.skipped.value(QStringLiteral("position unreadable")), 1);
    QCOMPARE(r.skipped.value(QStringLiteral("position out of range")), 1);
    QCOMPARE(r.skipped.value(QStringLiteral("position 0,0")), 1);
    QCOMPARE(r.skipped.value(QStringLiteral("duplicate")), 1);
    // Again nothing is lost uncounted: 2 courses kept and 2 + 1 + 1 + 1 + 1 skipped make 8.
    QCOMPARE(r.read, 8);
}

// One row for each course expected from the same file, under the name it has after cleaning. The
// homepage is empty in all of them, also where the record offered a script address.
void TestCourseImport::hostileRecords_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("town");
    QTest::addColumn<QString>("homepage");
    QTest::newRow("markup, script address") << "Bold Club" << "Marktown" << "";
    QTest::newRow("bidi and bell") << "BidiGolf" << "Bell" << "";
    QTest::newRow("invalid utf-8") << "Bad UTF" << "Oddtown" << "";
    // Name and town have separate limits, and text over the limit is shortened while the course
    // itself is kept.
    QTest::newRow("10,000 characters") << QString(CourseCollector::maxNameLength, u'L')
                                       << QString(CourseCollector::maxFieldLength, u'T') << "";
}

void TestCourseImport::hostileRecords()
{
    QFETCH(QString, name);
    QFETCH(QString, town);
    QFETCH(QString, homepage);
    // The whole file is read again for each row, so the totals at the end are checked every time.
    const ReadResult r = readFile(dataDir + QStringLiteral("/hostile.csv"));
    QVERIFY2(r.ok, qPrintable(r.error));
    QVERIFY2(r.byName.contains(name), qPrintable(r.byName.keys().join(u'|')));
    QCOMPARE(r.byName.value(name).town, town);
    QCOMPARE(r.byName.value(name).homepage, homepage);
    // A name of nothing but bad bytes is refused; the same name in two
    // towns is two courses, within 200 m one.
    QCOMPARE(r.skipped.value(QStringLiteral("name unusable")), 1);
    // Counted through byKey, since byName would hold a single Twin.
    qsizetype twins = 0;
    for (const ImportedCourse &c : r.byKey)
        twins += c.coursename == u"Twin";
    QCOMPARE(twins, 2);
    QCOMPARE(r.skipped.value(QStringLiteral("duplicate")), 1);
    // The four courses of the data table and the two named Twin.
    QCOMPARE(r.byKey.size(), 6);
}

// Case and runs of blanks must not change a key, while another town must. If a respelling changed
// the key, the store would see one course delisted and a new one imported instead of the same
// course again.
void TestCourseImport::listKeysStable()
{
    QCOMPARE(CourseCollector::listKey(QStringLiteral("Old  Course"), QStringLiteral("St Andrews"), QStringLiteral("GB")),
             CourseCollector::listKey(QStringLiteral("old course"), QStringLiteral("ST ANDREWS"), QStringLiteral("gb")));
    QVERIFY(CourseCollector::listKey(QStringLiteral("Old"), QStringLiteral("Town"), QStringLiteral("GB"))
            != CourseCollector::listKey(QStringLiteral("Old"), QStringLiteral("Other"), QStringLiteral("GB")));
}

void TestCourseImport::countries_data()
{
    QTest::addColumn<QByteArray>("country");
    QTest::addColumn<QString>("expected");
    QTest::newRow("code") << QByteArray("de") << "DE";
    QTest::newRow("name") << QByteArray("United States") << "US";
    QTest::newRow("name, any case") << QByteArray("GERMANY") << "DE";
    QTest::newRow("short form") << QByteArray("USA") << "US";
    QTest::newRow("home nation") << QByteArray("Scotland") << "GB";
    // Text that is not recognised is kept as it is; the default IE steps in only where the field
    // is empty.
    QTest::newRow("unknown stays") << QByteArray("Atlantis") << "Atlantis";
    QTest::newRow("none: the default") << QByteArray() << "IE";
}

void TestCourseImport::countries()
{
    QFETCH(QByteArray, country);
    QFETCH(QString, expected);
    ImportReport report;
    CourseCollector collector(&report);
    collector.setDefaultCountry(QStringLiteral("IE"));
    // Name and position are needed for the course to be kept at all. hasPosition is set next to
    // lat and lon because zero coordinates alone could not tell a missing position from a real
    // one.
    RawCourse raw;
    raw.name = "Links";
    raw.country = country;
    raw.hasPosition = true;
    raw.lat = 53;
    raw.lon = -6;
    collector.add(raw);
    QCOMPARE(collector.courses().size(), 1);
    QCOMPARE(collector.courses().first().country, expected);
}

void TestCourseImport::damagedExtract()
{
    QTemporaryDir dir;
    const QString pbf = convertOsm(dir, QStringLiteral(".osm.pbf"));
    QFile file(pbf);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // The first half stays intact, so the file still starts like a proper extract and the damage
    // is met further in. XOR with a value other than zero changes each byte it touches, and the
    // length stays the same.
    for (qsizetype i = bytes.size() / 2; i < bytes.size(); i += 7)
        bytes[i] = char(bytes[i] ^ 0x5a);
    // readAll() left the position at the end. Without going back, the damaged bytes would be
    // appended behind the good ones.
    file.seek(0);
    file.write(bytes);
    file.close();
    const ReadResult r = readFile(pbf);
    QVERIFY(!r.ok);
    QVERIFY(!r.error.isEmpty());
}

// Status 2 stands for a request that cannot be started: a missing file, an unknown kind, a bad
// dataset name. Status 1 stands for work that failed on the way. Where the second of two files is
// bad the list of calls is empty, so nothing may reach the store before all files have been read.
void TestCourseImport::command_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("calls");
    const QString osm = dataDir + QStringLiteral("/courses.osm");
    const QString csv = dataDir + QStringLiteral("/quirks.csv");
    // Without --dataset a file's name up to the suffix names the dataset: courses.osm gives
    // courses.
    QTest::newRow("one file") << QStringList{osm} << false << 0 << QStringList{"courses"};
    QTest::newRow("two datasets") << QStringList{osm, csv} << false << 0 << QStringList{"courses", "quirks"};
    // With --dataset both files go into one dataset, and so into one call.
    QTest::newRow("one named dataset") << QStringList{"--dataset", "uk", "--country", "gb", osm, csv} << false << 0
                                       << QStringList{"uk"};
    QTest::newRow("store refuses") << QStringList{osm} << true << 1 << QStringList{"courses"};
    QTest::newRow("missing file") << QStringList{osm, dataDir + QStringLiteral("/missing.osm")} << false << 2
                                  << QStringList{};
    // This source file serves as an input that exists but has a suffix no reader takes.
    QTest::newRow("unknown kind") << QStringList{dataDir + QStringLiteral("/../tst_courseimport.cpp")} << false << 2
                                  << QStringList{};
    QTest::newRow("not bzip2") << QStringList{osm, dataDir + QStringLiteral("/not-bzip2.osm.bz2")} << false << 1
                               << QStringList{};
    QTest::newRow("XML cut short") << QStringList{dataDir + QStringLiteral("/cut-short.osm")} << false << 1
                                   << QStringList{};
    QTest::newRow("no usable course") << QStringList{osm, dataDir + QStringLiteral("/no-positions.csv")} << false << 1
                                      << QStringList{};
    QTest::newRow("bad dataset name") << QStringList{"--dataset", "../x", osm} << false << 2 << QStringList{};
}

void TestCourseImport::command()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, refuse);
    QFETCH(int, status);
    QFETCH(QStringList, calls);
    ImportOptions options;
    QStringList files;
    QString error;
    // Parsing must succeed in all rows, the one with the bad dataset name included: that refusal
    // is expected from importCommand().
    QVERIFY2(parseImportArguments(arguments, &options, &files, &error), qPrintable(error));
    FakeCourseStore store;
    store.refuse = refuse;
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    QCOMPARE(importCommand(store, files, options, out, err), status);
    QCOMPARE(store.calls, calls);
    if (status == 0) {
        // The extract gives 4 courses and the list 2, so a dataset made of both reports 6.
        QVERIFY2(outText.contains(QStringLiteral("imported 4")) || outText.contains(QStringLiteral("imported 6")),
                 qPrintable(outText));
        QVERIFY2(outText.contains(QStringLiteral("skipped")), qPrintable(outText));
        // Progress goes to the error stream even when all is well, which keeps it out of the
        // result text.
        QVERIFY2(errText.contains(QStringLiteral("pass 3 of 3: courses")), qPrintable(errText));
    } else {
        QVERIFY(!errText.isEmpty());
        // Binds only in the row where the store refuses; in the others the first half is already
        // true.
        QVERIFY(!refuse || store.datasets.isEmpty());
    }
}

void TestCourseImport::reimportKeepsKeys()
{
    FakeCourseStore store;
    ImportOptions options;
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    const QStringList files{dataDir + QStringLiteral("/courses.osm"), dataDir + QStringLiteral("/quirks.csv")};
    options.dataset = QStringLiteral("all");
    QCOMPARE(importCommand(store, files, options, out, err), 0);
    // A copy, taken before the second import replaces the stored list.
    const auto first = store.datasets.value(QStringLiteral("all"));
    QCOMPARE(importCommand(store, files, options, out, err), 0);
    // outText holds the output of both runs. The first started from an empty store, so only the
    // second can report 0 imported, with the 4 + 2 courses unchanged.
    QVERIFY2(outText.contains(QStringLiteral("imported 0, updated 0, unchanged 6, delisted 0")), qPrintable(outText));
    QStringList a, b;
    for (const auto &c : first)
        a << c.sourceKey;
    for (const auto &c : store.datasets.value(QStringLiteral("all")))
        b << c.sourceKey;
    // Compares the lists in order, so a second run must give the same sequence as well as the same
    // keys.
    QCOMPARE(b, a);
}

void TestCourseImport::timezones()
{
    TimezoneFinder finder;
    QString error;
    QVERIFY2(finder.load(QStringLiteral(TEESKY_TZDATA), &error), qPrintable(error));
    FakeCourseStore store;
    ImportOptions options;
    // Options hold only the address, so the finder has to live until importCommand() returns.
    options.timezones = &finder;
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    QCOMPARE(importCommand(store, {dataDir + QStringLiteral("/courses.osm")}, options, out, err), 0);
    QHash<QString, QString> zones;
    for (const auto &c : store.datasets.value(QStringLiteral("courses")))
        zones.insert(c.sourceKey, c.timezone);
    QCOMPARE(zones.value(QStringLiteral("node/10")), QStringLiteral("Europe/London"));
    QCOMPARE(zones.value(QStringLiteral("node/11")), QStringLiteral("Europe/London"));
    QCOMPARE(zones.value(QStringLiteral("way/100")), QStringLiteral("Europe/Zurich"));
    QCOMPARE(zones.value(QStringLiteral("relation/300")), QStringLiteral("America/New_York"));
}

// Runs without a GUI application, so no display is needed. The class with Q_OBJECT sits in a .cpp,
// which is why its moc output is included after it.
QTEST_GUILESS_MAIN(TestCourseImport)
#include "tst_courseimport.moc"
