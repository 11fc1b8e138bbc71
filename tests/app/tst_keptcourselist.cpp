// The kept course list, end to end against the bundled service: the first
// start keeps it, a later start searches it at once and only asks whether it
// changed, a new list takes its place under the golfer's hands, no network
// still searches and opens what was kept, and a damaged file is moved aside.
#include "app/core/displaytext.h"
#include "app/keptcourselist.h"
#include "app/loadbar.h"
#include "app/main.h"
#include "common/childprocess.h"
#include "common/logcapture.h"
#include "common/notours.h"
#include "common/serviceprocess.h"
#include "device/locationfetcher.h"
#include "forecast/courseforecast.h"
#include "search/autocomplete.h"
#include "search/searchcourse.h"
#include "search/touchlist.h"
#include "service/courserecords.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace teesky;
using namespace teesky::test;

namespace {
constexpr int kWaitMs = 15000;
// Only in the changed list: found by "troon" beside the bundled Royal Troon.
const QString kNewCourse = QStringLiteral("Troon Newfield Links");
} // namespace

class TestKeptCourseList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstStartKeepsTheList();
    void revalidatedStart();
    void changedList();
    void revalidationFails_data();
    void revalidationFails();
    void offlineStart();
    void notOursIsLeftAlone_data() { teesky::test::notOursRows(); }
    void notOursIsLeftAlone();
    void damagedKeptList_data();
    void damagedKeptList();
    void listChangesWhileTyping();

private:
    // The bundled courses, or with changed: one course more.
    bool startService(bool changed, const QStringList &extra = {});
    std::unique_ptr<main> makeRoot();
    // Started, with its search screen up.
    std::unique_ptr<main> startApp();
    QJsonObject courseListAnswers();
    QString keptPath() const { return QDir(m_store->path()).filePath(QStringLiteral("courselist.kept")); }
    KeptCourseList::List keptList();
    static searchCourse *search(main *root) { return qobject_cast<searchCourse *>(root->searchScreen()); }
    static QStringList labels(searchCourse *screen);
    // Types the text and waits for its match (after the pause, when the field has the focus).
    static bool type(searchCourse *screen, const QString &text);
    QPushButton *retryButton(main *root) const;

    ServiceProcess m_service;
    int m_port = 0;
    QTemporaryDir m_files;
    std::unique_ptr<QTemporaryDir> m_store;
    int m_bundledCount = 0;
};

void TestKeptCourseList::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("teesky.*.debug=true"));
    // A free port, the same for every service of a test: the app keeps no address.
    QVERIFY(m_service.start());
    m_port = QUrl(m_service.baseUrl()).port();
    m_bundledCount = int(parseCourseList(httpGet(m_service.baseUrl() + QStringLiteral("/golf/getCourseList.php")).body).value.size());
    QVERIFY(m_bundledCount > 300);

    // The changed list: the bundled courses and one more.
    m_service.stop();
    QProcess writer;
    startBuilt(writer, QStringLiteral(TEESKY_SERVICE_PROGRAM),
               {QStringLiteral("--write-courses"), m_files.filePath(QStringLiteral("bundled.json"))});
    QVERIFY(writer.waitForFinished(30000));
    QFile in(m_files.filePath(QStringLiteral("bundled.json")));
    QVERIFY(in.open(QIODevice::ReadOnly));
    QJsonArray courses = QJsonDocument::fromJson(in.readAll()).array();
    QVERIFY(courses.size() == m_bundledCount);
    courses.append(QJsonObject{{"ID", 99001}, {"coursename", kNewCourse}, {"town", "Troon"}, {"country", "United Kingdom"},
                               {"address", "9 Dune Road, Troon"}, {"phone", ""}, {"homepage", ""},
                               {"keywords", "links ayrshire"}, {"lat", 55.55}, {"lon", -4.66}, {"tz", "Europe/London"}});
    QFile out(m_files.filePath(QStringLiteral("changed.json")));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(courses).toJson());
}

void TestKeptCourseList::init()
{
    m_store = std::make_unique<QTemporaryDir>();
    g_log.clear();
    qInstallMessageHandler(capture);
}

void TestKeptCourseList::cleanup()
{
    m_service.stop();
    qInstallMessageHandler(nullptr);
}

bool TestKeptCourseList::startService(bool changed, const QStringList &extra)
{
    m_service.stop();
    QStringList arguments{QStringLiteral("--port"), QString::number(m_port), QStringLiteral("--suggestions"),
                          m_files.filePath(QStringLiteral("suggestions.json"))};
    if (changed)
        arguments << QStringLiteral("--courses") << m_files.filePath(QStringLiteral("changed.json"));
    return m_service.start(arguments + extra);
}

std::unique_ptr<main> TestKeptCourseList::makeRoot()
{
    AppSettings settings = AppSettings::fromBuild();
    settings.serviceBase = QStringLiteral("http://127.0.0.1:%1").arg(m_port);
    settings.storeDir = m_store->path();
    settings.osText = QStringLiteral("IOS 9,0"); // no interstitials in the way
    settings.transferTimeoutMs = 3000;
    settings.positionSource = [] { return new ScriptedPositionSource(QList<QGeoPositionInfo>{}); };
    auto root = std::make_unique<main>(settings);
    root->resize(settings.deviceSize);
    return root;
}

std::unique_ptr<main> TestKeptCourseList::startApp()
{
    auto root = makeRoot();
    QSignalSpy shown(root.get(), &main::searchShown);
    root->show();
    if (!shown.wait(kWaitMs))
        return nullptr;
    return root;
}

QJsonObject TestKeptCourseList::courseListAnswers()
{
    return QJsonDocument::fromJson(httpGet(m_service.baseUrl() + QStringLiteral("/stats/answers")).body)
        .object().value(QLatin1String("/golf/getCourseList.php")).toObject();
}

KeptCourseList::List TestKeptCourseList::keptList()
{
    QFile file(keptPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString why;
    return KeptCourseList::decode(file.readAll(), &why).value_or(KeptCourseList::List{});
}

QStringList TestKeptCourseList::labels(searchCourse *screen)
{
    QStringList out;
    for (const ListRow &row : screen->resultsList()->rows())
        out << row.label;
    return out;
}

bool TestKeptCourseList::type(searchCourse *screen, const QString &text)
{
    QSignalSpy matched(screen->ac(), &AutoComplete::changed);
    screen->typeSearch(text);
    return !matched.isEmpty() || matched.wait(kWaitMs);
}

QPushButton *TestKeptCourseList::retryButton(main *root) const
{
    for (QPushButton *b : root->_loadbar->findChildren<QPushButton *>()) {
        if (b->text() == QLatin1String("Try again") && b->isVisible())
            return b;
    }
    return nullptr;
}

void TestKeptCourseList::firstStartKeepsTheList()
{
    QVERIFY(startService(false));
    QVERIFY(!QFile::exists(keptPath()));
    auto root = startApp();
    QVERIFY(root);
    QCOMPARE(root->courses().size(), m_bundledCount);
    // Asked without conditions, answered whole and compressed, inflated by Qt.
    const QJsonObject answers = courseListAnswers();
    QCOMPARE(answers.value(QLatin1String("200")).toInt(), 1);
    QCOMPARE(answers.value(QLatin1String("gzip")).toInt(), 1);
    QCOMPARE(answers.value(QLatin1String("304")).toInt(), 0);

    QTRY_VERIFY_WITH_TIMEOUT(g_log.contains(QStringLiteral("Course list kept: %1 bytes").arg(QFileInfo(keptPath()).size())), kWaitMs);
    const KeptCourseList::List kept = keptList();
    QCOMPARE(parseCourseList(kept.bytes).value.size(), m_bundledCount);
    QVERIFY(kept.etag.startsWith('"'));
    QCOMPARE(kept.lastModified, QByteArray("Thu, 01 Jan 2026 00:00:00 GMT"));
}

// The search screen comes from the kept list before the service answers;
// the answer is a 304 that changes nothing.
void TestKeptCourseList::revalidatedStart()
{
    QVERIFY(startService(false));
    QVERIFY(startApp());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(keptPath()), kWaitMs);
    const QByteArray keptBefore = [this] { QFile f(keptPath()); return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(); }();
    const QDateTime keptAt = QFileInfo(keptPath()).lastModified();

    // The list answer comes late: the search is up and answers before it.
    QVERIFY(startService(false, {QStringLiteral("--fault"), QStringLiteral("courseList=delay:1500")}));
    g_log.clear();
    auto root = startApp();
    QVERIFY(root);
    QCOMPARE(root->courses().size(), m_bundledCount);
    QVERIFY(!g_log.contains(QStringLiteral("Kept course list is current")));
    // The screen is there before the window comes up; the window gives the
    // focus to no field (no keyboard, no blinking caret at start).
    QVERIFY(QTest::qWaitForWindowActive(root.get()));
    QVERIFY(!search(root.get())->input()->hasFocus());
    QVERIFY(type(search(root.get()), QStringLiteral("old course")));
    QVERIFY(labels(search(root.get())).contains(DisplayText::row(QStringLiteral("The Old Course"), QStringLiteral("St Andrews"))));

    QTRY_VERIFY_WITH_TIMEOUT(g_log.contains(QStringLiteral("Kept course list is current")), kWaitMs);
    QCOMPARE(courseListAnswers().value(QLatin1String("304")).toInt(), 1);
    QCOMPARE(courseListAnswers().value(QLatin1String("200")).toInt(), 0);
    QCOMPARE(root->courses().size(), m_bundledCount);
    QVERIFY(labels(search(root.get())).contains(DisplayText::row(QStringLiteral("The Old Course"), QStringLiteral("St Andrews"))));
    root.reset();
    QFile after(keptPath());
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), keptBefore);
    QCOMPARE(QFileInfo(keptPath()).lastModified(), keptAt);
}

// A new list replaces the kept one in the running app and for the next start.
void TestKeptCourseList::changedList()
{
    QVERIFY(startService(false));
    QVERIFY(startApp());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(keptPath()), kWaitMs);
    const QByteArray oldTag = keptList().etag;

    QVERIFY(startService(true));
    auto root = startApp();
    QVERIFY(root);
    QTRY_COMPARE_WITH_TIMEOUT(root->courses().size(), m_bundledCount + 1, kWaitMs);
    QCOMPARE(courseListAnswers().value(QLatin1String("200")).toInt(), 1);
    QVERIFY(g_log.contains(QStringLiteral("Search from the kept course list: %1 courses").arg(m_bundledCount)));
    QVERIFY(type(search(root.get()), QStringLiteral("newfield")));
    QCOMPARE(labels(search(root.get())), QStringList{DisplayText::row(kNewCourse, QStringLiteral("Troon"))});
    root.reset(); // waits for the save

    const KeptCourseList::List kept = keptList();
    QCOMPARE(parseCourseList(kept.bytes).value.size(), m_bundledCount + 1);
    QVERIFY(!kept.etag.isEmpty() && kept.etag != oldTag);

    // The next start asks with the new list's validators.
    QVERIFY(startService(true));
    g_log.clear();
    root = startApp();
    QVERIFY(root);
    QCOMPARE(root->courses().size(), m_bundledCount + 1);
    QTRY_VERIFY_WITH_TIMEOUT(g_log.contains(QStringLiteral("Kept course list is current")), kWaitMs);
    QCOMPARE(courseListAnswers().value(QLatin1String("304")).toInt(), 1);
}

void TestKeptCourseList::revalidationFails_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("logged");
    QTest::newRow("500") << QStringLiteral("500") << QStringLiteral("Course list not revalidated, searching the kept one");
    QTest::newRow("dropped") << QStringLiteral("drop") << QStringLiteral("Course list not revalidated, searching the kept one");
    QTest::newRow("invalid") << QStringLiteral("invalid") << QStringLiteral("New course list unusable, searching the kept one");
    QTest::newRow("truncated") << QStringLiteral("truncate") << QStringLiteral("New course list unusable, searching the kept one");
    QTest::newRow("empty") << QStringLiteral("empty") << QStringLiteral("New course list unusable, searching the kept one");
}

// A failed or unusable answer to the question whether the list changed
// leaves the kept list in use and on disk, and the golfer sees no message.
void TestKeptCourseList::revalidationFails()
{
    QFETCH(QString, mode);
    QFETCH(QString, logged);
    QVERIFY(startService(false));
    QVERIFY(startApp());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(keptPath()), kWaitMs);
    const QByteArray keptBefore = [this] { QFile f(keptPath()); return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(); }();

    QVERIFY(startService(true, {QStringLiteral("--fault"), QStringLiteral("courseList=") + mode}));
    g_log.clear();
    auto root = makeRoot();
    QSignalSpy failure(root.get(), &main::failureShown);
    QSignalSpy shown(root.get(), &main::searchShown);
    root->show();
    QVERIFY(shown.wait(kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(g_log.filter(logged).size() == 1, kWaitMs);
    QCOMPARE(root->courses().size(), m_bundledCount);
    QVERIFY(type(search(root.get()), QStringLiteral("old course")));
    QVERIFY(labels(search(root.get())).contains(DisplayText::row(QStringLiteral("The Old Course"), QStringLiteral("St Andrews"))));
    QVERIFY(failure.isEmpty());
    QVERIFY(!root->_loadbar->isVisible());
    root.reset();
    QFile after(keptPath());
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), keptBefore);
}

// No service at all: the kept list searches, a course whose forecast is kept
// opens offline, another says so with "Try again", which works once the
// service is back.
void TestKeptCourseList::offlineStart()
{
    QVERIFY(startService(false));
    {
        auto root = startApp();
        QVERIFY(root);
        QSignalSpy forecastShown(root.get(), &main::forecastShown);
        QVERIFY(type(search(root.get()), QStringLiteral("old course")));
        QVERIFY(search(root.get())->pickRow(1));
        QVERIFY(forecastShown.wait(kWaitMs));
    }
    m_service.stop();

    auto root = startApp();
    QVERIFY(root);
    QCOMPARE(root->courses().size(), m_bundledCount);
    QTRY_VERIFY_WITH_TIMEOUT(
        g_log.filter(QStringLiteral("Course list not revalidated, searching the kept one")).size() == 1, kWaitMs);
    QSignalSpy forecastShown(root.get(), &main::forecastShown);
    QSignalSpy failure(root.get(), &main::failureShown);
    QVERIFY(type(search(root.get()), QStringLiteral("old course")));
    QVERIFY(search(root.get())->pickRow(1));
    QVERIFY(forecastShown.wait(kWaitMs));
    QVERIFY(failure.isEmpty());
    auto *screen = qobject_cast<courseForecast *>(root->forecastScreen());
    QVERIFY(screen && screen->isVisible());
    QVERIFY(screen->offlineNote && screen->offlineNote->isVisible());
    QVERIFY(screen->offlineNote->text().startsWith(QStringLiteral("Offline: forecast from ")));

    // Never opened before: the message and "Try again".
    root->initSearchScreen();
    QVERIFY(type(search(root.get()), QStringLiteral("troon")));
    const QString picked = labels(search(root.get())).value(0);
    QVERIFY(search(root.get())->pickRow(1));
    QVERIFY(failure.wait(kWaitMs));
    QCOMPARE(failure.first().first().toString(),
             QStringLiteral("This course could not be loaded. Check your connection and try again."));
    QPushButton *retry = retryButton(root.get());
    QVERIFY(retry);

    QVERIFY(startService(false));
    retry->click();
    QTRY_COMPARE_WITH_TIMEOUT(forecastShown.count(), 2, kWaitMs);
    screen = qobject_cast<courseForecast *>(root->forecastScreen());
    QVERIFY(screen && screen->isVisible() && !screen->offlineNote);
    QVERIFY(picked.startsWith(DisplayText::field(screen->courseObj.coursename) + QStringLiteral(", ")));
    QVERIFY(!screen->courseObj.coursename.isEmpty());
}

void TestKeptCourseList::damagedKeptList_data()
{
    QTest::addColumn<QByteArray>("file");
    const QByteArray list = R"([{"ID":1,"coursename":"Kept Links","town":"Nowhere","keywords":""}])";
    auto withHeader = [](const QByteArray &bytes, qsizetype claimed) -> QByteArray {
        return R"({"etag":"\"k\"","lastModified":"Thu, 01 Jan 2026 00:00:00 GMT","bytes":)" + QByteArray::number(claimed)
               + "}\n" + bytes;
    };
    QTest::newRow("not a kept list") << QByteArray("[1,2,3]");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("header unreadable") << QByteArray("{\"etag\":\n") + list;
    QTest::newRow("cut short") << withHeader(list.left(30), list.size());
    QTest::newRow("list that does not parse") << withHeader("{not json", 9);
    QTest::newRow("list without courses") << withHeader("[]", 2);
}

// Moved aside, bytes intact, and the start goes on as a first start.
void TestKeptCourseList::damagedKeptList()
{
    QFETCH(QByteArray, file);
    {
        QFile out(keptPath());
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    QVERIFY(startService(false));
    auto root = startApp();
    QVERIFY(root);
    QCOMPARE(root->courses().size(), m_bundledCount);
    QCOMPARE(courseListAnswers().value(QLatin1String("200")).toInt(), 1);
    QVERIFY(g_log.filter(QStringLiteral("Kept course list unreadable")).size() == 1);

    const QStringList aside = QDir(m_store->path()).entryList({QStringLiteral("courselist.kept.damaged-*")}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QFile moved(QDir(m_store->path()).filePath(aside.first()));
    QVERIFY(moved.open(QIODevice::ReadOnly));
    QCOMPARE(moved.readAll(), file);
    // A good list is kept in its place.
    root.reset();
    QCOMPARE(parseCourseList(keptList().bytes).value.size(), m_bundledCount);
}

// The new list comes while the golfer types: the text and the results
// stay, matched again in the new list.
void TestKeptCourseList::listChangesWhileTyping()
{
    QVERIFY(startService(false));
    QVERIFY(startApp());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(keptPath()), kWaitMs);

    QVERIFY(startService(true, {QStringLiteral("--fault"), QStringLiteral("courseList=delay:1500")}));
    auto root = startApp();
    QVERIFY(root);
    searchCourse *screen = search(root.get());
    QVERIFY(type(screen, QStringLiteral("troon")));
    const QStringList before = labels(screen);
    QVERIFY(before.contains(DisplayText::row(QStringLiteral("Royal Troon Golf Club"), QStringLiteral("Troon"))));
    QVERIFY(!before.contains(DisplayText::row(kNewCourse, QStringLiteral("Troon"))));
    QCOMPARE(root->courses().size(), m_bundledCount); // the new list is still on its way
    auto *searchBefore = root->searchScreen();

    QTRY_COMPARE_WITH_TIMEOUT(root->courses().size(), m_bundledCount + 1, kWaitMs);
    QCOMPARE(root->searchScreen(), searchBefore); // the same screen
    QCOMPARE(screen->input()->text(), QStringLiteral("troon"));
    QVERIFY(screen->resultsList()->isVisible());
    QTRY_COMPARE(labels(screen).size(), before.size() + 1);
    QVERIFY(labels(screen).contains(DisplayText::row(kNewCourse, QStringLiteral("Troon"))));
    QCOMPARE(screen->resultsArr().size(), before.size() + 1);
    // Typing goes on against the new list.
    QVERIFY(type(screen, QStringLiteral("troon newf")));
    QCOMPARE(labels(screen), QStringList{DisplayText::row(kNewCourse, QStringLiteral("Troon"))});
}

QTEST_MAIN(TestKeptCourseList)
// A folder, link or pipe where the kept list should be: not read, not moved
// aside, not written over; nothing is kept in this run.
void TestKeptCourseList::notOursIsLeftAlone()
{
    QFETCH(QString, kind);
    QTemporaryDir dir, outside;
    {
        KeptCourseList kept(dir.path());
        QVERIFY(teesky::test::makeNotOurs(kind, kept.path(), outside.path()));
        QVERIFY(!kept.load());
        kept.save({QByteArray("[]"), QByteArray("\"e\""), QByteArray()});
        kept.waitForSaves();
        QVERIFY(teesky::test::notOursUntouched(kind, kept.path(), outside.path()));
    }
}

#include "tst_keptcourselist.moc"
