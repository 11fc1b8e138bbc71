// The search screen driven with real key and mouse events, offscreen, with
// the controller and the bundled service behind it.
#include "app/core/displaytext.h"
#include "app/core/language.h"
#include "app/loadbar.h"
#include "app/main.h"
#include "common/serviceprocess.h"
#include "search/artwork.h"
#include "search/autocomplete.h"
#include "search/coursesuggester.h"
#include "search/favourites.h"
#include "search/searchcourse.h"
#include "search/touchlist.h"

#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace teesky;
using namespace teesky::test;

// Counts the search screen's calls for the comparison.
class CompareRoot : public main
{
public:
    using main::main;
    // The override does not call the base, so the search screen stays up and one test can press
    // the button several times.
    int compares = 0;
    void openCompare() override { ++compares; }
};

// One service process runs for the whole class, while init() gives each test, and each data row, a
// new store folder and a new root window. Favourites therefore start empty in every run, but the
// suggestions file of the shared service keeps what earlier tests sent.
class TestSearchCourse : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void typedTextShowsRankedRowsAfterThePause();
    void noMatchRowPicksNothing();
    void enterOpensTheFirstRow();
    void tapOpensTheTappedRow();
    void dragDoesNotPick();
    void nearbyCoursesOnlyIntoAnEmptyField();
    void searchButton();
    void emptyFieldNamesWhatItMatches();
    void favouritesList();
    void clickOnTheWindowOpensAFavourite_data();
    void clickOnTheWindowOpensAFavourite();
    void compareButtonWithTwoFavourites_data();
    void compareButtonWithTwoFavourites();
    void suggestionReachesTheService();
    void suggestionOnADroppedConnectionIsSentOnce();
    void untouchedFormIsRefused();
    void elidedLabels();

private:
    // Replaces m_root and m_screen, so pointers into the old window are dead afterwards. An empty
    // device keeps the size and density of the build's settings.
    void startRoot(const QString &service, const QString &device = QString());
    void typeAndWait(const QString &text);
    QPoint rowCentre(TouchList *list, int row) const;

    ServiceProcess m_service;
    QTemporaryDir m_suggestions;
    // Declared before m_root, so the folder outlives the window that stores its favourites there.
    std::unique_ptr<QTemporaryDir> m_store;
    std::unique_ptr<main> m_root;
    // Not owned: it belongs to m_root, and dangles from a reset of m_root until startRoot() sets
    // it again.
    searchCourse *m_screen = nullptr;
};

void TestSearchCourse::initTestCase()
{
    // Sends the standard paths to test locations, away from the user's own settings and cache.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_service.start({QStringLiteral("--suggestions"), m_suggestions.filePath(QStringLiteral("s.json"))}));
}

void TestSearchCourse::init()
{
    m_store = std::make_unique<QTemporaryDir>();
    startRoot(m_service.baseUrl());
}

void TestSearchCourse::startRoot(const QString &service, const QString &device)
{
    // The old window goes first, so that two roots do not work on the same store folder at once.
    m_root.reset();
    AppSettings settings = AppSettings::fromBuild();
    settings.serviceBase = service;
    settings.storeDir = m_store->path();
    settings.osText = QStringLiteral("LNX 6");
    if (!device.isEmpty())
        QVERIFY(parseDeviceProfile(device, &settings.deviceSize, &settings.deviceDpi));
    m_root = std::make_unique<main>(settings);
    m_root->resize(settings.deviceSize);
    // wait() counts the signals that arrive after it is called. The check below thus relies on
    // searchShown coming from the event loop, not from inside show().
    QSignalSpy shown(m_root.get(), &main::searchShown);
    m_root->show();
    // Widgets get keyboard focus in the active window, and the tests' focus checks depend on that.
    QApplication::setActiveWindow(m_root.get());
    QVERIFY(shown.wait(10000));
    m_screen = qobject_cast<searchCourse *>(m_root->searchScreen());
    QVERIFY(m_screen && m_screen->isBuilt());
}

void TestSearchCourse::cleanup()
{
    // Must come before the next init(), which removes the old store folder by replacing m_store.
    m_root.reset();
}

// Types text as single key events and returns once the suggestions have changed. The text must be
// one that leads to a change within two seconds, or the check in here fails.
void TestSearchCourse::typeAndWait(const QString &text)
{
    m_screen->input()->setFocus();
    // Focus makes the completer listen, which may take a turn of the event loop. Keys sent earlier
    // could be missed.
    QTRY_VERIFY(m_screen->ac()->isListening());
    QSignalSpy changed(m_screen->ac(), &AutoComplete::changed);
    QTest::keyClicks(m_screen->input(), text);
    QVERIFY(changed.wait(2000));
}

// The point is in viewport coordinates. A row that is scrolled out of sight gives a point outside
// the viewport, so scroll to it before clicking there.
QPoint TestSearchCourse::rowCentre(TouchList *list, int row) const
{
    return list->view()->visualRect(list->view()->model()->index(row, 0)).center();
}

void TestSearchCourse::typedTextShowsRankedRowsAfterThePause()
{
    QVERIFY(!m_screen->resultsList()->isVisible());
    m_screen->input()->setFocus();
    QTRY_VERIFY(m_screen->ac()->isListening());
    QTest::keyClicks(m_screen->input(), QStringLiteral("oak"));
    // Has to follow the keys directly: a wait in between would let the pause run out.
    QVERIFY(!m_screen->resultsList()->isVisible()); // not before the pause
    QTRY_VERIFY_WITH_TIMEOUT(m_screen->resultsList()->isVisible(), 2000);
    const QList<ListRow> rows = m_screen->resultsList()->rows();
    QVERIFY(rows.size() >= 10);
    QCOMPARE(rows, m_screen->resultsArr());
    // Single hits first; Oakmont Country Club (town and name) after them.
    const auto oakmont = std::find_if(rows.begin(), rows.end(), [](const ListRow &r) {
        return r.label == DisplayText::row(QStringLiteral("Oakmont Country Club"), QStringLiteral("Oakmont"));
    });
    // Needed before the subtraction: for a missing row the iterator is rows.end(), and the
    // distance, 10 or more, would pass the next check too.
    QVERIFY(oakmont != rows.end());
    QVERIFY(oakmont - rows.begin() > 3);
    QCOMPARE(rows.first().label, DisplayText::row(QStringLiteral("Oakland Hills South"), QStringLiteral("Bloomfield Hills")));
    // The list's place: under the field, as wide, 7 rows of 35 dp high.
    QCOMPARE(m_screen->resultsList()->width(), m_screen->searchField()->width());
    // The expected sizes come from the root's own conversions, so the checks hold for whatever
    // size and density the build sets.
    QCOMPARE(m_screen->searchField()->width(), m_root->mmToPixels(45));
    QCOMPARE(m_screen->searchField()->y(), m_root->stagePercentage(QStringLiteral("y"), 15));
    QCOMPARE(m_screen->title()->text(), QStringLiteral("Search Course"));
}

void TestSearchCourse::noMatchRowPicksNothing()
{
    typeAndWait(QStringLiteral("qqzz"));
    // The message is an ordinary list row with empty data, while resultsArr() stays empty. That
    // difference tells it from a course.
    QCOMPARE(m_screen->resultsList()->rows(), (QList<ListRow>{{searchCourse::noMatchLabel(), QString()}}));
    QVERIFY(m_screen->resultsArr().isEmpty());
    QSignalSpy failure(m_root.get(), &main::failureShown);
    QTest::keyClick(m_screen->input(), Qt::Key_Return);
    QTest::mouseClick(m_screen->resultsList()->view()->viewport(), Qt::LeftButton, {}, rowCentre(m_screen->resultsList(), 0));
    // Leaves time for a pick to take effect, so that the checks below do not pass merely by being
    // early.
    QTest::qWait(300);
    QCOMPARE(m_screen->input()->text(), QStringLiteral("qqzz")); // nothing was picked
    QVERIFY(m_root->courseObj().id.isEmpty());
}

void TestSearchCourse::enterOpensTheFirstRow()
{
    typeAndWait(QStringLiteral("troon"));
    // Single hits rank first, so Royal Troon (town and name) is not on top.
    const ListRow first = m_screen->resultsList()->rows().first();
    // The first row was copied before Return is pressed, because the pick hides the list.
    QVERIFY(!first.label.startsWith(QLatin1String("Royal Troon")));
    QSignalSpy shown(m_root.get(), &main::forecastShown);
    QTest::keyClick(m_screen->input(), Qt::Key_Return);
    // Field and list are cleared within the key press itself; the forecast follows later, hence
    // the wait after these two checks.
    QVERIFY(m_screen->input()->text().isEmpty());
    QVERIFY(!m_screen->resultsList()->isVisible());
    QVERIFY(shown.wait(10000));
    // A row's data is the course id, which the pick hands on to the root.
    QCOMPARE(m_root->courseObj().id, first.data);
}

void TestSearchCourse::tapOpensTheTappedRow()
{
    typeAndWait(QStringLiteral("oak"));
    // The second row, not the first, so that a tap which just opened the top row would fail.
    const ListRow second = m_screen->resultsList()->rows().at(1);
    QSignalSpy shown(m_root.get(), &main::forecastShown);
    // Sent to the viewport, since that is the widget of an item view that receives the mouse
    // events.
    QTest::mouseClick(m_screen->resultsList()->view()->viewport(), Qt::LeftButton, {}, rowCentre(m_screen->resultsList(), 1));
    QVERIFY(shown.wait(10000));
    QCOMPARE(m_root->courseObj().id, second.data);
}

void TestSearchCourse::dragDoesNotPick()
{
    typeAndWait(QStringLiteral("oak"));
    QWidget *viewport = m_screen->resultsList()->view()->viewport();
    const QPoint from = rowCentre(m_screen->resultsList(), 1);
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    // The pointer is 30 pixels from the press here and 40 at the release, too far for a tap. The
    // 20 ms delays let the list see the movement as separate steps.
    QTest::mouseMove(viewport, from + QPoint(0, -30), 20);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, from + QPoint(0, -40), 20);
    QTest::qWait(200);
    QVERIFY(!m_screen->resultsList()->selectedRow().has_value());
    // A pick would have emptied the field, as enterOpensTheFirstRow() shows.
    QCOMPARE(m_screen->input()->text(), QStringLiteral("oak"));
}

void TestSearchCourse::nearbyCoursesOnlyIntoAnEmptyField()
{
    // The courses are fetched here and handed to the screen, so the test needs no position from
    // the device.
    const auto nearby = parseNearbyCourses(httpGet(m_service.baseUrl() + QStringLiteral("/golf/getNearbyCourses.php?lat=56.34&lon=-2.8")).body);
    QVERIFY(nearby.ok());
    m_screen->procesNearbyCourses(nearby.value);
    QVERIFY(m_screen->resultsList()->isVisible());
    QCOMPARE(m_screen->resultsList()->rows().first().label, DisplayText::row(QStringLiteral("The Old Course"), QStringLiteral("St Andrews")));
    QCOMPARE(m_screen->resultsList()->rows().size(), 50);

    m_screen->input()->setText(QStringLiteral("x"));
    // An empty list of courses makes the two cases easy to tell apart: ignored, the 50 rows stay;
    // accepted, they are gone.
    m_screen->procesNearbyCourses({});
    QCOMPARE(m_screen->resultsList()->rows().size(), 50); // ignored while text is typed
    m_screen->input()->clear();
    m_screen->procesNearbyCourses({});
    QVERIFY(m_screen->resultsList()->rows().isEmpty());
    // Empty is not hidden: the list stays on screen without rows.
    QVERIFY(m_screen->resultsList()->isVisible());
}

void TestSearchCourse::searchButton()
{
    QAbstractButton *button = m_screen->searchField()->parsesearch_btn();
    // Takes the focus off the field, so that the check below proves the click brought it there.
    m_root->setFocus();
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(m_screen->input()->hasFocus());
    QSignalSpy changed(m_screen->ac(), &AutoComplete::changed);
    // Two letters are too few for a search and three are enough: "tr" changes nothing, "tro" does.
    m_screen->input()->setText(QStringLiteral("tr"));
    QTest::mouseClick(button, Qt::LeftButton);
    // Can be checked without waiting, because the button searches within the click, as the count
    // of 1 below confirms.
    QCOMPARE(changed.count(), 0);
    m_screen->input()->setText(QStringLiteral("tro"));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(changed.count(), 1); // at once, without the pause
    QVERIFY(m_screen->resultsList()->isVisible());
}

// The empty field says what it searches: names, towns and keywords.
void TestSearchCourse::emptyFieldNamesWhatItMatches()
{
    m_screen->input()->clear();
    QLineEdit *input = m_screen->input();
    QCOMPARE(input->placeholderText(), QStringLiteral("Course, town or keyword"));
    // Whole, not cut short with an ellipsis.
    QVERIFY(QFontMetrics(input->font()).horizontalAdvance(input->placeholderText()) <= input->contentsRect().width() - 4);
}

void TestSearchCourse::favouritesList()
{
    // Without favourites there is no list widget at all, so the accessor returns null and not an
    // empty list.
    QVERIFY(!m_screen->favoritesList());
    // Adds the course, or removes it if it is already stored. The screen shows the change after
    // the next procesFavList().
    const auto addCourse = [&](const QString &id) {
        const QJsonArray course = QJsonDocument::fromJson(httpGet(m_service.baseUrl() + QStringLiteral("/golf/getCourse.php?n=") + id).body).array();
        Favourites::toggle(m_root->localStore(), course, m_root->tracker());
    };
    addCourse(QStringLiteral("1000"));
    m_screen->procesFavList();
    QVERIFY(m_screen->favoritesList());
    // A row counts as whole if its top is not above the viewport and the 35 dp below that top fit
    // in. At 320 dpi, 35 dp are 70 pixels, so a second row starting at 70 needs a viewport at
    // least 140 high.
    const auto rowsShowWhole = [&] {
        QListView *view = m_screen->favoritesList()->view();
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            const QRect r = view->visualRect(view->model()->index(row, 0));
            if (r.top() < 0 || r.top() + int(m_root->dpToPixels(35)) > view->viewport()->height())
                return false;
        }
        return true;
    };
    QVERIFY(rowsShowWhole());
    // The list shrinks to its content: with one favourite it is less than two rows high.
    QVERIFY(m_screen->favoritesList()->height() < 2 * int(m_root->dpToPixels(35)));
    QCOMPARE(m_screen->favoritesText()->text(), QStringLiteral("Favorites"));
    // The heading's box reaches below the top edge of the list. clickOnTheWindowOpensAFavourite()
    // checks that clicks still get through there.
    QVERIFY(m_screen->favoritesText()->y() + m_screen->favoritesText()->height() > m_screen->favoritesList()->y());
    QCOMPARE(m_screen->favoritesList()->rows().first().label, DisplayText::row(QStringLiteral("The Old Course"), QStringLiteral("St Andrews")));

    addCourse(QStringLiteral("1001"));
    m_screen->procesFavList();
    QVERIFY(rowsShowWhole()); // the second row was cut by the gap and the margins
    addCourse(QStringLiteral("1002"));
    m_screen->procesFavList();
    QCOMPARE(m_screen->favoritesList()->rows().size(), 3);
    // With three favourites the height is tied to the stage, not to the number of rows, and the
    // list scrolls.
    QCOMPARE(m_screen->favoritesList()->height(), m_root->stagePercentage(QStringLiteral("y"), 12));
    QVERIFY(m_screen->resultsList()->y() + m_screen->resultsList()->height() <= m_screen->favoritesText()->y());

    QSignalSpy shown(m_root.get(), &main::forecastShown);
    QListView *favView = m_screen->favoritesList()->view();
    favView->scrollTo(favView->model()->index(2, 0)); // the shortened list shows two rows
    QTest::mouseClick(favView->viewport(), Qt::LeftButton, {}, rowCentre(m_screen->favoritesList(), 2));
    QVERIFY(shown.wait(10000));
    QCOMPARE(m_root->courseObj().id, QStringLiteral("1002"));

    // Removing them all takes list and heading away.
    for (const char *id : {"1000", "1001", "1002"})
        addCourse(QLatin1String(id));
    // The toggles above removed the courses, as all three were stored. The search screen outlives
    // the change to the forecast, so it can still be refreshed here.
    m_screen->procesFavList();
    QVERIFY(!m_screen->favoritesList());
    QVERIFY(!m_screen->favoritesText());
}

void TestSearchCourse::clickOnTheWindowOpensAFavourite_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("favourites");
    QTest::addColumn<int>("row");
    // Width, height and dpi. The first and third differ in density alone: 35 dp are 35 pixels at
    // 160 dpi but 21 at 96, so the rows lie closer to the heading.
    for (const char *device : {"400x800@160", "360x640@160", "400x800@96", "720x1280@320"}) {
        const QString d = QLatin1String(device);
        QTest::addRow("%s one, the first", device) << d << 1 << 0;
        QTest::addRow("%s two, the first", device) << d << 2 << 0;
        QTest::addRow("%s two, the second", device) << d << 2 << 1;
        QTest::addRow("%s three, the first", device) << d << 3 << 0;
    }
}

// A click given to the window, at a row's centre, reaches the row through
// everything drawn near it (the heading's box, "Compare").
void TestSearchCourse::clickOnTheWindowOpensAFavourite()
{
    QFETCH(QString, device);
    QFETCH(int, favourites);
    QFETCH(int, row);
    // Takes the place of the window init() has just built. The store folder is the same one, still
    // without favourites.
    startRoot(m_service.baseUrl(), device);
    const QStringList ids{QStringLiteral("1000"), QStringLiteral("1001"), QStringLiteral("1002")};
    // The row asked for must be below this count, which holds for the data: row 1 occurs with two
    // favourites.
    for (const QString &id : ids.first(favourites)) {
        const QJsonArray course = QJsonDocument::fromJson(httpGet(m_service.baseUrl() + QStringLiteral("/golf/getCourse.php?n=") + id).body).array();
        Favourites::toggle(m_root->localStore(), course, m_root->tracker());
    }
    m_screen->procesFavList();
    QWidget *viewport = m_screen->favoritesList()->view()->viewport();
    // rowCentre() answers in viewport coordinates, but the click below goes to the window and
    // needs window coordinates.
    const QPoint at = viewport->mapTo(m_root.get(), rowCentre(m_screen->favoritesList(), row));
    // Outside the window childAt() finds nothing, and the next check would blame the wrong cause.
    QVERIFY(m_root->rect().contains(at));
    // childAt() returns the topmost child that takes the mouse. A heading or button lying over the
    // row shows up here, before the click goes astray.
    QCOMPARE(m_root->childAt(at), viewport);
    QSignalSpy shown(m_root.get(), &main::forecastShown);
    // Given to the window and not to a widget, so that Qt itself looks for the receiver, as it
    // does for a real click.
    QTest::mouseClick(m_root->windowHandle(), Qt::LeftButton, {}, at);
    QVERIFY(shown.wait(10000));
    QCOMPARE(m_root->courseObj().id, ids.at(row));
}

void TestSearchCourse::compareButtonWithTwoFavourites_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("os");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("beside"); // beside the heading, or under the list
    for (const char *device : {"720x1280@320", "1080x1920@420", "1200x1920@240", "720x1440@270", "1280x720@320", "1920x1200@240"})
        QTest::newRow(device) << device << "LNX 6" << QString() << true;
    // Same screen as the first row, so a different outcome can only come from the system's name.
    QTest::newRow("ios 720x1280@320") << "720x1280@320" << "IOS 9,0" << QString() << true;
    // "Vergleichen" beside "Favoriten" in a smaller font where both fit,
    // under the list, and reachable, where they do not (a list wider than
    // the screen).
    QTest::newRow("de 720x1280@320") << "720x1280@320" << "LNX 6" << "de" << true;
    QTest::newRow("de 400x800@160") << "400x800@160" << "LNX 6" << "de" << true;
    QTest::newRow("de 360x640@160") << "360x640@160" << "LNX 6" << "de" << true;
    // The same 360 pixels as in the row above, but 180 dp wide at 320 dpi where 160 dpi gives 360,
    // and the button moves under the list.
    QTest::newRow("de 360x640@320") << "360x640@320" << "LNX 6" << "de" << false;
    QTest::newRow("de 320x480@240") << "320x480@240" << "LNX 6" << "de" << false;
}

// "Compare" comes with the second favourite, beside or under the heading,
// covering nothing, and goes with it; Tab and a screen reader reach it.
void TestSearchCourse::compareButtonWithTwoFavourites()
{
    QFETCH(QString, device);
    QFETCH(QString, os);
    QFETCH(QString, lang);
    QFETCH(bool, beside);
    // The window from init() makes way for a CompareRoot on the same store. m_screen dangles from
    // here on, so this test works with its own screen pointer.
    m_root.reset();
    // Copies the default locale before install() can change it.
    const QLocale before;
    // Runs on every way out, also when a failed check returns early; otherwise later tests would
    // run in the row's language. Declared before root, it acts after the window is gone.
    const auto restore = qScopeGuard([&] {
        if (!lang.isEmpty()) {
            language::install(QLatin1String(language::kEnglish));
            QLocale::setDefault(before);
        }
    });
    // Comes before the window is made, so that the screen is built in this language from the
    // start.
    if (!lang.isEmpty())
        QVERIFY(language::install(lang));
    AppSettings settings = AppSettings::fromBuild();
    settings.serviceBase = m_service.baseUrl();
    settings.storeDir = m_store->path();
    settings.osText = os;
    parseDeviceProfile(device, &settings.deviceSize, &settings.deviceDpi);
    auto root = std::make_unique<CompareRoot>(settings);
    root->resize(settings.deviceSize);
    QSignalSpy shown(root.get(), &main::searchShown);
    root->show();
    QApplication::setActiveWindow(root.get());
    QVERIFY(shown.wait(10000));
    auto *screen = qobject_cast<searchCourse *>(root->searchScreen());
    QVERIFY(screen);
    // Adds or removes the course like Favourites::toggle() and refreshes the screen right away, so
    // the button can be checked after each call.
    const auto toggle = [&](const QString &id) {
        const QJsonArray course = QJsonDocument::fromJson(httpGet(m_service.baseUrl() + QStringLiteral("/golf/getCourse.php?n=") + id).body).array();
        Favourites::toggle(root->localStore(), course, root->tracker());
        screen->procesFavList();
    };
    toggle(QStringLiteral("1000"));
    // One favourite has nothing to be compared with, so there is no button yet.
    QVERIFY(!screen->compareButton());
    toggle(QStringLiteral("1001"));
    QPushButton *compare = screen->compareButton();
    QVERIFY(compare && compare->isVisible());
    if (lang.isEmpty()) {
        QCOMPARE(compare->text(), QStringLiteral("Compare"));
        QCOMPARE(compare->accessibleDescription(), QStringLiteral("Compares the favourites for one day"));
    } else {
        // Proves that a translation is in use without tying the test to its wording.
        QVERIFY(compare->text() != QLatin1String("Compare"));
    }
    QVERIFY(QFontMetrics(compare->font()).horizontalAdvance(compare->text()) < compare->width());

    // geometry() is relative to the parent. Comparing these rectangles directly assumes that the
    // button, the lists and the headings share one.
    const QRect button = compare->geometry();
    QVERIFY2(QRect(0, 0, root->metrics().stage().width(), screen->height()).contains(button),
             qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6, list %7..%8").arg(button.x()).arg(button.y()).arg(button.width()).arg(button.height())
                            .arg(root->metrics().stage().width()).arg(screen->height()).arg(screen->favoritesList()->x()).arg(screen->favoritesList()->geometry().right())));
    QLabel *heading = screen->favoritesText();
    const QFontMetrics fm(heading->font());
    const int advance = fm.horizontalAdvance(heading->text());
    // The label is wider than its centred text, and the button may lie over the empty part. In a
    // label 648 wide, a text of 200 starts 224 pixels in, and that narrower box is what must stay
    // free.
    const QRect headingText(heading->x() + (heading->width() - advance) / 2, heading->y(), advance, fm.height());
    QVERIFY(!button.intersects(headingText));
    QVERIFY(!button.intersects(screen->favoritesList()->geometry()));
    QVERIFY(!button.intersects(screen->searchField()->geometry()));
    QVERIFY(!button.intersects(screen->title()->geometry()));
    if (!screen->resultsList()->isHidden())
        QVERIFY(!button.intersects(screen->resultsList()->geometry()));
    // Holds for a hidden results list too, so the button is not covered when the list appears. y
    // plus height is the first pixel below the list, so touching is allowed.
    QVERIFY(button.top() >= screen->resultsList()->y() + screen->resultsList()->height());
    // One comparison covers both places: the button ends above the top of the list exactly when
    // the row expects it beside the heading.
    QCOMPARE(button.bottom() < screen->favoritesList()->y(), beside);
    // Scrolled to, it shows whole in the window's viewport.
    auto *viewport = root->findChild<QScrollArea *>(QStringLiteral("viewport"));
    QVERIFY(viewport);
    // On a small screen the button can lie below the visible part. The margins of 0 ask for no
    // more than the button itself.
    viewport->ensureWidgetVisible(compare, 0, 0);
    const QRect shownAt(compare->mapTo(viewport, QPoint(0, 0)), compare->size());
    QVERIFY2(viewport->rect().contains(shownAt), qPrintable(QStringLiteral("at %1,%2 %3x%4 in %5 px")
                                                                .arg(shownAt.x()).arg(shownAt.y()).arg(shownAt.width())
                                                                .arg(shownAt.height()).arg(viewport->height())));

    // Tab from the favourites to the button; Space, Return and Enter press it.
    screen->favoritesList()->view()->setFocus(Qt::TabFocusReason);
    // Goes to whichever widget has the focus, since the list may pass it on to another one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), compare);
    QTest::keyClick(compare, Qt::Key_Space);
    // The counter is not reset between the presses, so each step expects one more. A press that
    // fired twice would show at once.
    QCOMPARE(root->compares, 1);
    QTest::keyClick(compare, Qt::Key_Return); // as the app's other buttons take it
    QCOMPARE(root->compares, 2);
    QTest::keyClick(compare, Qt::Key_Enter);
    QCOMPARE(root->compares, 3);
    QTest::mouseClick(compare, Qt::LeftButton);
    QCOMPARE(root->compares, 4);

    // Back to one favourite. The button is removed, so compare must not be used after this.
    toggle(QStringLiteral("1001"));
    QVERIFY(!screen->compareButton());
}

void TestSearchCourse::suggestionReachesTheService()
{
    // The form exists from the start and is merely hidden until the button shows it.
    auto *form = qobject_cast<courseSuggester *>(m_screen->courseSugg());
    QVERIFY(form && !form->isVisible());
    QTest::mouseClick(m_screen->searchField()->sugg_btn(), Qt::LeftButton);
    QVERIFY(form->isVisible());
    // The prompts are real text in the fields, not placeholderText(), which is why the validator
    // has to refuse them.
    QCOMPARE(form->field(QStringLiteral("email_txt"))->text(), QStringLiteral("Your e-mailaddress"));

    // Placeholders leave on focus and come back for an empty field.
    QLineEdit *name = form->field(QStringLiteral("courssename_txt"));
    name->setFocus();
    QTRY_VERIFY(name->text().isEmpty());
    // Return moves on to the next field. Leaving the name empty is what brings its prompt back.
    QTest::keyClick(name, Qt::Key_Return);
    QTRY_VERIFY(form->field(QStringLiteral("country_txt"))->hasFocus());
    QCOMPARE(name->text(), QStringLiteral("Course Name"));

    // "&" and "=" separate the fields of a form-encoded request. Unless they are escaped, the name
    // would reach the service cut off at "Oak ".
    name->setText(QStringLiteral("Oak & Pine = Best Links"));
    form->field(QStringLiteral("country_txt"))->setText(QStringLiteral("Netherlands"));
    form->field(QStringLiteral("name_txt"))->setText(QStringLiteral("Jan de Vries"));
    form->field(QStringLiteral("email_txt"))->setText(QStringLiteral("JAN@EXAMPLE.ORG"));
    QSignalSpy hide(form, &courseSuggester::HIDE_ME);
    QTest::mouseClick(form->button(QStringLiteral("send_btn")), Qt::LeftButton);
    // Set within the click, before the service has answered; the thanks below replace it.
    QCOMPARE(form->msg_txt()->text(), QStringLiteral("form ok!"));
    QVERIFY(hide.wait(10000));
    QVERIFY(!form->isVisible());
    QCOMPARE(form->msg_txt()->text(),
             QStringLiteral("Oak & Pine = Best Links succesfully suggested. Thank you for your input!"));
    // After a success the fields return to their prompts, ready for another suggestion.
    QCOMPARE(name->text(), QStringLiteral("Course Name"));
    QVERIFY(!m_root->_loadbar->isVisible());

    QFile stored(m_suggestions.filePath(QStringLiteral("s.json")));
    QVERIFY(stored.open(QIODevice::ReadOnly));
    // The last entry, because the file belongs to the shared service and may hold earlier ones.
    const QJsonObject last = QJsonDocument::fromJson(stored.readAll()).array().last().toObject();
    QCOMPARE(last.value(QLatin1String("CourseName")).toString(), QStringLiteral("Oak & Pine = Best Links"));
    QCOMPARE(last.value(QLatin1String("nm")).toString(), QStringLiteral("Jan de Vries"));
    // Stored as typed: the check of the address accepts capitals and nothing turns them into small
    // letters.
    QCOMPARE(last.value(QLatin1String("em")).toString(), QStringLiteral("JAN@EXAMPLE.ORG"));
}

// The service takes the suggestion and drops the connection before its
// answer: the user sees the failure, and the suggestion went out once.
void TestSearchCourse::suggestionOnADroppedConnectionIsSentOnce()
{
    // A folder and a service of its own, so that the fault does not reach the other tests. The
    // service is declared second and is destroyed before its folder.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("s.json"));
    ServiceProcess dropping;
    QVERIFY(dropping.start({QStringLiteral("--fault"), QStringLiteral("suggest=drop"), QStringLiteral("--suggestions"), file}));
    startRoot(dropping.baseUrl());
    auto *form = qobject_cast<courseSuggester *>(m_screen->courseSugg());
    QTest::mouseClick(m_screen->searchField()->sugg_btn(), Qt::LeftButton);
    form->field(QStringLiteral("courssename_txt"))->setText(QStringLiteral("Oak Links"));
    form->field(QStringLiteral("country_txt"))->setText(QStringLiteral("Netherlands"));
    form->field(QStringLiteral("name_txt"))->setText(QStringLiteral("Jan de Vries"));
    form->field(QStringLiteral("email_txt"))->setText(QStringLiteral("jan@example.org"));
    QTest::mouseClick(form->button(QStringLiteral("send_btn")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(form->msg_txt()->text(), QStringLiteral("Something went wrong. Please try again later!"), 10000);
    // The form stays open after a failure, unlike after a success.
    QVERIFY(form->isVisible());
    QVERIFY(!m_root->_loadbar->isVisible());
    QFile stored(file);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    const QJsonArray all = QJsonDocument::fromJson(stored.readAll()).array();
    // One record, and a request count of 1 within it: a repeat fails the test whether it adds a
    // record or raises the count.
    QCOMPARE(all.size(), 1);
    QCOMPARE(all.at(0).toObject().value(QLatin1String("requests")).toInt(), 1);
}

void TestSearchCourse::untouchedFormIsRefused()
{
    auto *form = qobject_cast<courseSuggester *>(m_screen->courseSugg());
    QTest::mouseClick(m_screen->searchField()->sugg_btn(), Qt::LeftButton);
    // The refusal is complete when the call returns, so the message is compared without waiting,
    // and the loading bar must not have come up.
    form->f_submit();
    QCOMPARE(form->msg_txt()->text(),
             QStringLiteral("Course Name is not valid!, Country is not valid!, Name is not valid!, Email must be valid!"));
    QVERIFY(form->isVisible());
    QVERIFY(!m_root->_loadbar->isVisible());
    // The back key hides the form; the entries and the message stay.
    QTest::keyClick(m_root.get(), Qt::Key_Escape);
    QVERIFY(!form->isVisible());
    // The form uses up the key press; the same press must not also start leaving the app.
    QVERIFY(!m_root->isExitPending());
    QVERIFY(!form->msg_txt()->text().isEmpty());
}

void TestSearchCourse::elidedLabels()
{
    QFont font;
    // A size in pixels keeps the text's width independent of the screen's density, as the limit of
    // 200 is in pixels too.
    font.setPixelSize(20);
    const QString label = QStringLiteral("Golf Club with a very long name indeed, Somewhere Far Away");
    const QString cut = TouchList::elide(label, font, 200);
    // Three full stops, not the single ellipsis character.
    QVERIFY(cut.endsWith(QLatin1String("...")));
    // The dots count towards the limit, so the cut has to leave room for them.
    QVERIFY(QFontMetrics(font).horizontalAdvance(cut) <= 200);
    // A label that fits comes back unchanged, without dots.
    QCOMPARE(TouchList::elide(QStringLiteral("Short"), font, 200), QStringLiteral("Short"));
}

QTEST_MAIN(TestSearchCourse)
#include "tst_searchcourse.moc"
