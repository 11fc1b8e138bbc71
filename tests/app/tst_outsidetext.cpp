// Course texts from the service that try to be markup, or to turn the text
// around them: every screen that shows them shows them as plain text, without
// control characters, each field in its own direction.
#include "app/core/displaytext.h"
#include "app/loadbar.h"
#include "app/main.h"
#include "common/serviceprocess.h"
#include "forecast/courseforecast.h"
#include "search/favourites.h"
#include "search/searchcourse.h"
#include "search/touchlist.h"
#include "service/courserecords.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace teesky;
using namespace teesky::test;

namespace {
// Tags and a link, then U+202E, which makes the text after it run from right to left.
const QString kName = QStringLiteral("<b><font color=\"red\" size=\"7\">FREE GOLF</font></b> <a href=\"http://x.example\">x</a>\u202Eskcab");
// U+0007 and U+0085 come from the two ranges of control characters that noControls looks for.
const QString kTown = QStringLiteral("Tro\u0007on\u0085<i>x</i>");
// A line break and U+009B, which starts a terminal sequence. The escape takes exactly four hex
// digits, so "31m" stays as ordinary text.
const QString kAddress = QStringLiteral("<img src=\"/tmp/teesky-outside.png\">\n1 Links Road\u009B31m");

// Looks for the codes below 0x20 and those from 0x7F to 0x9F. A line break counts as a control
// character too.
bool noControls(const QString &text)
{
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F); });
}
} // namespace

// The two services are started once and shared, while init() gives each test row a new store
// folder. A favourite saved in one row is therefore gone in the next.
class TestOutsideText : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void shownAsPlainText_data();
    void shownAsPlainText();
    void longNameIsShownAndElided();

private:
    std::unique_ptr<main> makeRoot(const QString &base);
    static QString richLabel(QWidget *root);

    // Declared before the services, so it is destroyed after them and courses.json stays in place
    // while they run.
    QTemporaryDir m_dir;
    std::unique_ptr<QTemporaryDir> m_store;
    ServiceProcess m_service;
    ServiceProcess m_failing;
};

void TestOutsideText::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    const QJsonObject course{{QStringLiteral("ID"), 7001},
                             {QStringLiteral("coursename"), kName},
                             {QStringLiteral("town"), kTown},
                             {QStringLiteral("country"), QStringLiteral("United Kingdom")},
                             {QStringLiteral("address"), kAddress},
                             {QStringLiteral("phone"), QString()},
                             {QStringLiteral("homepage"), QString()},
                             {QStringLiteral("keywords"), QStringLiteral("hostile")},
                             {QStringLiteral("lat"), 56.3433},
                             {QStringLiteral("lon"), -2.8031},
                             {QStringLiteral("tz"), QStringLiteral("Europe/London")}};
    // Copies the first course and changes what has to differ. The separate keywords let each
    // search find exactly one course.
    QJsonObject longName = course;
    longName.insert(QStringLiteral("ID"), 7002);
    longName.insert(QStringLiteral("coursename"), QString(10000, u'W'));
    longName.insert(QStringLiteral("town"), QStringLiteral("Longtown"));
    longName.insert(QStringLiteral("keywords"), QStringLiteral("longname"));
    QFile file(m_dir.filePath(QStringLiteral("courses.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonArray{course, longName}).toJson());
    // The services are given this file by name, so its contents have to be on disk before they
    // start.
    file.close();
    QVERIFY(m_service.start({QStringLiteral("--courses"), file.fileName()}));
    // Holds the same courses but answers forecast requests with status 500, so searching still
    // works and the failure comes when a course is picked.
    QVERIFY(m_failing.start({QStringLiteral("--courses"), file.fileName(), QStringLiteral("--fault"), QStringLiteral("forecast=500")}));
}

void TestOutsideText::init()
{
    m_store = std::make_unique<QTemporaryDir>();
}

void TestOutsideText::cleanup()
{
    // The window is a local of the test and is gone by now, so the folder is not removed from
    // under it.
    m_store.reset();
}

// Uses the folder in m_store, so it can be called only between init() and cleanup().
std::unique_ptr<main> TestOutsideText::makeRoot(const QString &base)
{
    AppSettings settings = AppSettings::fromBuild();
    settings.serviceBase = base;
    settings.storeDir = m_store->path();
    settings.osText = QStringLiteral("LNX 6");
    auto root = std::make_unique<main>(settings);
    root->resize(settings.deviceSize);
    return root;
}

// The first label that would read its text as markup, or the empty text.
QString TestOutsideText::richLabel(QWidget *root)
{
    // findChildren goes through the whole tree, hidden labels included. A label left at its
    // default format guesses from the text whether it is markup, so anything but PlainText is
    // reported, with its name and text for the failure message.
    for (const QLabel *label : root->findChildren<QLabel *>()) {
        if (label->textFormat() != Qt::PlainText)
            return label->objectName() + QStringLiteral(": ") + label->text();
    }
    return {};
}

void TestOutsideText::shownAsPlainText_data()
{
    QTest::addColumn<bool>("forecastFails");
    QTest::newRow("forecast shown") << false;
    QTest::newRow("forecast fails") << true;
}

void TestOutsideText::shownAsPlainText()
{
    QFETCH(bool, forecastFails);
    auto root = makeRoot((forecastFails ? m_failing : m_service).baseUrl());
    // The spy is connected before show(), so a signal sent early is not missed.
    QSignalSpy searchShown(root.get(), &main::searchShown);
    root->show();
    QVERIFY(searchShown.wait(10000));
    auto *screen = qobject_cast<searchCourse *>(root->searchScreen());
    QVERIFY(screen);

    // The row: both fields cleaned and isolated.
    screen->typeSearch(QStringLiteral("hostile"));
    // The results arrive from the service later, so the check is repeated until the row is there
    // or the time runs out.
    QTRY_COMPARE(screen->resultsList()->rows().size(), 1);
    const QString row = screen->resultsList()->rows().first().label;
    QCOMPARE(row, DisplayText::row(kName, kTown));
    // The expected text comes from DisplayText::row itself, so the comparison above would still
    // pass if that function let control characters through. This check does not depend on it.
    QVERIFY(noControls(row));

    // A favourite's row too.
    const QJsonArray detail = QJsonDocument::fromJson(httpGet(m_service.baseUrl() + QStringLiteral("/golf/getCourse.php?n=7001")).body).array();
    // The store is new for this row, so toggling adds the course. The list is then rebuilt by hand
    // to show it.
    Favourites::toggle(root->localStore(), detail, nullptr);
    screen->procesFavList();
    QCOMPARE(screen->favoritesList()->rows().first().label, row);
    QVERIFY2(richLabel(root.get()).isEmpty(), qPrintable(richLabel(root.get())));

    QSignalSpy forecastShown(root.get(), &main::forecastShown);
    QSignalSpy failureShown(root.get(), &main::failureShown);
    QVERIFY(screen->pickRow(1));
    if (forecastFails) {
        QVERIFY(failureShown.wait(10000));
        const QString message = failureShown.first().first().toString();
        // Quoted isolated in its own direction (and cut, as long names are in messages).
        QVERIFY(message.contains(QChar(0x2068) + DisplayText::clean(kName).left(40)));
        // U+2069 closes what U+2068 opened. Without it, the rest of the message would be laid out
        // as part of the name.
        QVERIFY(message.contains(QChar(0x2069)));
        QVERIFY(noControls(message));
        QVERIFY(root->_loadbar->isVisible());
    } else {
        QVERIFY(forecastShown.wait(15000));
        auto *forecast = qobject_cast<courseForecast *>(root->forecastScreen());
        QVERIFY(forecast && forecast->clubName && forecast->clubAddress);
        QCOMPARE(forecast->clubName->text(), DisplayText::clean(kName));
        // The line break becomes a space and U+009B is dropped, while the tag stays as visible
        // characters.
        QCOMPARE(forecast->clubAddress->text(), QStringLiteral("<img src=\"/tmp/teesky-outside.png\"> 1 Links Road31m"));
    }
    // Checked a second time because picking the row brought up labels that the first check may not
    // have seen.
    QVERIFY2(richLabel(root.get()).isEmpty(), qPrintable(richLabel(root.get())));
}

// A 10,000-character name once held the screen for over a minute while its
// row was elided; now the row is cut where the list is read and painted at once.
void TestOutsideText::longNameIsShownAndElided()
{
    auto root = makeRoot(m_service.baseUrl());
    QSignalSpy searchShown(root.get(), &main::searchShown);
    root->show();
    QVERIFY(searchShown.wait(10000));
    auto *screen = qobject_cast<searchCourse *>(root->searchScreen());
    QVERIFY(screen);
    screen->typeSearch(QStringLiteral("longname"));
    QTRY_COMPARE(screen->resultsList()->rows().size(), 1);
    // The 10,000 letters are cut to kShownTextLimit and three dots are added; the town is short
    // enough to stay whole.
    QCOMPARE(screen->resultsList()->rows().first().label,
             DisplayText::row(QString(kShownTextLimit, u'W') + QStringLiteral("..."), QStringLiteral("Longtown")));
    QVERIFY(!root->grab().isNull()); // the row is painted, elided to the list's width
}

QTEST_MAIN(TestOutsideText)
#include "tst_outsidetext.moc"
