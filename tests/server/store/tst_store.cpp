// The store on both backends: SQLite files and a real PostgreSQL started by
// the test. Every case runs once per backend.
#include "postgresfixture.h"
#include "server/store/database.h"
#include "server/store/sqlcoursestore.h"
#include "server/store/sqlforecastcache.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace teesky::server;
using teesky::test::PostgresFixture;

namespace {

// Sets no zone, phone or keywords; a test that needs one of them sets it on the returned course.
ImportedCourse course(const QString &key, const QString &name, double lat, double lon)
{
    ImportedCourse c;
    c.sourceKey = key;
    c.coursename = name;
    c.town = QStringLiteral("Town of ") + name;
    c.country = QStringLiteral("NL");
    c.lat = lat;
    c.lon = lon;
    return c;
}

// A store error becomes an empty array, so a test that expects courses fails on the comparison
// instead of on a missing value.
QJsonArray list(const SqlCourseStore &store)
{
    QString error;
    const auto made = store.listJson(&error);
    return made ? QJsonDocument::fromJson(made->first).array() : QJsonArray();
}

// Sorted, so that the checks do not depend on the order in which the store lists courses.
QStringList names(const QJsonArray &array)
{
    QStringList out;
    for (const QJsonValue &v : array)
        out << v.toObject().value(QLatin1String("coursename")).toString();
    out.sort();
    return out;
}

// Gives -1 when no course has the name, which is why the import test checks its IDs to be above 0
// before it compares them.
qint64 idOf(const QJsonArray &array, const QString &name)
{
    for (const QJsonValue &v : array) {
        if (v.toObject().value(QLatin1String("coursename")).toString() == name)
            return v.toObject().value(QLatin1String("ID")).toInteger();
    }
    return -1;
}

} // namespace

// Each case has a _data slot that calls backends(), and Qt Test runs the case once for each row
// made there. The case asks newLocation() for an empty store of the row's backend and opens it
// with OPEN, which leaves the database in m_open until cleanup().
class TestStore : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void schemaIsMadeAndKept_data() { backends(); }
    void schemaIsMadeAndKept();
    void reimportKeepsIdsAndDelists_data() { backends(); }
    void reimportKeepsIdsAndDelists();
    void failedImportChangesNothing_data() { backends(); }
    void failedImportChangesNothing();
    void listStateMovesExactlyWithTheList_data() { backends(); }
    void listStateMovesExactlyWithTheList();
    void secondConnectionSeesWholeImports_data() { backends(); }
    void secondConnectionSeesWholeImports();
    void nearestMatchesEveryDistance_data() { backends(); }
    void nearestMatchesEveryDistance();
    void suggestionsAreLimitedPerSender_data() { backends(); }
    void suggestionsAreLimitedPerSender();
    void forecastCacheKeepsAndBounds_data() { backends(); }
    void forecastCacheKeepsAndBounds();
    void courseOriginAndPosition_data() { backends(); }
    void courseOriginAndPosition();
    void forecastClaimIsExclusive_data() { backends(); }
    void forecastClaimIsExclusive();

private:
    void backends();
    // A new, empty store of the row's backend.
    QString newLocation();

    PostgresFixture m_postgres;
    QTemporaryDir m_files;
    int m_sqliteFiles = 0;
    // Declared last and so destroyed first: the databases are closed before the folder and the
    // server they use go away.
    std::vector<std::unique_ptr<Database>> m_open;
};

// A failure here keeps Qt Test from running any of the cases, so without PostgreSQL the SQLite
// rows do not run either.
void TestStore::initTestCase()
{
    QVERIFY(m_files.isValid());
    QString error;
    QVERIFY2(m_postgres.start(&error), qPrintable(error));
}

// Runs after every row, including one that failed halfway, so no connection stays open into the
// next row.
void TestStore::cleanup()
{
    m_open.clear();
}

void TestStore::backends()
{
    QTest::addColumn<QString>("backend");
    QTest::newRow("sqlite") << QStringLiteral("sqlite");
    QTest::newRow("postgresql") << QStringLiteral("postgresql");
}

QString TestStore::newLocation()
{
    // Reads the row of the case that is running, so this may only be called from a case whose
    // _data slot used backends().
    QFETCH(QString, backend);
    if (backend == QLatin1String("sqlite"))
        return m_files.filePath(QStringLiteral("store%1.db").arg(++m_sqliteFiles));
    // QVERIFY leaves the function with a plain return and cannot be used where a value is
    // returned. The reason is therefore logged here, and the caller gets an empty location.
    QString error;
    const QString url = m_postgres.newDatabase(&error);
    if (url.isEmpty())
        qWarning() << "no PostgreSQL database:" << error;
    return url;
}

// A macro and not a function, because QVERIFY2 must return from the test itself. The pasted names
// allow two uses in one scope, and location is evaluated once, so newLocation() can be passed
// directly. The reference var stays valid after the move: the pointer changes its owner and the
// database stays where it is, even when m_open grows.
#define OPEN(var, location)                                                                                           \
    QString var##Error;                                                                                               \
    std::unique_ptr<Database> var##Owned = Database::open(location, &var##Error);                                    \
    QVERIFY2(var##Owned, qPrintable(var##Error));                                                                    \
    Database &var = *var##Owned;                                                                                      \
    m_open.push_back(std::move(var##Owned));

void TestStore::schemaIsMadeAndKept()
{
    const QString location = newLocation();
    {
        OPEN(db, location);
        QCOMPARE(db.schemaVersion(), Database::kSchemaVersion);
        SqlCourseStore store(db);
        QString error;
        QVERIFY2(store.replaceDataset(QStringLiteral("a"), {course(QStringLiteral("node/1"), QStringLiteral("Oak"), 52, 4)},
                                      nullptr, &error),
                 qPrintable(error));
        // Closed here and not left to cleanup(), so that the next OPEN has to start from what was
        // stored. From this point db must not be used.
        m_open.clear();
    }
    // Opened again: nothing migrated twice, nothing lost.
    {
        OPEN(again, location);
        QCOMPARE(again.schemaVersion(), Database::kSchemaVersion);
        QCOMPARE(names(list(SqlCourseStore(again))), QStringList{QStringLiteral("Oak")});
        QSqlQuery future(again.connection());
        // Puts a version above the service's own into the store, as a later service would have
        // left it. The open below must then return nothing and name 99 in its error.
        QVERIFY(future.exec(QStringLiteral("UPDATE schema_version SET version = 99")));
        m_open.clear();
    }
    // A store from a newer service is refused, not damaged.
    QString error;
    QVERIFY(!Database::open(location, &error));
    QVERIFY2(error.contains(QLatin1String("99")), qPrintable(error));
}

void TestStore::reimportKeepsIdsAndDelists()
{
    OPEN(db, newLocation());
    SqlCourseStore store(db);
    QString error;
    DatasetCounts counts;
    QVERIFY2(store.replaceDataset(QStringLiteral("north"),
                                  {course(QStringLiteral("way/1"), QStringLiteral("Oak"), 52, 4),
                                   course(QStringLiteral("way/2"), QStringLiteral("Pine"), 52.1, 4.1),
                                   course(QStringLiteral("way/3"), QStringLiteral("Elm"), 52.2, 4.2)},
                                  &counts, &error),
             qPrintable(error));
    QCOMPARE(counts.imported, 3);
    // The same key way/1 as Oak in the other dataset. An ID belongs to dataset and key together,
    // so Palm must get its own and importing "south" must not delist anything in "north".
    QVERIFY(store.replaceDataset(QStringLiteral("south"), {course(QStringLiteral("way/1"), QStringLiteral("Palm"), 40, 3)},
                                 &counts, &error));
    const QJsonArray before = list(store);
    const qint64 oak = idOf(before, QStringLiteral("Oak")), elm = idOf(before, QStringLiteral("Elm"));
    const qint64 palm = idOf(before, QStringLiteral("Palm"));
    QVERIFY(oak > 0 && elm > 0 && palm > 0 && oak != palm);

    // Oak renamed, Pine unchanged, Elm gone, Birch new; "south" untouched.
    ImportedCourse renamed = course(QStringLiteral("way/1"), QStringLiteral("Oak Links"), 52, 4);
    QVERIFY2(store.replaceDataset(QStringLiteral("north"),
                                  {renamed, course(QStringLiteral("way/2"), QStringLiteral("Pine"), 52.1, 4.1),
                                   course(QStringLiteral("node/9"), QStringLiteral("Birch"), 52.3, 4.3)},
                                  &counts, &error),
             qPrintable(error));
    // The counts cover this import alone: Birch is the new one, Oak Links the updated one, Pine
    // the unchanged one and Elm the delisted one.
    QCOMPARE(counts.imported, 1);
    QCOMPARE(counts.updated, 1);
    QCOMPARE(counts.unchanged, 1);
    QCOMPARE(counts.delisted, 1);
    const QJsonArray after = list(store);
    QCOMPARE(names(after), (QStringList{QStringLiteral("Birch"), QStringLiteral("Oak Links"), QStringLiteral("Palm"),
                                        QStringLiteral("Pine")}));
    // The key way/1 decides who the course is and not its name, so the renamed course keeps Oak's
    // ID.
    QCOMPARE(idOf(after, QStringLiteral("Oak Links")), oak);
    QCOMPARE(idOf(after, QStringLiteral("Palm")), palm);
    // Elm left the list but still answers by its ID.
    const auto gone = store.course(elm, &error);
    QVERIFY(gone);
    QCOMPARE(gone->coursename, QStringLiteral("Elm"));
    QVERIFY(!gone->listed);
    // Back in a later import: the same ID again, listed.
    QVERIFY(store.replaceDataset(QStringLiteral("north"), {course(QStringLiteral("way/3"), QStringLiteral("Elm"), 52.2, 4.2)},
                                 &counts, &error));
    QCOMPARE(idOf(list(store), QStringLiteral("Elm")), elm);
    // That import held nothing but Elm, so Oak Links, Pine and Birch have left the list, while
    // Palm stays because it is in the other dataset.
    QCOMPARE(names(list(store)), (QStringList{QStringLiteral("Elm"), QStringLiteral("Palm")}));
}

void TestStore::failedImportChangesNothing()
{
    OPEN(db, newLocation());
    SqlCourseStore store(db);
    QString error;
    QVERIFY(store.replaceDataset(QStringLiteral("d"), {course(QStringLiteral("a"), QStringLiteral("Oak"), 1, 1)}, nullptr,
                                 &error));
    // Taken before the failing import, to be compared with the state after it.
    const auto state = store.listState(&error);
    const QJsonArray before = list(store);
    // The bad course comes after good ones were written in the transaction.
    QList<ImportedCourse> broken{course(QStringLiteral("b"), QStringLiteral("Pine"), 2, 2),
                                 course(QStringLiteral("c"), QStringLiteral("Nowhere"), qQNaN(), 2)};
    // Pine is valid and comes first; the NaN latitude of the second course makes the import fail
    // as a whole.
    QVERIFY(!store.replaceDataset(QStringLiteral("d"), broken, nullptr, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(list(store), before);
    QCOMPARE(store.listState(&error)->version, state->version);
    // Still one course: Pine was not added, and Oak, which the failed import did not contain, was
    // not delisted.
    QCOMPARE(store.courseCount(&error), 1);
}

// The state has two counters that move differently. version goes together with modified and hash
// and follows the list, while changes also moves for details that the list does not show. The test
// first makes changes of the second kind and then one of the first.
void TestStore::listStateMovesExactlyWithTheList()
{
    OPEN(db, newLocation());
    SqlCourseStore store(db);
    QString error;
    ImportedCourse oak = course(QStringLiteral("a"), QStringLiteral("Oak"), 1, 1);
    QVERIFY(store.replaceDataset(QStringLiteral("d"), {oak}, nullptr, &error));
    const ListState first = *store.listState(&error);
    QVERIFY(first.modified.isValid());

    // The same data again, and a change the list does not show: the list's validators stay.
    QVERIFY(store.replaceDataset(QStringLiteral("d"), {oak}, nullptr, &error));
    // The phone number is stored but not listed, so it must move changes and leave version,
    // modified and hash alone.
    oak.phone = QStringLiteral("+31 20 123");
    QVERIFY(store.replaceDataset(QStringLiteral("d"), {oak}, nullptr, &error));
    const ListState phoneOnly = *store.listState(&error);
    QCOMPARE(phoneOnly.version, first.version);
    QCOMPARE(phoneOnly.modified, first.modified);
    QCOMPARE(phoneOnly.hash, first.hash);
    QVERIFY(phoneOnly.changes > first.changes); // details made from the old row are stale

    // A new keyword is in the list: version, time and hash move (time forward).
    oak.keywords = QStringLiteral("links");
    QVERIFY(store.replaceDataset(QStringLiteral("d"), {oak}, nullptr, &error));
    const ListState keyword = *store.listState(&error);
    // Exactly one step from the first import, although two more came between them, as neither of
    // those changed the list.
    QCOMPARE(keyword.version, first.version + 1);
    // Must be strictly later, even though the imports follow each other without a pause.
    QVERIFY(keyword.modified > first.modified);
    QVERIFY(keyword.hash != first.hash);
}

void TestStore::secondConnectionSeesWholeImports()
{
    const QString location = newLocation();
    OPEN(writerDb, location);
    // The same location opened a second time gives a connection of its own, as another process
    // would have.
    OPEN(readerDb, location);
    SqlCourseStore writer(writerDb), reader(readerDb);
    QString error;
    QList<ImportedCourse> courses;
    for (int i = 0; i < 500; ++i)
        courses << course(QStringLiteral("n/%1").arg(i), QStringLiteral("C%1").arg(i), 10 + i * 0.01, 10);
    // While the import's transaction is open, the reader sees the store as it was.
    QSqlDatabase w = writerDb.connection();
    // Holds a write open by hand on the writer's own connection, which an import through
    // replaceDataset() would not allow from outside. The count below must return while the write
    // is open, not wait for it, and must not see it.
    QVERIFY(w.transaction());
    QSqlQuery q(w);
    QVERIFY(q.exec(QStringLiteral("INSERT INTO course_ids (dataset, source_key) VALUES ('x', 'y')")));
    QCOMPARE(reader.courseCount(&error), 0);
    // Ends the transaction, so that replaceDataset() can begin its own on the same connection.
    QVERIFY(w.rollback());
    QVERIFY2(writer.replaceDataset(QStringLiteral("d"), courses, nullptr, &error), qPrintable(error));
    QCOMPARE(reader.courseCount(&error), 500);
    QCOMPARE(list(reader).size(), 500);
}

// Compares nearest() with a plain search through all courses. Both sides use greatCircleKm(), so
// this tests which courses are chosen and in what order, not the distance formula.
void TestStore::nearestMatchesEveryDistance()
{
    OPEN(db, newLocation());
    SqlCourseStore store(db);
    // A fixed seed gives the same courses in each run and for both backends, so a failure can be
    // repeated.
    QRandomGenerator rng(7);
    QList<ImportedCourse> courses;
    for (int i = 0; i < 3000; ++i) {
        // Dense near the antimeridian and the pole, sparse elsewhere.
        const double lat = i % 3 == 0 ? 80 + rng.generateDouble() * 10 : -60 + rng.generateDouble() * 120;
        // The courses fall into thirds by i % 3: 0 is at latitude 80 to 90 with any longitude, 1
        // is in a strip around the antimeridian, and 2 is spread between latitudes -60 and 60.
        double lon = i % 3 == 1 ? 178 + rng.generateDouble() * 4 : -180 + rng.generateDouble() * 360;
        // Brings the strip back into range: 181.5 becomes -178.5, so its courses lie on both sides
        // of the line.
        if (lon > 180)
            lon -= 360;
        courses << course(QStringLiteral("n/%1").arg(i), QStringLiteral("C%1").arg(i), lat, lon);
    }
    QString error;
    QVERIFY2(store.replaceDataset(QStringLiteral("d"), courses, nullptr, &error), qPrintable(error));
    struct Probe
    {
        double lat, lon, maxKm;
        int count;
    };
    // The second and third probes are some 22 km apart across the antimeridian and must find
    // courses on both sides. Around 89.9 the circle contains the pole and so covers every
    // longitude. Nothing lies south of -60, more than 3000 km from -89, so that probe expects an
    // empty answer. At 20000 km, nearly half way round the earth, the limit of 50 decides.
    const Probe probes[] = {{52, 4, 300, 50},      {0, 179.9, 2000, 20}, {0, -179.9, 2000, 20},
                            {89.9, 0, 500, 50},    {-89, 10, 300, 5},    {30, 60, 20000, 50},
                            {85, 100, 100, 10}};
    for (const Probe &p : probes) {
        QList<std::pair<double, QString>> all;
        for (const ImportedCourse &c : courses) {
            const double km = greatCircleKm(p.lat, p.lon, c.lat, c.lon);
            if (km <= p.maxKm)
                all.append({km, c.coursename});
        }
        // Pairs sort by distance first and by name on equal distances.
        std::sort(all.begin(), all.end());
        const auto got = store.nearest(p.lat, p.lon, p.count, p.maxKm, &error);
        QVERIFY2(got, qPrintable(error));
        // The count is the limit or the number of courses in range, whichever is smaller. It is
        // checked before the loop, which uses the same index for both lists.
        QCOMPARE(got->size(), std::min<qsizetype>(p.count, all.size()));
        for (qsizetype i = 0; i < got->size(); ++i) {
            // Same distances in the same order (names may swap on equal distances).
            QVERIFY(qAbs(greatCircleKm(p.lat, p.lon, got->at(i).lat, got->at(i).lon) - all[i].first) < 1e-9);
        }
    }
}

void TestStore::suggestionsAreLimitedPerSender()
{
    OPEN(db, newLocation());
    SqlCourseStore store(db);
    QString error;
    const QByteArray alice = store.senderHash("192.0.2.1", &error);
    // 32 bytes written as hex digits.
    QCOMPARE(alice.size(), 64);
    // The same address must give the same hash again, or a sender's earlier suggestions could not
    // be counted.
    QCOMPARE(store.senderHash("192.0.2.1", &error), alice);
    // Salted: not the plain hash of the address, which anyone could make.
    QVERIFY(alice != QCryptographicHash::hash("192.0.2.1", QCryptographicHash::Sha256).toHex());
    const QByteArray bob = store.senderHash("192.0.2.2", &error);
    QVERIFY(bob != alice);

    const QDateTime t0(QDate(2026, 6, 1), QTime(12, 0), QTimeZone::utc());
    Suggestion s{t0, alice, QStringLiteral("Oak"), QStringLiteral("NL"), QStringLiteral("Jan"), QStringLiteral("j@e.org")};
    // Received at 12:00, 12:01 and 12:02, these three fill the limit of 3.
    for (int i = 0; i < 3; ++i) {
        s.received = t0.addSecs(i * 60);
        QCOMPARE(store.keepSuggestion(s, 3, &error), SqlCourseStore::Kept::Kept);
    }
    // At 12:30 all three are less than an hour old, so a fourth is refused. Another sender at the
    // same moment is still accepted, as each one is counted alone.
    s.received = t0.addSecs(30 * 60);
    QCOMPARE(store.keepSuggestion(s, 3, &error), SqlCourseStore::Kept::Limited);
    Suggestion other = s;
    other.sender = bob;
    QCOMPARE(store.keepSuggestion(other, 3, &error), SqlCourseStore::Kept::Kept);
    // An hour after the first, there is room again.
    s.received = t0.addSecs(3600 + 1);
    // At 13:00:01 the one from 12:00 is more than an hour old. Those from 12:01 and 12:02 still
    // count, which makes two out of three.
    QCOMPARE(store.keepSuggestion(s, 3, &error), SqlCourseStore::Kept::Kept);
    const auto all = store.suggestions(&error);
    QVERIFY(all);
    // Three at first, one from the other sender and one after the hour; the refused one was not
    // stored.
    QCOMPARE(all->size(), 5);
    QCOMPARE(all->first().coursename, QStringLiteral("Oak"));
    // The oldest comes first.
    QCOMPARE(all->first().received, t0);
}

void TestStore::forecastCacheKeepsAndBounds()
{
    OPEN(db, newLocation());
    // Bounded to three entries, so the fourth key below pushes one out.
    SqlForecastCache cache(db, 3);
    const QDateTime t(QDate(2026, 6, 1), QTime(12, 0), QTimeZone::utc());
    QVERIFY(!cache.find(QStringLiteral("1.0000,2.0000")));
    // The length is given because of the zero byte inside: seven characters, 0x00, 0xff and the
    // literal's closing zero make ten. Such a body comes back whole only if it is stored as bytes
    // and not as text.
    QByteArray binary("{\"a\":1}\0\xff", 10);
    QVERIFY(cache.keep(QStringLiteral("k1"), {binary, "Mon, 01 Jun 2026 11:00:00 GMT", t, t.addSecs(1800)}));
    const auto found = cache.find(QStringLiteral("k1"));
    QVERIFY(found);
    QCOMPARE(found->body, binary);
    QCOMPARE(found->lastModified, QByteArray("Mon, 01 Jun 2026 11:00:00 GMT"));
    QCOMPARE(found->fetched, t);
    QCOMPARE(found->expires, t.addSecs(1800));
    // Replacing keeps one entry per key.
    QVERIFY(cache.keep(QStringLiteral("k1"), {"new", "", t.addSecs(60), t.addSecs(1860)}));
    QCOMPARE(cache.find(QStringLiteral("k1"))->body, QByteArray("new"));
    // With k1 these fill the bound of three, so nothing is dropped yet.
    for (const char *key : {"k2", "k3"}) {
        QTest::qWait(2); // distinct keeping times
        QVERIFY(cache.keep(QLatin1String(key), {"x", "", t, t}));
    }
    QTest::qWait(2);
    // Beyond the bound the one kept longest ago goes.
    QVERIFY(cache.keep(QStringLiteral("k4"), {"x", "", t, t}));
    // k1 has the latest fetched time of the four, 12:01 against 12:00, and still it is the one to
    // go. What counts is when an entry was kept, not the times inside it.
    QVERIFY(!cache.find(QStringLiteral("k1")));
    for (const char *key : {"k2", "k3", "k4"})
        QVERIFY(cache.find(QLatin1String(key)));
}

// The detail knows where a course came from (OpenStreetMap's courses are
// credited); the course at a position is found listed or not, a listed one first.
void TestStore::courseOriginAndPosition()
{
    OPEN(db, newLocation());
    SqlCourseStore store(db);
    QString error;
    ImportedCourse osm = course(QStringLiteral("relation/7"), QStringLiteral("Oak"), 27.7, 85.3);
    osm.timezone = QStringLiteral("Asia/Kathmandu");
    QVERIFY2(store.replaceDataset(QStringLiteral("osm"), {osm}, nullptr, &error), qPrintable(error));
    QVERIFY2(store.replaceDataset(QStringLiteral("list"), {course(QStringLiteral("csv/ab12"), QStringLiteral("Pine"), 52, 4)},
                                  nullptr, &error),
             qPrintable(error));
    const qint64 oak = idOf(list(store), QStringLiteral("Oak")), pine = idOf(list(store), QStringLiteral("Pine"));
    const auto oakStored = store.course(oak, &error), pineStored = store.course(pine, &error);
    QVERIFY(oakStored && pineStored);
    QCOMPARE(oakStored->sourceKey, QStringLiteral("relation/7"));
    QCOMPARE(SqlCourseStore::courseCredit(*oakStored), QStringLiteral("Course data: © OpenStreetMap contributors"));
    QCOMPARE(SqlCourseStore::courseCredit(*pineStored), QString());
    // The detail is an array whose first element is the course. A key that is absent gives an
    // undefined value, which differs from an empty string.
    auto attribution = [](const QByteArray &bytes) {
        return QJsonDocument::fromJson(bytes).array().at(0).toObject().value(QLatin1String("attribution"));
    };
    // The shape depends on the number of credits: none leaves the key out, one gives a plain
    // string and several give an array.
    QCOMPARE(attribution(SqlCourseStore::detailBytes(*pineStored, {})), QJsonValue(QJsonValue::Undefined));
    QCOMPARE(attribution(SqlCourseStore::detailBytes(*pineStored, {}, {QStringLiteral("A")})), QJsonValue(QStringLiteral("A")));
    QCOMPARE(attribution(SqlCourseStore::detailBytes(*pineStored, {}, {QStringLiteral("A"), QStringLiteral("B")})),
             QJsonValue(QJsonArray{QStringLiteral("A"), QStringLiteral("B")}));

    // Oak leaves its dataset: its position still gives Oak (and its zone).
    QVERIFY(store.replaceDataset(QStringLiteral("osm"), {}, nullptr, &error));
    // The empty import has delisted Oak, so an answer here can only come from a course that is no
    // longer listed.
    auto at = store.courseAt(27.7, 85.3, &error);
    QVERIFY(at);
    QCOMPARE(at->id, oak);
    QCOMPARE(at->timezone, QStringLiteral("Asia/Kathmandu"));
    // A listed course at the same position comes first.
    QVERIFY(store.replaceDataset(QStringLiteral("other"), {course(QStringLiteral("node/1"), QStringLiteral("Elm"), 27.7, 85.3)},
                                 nullptr, &error));
    at = store.courseAt(27.7, 85.3, &error);
    QVERIFY(at);
    QCOMPARE(at->coursename, QStringLiteral("Elm"));
    // 0.01 degrees away, about 1.1 km, there is no answer: this looks up a position and does not
    // search for the nearest course.
    QVERIFY(!store.courseAt(27.71, 85.3, &error));
}

void TestStore::forecastClaimIsExclusive()
{
    const QString location = newLocation();
    OPEN(first, location);
    OPEN(second, location);
    // Two caches on two connections to one store, so a claim made by one can reach the other only
    // through the database.
    SqlForecastCache a(first), b(second);
    const QString key = QStringLiteral("59.9139,10.7522");
    const QDateTime t(QDate(2026, 6, 1), QTime(12, 0), QTimeZone::utc());
    // The second argument acts as the present time and the third as the end of the claim, so no
    // waiting is needed. This claim holds from 12:00:00 to 12:00:30.
    QVERIFY(a.claimFetch(key, t, t.addSecs(30)));
    QVERIFY(!b.claimFetch(key, t.addSecs(10), t.addSecs(40)));
    QVERIFY(!a.claimFetch(key, t.addSecs(10), t.addSecs(40))); // not twice, not even for its holder
    // Run out: the next one takes it over.
    QVERIFY(b.claimFetch(key, t.addSecs(31), t.addSecs(60)));
    // The claim taken over at 31 seconds runs to 60, so at 32 the first holder is refused like
    // anyone else.
    QVERIFY(!a.claimFetch(key, t.addSecs(32), t.addSecs(62)));
    // Gives the claim up before its end. The next call succeeds at 33 seconds, although the claim
    // would have run to 60.
    b.releaseFetch(key);
    QVERIFY(a.claimFetch(key, t.addSecs(33), t.addSecs(63)));
    // Many rounds of both asking at once: exactly one claim per round.
    for (int round = 0; round < 20; ++round) {
        // A new key for each round, so no claim from an earlier round is in the way.
        const QString k = QStringLiteral("p%1").arg(round);
        const bool x = a.claimFetch(k, t, t.addSecs(30));
        const bool y = b.claimFetch(k, t, t.addSecs(30));
        // Fails when both got the claim and also when neither did.
        QVERIFY(x != y);
    }
}

QTEST_GUILESS_MAIN(TestStore)
#include "tst_store.moc"
