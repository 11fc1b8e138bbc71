/*
 * Runs the local store, the save-file helpers and the temperature texts, mostly against real files
 * in temporary folders. A LocalStore gets a name and a folder and keeps its keys in one JSON file
 * there, TeeSky.json in these tests. Many tests save through one store and then open another on
 * the same folder, so that the values compared have been through the disk. Where a test needs an
 * odd starting state, it puts the damaged bytes, link or folder in place before the call under
 * test. The tempScale key joins the two halves: storedScale follows it from the file to a
 * TemperatureScale, and the registry test shows such a scale on labels.
 */
#include "app/core/localstore.h"
#include "app/core/savefile.h"
#include "app/core/temperatureregistry.h"
#include "common/notours.h"
#include "app/platform.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace teesky;

// The tests that touch files each make their own QTemporaryDir, so nothing saved in one can reach
// the next.
class TestLocalStore : public QObject
{
    Q_OBJECT
private slots:
    // Test mode points the standard paths at separate test folders, so code that asks for a
    // default location does not reach the user's own data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void roundTripAcrossRestart();
    void damagedStoreIsMovedAside_data();
    void damagedStoreIsMovedAside();
    // The shared helper fills the table, including the kind column that notOursIsLeftAlone
    // fetches.
    void notOursIsLeftAlone_data() { teesky::test::notOursRows(); }
    void notOursIsLeftAlone();
    void failedSaveKeepsOldValue();
    void saveLargerThanAReadIsRefused();
    void twoStoresOnOneFolderLoseNothing();
    void linkedStoreIsReplacedNotWrittenThrough();
    void leftoversOfKilledSavesAreSwept();
    void failureNamesItsReason();
    void storeOfAnEarlierVersionIsMoved();
    void temperatureTexts_data();
    void temperatureTexts();
    void registrySkipsDestroyedFields();
    void storedScale_data();
    void storedScale();
};

void TestLocalStore::roundTripAcrossRestart()
{
    QTemporaryDir dir;
    {
        // The inner block ends this store before the second one opens, which stands in for closing
        // and restarting the app.
        LocalStore store(QStringLiteral("TeeSky"), dir.path());
        QVERIFY(!store.checkLocalItem(QStringLiteral("tempScale")));
        // A missing key loads as undefined, which differs from the null that the key "gone" gives
        // after the restart.
        QVERIFY(store.loadLocalItem(QStringLiteral("tempScale")).isUndefined());
        QVERIFY(store.saveLocalItem(QStringLiteral("tempScale"), QStringLiteral("F")));
        const QJsonObject favourites{{QStringLiteral("0"), QJsonValue::Null},
                                     {QStringLiteral("1"), QJsonArray{QJsonObject{{QStringLiteral("ID"), 12}}}}};
        QVERIFY(store.saveLocalItem(QStringLiteral("favorites"), favourites));
        QVERIFY(store.saveLocalItem(QStringLiteral("gone"), QJsonValue::Null));
    }
    const LocalStore again(QStringLiteral("TeeSky"), dir.path());
    QCOMPARE(again.loadLocalItem(QStringLiteral("tempScale")).toString(), QStringLiteral("F"));
    const QJsonObject favourites = again.loadLocalItem(QStringLiteral("favorites")).toObject();
    QVERIFY(favourites.value(QStringLiteral("0")).isNull());
    QCOMPARE(favourites.value(QStringLiteral("1")).toArray().at(0).toObject().value(QStringLiteral("ID")).toInt(), 12);
    QVERIFY(again.checkLocalItem(QStringLiteral("gone"))); // a null value is still a key
    QVERIFY(again.loadLocalItem(QStringLiteral("gone")).isNull());
    QVERIFY(again.movedAside().isEmpty());
}

void TestLocalStore::damagedStoreIsMovedAside_data()
{
    QTest::addColumn<QByteArray>("content");
    // Cut off in the middle of a key, as an interrupted write would leave it.
    QTest::newRow("torn") << QByteArray(R"({"tempScale":"F","favor)");
    // The length is given because the text starts with a zero byte, where a plain C string would
    // end: two control bytes and seven letters make 9.
    QTest::newRow("not JSON") << QByteArray("\x00\x01garbage", 9);
    // Valid JSON, but the store needs an object at the top level, so this counts as damaged too.
    QTest::newRow("an array") << QByteArray("[1,2]");
    QTest::newRow("empty") << QByteArray();
}

void TestLocalStore::damagedStoreIsMovedAside()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("TeeSky.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing flushes the bytes to disk before the store opens the file.
    file.close();

    LocalStore store(QStringLiteral("TeeSky"), dir.path());
    QVERIFY(!store.checkLocalItem(QStringLiteral("tempScale")));
    QVERIFY(!store.movedAside().isEmpty());
    QFile kept(store.movedAside());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), content); // kept as it was, not deleted
    // The user keeps working: saves land in a fresh store.
    QVERIFY(store.saveLocalItem(QStringLiteral("tempScale"), QStringLiteral("C")));
    QCOMPARE(LocalStore(QStringLiteral("TeeSky"), dir.path()).loadLocalItem(QStringLiteral("tempScale")).toString(),
             QStringLiteral("C"));
}

// A folder, a link or a pipe where the store's file should be is neither
// read, nor moved aside, nor emptied.
void TestLocalStore::notOursIsLeftAlone()
{
    QFETCH(QString, kind);
    QTemporaryDir dir, outside;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("TeeSky.json"));
    // makeNotOurs and notOursUntouched get the same arguments: the second checks, once the store
    // is gone, that what the first set up is unchanged. The store lives in its own block so that
    // its destructor is covered as well.
    QVERIFY(teesky::test::makeNotOurs(kind, path, outside.path()));
    {
        const LocalStore store(QStringLiteral("TeeSky"), dir.path());
        QVERIFY(store.movedAside().isEmpty());
        QVERIFY(!store.checkLocalItem(QStringLiteral("tempScale")));
    }
    QVERIFY(teesky::test::notOursUntouched(kind, path, outside.path()));
}

void TestLocalStore::failedSaveKeepsOldValue()
{
    QTemporaryDir dir;
    LocalStore store(QStringLiteral("TeeSky"), dir.path());
    QVERIFY(store.saveLocalItem(QStringLiteral("tempScale"), QStringLiteral("C")));
    // A folder where the file should be: the atomic replace cannot happen.
    QVERIFY(QFile::remove(store.path()));
    QVERIFY(QDir().mkdir(store.path()));
    QVERIFY(!store.saveLocalItem(QStringLiteral("tempScale"), QStringLiteral("F")));
    // The file is gone by now, so this C comes from memory. It shows that the failed save did not
    // leave F behind as the current value.
    QCOMPARE(store.loadLocalItem(QStringLiteral("tempScale")).toString(), QStringLiteral("C"));
}

void TestLocalStore::saveLargerThanAReadIsRefused()
{
    QTemporaryDir dir;
    LocalStore store(QStringLiteral("TeeSky"), dir.path());
    QVERIFY(store.saveLocalItem(QStringLiteral("tempScale"), QStringLiteral("F")));
    // ASCII letters take one byte each in the file, so this value fills about half of kMaxBytes
    // and fits. The next one adds another half, and the keys and quotes on top bring the total
    // over the limit.
    QVERIFY(store.saveLocalItem(QStringLiteral("big"), QString(int(LocalStore::kMaxBytes / 2), QLatin1Char('a'))));
    QVERIFY(!store.saveLocalItem(QStringLiteral("bigger"), QString(int(LocalStore::kMaxBytes / 2), QLatin1Char('b'))));
    // A refused save must not leave its key in memory either.
    QVERIFY(!store.checkLocalItem(QStringLiteral("bigger")));
    const LocalStore next(QStringLiteral("TeeSky"), dir.path());
    // An empty movedAside() shows that the file on disk was still readable, with the keys saved
    // before the refusal intact.
    QVERIFY(next.movedAside().isEmpty());
    QCOMPARE(next.loadLocalItem(QStringLiteral("tempScale")).toString(), QStringLiteral("F"));
    QVERIFY(next.checkLocalItem(QStringLiteral("big")));
    QVERIFY(!next.checkLocalItem(QStringLiteral("bigger")));
}

namespace {
// Gives empty bytes for a file that cannot be opened. The callers compare with texts that are not
// empty, so a missing file fails their checks.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
// A failing QVERIFY leaves this helper alone, not the test that called it, though the test is
// still recorded as failed. The file is flushed and closed when the function returns.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

void TestLocalStore::twoStoresOnOneFolderLoseNothing()
{
    // Two windows on one store, each saving what its golfer changed.
    QTemporaryDir dir;
    // Both stores are opened before anything is saved, so neither starts out knowing the other's
    // keys. If a save wrote just the keys its own store had in memory, the second save would drop
    // favorites and the third would drop tempScale.
    LocalStore first(QStringLiteral("TeeSky"), dir.path());
    LocalStore second(QStringLiteral("TeeSky"), dir.path());
    const QJsonObject favourite{{QStringLiteral("0"), QJsonArray{QJsonObject{{QStringLiteral("ID"), 7}}}}};
    QVERIFY(first.saveLocalItem(QStringLiteral("favorites"), favourite));
    QVERIFY(second.saveLocalItem(QStringLiteral("tempScale"), QStringLiteral("F")));
    QVERIFY(first.saveLocalItem(QStringLiteral("weatherDetailsFound"), QStringLiteral("true")));
    // Each reads what the other saved.
    QCOMPARE(second.loadLocalItem(QStringLiteral("favorites")).toObject(), favourite);
    QVERIFY(second.checkLocalItem(QStringLiteral("weatherDetailsFound")));
    QCOMPARE(first.loadLocalItem(QStringLiteral("tempScale")).toString(), QStringLiteral("F"));
    // A key both change ends as the last save left it.
    QVERIFY(second.saveLocalItem(QStringLiteral("tempScale"), QStringLiteral("C")));
    QVERIFY(first.saveLocalItem(QStringLiteral("tempScale"), QStringLiteral("F")));

    const LocalStore after(QStringLiteral("TeeSky"), dir.path());
    QCOMPARE(after.loadLocalItem(QStringLiteral("favorites")).toObject(), favourite);
    QCOMPARE(after.loadLocalItem(QStringLiteral("tempScale")).toString(), QStringLiteral("F"));
    QCOMPARE(after.loadLocalItem(QStringLiteral("weatherDetailsFound")).toString(), QStringLiteral("true"));
    // The lock file beside the store must not outlast the saves.
    QVERIFY(!QFileInfo::exists(first.path() + QStringLiteral(".lock")));
}

void TestLocalStore::linkedStoreIsReplacedNotWrittenThrough()
{
    QTemporaryDir dir, elsewhere;
    const QString target = QDir(elsewhere.path()).filePath(QStringLiteral("other.json"));
    const QByteArray outside = R"({"tempScale":"F","theirs":1})";
    writeAll(target, outside);
    const QString path = QDir(dir.path()).filePath(QStringLiteral("TeeSky.json"));
    // QFile::link puts the link at its second argument, so the store's path now points to a file
    // in another folder.
    QVERIFY(QFile::link(target, path));

    LocalStore store(QStringLiteral("TeeSky"), dir.path());
    // The save has to put a new file in the link's place. Following the link would overwrite the
    // target.
    QVERIFY(store.saveLocalItem(QStringLiteral("favorites"), QJsonObject{}));
    QCOMPARE(readAll(target), outside); // the target stays as it was
    QVERIFY(!QFileInfo(path).isSymLink());
    const LocalStore again(QStringLiteral("TeeSky"), dir.path());
    QVERIFY(again.checkLocalItem(QStringLiteral("favorites")));
    // Hidden files are listed too, so that a temporary file left by the save would show up here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("TeeSky.json")});
}

void TestLocalStore::leftoversOfKilledSavesAreSwept()
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    // These names are a file name the store knows, a dot and six characters, the form that
    // temporary files of a save have.
    const QStringList oldOurs{QStringLiteral("TeeSky.json.aB3dE9"), QStringLiteral("courselist.kept.Q1w2E3"),
                              QStringLiteral("12.png.zzzzzz"), QStringLiteral("TeeSky.json.unlinked.k9k9k9")};
    // Each of these misses one condition. "fresh1" has six characters as well, so its age alone
    // protects it; notes.txt has the right ending and age but an unknown base name; the last two
    // have no such ending, so even an old copy of a damaged store is kept.
    const QStringList kept{QStringLiteral("TeeSky.json.fresh1"),   // a save may be writing it now
                           QStringLiteral("notes.txt.aB3dE9"),     // not a file of ours
                           QStringLiteral("TeeSky.json"), QStringLiteral("TeeSky.json.corrupt-20260101")};
    // Two minutes counts as old enough to sweep, while a file written just now does not.
    const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-120);
    for (const QString &name : oldOurs + kept) {
        writeAll(folder.filePath(name), "{}");
        if (name != QStringLiteral("TeeSky.json.fresh1")) {
            QFile file(folder.filePath(name));
            // setFileTime works on an open file, hence the reopening after writeAll has closed it.
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
        }
    }
    // The sweep returns the number of files it removed, here 4.
    QCOMPARE(sweepSaveLeftovers(dir.path(), LocalStore::ourFileNames()), int(oldOurs.size()));
    QStringList left = folder.entryList(QDir::Files);
    left.sort();
    QStringList expected = kept;
    expected.sort();
    QCOMPARE(left, expected);
}

void TestLocalStore::failureNamesItsReason()
{
    // The store folder is a regular file.
    QTemporaryDir dir;
    const QString folder = QDir(dir.path()).filePath(QStringLiteral("store"));
    writeAll(folder, "not a folder");
    QString error;
    // The folder in this path is a regular file, so the save cannot create anything below it and
    // has to fail with a text in error.
    QVERIFY(!saveFileWhole(QDir(folder).filePath(QStringLiteral("courselist.kept")), "x", &error));
    QVERIFY2(error.contains(QStringLiteral("not one")), qPrintable(error));
    QVERIFY(!makeFolder(folder, &error));
    QVERIFY2(error.contains(folder), qPrintable(error));
    // Neither call may delete or replace the file that stands in the way.
    QCOMPARE(readAll(folder), QByteArray("not a folder"));
}

void TestLocalStore::storeOfAnEarlierVersionIsMoved()
{
    // ~/.local/share/TeeSky/TeeSky of earlier versions into ~/.local/share/TeeSky.
    QTemporaryDir dir;
    const QDir now(dir.path());
    const QString old = now.filePath(QStringLiteral("TeeSky"));
    // mkpath also creates the parent, so the old folder exists before the earlier store saves into
    // it. It lies inside the new folder, so the move has to bring its contents one level up.
    QVERIFY(QDir().mkpath(QDir(old).filePath(QStringLiteral("forecasts"))));
    {
        LocalStore earlier(QStringLiteral("TeeSky"), old);
        QVERIFY(earlier.saveLocalItem(QStringLiteral("tempScale"), QStringLiteral("F")));
    }
    writeAll(QDir(old).filePath(QStringLiteral("forecasts/abc.xml")), "<weatherdata/>");
    writeAll(QDir(old).filePath(QStringLiteral("analytics-client")), "old id");
    writeAll(now.filePath(QStringLiteral("analytics-client")), "new id"); // taken: stays where it was

    // Of the three things in the old folder, TeeSky.json and the forecasts move. analytics-client
    // exists in both places, so it is left alone and not counted.
    QCOMPARE(moveStorageFrom(old, dir.path()), 2);
    QCOMPARE(LocalStore(QStringLiteral("TeeSky"), dir.path()).loadLocalItem(QStringLiteral("tempScale")).toString(),
             QStringLiteral("F"));
    QCOMPARE(readAll(now.filePath(QStringLiteral("forecasts/abc.xml"))), QByteArray("<weatherdata/>"));
    QCOMPARE(readAll(now.filePath(QStringLiteral("analytics-client"))), QByteArray("new id"));
    QCOMPARE(readAll(QDir(old).filePath(QStringLiteral("analytics-client"))), QByteArray("old id"));
    // analytics-client is still in the old folder and its name is still taken, so the count is 0.
    QCOMPARE(moveStorageFrom(old, dir.path()), 0); // a second start moves nothing
}

void TestLocalStore::temperatureTexts_data()
{
    QTest::addColumn<double>("celsius");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("f");
    // 21 × 1.8 + 32 = 69.8. Texts have at most one decimal, and a whole number is shown without
    // ".0".
    QTest::newRow("21") << 21.0 << QStringLiteral("21°C") << QStringLiteral("69.8°F");
    QTest::newRow("0") << 0.0 << QStringLiteral("0°C") << QStringLiteral("32°F");
    // The tie at -3.25 goes up to -3.2, not away from zero to -3.3. In Fahrenheit, -3.25 × 1.8 +
    // 32 = 26.15, shown as 26.2.
    QTest::newRow("-3.25") << -3.25 << QStringLiteral("-3.2°C") << QStringLiteral("26.2°F");
    // Rounds to zero and must not be shown as "-0". The Fahrenheit value is 31.928, shown as 31.9.
    QTest::newRow("-0.04") << -0.04 << QStringLiteral("0°C") << QStringLiteral("31.9°F");
    // Never in exponent form, never infinity.
    QTest::newRow("1e6") << 1e6 << QStringLiteral("1000000°C") << QStringLiteral("1800032°F");
    QTest::newRow("750000") << 750000.0 << QStringLiteral("750000°C") << QStringLiteral("1350032°F");
    QTest::newRow("1e-7") << 1e-7 << QStringLiteral("0°C") << QStringLiteral("32°F");
    QTest::newRow("inf") << qInf() << QStringLiteral("N/A") << QStringLiteral("N/A");
    QTest::newRow("-inf") << -qInf() << QStringLiteral("N/A") << QStringLiteral("N/A");
    QTest::newRow("nan") << qQNaN() << QStringLiteral("N/A") << QStringLiteral("N/A");
}

void TestLocalStore::temperatureTexts()
{
    QFETCH(double, celsius);
    QFETCH(QString, c);
    QFETCH(QString, f);
    QCOMPARE(TemperatureRegistry::text(celsius, temperatureScaleFromText(QStringLiteral("C"))), c);
    QCOMPARE(TemperatureRegistry::text(celsius, temperatureScaleFromText(QStringLiteral("F"))), f);
    // A scale text other than "C" gives Fahrenheit, the same rule that storedScale checks for
    // stored values.
    QCOMPARE(TemperatureRegistry::text(celsius, temperatureScaleFromText(QStringLiteral("anything"))), f);
}

void TestLocalStore::storedScale_data()
{
    QTest::addColumn<QByteArray>("stored"); // the store file's JSON; empty: no key
    QTest::addColumn<bool>("celsius");
    // Celsius is the default when nothing was saved. Once the key exists, the exact text "C" is
    // needed: a small "c", a null or a list holding "C" all give Fahrenheit.
    QTest::newRow("no key") << QByteArray() << true;
    QTest::newRow("C") << QByteArray("\"C\"") << true;
    QTest::newRow("F") << QByteArray("\"F\"") << false;
    QTest::newRow("c") << QByteArray("\"c\"") << false;
    QTest::newRow("null") << QByteArray("null") << false;
    QTest::newRow("5") << QByteArray("5") << false;
    QTest::newRow("true") << QByteArray("true") << false;
    QTest::newRow("a list") << QByteArray("[\"C\"]") << false;
    QTest::newRow("a record") << QByteArray("{\"C\":1}") << false;
}

void TestLocalStore::storedScale()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, celsius);
    QTemporaryDir dir;
    {
        LocalStore store(QStringLiteral("TeeSky"), dir.path());
        // The brackets make each value a complete JSON document, and at(0) takes it out again: "5"
        // becomes "[5]" and then the number 5. The row without a key skips the save, so the second
        // store finds nothing.
        if (!stored.isEmpty())
            QVERIFY(store.saveLocalItem(QStringLiteral("tempScale"),
                                        QJsonDocument::fromJson("[" + stored + "]").array().at(0)));
    }
    const LocalStore again(QStringLiteral("TeeSky"), dir.path());
    // Whether the key exists is passed along with the value, because a missing key and a stored
    // null lead to different scales.
    const TemperatureScale scale = temperatureScaleFromStored(again.checkLocalItem(QStringLiteral("tempScale")),
                                                              again.loadLocalItem(QStringLiteral("tempScale")));
    QCOMPARE(scale == TemperatureScale::Celsius, celsius);
}

void TestLocalStore::registrySkipsDestroyedFields()
{
    TemperatureRegistry registry;
    // The labels have no parent, so the test deletes them itself.
    auto *kept = new QLabel;
    auto *gone = new QLabel;
    registry.storeTemperatureField(kept, 21);
    registry.storeTemperatureField(gone, 5);
    // The registry still has this field on record; the next apply() must pass over it without
    // touching the deleted label.
    delete gone;
    registry.apply(TemperatureScale::Fahrenheit);
    QCOMPARE(kept->text(), QStringLiteral("69.8°F"));
    // The stored number stays in Celsius, so switching back gives exactly 21 and no rounding adds
    // up.
    registry.apply(TemperatureScale::Celsius);
    QCOMPARE(kept->text(), QStringLiteral("21°C"));
    registry.clear();
    registry.apply(TemperatureScale::Fahrenheit);
    // clear() forgets the fields but leaves their texts, so this apply() no longer changes the
    // label.
    QCOMPARE(kept->text(), QStringLiteral("21°C"));
    delete kept;
}

// The labels need a QApplication, which this macro creates when widgets are in use.
QTEST_MAIN(TestLocalStore)
#include "tst_localstore.moc"
