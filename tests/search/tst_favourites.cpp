/*
 * Toggles favourite courses in a LocalStore and checks three views of the result: the raw slots in
 * the stored JSON, the rows made for the list, and what a second store object reads from disk. The
 * collection is an object keyed "0", "1", "2" and so on; removing a favourite sets its slot to
 * null, and adding one takes a new key equal to the number of keys. Slots are therefore never
 * reused, and the tests depend on that numbering. Each test works in its own temporary directory,
 * so nothing carries over.
 */
#include "app/core/displaytext.h"
#include "app/core/localstore.h"
#include "search/favourites.h"
#include "service/courserecords.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace teesky;

namespace {
// A course as the store takes it: an array whose first element is the record. The id is a JSON
// value because both numbers and texts must be accepted.
QJsonArray course(const QJsonValue &id, const QString &name, const QString &town)
{
    return QJsonArray{QJsonObject{{QStringLiteral("ID"), id},
                                  {QStringLiteral("coursename"), name},
                                  {QStringLiteral("town"), town},
                                  {QStringLiteral("lat"), 1},
                                  {QStringLiteral("lon"), 2}}};
}
const QJsonArray A = course(12, QStringLiteral("Alpha Links"), QStringLiteral("Aberdeen"));
// The id is a text here and a number in A and C, so the tests cover both kinds side by side.
const QJsonArray B = course(QStringLiteral("13"), QStringLiteral("Bravo Golf"), QStringLiteral("Bath"));
const QJsonArray C = course(14, QStringLiteral("Charlie Club"), QStringLiteral("Cork"));

QStringList slotNames(const LocalStore &store)
{
    QStringList out;
    const QJsonObject collection = store.loadLocalItem(Favourites::kKey).toObject();
    // Asks for each key by its number because a JSON object sorts its keys as text, with "10"
    // before "2". This works only while the keys run without gaps from 0; a missing one would show
    // as an empty name, not as "null".
    for (int i = 0; i < collection.size(); ++i) {
        const QJsonValue v = collection.value(QString::number(i));
        out << (v.isNull() ? QStringLiteral("null") : v.toArray().at(0).toObject().value(QLatin1String("coursename")).toString());
    }
    return out;
}
} // namespace

class TestFavourites : public QObject
{
    Q_OBJECT
private slots:
    // Replacing the pointer destroys the previous directory and deletes its files, so each test
    // starts without a store file.
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }
    void addRemoveAdd();
    void removeAndAddAgainTakesANewSlot();
    void numberAndTextIdsAreTheSameCourse();
    void nullCollectionIsEmpty();
    void snapshotLabelsAndBrokenSlots();
    void longSnapshotNamesAreCut();
    void hugeTextsNeverMakeAStoreThatIsNotRead_data();
    void hugeTextsNeverMakeAStoreThatIsNotRead();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestFavourites::addRemoveAdd()
{
    LocalStore store(QStringLiteral("TeeSky"), m_dir->path());
    QVERIFY(!Favourites::isFavorite(store, A));
    QVERIFY(Favourites::toggle(store, A, nullptr));
    QCOMPARE(slotNames(store), QStringList{QStringLiteral("Alpha Links")});
    QVERIFY(Favourites::toggle(store, B, nullptr));
    // The result is the new state, not success: false here means that A is no longer a favourite.
    // Its slot "0" turns null, and since two keys remain, C goes to "2".
    QVERIFY(!Favourites::toggle(store, A, nullptr));
    QVERIFY(Favourites::toggle(store, C, nullptr));
    QCOMPARE(slotNames(store), (QStringList{QStringLiteral("null"), QStringLiteral("Bravo Golf"), QStringLiteral("Charlie Club")}));
    // Rows skip the null slot and give the id as text, "14" for C although it was stored as a
    // number.
    QCOMPARE(Favourites::rows(store), (QList<ListRow>{{DisplayText::row(QStringLiteral("Bravo Golf"), QStringLiteral("Bath")), QStringLiteral("13")},
                                                      {DisplayText::row(QStringLiteral("Charlie Club"), QStringLiteral("Cork")), QStringLiteral("14")}}));
    // Kept on disk: a new store object reads the same.
    const LocalStore again(QStringLiteral("TeeSky"), m_dir->path());
    QCOMPARE(Favourites::rows(again).size(), 2);
    QVERIFY(Favourites::isFavorite(again, C));
    QVERIFY(!Favourites::isFavorite(again, A));
}

void TestFavourites::removeAndAddAgainTakesANewSlot()
{
    LocalStore store(QStringLiteral("TeeSky"), m_dir->path());
    Favourites::toggle(store, A, nullptr);
    Favourites::toggle(store, A, nullptr);
    QVERIFY(store.checkLocalItem(Favourites::kKey)); // the key stays with null slots
    QVERIFY(Favourites::rows(store).isEmpty());
    Favourites::toggle(store, A, nullptr);
    // The emptied slot "0" still counts as a key, so the second adding of A lands in "1".
    QCOMPARE(slotNames(store), (QStringList{QStringLiteral("null"), QStringLiteral("Alpha Links")}));
}

void TestFavourites::numberAndTextIdsAreTheSameCourse()
{
    LocalStore store(QStringLiteral("TeeSky"), m_dir->path());
    Favourites::toggle(store, A, nullptr); // ID 12 as a number
    const QJsonArray sameAsText = course(QStringLiteral("12"), QStringLiteral("Alpha Links"), QStringLiteral("Aberdeen"));
    QVERIFY(Favourites::isFavorite(store, sameAsText));
    // Removes the entry stored with the number 12. Were the two ids taken for different courses,
    // this would return true and leave A in the list twice.
    QVERIFY(!Favourites::toggle(store, sameAsText, nullptr));
    QCOMPARE(slotNames(store), QStringList{QStringLiteral("null")});
}

void TestFavourites::nullCollectionIsEmpty()
{
    LocalStore store(QStringLiteral("TeeSky"), m_dir->path());
    // The key exists but holds null instead of an object. It must read as no favourites, and the
    // next toggle must start a new collection at slot "0".
    store.saveLocalItem(Favourites::kKey, QJsonValue::Null);
    QVERIFY(!Favourites::isFavorite(store, A));
    QVERIFY(Favourites::rows(store).isEmpty());
    QVERIFY(Favourites::toggle(store, A, nullptr));
    QCOMPARE(slotNames(store), QStringList{QStringLiteral("Alpha Links")});
}

void TestFavourites::snapshotLabelsAndBrokenSlots()
{
    LocalStore store(QStringLiteral("TeeSky"), m_dir->path());
    QJsonObject collection;
    for (int i = 0; i < 11; ++i)
        collection.insert(QString::number(i), QJsonValue::Null);
    // Inserting under a key that exists replaces its value, so the collection keeps exactly the
    // keys "0" to "11" while slots 2, 3, 10 and 11 change.
    collection.insert(QStringLiteral("11"), B);
    collection.insert(QStringLiteral("2"), QJsonArray{});                             // no first element
    collection.insert(QStringLiteral("3"), QJsonArray{QJsonObject{{QStringLiteral("coursename"), QStringLiteral("x")}}}); // no ID
    collection.insert(QStringLiteral("10"), A);
    store.saveLocalItem(Favourites::kKey, collection);
    // By slot number: 10 before 11.
    QCOMPARE(Favourites::rows(store), (QList<ListRow>{{DisplayText::row(QStringLiteral("Alpha Links"), QStringLiteral("Aberdeen")), QStringLiteral("12")},
                                                      {DisplayText::row(QStringLiteral("Bravo Golf"), QStringLiteral("Bath")), QStringLiteral("13")}}));
    // A new slot's key is the number of keys, emptied ones included.
    Favourites::toggle(store, C, nullptr);
    // Twelve keys were there, nearly all of them null or broken, so C takes "12". Counting only
    // usable slots would give "2" and overwrite an existing one.
    QVERIFY(store.loadLocalItem(Favourites::kKey).toObject().value(QStringLiteral("12")).isArray());
}

// A favourite kept with a 5,000-character name once froze every start.
void TestFavourites::longSnapshotNamesAreCut()
{
    LocalStore store(QStringLiteral("TeeSky"), m_dir->path());
    const QString name(5000, u'n');
    Favourites::toggle(store, course(15, name, QStringLiteral("Ayr")), nullptr);
    // The label made from the stored snapshot must equal one made from the full name, so the
    // snapshot has to keep at least as much as a label shows.
    QCOMPARE(Favourites::rows(store).first().label, DisplayText::row(shownText(name), QStringLiteral("Ayr")));
    // A cut text is the limit plus three more characters.
    QCOMPARE(shownText(name).size(), kShownTextLimit + 3);
    // The snapshot keeps the name as far as a snapshot keeps texts.
    QCOMPARE(slotNames(store), QStringList{name.left(Favourites::kMaxSnapshotText)});
}

void TestFavourites::hugeTextsNeverMakeAStoreThatIsNotRead_data()
{
    // Courses favourited one after another, each with one text of that many
    // characters in the given field; then whether each toggle was kept.
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("courses");
    // Also the expected result of each toggle and of the lookup after it.
    QTest::addColumn<bool>("kept");
    QTest::newRow("3 MB keywords, three courses") << "keywords" << 3'000'000 << 3 << true;
    QTest::newRow("3 MB name, three courses") << "coursename" << 3'000'000 << 3 << true;
    QTest::newRow("a 9 MB ID is refused") << "ID" << 9'000'000 << 1 << false;
}

// Snapshots cut their texts, and a save that would still be larger than a
// read accepts is refused: the store on disk always reads back, with the
// scale and every favourite that was kept.
void TestFavourites::hugeTextsNeverMakeAStoreThatIsNotRead()
{
    QFETCH(QString, field);
    QFETCH(int, length);
    QFETCH(int, courses);
    QFETCH(bool, kept);
    LocalStore store(QStringLiteral("TeeSky"), m_dir->path());
    // Saved first, so that the end of the test can tell whether an unrelated setting outlives
    // large and refused saves.
    QVERIFY(store.saveLocalItem(QStringLiteral("tempScale"), QStringLiteral("F")));
    for (int i = 0; i < courses; ++i) {
        QJsonObject first = course(100 + i, QStringLiteral("Course %1").arg(i), QStringLiteral("Town")).at(0).toObject();
        // Overwrites the field if course() has set it and adds it if not, as with the keywords.
        // The digit differs for each course, so the long names do too.
        first.insert(field, QString(length, QChar(u'0' + i)));
        // The second element carries a long text as well, so a snapshot that cut only the record
        // would still grow by 3 million characters per course.
        const QJsonArray huge{first, QJsonObject{{QStringLiteral("extra"), QString(length, QLatin1Char('x'))}}};
        // Starts as the opposite of what is expected, so the check below fails if toggle() never
        // writes it.
        bool saved = !kept;
        QCOMPARE(Favourites::toggle(store, huge, nullptr, &saved), kept);
        QCOMPARE(saved, kept);
        // After a refused save the course must not count as a favourite in memory either, or the
        // star would differ from what the disk holds.
        QCOMPARE(Favourites::isFavorite(store, huge), kept);
    }
    QVERIFY(QFileInfo(store.path()).size() <= LocalStore::kMaxBytes);
    // A second object has to read the file itself. An empty movedAside() shows that it accepted
    // the file instead of putting it away as unreadable.
    const LocalStore next(QStringLiteral("TeeSky"), m_dir->path());
    QVERIFY(next.movedAside().isEmpty());
    QCOMPARE(next.loadLocalItem(QStringLiteral("tempScale")).toString(), QStringLiteral("F"));
    const QList<ListRow> rows = Favourites::rows(next);
    QCOMPARE(rows.size(), kept ? courses : 0);
    for (int i = 0; i < rows.size(); ++i) {
        // Ids are not shortened the way names and keywords are, since a cut id would no longer
        // identify its course. That is why the 9-million-character id can only be refused.
        QCOMPARE(rows[i].data, QString::number(100 + i)); // the ID as it was
        // Name and town may each reach the snapshot limit, with two characters left for what joins
        // them.
        QVERIFY(rows[i].label.size() <= 2 * Favourites::kMaxSnapshotText + 2);
    }
}

QTEST_GUILESS_MAIN(TestFavourites)
#include "tst_favourites.moc"
