// The store source keeps nearby answers and zones by position: a re-import
// must reach them, as it reaches the list and the details.
#include "server/sources/storecoursesource.h"
#include "server/store/database.h"
#include "server/store/sqlcoursestore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace teesky::server;

namespace {

// The key is what carries a course over from one import to the next: Oak is node/1 in both imports
// below, so the second one changes its zone instead of adding another course.
ImportedCourse course(const QString &key, const QString &name, double lat, double lon, const QString &zone)
{
    ImportedCourse c;
    c.sourceKey = key;
    c.coursename = name;
    c.town = QStringLiteral("Town of ") + name;
    c.country = QStringLiteral("NL");
    c.timezone = zone;
    c.lat = lat;
    c.lon = lon;
    return c;
}

// Sorts the names, so callers compare which courses came and not their order in the answer. No
// answer becomes empty bytes, which parse to an empty array, and the result is then an empty list.
QStringList nearbyNames(StoreCourseSource &source, double lat, double lon)
{
    QStringList out;
    const std::optional<QByteArray> bytes = source.nearby(lat, lon);
    for (const QJsonValue &v : QJsonDocument::fromJson(bytes.value_or(QByteArray())).array())
        out << v.toObject().value(QLatin1String("coursename")).toString();
    out.sort();
    return out;
}

} // namespace

class TestStoreCourseSource : public QObject
{
    Q_OBJECT

private slots:
    void keptAnswersFollowReimports()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString error;
        const auto database = Database::open(dir.filePath(QStringLiteral("courses.db")), &error);
        QVERIFY2(database, qPrintable(error));
        SqlCourseStore store(*database);
        DatasetCounts counts;
        QVERIFY2(store.replaceDataset(QStringLiteral("a"),
                                      {course(QStringLiteral("node/1"), QStringLiteral("Oak"), 52, 4,
                                              QStringLiteral("Europe/Amsterdam"))},
                                      &counts, &error),
                 qPrintable(error));
        // Made once and kept across the second import. The two checks below ask it about position
        // 52, 4 before that import, so the same questions afterwards show whether the earlier
        // answers were dropped.
        StoreCourseSource source(store);
        QCOMPARE(nearbyNames(source, 52, 4), QStringList{QStringLiteral("Oak")});
        QCOMPARE(source.zoneFor(52, 4).id(), QByteArray("Europe/Amsterdam"));

        // The same course with another zone, and a new one beside it.
        QVERIFY2(store.replaceDataset(QStringLiteral("a"),
                                      {course(QStringLiteral("node/1"), QStringLiteral("Oak"), 52, 4,
                                              QStringLiteral("Europe/Brussels")),
                                       course(QStringLiteral("node/2"), QStringLiteral("Elm"), 52.01, 4,
                                              QStringLiteral("Europe/Brussels"))},
                                      &counts, &error),
                 qPrintable(error));
        // In sorted order, as nearbyNames() returns them. Elm lies 0.01 degrees of latitude, about
        // 1.1 km, north of Oak.
        const QStringList both{QStringLiteral("Elm"), QStringLiteral("Oak")};
        // The macro calls nearbyNames() again on each try, for up to five seconds, so the source
        // may take up the import a little later. The zone is compared once, after the new list has
        // come through.
        QTRY_COMPARE_WITH_TIMEOUT(nearbyNames(source, 52, 4), both, 5000);
        QCOMPARE(source.zoneFor(52, 4).id(), QByteArray("Europe/Brussels"));
    }
};

QTEST_GUILESS_MAIN(TestStoreCourseSource)
#include "tst_storecoursesource.moc"
