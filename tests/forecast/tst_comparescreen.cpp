// The compare screen over the controller, offscreen: the order of the rows,
// the day tabs, taps and keys, the screen reader's sentences, the fit at
// every profile, and reference pictures (TEESKY_RETAKE_REFERENCES=1
// writes them instead).
#include "app/main.h"
#include "common/serviceprocess.h"
#include "app/core/focusring.h"
#include "app/core/language.h"
#include "forecast/comparescreen.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace teesky;
using namespace teesky::test;

// Lets accessibleSentence_data() put a whole CompareRow in a test column, which keeps its values
// by metatype. The macro specializes a Qt template, so it has to stay outside the namespaces.
Q_DECLARE_METATYPE(teesky::CompareRow)

namespace {

// The first date of every row built here, and the date of the clock that initTestCase() gives the
// service. The tab name "Wednesday" expected below follows from it, so a change of this day has to
// be carried into the service's start and the expected names.
const QDate kToday(2026, 6, 15); // a Monday: the day after tomorrow is Wednesday

// The times are in UTC so that the sunrise and sunset given as text come back unchanged in the
// expected sentences, whatever zone the machine is in.
QDateTime at(QDate date, const QString &hhmm)
{
    return QDateTime(date, QTime::fromString(hhmm, QStringLiteral("HH:mm")), QTimeZone::utc());
}

// A day's figures; rating 0 is not rated, an empty tee time none.
CompareDay dayFigures(QDate date, int rating, const QString &tee, double highest = 12, int force = 3, double gust = 9,
                      double rain = 0.4)
{
    CompareDay d;
    d.date = date;
    // A rating of 0 leaves both the rating and its colour as CompareDay makes them, so an unrated
    // day differs from a rated one in more than its number.
    if (rating > 0) {
        d.rating.rating = rating;
        d.rating.rated = true;
        d.ratingColor = ratingColor(rating);
    }
    // An empty text does not match the format and gives an invalid QTime, which is how a day
    // without a tee time is told from one at 00:00.
    d.bestTeeTime = QTime::fromString(tee, QStringLiteral("HH:mm"));
    d.highest = highest;
    d.windForce = force;
    d.gust = gust;
    d.daylightRain = rain;
    d.daylight.date = date;
    d.daylight.sunrise = at(date, QStringLiteral("08:12"));
    d.daylight.sunset = at(date, QStringLiteral("16:05"));
    return d;
}

// Leaves the state as CompareRow makes it; fromCode() counts on that being the loading state for
// its "L" rows. The JSON is put together without escaping, so an id or a name with a double quote
// or a backslash would break it. Tests compare the text as a whole with what openCourse carries.
CompareRow course(const QString &id, const QString &name, const QString &town)
{
    CompareRow row;
    row.courseId = id;
    row.name = name;
    row.town = town;
    row.courseData = QStringLiteral("[{\"ID\":\"%1\",\"coursename\":\"%2\"}]").arg(id, name);
    return row;
}

// "id:rating/tee": Ready with one day of figures (rating "-" not rated, tee
// "-" none); "id:L" loading; "id:F" failed. Names are the ids.
CompareRow fromCode(const QString &code)
{
    // Split at the first colon alone, since a tee time has one too: "b:9/11:00" gives "b" and
    // "9/11:00", and the slash then parts the rating 9 from the time 11:00.
    const qsizetype colon = code.indexOf(QLatin1Char(':'));
    const QStringList parts{code.left(colon), code.mid(colon + 1)};
    CompareRow row = course(parts[0], parts[0], QStringLiteral("Town"));
    if (parts[1] == QLatin1String("L"))
        return row;
    if (parts[1] == QLatin1String("F")) {
        row.state = CompareRow::State::Failed;
        row.failure = QStringLiteral("No connection.");
        return row;
    }
    // A code that is neither "L" nor "F" has to hold a slash, as both halves are read without a
    // check. "8/-" gives rating 8 and an empty tee time, "-/07:00" rating 0 and seven o'clock.
    const QStringList figures = parts[1].split(QLatin1Char('/'));
    row.state = CompareRow::State::Ready;
    const int rating = figures[0] == QLatin1String("-") ? 0 : figures[0].toInt();
    const QString tee = figures[1] == QLatin1String("-") ? QString() : figures[1];
    // One day and no more: ordering() asks for day 1 as well, to see how rows without figures for
    // that day are sorted.
    row.days = {dayFigures(kToday, rating, tee)};
    return row;
}

// Twelve favourites of every kind, three days each where they have figures.
QList<CompareRow> favourites(int count)
{
    // The place in this table decides the kind of row: index 4 has failed, index 7 is still
    // loading and index 2 is a kept copy; the others are plain ready rows. A count above 12 would
    // read past the end, and a count of 4 or less has no failed row.
    static const char *const names[][2] = {
        {"Old Course", "St Andrews"},       {"Royal Troon", "Troon"},          {"Carnoustie Championship", "Carnoustie"},
        {"Muirfield", "Gullane"},           {"Royal Dornoch", "Dornoch"},      {"Kingsbarns Golf Links", "Kingsbarns"},
        {"Turnberry Ailsa", "Turnberry"},   {"North Berwick West", "North Berwick"}, {"Cruden Bay", "Cruden Bay"},
        {"Machrihanish", "Campbeltown"},    {"Prestwick", "Prestwick"},        {"Gleneagles King's", "Auchterarder"}};
    QList<CompareRow> rows;
    for (int i = 0; i < count; ++i) {
        CompareRow row = course(QString::number(1000 + i), QLatin1String(names[i][0]), QLatin1String(names[i][1]));
        if (i == 4) {
            row.state = CompareRow::State::Failed;
            row.failure = QStringLiteral("The service is not answering right now.");
        } else if (i == 7) {
            row.state = CompareRow::State::Loading;
        } else {
            row.state = CompareRow::State::Ready;
            row.kept = i == 2;
            for (int k = 0; k < kCompareDays; ++k) {
                // Spreads the ratings so that the order changes from day to day: the first course
                // gets 0, 5 and 10 over the three days, the second 3, 8 and 2.
                const int rating = (i * 3 + k * 5) % 11; // 0: not rated
                // Every fourth sum of course and day has no tee time. The rest fall between 08:00
                // and 13:00, padded to two digits: course 1 on day 0 gives 8 + 1, so "09:00".
                const QString tee = (i + k) % 4 == 0 ? QString() : QStringLiteral("%1:00").arg(8 + (i + k) % 6, 2, 10, QLatin1Char('0'));
                row.days.append(dayFigures(kToday.addDays(k), rating, tee, 9.5 + i + k, (i + k) % 7, 4 + i, (i % 5) * 0.7));
            }
        }
        rows.append(row);
    }
    return rows;
}

QStringList idsOf(const QList<CompareRow> &rows)
{
    QStringList ids;
    for (const CompareRow &row : rows)
        ids << row.courseId;
    return ids;
}

// The same list of ids, taken from the widgets on the screen. With both overloads a test can
// compare what is shown with what CompareScreen::ordered() computes from the plain rows.
QStringList idsOf(const QList<CompareRowItem *> &items)
{
    QStringList ids;
    for (const CompareRowItem *item : items)
        ids << item->row().courseId;
    return ids;
}

} // namespace

// Each test builds its own root window and compare screen through open(), feeds it made-up rows
// and reads the result back from the screen's widgets and signals. The service is needed to bring
// the root up to its search screen; the rows themselves come from the helpers above.
class TestCompareScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void ordering_data();
    void ordering();
    void dayByTabKeyAndSwipe();
    void failedAndLoadingRows();
    void tapAndEnterOpenTheCourse();
    void keysMoveAndLeave();
    void accessibleSentence_data();
    void accessibleSentence();
    void everyProfileFits_data();
    void everyProfileFits();
    void keepsDayAndScrollWhenMadeAgain();
    void references_data();
    void references();

private:
    CompareScreen *open(const QList<CompareRow> &rows, const QString &device = QStringLiteral("720x1280@320"),
                        const QString &os = QStringLiteral("LNX 6.1"));

    // Started once in initTestCase() and shared by every test, since no test here changes what it
    // answers.
    ServiceProcess m_service;
    std::unique_ptr<QTemporaryDir> m_store;
    // Declared after the store and the service, so it is destroyed before them even if cleanup()
    // did not run.
    std::unique_ptr<main> m_root;
};

void TestCompareScreen::initTestCase()
{
    // Points Qt's standard paths at test locations, so the run does not touch the user's own
    // settings and files.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_service.start({QStringLiteral("--now"), QStringLiteral("2026-06-15T09:00:00Z")}));
}

void TestCompareScreen::init()
{
    // A new folder for each test and each data row: nothing an earlier row saved can change the
    // next one. The old folder goes here, after cleanup() has already destroyed the root that used
    // it.
    m_store = std::make_unique<QTemporaryDir>();
}

void TestCompareScreen::cleanup()
{
    m_root.reset();
}

CompareScreen *TestCompareScreen::open(const QList<CompareRow> &rows, const QString &device, const QString &os)
{
    // Destroys the root of an earlier open() in the same test, and with it the screen it returned.
    // A test must not use that older pointer after a second call.
    m_root.reset();
    AppSettings settings = AppSettings::fromBuild();
    settings.serviceBase = m_service.baseUrl();
    settings.storeDir = m_store->path();
    settings.osText = os;
    // One set background for every run: references() grabs the whole root, so the background is
    // part of each picture it compares.
    settings.backgroundIndex = 3;
    parseDeviceProfile(device, &settings.deviceSize, &settings.deviceDpi);
    m_root = std::make_unique<main>(settings);
    m_root->resize(settings.deviceSize);
    // The spy is in place before show(), and wait() then needs the signal to come from the event
    // loop within ten seconds. On a timeout the caller gets null, which each test checks first.
    QSignalSpy shown(m_root.get(), &main::searchShown);
    m_root->show();
    // Key events and hasFocus() need an active window; without this the focus tests would depend
    // on the window system.
    QApplication::setActiveWindow(m_root.get());
    if (!shown.wait(10000))
        return nullptr;
    // As a forecast is shown: the blurred background, the search hidden.
    m_root->setBackground(true, m_root->currentBackground());
    m_root->viewport()->hide();
    // The root becomes the Qt parent, so it owns the screen and deletes it. Giving a widget a
    // parent hides it, which is why show() comes after setParent().
    auto *screen = new CompareScreen(m_root.get(), rows);
    screen->setParent(m_root.get());
    screen->move(0, 0);
    screen->show();
    return screen->isBuilt() ? screen : nullptr;
}

void TestCompareScreen::ordering_data()
{
    // The codes are in the form fromCode() reads, and the expected list holds ids in the order
    // wanted for day 0. The rows go from the strongest rule to the weakest: rating, then tee time,
    // then name.
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("best rating first") << QStringList{"a:5/09:00", "b:9/11:00", "c:7/08:00"} << QStringList{"b", "c", "a"};
    QTest::newRow("same rating: earliest tee time, none last")
        << QStringList{"a:8/-", "b:8/10:00", "c:8/07:00"} << QStringList{"c", "b", "a"};
    // The lower-case "ayr" has to come before "Brora"; a plain comparison of character codes would
    // put it after both capitals.
    QTest::newRow("same rating and time: by name")
        << QStringList{"Troon:8/09:00", "ayr:8/09:00", "Brora:8/09:00"} << QStringList{"ayr", "Brora", "Troon"};
    // Even the lowest rating, 1 without a tee time, goes ahead of unrated rows with early times.
    // Among the unrated the tee time still counts, so 06:00 comes before 07:00.
    QTest::newRow("not rated after the rated")
        << QStringList{"a:-/07:00", "b:1/-", "c:-/06:00"} << QStringList{"b", "c", "a"};
    // Failed and loading rows form one group: "m" is loading and still stands between the failed
    // "b" and "z".
    QTest::newRow("loading and failed last, by name")
        << QStringList{"z:F", "m:L", "a:2/-", "b:F"} << QStringList{"a", "b", "m", "z"};
}

void TestCompareScreen::ordering()
{
    QFETCH(QStringList, codes);
    QFETCH(QStringList, expected);
    QList<CompareRow> rows;
    for (const QString &code : codes)
        rows.append(fromCode(code));
    QCOMPARE(idsOf(CompareScreen::ordered(rows, 0)), expected);
    // A day the rows have no figures for: all by name.
    QStringList byName = expected;
    // Ids and names are the same in rows from fromCode(), so sorting the expected ids gives the
    // order by name. The comparison ignores case, as the screen's does.
    std::sort(byName.begin(), byName.end(), [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QCOMPARE(idsOf(CompareScreen::ordered(rows, 1)), byName);
}

void TestCompareScreen::dayByTabKeyAndSwipe()
{
    const QList<CompareRow> rows = favourites(6);
    CompareScreen *screen = open(rows);
    QVERIFY(screen);
    QCOMPARE(screen->dayTab(0)->text(), QStringLiteral("Today"));
    QCOMPARE(screen->dayTab(1)->text(), QStringLiteral("Tomorrow"));
    QCOMPARE(screen->dayTab(2)->text(), QStringLiteral("Wednesday"));
    QCOMPARE(screen->day(), 0);
    QCOMPARE(idsOf(screen->rowItems()), idsOf(CompareScreen::ordered(rows, 0)));
    // Guards the test itself: if both days gave the same order, the check after the click on the
    // third tab would pass without the rows having moved.
    QVERIFY(idsOf(CompareScreen::ordered(rows, 0)) != idsOf(CompareScreen::ordered(rows, 2)));

    QSignalSpy changed(screen, &CompareScreen::dayChanged);
    QTest::mouseClick(screen->dayTab(2), Qt::LeftButton);
    QCOMPARE(screen->day(), 2);
    QVERIFY(screen->dayTab(2)->isChecked() && !screen->dayTab(0)->isChecked());
    QCOMPARE(idsOf(screen->rowItems()), idsOf(CompareScreen::ordered(rows, 2)));
    QCOMPARE(changed.size(), 1);

    // Keys: Left and Right on the tabs move the day and the focus with it.
    screen->dayTab(2)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(screen->dayTab(2), Qt::Key_Left);
    QCOMPARE(screen->day(), 1);
    QVERIFY(screen->dayTab(1)->hasFocus());
    // The first press goes from day 1 to day 0. The second is pressed on the first tab and must
    // leave the day at 0 rather than wrap round to the last.
    QTest::keyClick(screen->dayTab(1), Qt::Key_Left);
    QTest::keyClick(screen->dayTab(0), Qt::Key_Left);
    QCOMPARE(screen->day(), 0);
    // Enter (and Space) on a tab reached with Tab.
    screen->dayTab(2)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(screen->dayTab(2), Qt::Key_Return);
    QCOMPARE(screen->day(), 2);
    screen->dayTab(1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(screen->dayTab(1), Qt::Key_Space);
    QCOMPARE(screen->day(), 1);

    // A swipe over the rows: to the left the next day, to the right the one before.
    QWidget *row = screen->rowItems().first();
    const QPoint middle = row->rect().center();
    // The first row is looked up again for every swipe, because a change of day sorts the rows
    // anew. The move is sent in two steps, half the way and then the whole, so that the row sees a
    // drag and not one jump.
    const auto swipe = [&](int dx) {
        QWidget *on = screen->rowItems().first();
        QTest::mousePress(on, Qt::LeftButton, {}, middle);
        QTest::mouseMove(on, middle + QPoint(dx / 2, 0));
        QTest::mouseMove(on, middle + QPoint(dx, 0));
        QTest::mouseRelease(on, Qt::LeftButton, {}, middle + QPoint(dx, 0));
    };
    QSignalSpy opened(screen, &CompareScreen::openCourse);
    // A third of the width, 240 of 720 px. Starting from day 1, one swipe to the left gives day 2,
    // and the two to the right that follow give day 0.
    swipe(-screen->width() / 3);
    QCOMPARE(screen->day(), 2);
    swipe(screen->width() / 3);
    swipe(screen->width() / 3);
    QCOMPARE(screen->day(), 0);
    QVERIFY(opened.isEmpty()); // a swipe opens nothing
}

void TestCompareScreen::failedAndLoadingRows()
{
    QList<CompareRow> rows = {fromCode(QStringLiteral("ready:7/09:00")), fromCode(QStringLiteral("failing:F")),
                              fromCode(QStringLiteral("loading:L"))};
    CompareScreen *screen = open(rows);
    QVERIFY(screen);
    // Without a rating both other rows go last, by name: "failing" before "loading".
    QCOMPARE(idsOf(screen->rowItems()), (QStringList{"ready", "failing", "loading"}));
    const auto texts = [](const CompareRowItem *item) {
        QStringList out;
        for (const CompareRowItem::Piece &piece : item->pieces())
            out << piece.text;
        return out;
    };
    CompareRowItem *failing = screen->rowItem(QStringLiteral("failing"));
    CompareRowItem *loading = screen->rowItem(QStringLiteral("loading"));
    QVERIFY(texts(failing).contains(QStringLiteral("No connection.")));
    QVERIFY(texts(loading).contains(QStringLiteral("Loading the forecast…")));
    QVERIFY(!loading->retryButton());
    QVERIFY(failing->badge().isEmpty() && loading->badge().isEmpty());
    QVERIFY(!screen->rowItem(QStringLiteral("ready"))->badge().isEmpty());

    QPushButton *retry = failing->retryButton();
    QVERIFY(retry && retry->isVisible());
    QCOMPARE(retry->text(), QStringLiteral("Try again"));
    QSignalSpy retried(screen, &CompareScreen::retry);
    QSignalSpy opened(screen, &CompareScreen::openCourse);
    QTest::mouseClick(retry, Qt::LeftButton);
    QCOMPARE(retried.size(), 1);
    // The retry signal carries the course id, whereas openCourse carries the row's whole course
    // data.
    QCOMPARE(retried.first().first().toString(), QStringLiteral("failing"));
    QVERIFY(opened.isEmpty()); // the button's tap is not the row's
    // By keyboard: Tab from the failed row reaches its button.
    failing->setFocus(Qt::TabFocusReason);
    QTest::keyClick(failing, Qt::Key_Tab);
    QVERIFY(retry->hasFocus());
    QTest::keyClick(retry, Qt::Key_Space);
    QCOMPARE(retried.size(), 2);

    // The retried row comes back with the best rating: first, without its button.
    CompareRow back = fromCode(QStringLiteral("failing:9/10:00"));
    // The row's widget is kept and moved, not made again: the checks below go on using the pointer
    // fetched before the update. The rating 9 beats the 7 of "ready", so the row goes to the top.
    screen->updateRow(back);
    QCOMPARE(idsOf(screen->rowItems()), (QStringList{"failing", "ready", "loading"}));
    QVERIFY(!failing->retryButton());
    QVERIFY(failing->hasFocus()); // the focus was on its button: it stays on the row
    QVERIFY(!failing->badge().isEmpty());
    // A kept copy says so.
    back.kept = true;
    screen->updateRow(back);
    QVERIFY(texts(failing).contains(QStringLiteral("Offline")));
}

void TestCompareScreen::tapAndEnterOpenTheCourse()
{
    const QList<CompareRow> rows = favourites(3);
    CompareScreen *screen = open(rows);
    QVERIFY(screen);
    QSignalSpy opened(screen, &CompareScreen::openCourse);
    CompareRowItem *second = screen->rowItems().at(1);
    // Of three favourites this is the one rated 3, between a 6 and an unrated row. The signal has
    // to carry that row's own course data, which would show a mix-up between place in the list and
    // course.
    QTest::mouseClick(second, Qt::LeftButton, {}, second->rect().center());
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first().first().toString(), second->row().courseData);
    // A drag scrolls, it opens nothing.
    QTest::mousePress(second, Qt::LeftButton, {}, QPoint(20, 20));
    // 40 px straight down, as a finger scrolling the list would move; the count of opened courses
    // stays at one.
    QTest::mouseMove(second, QPoint(20, 60));
    QTest::mouseRelease(second, Qt::LeftButton, {}, QPoint(20, 60));
    QCOMPARE(opened.size(), 1);

    CompareRowItem *first = screen->rowItems().first();
    first->setFocus(Qt::TabFocusReason);
    QTest::keyClick(first, Qt::Key_Return);
    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened.last().first().toString(), first->row().courseData);
}

void TestCompareScreen::keysMoveAndLeave()
{
    CompareScreen *screen = open(favourites(12));
    QVERIFY(screen);
    const QList<CompareRowItem *> items = screen->rowItems();
    screen->takeFocus();
    QCOMPARE(QApplication::focusWidget(), screen->dayTab(0));
    // Tab from back through the tabs to the first row.
    screen->backButton()->setFocus(Qt::TabFocusReason);
    for (int k = 0; k < kCompareDays; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), screen->dayTab(k));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), items.first());
    // The root's focus ring may follow the focus a little later, so this check polls where the
    // focus itself is compared at once.
    QTRY_COMPARE(m_root->focusRing()->target(), static_cast<QWidget *>(items.first()));
    // Down to the last row, which scrolls into view.
    for (int i = 1; i < items.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), items.at(i));
    }
    QVERIFY(screen->scrollPosition() > 0);
    // The last row's box in the viewport's coordinates. Containing it whole is stricter than a
    // scroll position above 0, which would also hold for a row half in view.
    const QRect last(items.last()->mapTo(screen->list()->viewport(), QPoint()), items.last()->size());
    QVERIFY(screen->list()->viewport()->rect().contains(last));
    QTest::keyClick(items.last(), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), items.at(items.size() - 2));
    // Left and Right on a row switch the day.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(screen->day(), 1);

    // Escape on the focused row, the Back key on the screen itself and a click on the button each
    // add exactly one signal, so a key handled by both row and screen would be noticed.
    QSignalSpy back(screen, &CompareScreen::back);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(back.size(), 1);
    QTest::keyClick(screen, Qt::Key_Back);
    QCOMPARE(back.size(), 2);
    QTest::mouseClick(screen->backButton(), Qt::LeftButton);
    QCOMPARE(back.size(), 3);
}

void TestCompareScreen::accessibleSentence_data()
{
    QTest::addColumn<CompareRow>("row");
    QTest::addColumn<QString>("sentence");
    CompareRow oldCourse = course(QStringLiteral("1000"), QStringLiteral("Old Course"), QStringLiteral("St Andrews"));
    oldCourse.state = CompareRow::State::Ready;
    // The figures in the expected sentence that are not given here come from dayFigures(): highest
    // 12, force 3, gusts 9, rain 0.4 and daylight from 08:12 to 16:05.
    oldCourse.days = {dayFigures(kToday, 8, QStringLiteral("09:00"))};
    QTest::newRow("rated") << oldCourse
                           << "Old Course, St Andrews: rating 8 of 10, best tee time 09:00, up to 12 °C, wind force 3, gusts up to 9 "
                              "metres per second, 0.4 millimetres of rain in daylight, daylight from 08:12 to 16:05.";
    CompareRow kept = oldCourse;
    kept.kept = true;
    kept.days[0].rating = unrated();
    kept.days[0].bestTeeTime = {};
    // The sunrise and sunset stay set. The sentence has to go by the kind of day and leave both
    // times out.
    kept.days[0].daylight.kind = DayLight::Kind::PolarDay;
    QTest::newRow("kept, not rated, polar day")
        << kept
        << "Old Course, St Andrews: not rated, no tee time, up to 12 °C, wind force 3, gusts up to 9 metres per second, 0.4 "
           "millimetres of rain in daylight, the sun does not set, from the offline copy.";
    // Copied with its day of figures, as is the loading row below, so the test shows that the
    // state decides and old figures are not read out.
    CompareRow failed = oldCourse;
    failed.state = CompareRow::State::Failed;
    failed.failure = QStringLiteral("No connection");
    QTest::newRow("failed") << failed << "Old Course, St Andrews: No connection. Try again is the next control.";
    CompareRow loading = oldCourse;
    loading.state = CompareRow::State::Loading;
    QTest::newRow("loading") << loading << "Old Course, St Andrews: loading the forecast.";
}

void TestCompareScreen::accessibleSentence()
{
    QFETCH(CompareRow, row);
    QFETCH(QString, sentence);
    CompareScreen *screen = open({row});
    QVERIFY(screen);
    CompareRowItem *item = screen->rowItems().first();
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::ListItem);
    QCOMPARE(iface->text(QAccessible::Name), sentence);
    QAccessibleActionInterface *actions = iface->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames().first(), QAccessibleActionInterface::pressAction());
    QSignalSpy opened(screen, &CompareScreen::openCourse);
    // The press action has to do what a tap does, in every state: the failed and the loading row
    // open their course too.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first().first().toString(), row.courseData);
    // The user's scale.
    if (row.state == CompareRow::State::Ready) {
        // The same accessible interface is asked again after the switch, so the sentence must be
        // made on each call. 12 °C is 12 × 1.8 + 32 = 53.6 °F.
        m_root->toggleTempScale();
        QVERIFY(iface->text(QAccessible::Name).contains(QStringLiteral("up to 53.6 °F")));
    }
}

void TestCompareScreen::everyProfileFits_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("os");
    for (const char *device : {"720x1280@320", "1080x1920@420", "1200x1920@240", "720x1440@270", "1280x720@320", "1920x1200@240"})
        QTest::newRow(device) << device << "LNX 6.1";
    QTest::newRow("ios 720x1280@320") << "720x1280@320" << "IOS 9,0";
}

// No text of a row cut or outside it, nothing off the screen, every row
// reachable by scrolling, the controls big enough for a finger.
void TestCompareScreen::everyProfileFits()
{
    QFETCH(QString, device);
    QFETCH(QString, os);
    CompareScreen *screen = open(favourites(12), device, os);
    QVERIFY(screen);
    const QRect whole = screen->rect();
    // Five millimetres turned into pixels for the profile at hand, so the smallest size allowed
    // grows with the density.
    const int finger = m_root->mmToPixels(5);
    for (QWidget *control : {static_cast<QWidget *>(screen->backButton()), static_cast<QWidget *>(screen->dayTab(0)),
                             static_cast<QWidget *>(screen->dayTab(1)), static_cast<QWidget *>(screen->dayTab(2))}) {
        QVERIFY2(whole.contains(control->geometry()), qPrintable(control->objectName()));
        QVERIFY(control->height() >= finger);
        QVERIFY(QFontMetrics(control->font()).horizontalAdvance(static_cast<QAbstractButton *>(control)->text()) <= control->width());
    }
    QVERIFY(screen->title()->geometry().intersected(screen->backButton()->geometry()).isEmpty());
    QVERIFY(screen->dayTab(0)->geometry().top() >= screen->title()->geometry().bottom());
    QScrollArea *list = screen->list();
    QVERIFY(whole.contains(list->geometry()));
    QVERIFY(list->geometry().top() > screen->dayTab(0)->geometry().bottom());
    QVERIFY(list->height() > 2 * screen->rowItems().first()->height());
    const QList<CompareRowItem *> items = screen->rowItems();
    QCOMPARE(items.size(), 12);
    for (CompareRowItem *item : items) {
        const QString id = item->row().courseId;
        QVERIFY2(item->width() <= list->viewport()->width(), qPrintable(id));
        for (const CompareRowItem::Piece &piece : item->pieces()) {
            QVERIFY2(item->rect().contains(piece.rect), qPrintable(id + QLatin1Char(' ') + piece.text));
            QVERIFY2(QFontMetrics(piece.font).horizontalAdvance(piece.text) <= piece.rect.width(), qPrintable(piece.text));
            // A text that ends in an ellipsis has been shortened to fit. The loading text is let
            // through because its ellipsis belongs to the wording.
            QVERIFY2(!piece.text.endsWith(QChar(0x2026)) || piece.text.startsWith(QStringLiteral("Loading")), qPrintable(piece.text));
            QVERIFY2(!piece.rect.intersects(item->badge()), qPrintable(QStringLiteral("%1 [%2] %3,%4 %5x%6 badge %7,%8").arg(id, piece.text).arg(piece.rect.x()).arg(piece.rect.y()).arg(piece.rect.width()).arg(piece.rect.height()).arg(item->badge().x()).arg(item->badge().y())));
        }
        if (QPushButton *retry = item->retryButton()) {
            QVERIFY(item->rect().contains(retry->geometry()));
            QVERIFY(retry->height() >= finger);
        }
        // Scrolled into view, the whole row shows.
        list->ensureWidgetVisible(item, 0, 0);
        // Taken after the scroll, in the viewport's coordinates. Each row is brought into view in
        // turn, so one taller than the viewport would fail here.
        const QRect shown(item->mapTo(list->viewport(), QPoint()), item->size());
        QVERIFY2(list->viewport()->rect().contains(shown), qPrintable(id));
    }
}

void TestCompareScreen::keepsDayAndScrollWhenMadeAgain()
{
    CompareScreen *screen = open(favourites(12));
    QVERIFY(screen);
    screen->setDay(2);
    screen->setScrollPosition(200);
    const int day = screen->day();
    const int scroll = screen->scrollPosition();
    // Makes sure that twelve rows really scroll this far; a value cut down to the scroll range
    // would make the comparison at the end weaker.
    QCOMPARE(scroll, 200);
    // What a window resize does: a new screen, told the old one's state before it is laid out.
    auto *again = new CompareScreen(m_root.get(), screen->rows());
    // Set while the new screen has neither parent nor layout, so it has to hold on to both values
    // until it is built. The rows and the state were read before the old screen is deleted below.
    again->setDay(day);
    again->setScrollPosition(scroll);
    delete screen;
    again->setParent(m_root.get());
    again->show();
    QVERIFY(again->isBuilt());
    QCOMPARE(again->day(), 2);
    QVERIFY(again->dayTab(2)->isChecked());
    QCOMPARE(again->scrollPosition(), 200);
}

void TestCompareScreen::references_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("lang"); // empty: as the tests run
    // The row's name is also the name of its picture file, so renaming a row asks for a picture
    // under the new name.
    QTest::newRow("compare-2-720x1280-320") << 2 << "720x1280@320" << QString();
    QTest::newRow("compare-3-720x1280-320") << 3 << "720x1280@320" << QString();
    QTest::newRow("compare-12-720x1280-320") << 12 << "720x1280@320" << QString();
    QTest::newRow("compare-3-1280x720-320") << 3 << "1280x720@320" << QString();
    QTest::newRow("compare-3-1200x1920-240") << 3 << "1200x1920@240" << QString();
    QTest::newRow("compare-3-de-720x1280-320") << 3 << "720x1280@320" << "de";
}

// Compared as tst_references compares the app's screenshots: a channel
// 40 off, and 0.4 % of the pixels, pass as antialiasing.
void TestCompareScreen::references()
{
    QFETCH(int, count);
    QFETCH(QString, device);
    QFETCH(QString, lang);
    // The translation and the default locale the app would take for it, put back after.
    const QLocale before;
    // Runs on every way out, a failed check included. Otherwise one failing German row would leave
    // the rows after it in German.
    const auto restore = qScopeGuard([&] {
        if (!lang.isEmpty()) {
            language::install(QLatin1String(language::kEnglish));
            QLocale::setDefault(before);
        }
    });
    if (!lang.isEmpty())
        QVERIFY(language::install(lang));
    CompareScreen *screen = open(favourites(count), device);
    QVERIFY(screen);
    // Guards against a translation that installed but was not used: the picture would then be
    // compared with English texts in it.
    if (!lang.isEmpty())
        QVERIFY(screen->dayTab(2)->text() != QLatin1String("Wednesday"));
    if (qEnvironmentVariableIsSet("TEESKY_COMPARE_SCROLL")) // to look at the rows further down
        screen->setScrollPosition(qEnvironmentVariableIntValue("TEESKY_COMPARE_SCROLL"));
    // The whole root is grabbed, background and all. RGB32 gives both images one 32-bit pixel
    // layout, which the scan lines below are read as.
    const QImage actual = m_root->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    const QString reference = QStringLiteral(TEESKY_REFERENCES "/%1.png").arg(name);
    if (qEnvironmentVariable("TEESKY_RETAKE_REFERENCES") == QLatin1String("1")) {
        QVERIFY(actual.save(reference));
        qInfo().noquote() << "retaken:" << reference;
        return;
    }
    const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!expected.isNull(), qPrintable(QStringLiteral("no reference %1; tools/retake-references.sh makes it").arg(reference)));
    const QString outDir = QStringLiteral(TEESKY_REFERENCE_OUT);
    QDir().mkpath(outDir);
    const QString newFile = QDir(outDir).filePath(name + QStringLiteral(".new.png"));
    // The sizes are compared before the pixels, since the loop takes its bounds from the expected
    // image and reads the same places in the other.
    QCOMPARE(actual.size(), expected.size());
    qint64 differing = 0;
    for (int y = 0; y < expected.height(); ++y) {
        const auto *e = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
        const auto *a = reinterpret_cast<const QRgb *>(actual.constScanLine(y));
        for (int x = 0; x < expected.width(); ++x) {
            // The largest of the three channel differences decides. Reds of 200 and 245 are 45
            // apart and count as one differing pixel; exactly 40 apart does not count.
            const int off = std::max({std::abs(qRed(e[x]) - qRed(a[x])), std::abs(qGreen(e[x]) - qGreen(a[x])),
                                      std::abs(qBlue(e[x]) - qBlue(a[x]))});
            differing += off > 40;
        }
    }
    // At 720x1280 there are 921600 pixels, so up to 3686 of them may differ. The new picture is
    // written just when the share is over the limit, for a look at what changed.
    const double share = double(differing) / (qint64(expected.width()) * expected.height());
    if (share > 0.004)
        actual.save(newFile);
    QVERIFY2(share <= 0.004, qPrintable(QStringLiteral("%1 differs from its reference in %2 % of the pixels; see %3")
                                            .arg(name).arg(share * 100, 0, 'f', 2).arg(newFile)));
}

// Makes the main function with a QApplication, which widgets need. The moc file is included below
// because a class with Q_OBJECT is defined in this .cpp file.
QTEST_MAIN(TestCompareScreen)
#include "tst_comparescreen.moc"
