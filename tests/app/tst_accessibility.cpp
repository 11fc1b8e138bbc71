// The screens as a screen reader and a keyboard meet them: the accessible
// tree of the real search and forecast screens, and keys sent to them.
#include "app/core/displaytext.h"
#include "app/core/focusring.h"
#include "app/core/localstore.h"
#include "app/loadbar.h"
#include "app/main.h"
#include "common/serviceprocess.h"
#include "forecast/courseforecast.h"
#include "forecast/dayart.h"
#include "forecast/dayforecast.h"
#include "forecast/header.h"
#include "forecast/headerart.h"
#include "forecast/kineticviewport.h"
#include "forecast/spokentext.h"
#include "search/artwork.h"
#include "search/searchcourse.h"
#include "search/touchlist.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVariantAnimation>
#include <QtTest>

using namespace teesky;
using namespace teesky::test;

namespace {

void collect(QAccessibleInterface *iface, QList<QAccessibleInterface *> &out, int depth = 0);

// Controls, rows, panels and blocks that can be seen: each needs a name and
// a description. Gives how many there are.
int checkNamed(QAccessibleInterface *top)
{
    QList<QAccessibleInterface *> all;
    collect(top, all);
    int controls = 0;
    for (QAccessibleInterface *iface : std::as_const(all)) {
        switch (iface->role()) {
        case QAccessible::Button:
        case QAccessible::EditableText:
        case QAccessible::List:
        case QAccessible::ListItem:
        case QAccessible::Grouping: {
            // Hidden controls are passed over; rows and blocks scrolled out of view count.
            if (iface->state().invisible && iface->role() != QAccessible::ListItem)
                break;
            ++controls;
            const QString what = iface->object() ? iface->object()->objectName() : iface->text(QAccessible::Name);
            if (iface->text(QAccessible::Name).isEmpty() || iface->text(QAccessible::Description).isEmpty()) {
                qWarning().noquote() << "unnamed or undescribed:" << what << iface->role();
                return -1;
            }
            break;
        }
        default:
            break;
        }
    }
    return controls;
}

// Every interface under iface, depth first.
void collect(QAccessibleInterface *iface, QList<QAccessibleInterface *> &out, int depth)
{
    if (!iface || depth > 40)
        return;
    out.append(iface);
    for (int i = 0; i < iface->childCount(); ++i)
        collect(iface->child(i), out, depth + 1);
}

QAccessibleInterface *of(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// A temperature as its label shows it, in the spoken form.
QString spoken(const QString &shown)
{
    QString text = shown;
    text.replace(QLatin1Char('-'), QChar(0x2212));
    text.replace(QStringLiteral("°"), QStringLiteral(" °"));
    return text;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void searchScreenByKeyboard();
    void suggestionFormByKeyboard();
    void forecastHeaderAndPanels();
    void stripByArrowKeys();
    void ringOnlyWhileTheKeyboardIsUsed();
    void failureBoxByKeyboard();
    void panelShowsOnlyItsPage();
    void keysWhileACourseLoadsGoNowhere();
    void rowOpensThroughTheScreenReader();

private:
    std::unique_ptr<main> makeRoot(const QString &service = QString(), bool searchComes = true);
    courseForecast *open(main *root, const QString &id);

    ServiceProcess m_service;
    std::unique_ptr<QTemporaryDir> m_store;
};

void TestAccessibility::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_service.start({QStringLiteral("--now"), QStringLiteral("2026-05-20T09:00:00Z")}));
}

void TestAccessibility::init()
{
    m_store = std::make_unique<QTemporaryDir>();
}

std::unique_ptr<main> TestAccessibility::makeRoot(const QString &service, bool searchComes)
{
    AppSettings settings = AppSettings::fromBuild();
    settings.serviceBase = service.isEmpty() ? m_service.baseUrl() : service;
    settings.storeDir = m_store->path();
    settings.osText = QStringLiteral("LNX 6.1");
    settings.detailsDemoDelayMs = 600000;
    parseDeviceProfile(QStringLiteral("720x1280@320"), &settings.deviceSize, &settings.deviceDpi);
    auto root = std::make_unique<main>(settings);
    root->resize(settings.deviceSize);
    QSignalSpy searchShown(root.get(), &main::searchShown);
    root->show();
    root->activateWindow();
    if (!QTest::qWaitForWindowActive(root.get()) || (searchComes && !searchShown.wait(10000)))
        qWarning("search screen did not come");
    return root;
}

courseForecast *TestAccessibility::open(main *root, const QString &id)
{
    QSignalSpy shown(root, &main::forecastShown);
    root->loadCourseForecast(QString::fromUtf8(httpGet(m_service.baseUrl() + QStringLiteral("/golf/getCourse.php?n=") + id).body));
    if (!shown.wait(15000))
        return nullptr;
    return qobject_cast<courseForecast *>(root->forecastScreen());
}

void TestAccessibility::searchScreenByKeyboard()
{
    auto root = makeRoot();
    auto *search = qobject_cast<searchCourse *>(root->searchScreen());
    QVERIFY(search && search->isBuilt());
    QLineEdit *input = search->input();
    input->setFocus();
    QTest::keyClicks(input, QStringLiteral("old"));
    QTRY_VERIFY(search->resultsList()->isVisible() && search->resultsList()->rows().size() >= 2);
    const QList<ListRow> rows = search->resultsList()->rows();

    // Every control and row on the screen has a name and a description.
    QVERIFY(checkNamed(of(root.get())) >= 4 + int(rows.size())); // field, two buttons, the list and its rows

    QAccessibleInterface *field = of(input);
    QCOMPARE(field->role(), QAccessible::EditableText);
    QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Search courses"));
    QAccessibleInterface *list = of(search->resultsList()->view());
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Courses found"));
    QCOMPARE(list->childCount(), int(rows.size()));
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(list->child(i)->role(), QAccessible::ListItem);
        // The row's text without the isolates that keep its fields apart on screen.
        QCOMPARE(list->child(i)->text(QAccessible::Name), DisplayText::spoken(rows[i].label));
        QVERIFY(!list->child(i)->text(QAccessible::Name).contains(QChar(0x2068)));
        QCOMPARE(list->child(i)->text(QAccessible::Description), QStringLiteral("Opens this course's forecast"));
    }

    // Tab: the field, its two buttons, the courses found.
    QCOMPARE(QApplication::focusWidget(), input);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), search->searchField()->parsesearch_btn());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), search->searchField()->sugg_btn());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), search->resultsList()->view());
    QCOMPARE(search->resultsList()->view()->currentIndex().row(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(search->resultsList()->view()->currentIndex().row(), 1);
    QTRY_COMPARE(root->focusRing()->target(), search->resultsList()->view());
    const QRect second = search->resultsList()->view()->visualRect(search->resultsList()->view()->currentIndex());
    QCOMPARE(root->focusRing()->frame()->geometry().top(), second.top());

    // Enter opens the row the keys are on; Escape comes back to the field.
    QSignalSpy shown(root.get(), &main::forecastShown);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(shown.wait(15000));
    QCOMPARE(root->courseObj().id, rows[1].data);
    // Escape comes back to the search, under an interstitial that has the
    // focus; closing it gives the focus to the field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!root->forecastScreen());
    QWidget *close = QApplication::focusWidget();
    QVERIFY(close && close->isVisible());
    QCOMPARE(of(close)->text(QAccessible::Name), QStringLiteral("Close"));
    // It is modal for the keyboard: Tab stays on Close, and typed keys
    // reach nothing under it.
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Tab, Qt::Key_T}) {
        QTest::keyClick(root->windowHandle(), key);
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), close);
    }
    QTest::qWait(200);
    QCOMPARE(shown.count(), 1);
    QVERIFY(!root->forecastScreen());
    QCOMPARE(input->text(), QString());
    // Only one object reports the focus.
    QList<QAccessibleInterface *> all;
    collect(of(root.get()), all);
    QStringList focused;
    for (QAccessibleInterface *iface : std::as_const(all)) {
        if (iface->state().focused)
            focused << iface->text(QAccessible::Name);
    }
    QCOMPARE(focused, QStringList{QStringLiteral("Close")});
    // Enter presses Close (and opens nothing under it).
    QTest::keyClick(root->windowHandle(), Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), input);
    QTest::qWait(200);
    QCOMPARE(shown.count(), 1);
}

void TestAccessibility::suggestionFormByKeyboard()
{
    auto root = makeRoot();
    auto *search = qobject_cast<searchCourse *>(root->searchScreen());
    QAbstractButton *suggest = search->searchField()->sugg_btn();
    suggest->setFocus(Qt::TabFocusReason);
    QTest::keyClick(suggest, Qt::Key_Return);
    QVERIFY(search->courseSugg()->isVisible());
    QWidget *first = QApplication::focusWidget();
    QVERIFY(first && search->courseSugg()->isAncestorOf(first));
    QCOMPARE(of(first)->text(QAccessible::Name), QStringLiteral("Course Name"));
    QList<QAccessibleInterface *> all;
    collect(of(search->courseSugg()), all);
    QStringList names;
    for (QAccessibleInterface *iface : std::as_const(all)) {
        if (iface->role() == QAccessible::Button || iface->role() == QAccessible::EditableText)
            names << iface->text(QAccessible::Name);
    }
    QCOMPARE(names, (QStringList{"Course Name", "Country", "Your name", "Your e-mailaddress", "Send", "Close"}));
    // Tab and Shift+Tab go round the form's six controls, never behind it.
    QWidget *last = nullptr;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(search->courseSugg()->isAncestorOf(QApplication::focusWidget()), qPrintable(QString::number(i)));
        if (i == 4)
            last = QApplication::focusWidget();
    }
    QCOMPARE(QApplication::focusWidget(), first);
    QTest::keyClick(first, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), last);
    QCOMPARE(of(last)->text(QAccessible::Name), QStringLiteral("Close"));
    QTest::keyClick(last, Qt::Key_Tab);
    // Escape closes it and the focus goes back to the button.
    QTest::keyClick(first, Qt::Key_Escape);
    QVERIFY(!search->courseSugg()->isVisible());
    QCOMPARE(QApplication::focusWidget(), suggest);
    // A tap opens it with the focus on the form, in none of its fields (no
    // keyboard pops up): typed keys do not reach the search field behind it,
    // and Tab goes to the form's first field.
    search->input()->setFocus();
    const QString typed = search->input()->text();
    QTest::mouseClick(suggest, Qt::LeftButton);
    QVERIFY(search->courseSugg()->isVisible());
    QCOMPARE(QApplication::focusWidget(), search->courseSugg());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("carn"));
    QCOMPARE(search->input()->text(), typed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), first);
}

void TestAccessibility::forecastHeaderAndPanels()
{
    auto root = makeRoot();
    courseForecast *screen = open(root.get(), QStringLiteral("1000"));
    QVERIFY(screen);
    header *bar = screen->_header;
    QVERIFY(bar->_phone_btn && bar->_www_btn);
    const QList<QPointer<dayForecast>> panels = screen->sessions();
    QCOMPARE(panels.size(), 3);
    // Five controls, three panels, the strip and its blocks.
    QVERIFY(checkNamed(of(root.get())) >= 5 + 3 + 1 + screen->blockCount());

    // Tab from the back button along the bar, the days and the strip.
    QCOMPARE(QApplication::focusWidget(), bar->_search_btn);
    const QList<QWidget *> order{bar->_phone_btn, bar->_www_btn, bar->_tempScale_btn, bar->_favorite_btn,
                                 panels[0], panels[1], panels[2], screen->horizontalViewport};
    for (QWidget *next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // and round again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), bar->_search_btn);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), screen->horizontalViewport);

    // The header's controls say what they do.
    const QList<std::pair<QAbstractButton *, QString>> named{
        {bar->_search_btn, QStringLiteral("Back to the search")},
        {bar->_phone_btn, QStringLiteral("Call the course")},
        {bar->_www_btn, QStringLiteral("Open the course's web site")},
        {bar->_tempScale_btn, QStringLiteral("Show temperatures in Fahrenheit")},
        {bar->_favorite_btn, QStringLiteral("Add to favorites")}};
    for (const auto &[button, name] : named) {
        QCOMPARE(of(button)->role(), QAccessible::Button);
        QCOMPARE(of(button)->text(QAccessible::Name), name);
    }
    QCOMPARE(of(bar->_phone_btn)->text(QAccessible::Description), QStringLiteral("Calls ") + screen->courseObj.phone);

    // A panel is one sentence with the temperature its label shows.
    const dayForecast *first = panels[0];
    QAccessibleInterface *panel = of(panels[0].data());
    QCOMPARE(panel->role(), QAccessible::Grouping);
    const QString celsius = panel->text(QAccessible::Name);
    QCOMPARE(celsius, SpokenText::panelName(first->summary(), TemperatureScale::Celsius));
    QVERIFY2(celsius.startsWith(first->summary().day + QStringLiteral(": golf ")), qPrintable(celsius));
    QVERIFY2(celsius.contains(QStringLiteral("highest ") + spoken(first->upperSession()->label("temperature_txt")->text())),
             qPrintable(celsius));
    QVERIFY(panel->text(QAccessible::Description).startsWith(QStringLiteral("Humidity ")));

    // Enter on the favourite control and Space on the unit control.
    bar->_favorite_btn->setFocus(Qt::TabFocusReason);
    QTest::keyClick(bar->_favorite_btn, Qt::Key_Return);
    QVERIFY(bar->isFavorite());
    QCOMPARE(of(bar->_favorite_btn)->text(QAccessible::Name), QStringLiteral("Remove from favorites"));
    QSignalSpy rendered(screen, &ForecastScreenBase::allDone);
    bar->_tempScale_btn->setFocus(Qt::TabFocusReason);
    QTest::keyClick(bar->_tempScale_btn, Qt::Key_Space);
    QVERIFY(rendered.count() > 0 || rendered.wait(5000));
    QCOMPARE(root->tempScale(), QStringLiteral("F"));
    QCOMPARE(of(bar->_tempScale_btn)->text(QAccessible::Name), QStringLiteral("Show temperatures in Celsius"));
    const QString fahrenheit = panel->text(QAccessible::Name);
    QVERIFY2(fahrenheit.contains(QStringLiteral("highest ") + spoken(first->upperSession()->label("temperature_txt")->text())),
             qPrintable(fahrenheit));
    QVERIFY(fahrenheit.contains(QStringLiteral(" °F")));

    // Enter on a panel turns its details as a tap does.
    panels[1]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(panels[1].data(), Qt::Key_Enter);
    QCOMPARE(panels[1]->slide()->endValue().toDouble(), dayForecast::kUvX);
    QVERIFY(root->checkLocalItem(QStringLiteral("weatherDetailsFound")));
}

void TestAccessibility::stripByArrowKeys()
{
    auto root = makeRoot();
    courseForecast *screen = open(root.get(), QStringLiteral("1001"));
    QVERIFY(screen);
    KineticViewport *strip = screen->horizontalViewport;
    QAccessibleInterface *list = of(strip);
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Forecast periods"));
    const int count = screen->blockCount();
    QVERIFY(count > 20);
    QCOMPARE(list->childCount(), count);
    QAccessibleInterface *firstBlock = list->child(0);
    QAccessibleInterface *lastBlock = list->child(count - 1);
    QCOMPARE(firstBlock->role(), QAccessible::ListItem);
    QCOMPARE(firstBlock->parent(), list);
    QCOMPARE(list->indexOfChild(lastBlock), count - 1);
    QCOMPARE(firstBlock->text(QAccessible::Name),
             SpokenText::blockName(screen->blocks().at(0), screen->data(), TemperatureScale::Celsius));
    QVERIFY(firstBlock->text(QAccessible::Name).startsWith(QStringLiteral("Today ")));
    // The first period too has its temperature and wind, and every period
    // of the first day is "Today".
    QVERIFY2(firstBlock->text(QAccessible::Name).contains(QStringLiteral("°C, wind ")), qPrintable(firstBlock->text(QAccessible::Name)));
    for (int i = 1; i < count && screen->blocks().at(i).start.date() == screen->blocks().at(0).start.date(); ++i)
        QVERIFY2(list->child(i)->text(QAccessible::Name).startsWith(QStringLiteral("Today ")), qPrintable(QString::number(i)));
    QVERIFY(!firstBlock->state().offscreen);
    QVERIFY(lastBlock->state().offscreen);

    // The arrows walk the blocks, scrolling the one they are on into view.
    strip->setFocus(Qt::TabFocusReason);
    QTest::keyClick(strip, Qt::Key_Right);
    QCOMPARE(strip->currentItem(), 1);
    QCOMPARE(list->focusChild(), list->child(1));
    QCOMPARE(strip->scrollPosition(), 0);
    QTest::keyClick(strip, Qt::Key_End);
    QCOMPARE(strip->currentItem(), count - 1);
    QVERIFY(strip->scrollPosition() > 0);
    QVERIFY(!lastBlock->state().offscreen);
    QVERIFY(lastBlock->state().focused);
    QVERIFY(firstBlock->state().offscreen);
    QVERIFY(strip->viewport()->geometry().contains(strip->mapFromGlobal(lastBlock->rect().center())));
    QCOMPARE(list->childAt(lastBlock->rect().center().x(), lastBlock->rect().center().y()), lastBlock);
    const int end = strip->scrollPosition();
    QTest::keyClick(strip, Qt::Key_Left);
    QCOMPARE(strip->currentItem(), count - 2);
    QCOMPARE(strip->scrollPosition(), end); // still in view: no scroll
    QTest::keyClick(strip, Qt::Key_Home);
    QCOMPARE(strip->scrollPosition(), 0);
    QTest::keyClick(strip, Qt::Key_Left);
    QCOMPARE(strip->currentItem(), 0);
}

void TestAccessibility::ringOnlyWhileTheKeyboardIsUsed()
{
    auto root = makeRoot();
    auto *search = qobject_cast<searchCourse *>(root->searchScreen());
    FocusRing *ring = root->focusRing();
    QVERIFY(ring);
    // Focus given by the program (as when typing from the screenshot driver)
    // draws nothing, nor do the keys of a phone used by touch.
    search->input()->setFocus();
    for (Qt::Key key : {Qt::Key_Back, Qt::Key_Return, Qt::Key_A, Qt::Key_Space})
        QTest::keyClick(search->input(), key);
    QTest::qWait(0);
    QVERIFY(!ring->target());
    // A key shows it round the whole field; a press of a finger hides it.
    QTest::keyClick(search->input(), Qt::Key_Tab);
    QAbstractButton *button = search->searchField()->parsesearch_btn();
    QTRY_COMPARE(ring->target(), button);
    QCOMPARE(ring->frame()->geometry().size(), button->size() - QSize(4, 4)); // round the drawn circle
    // Back on the field: round the whole pill that holds it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTRY_COMPARE(ring->target(), search->searchField());
    QCOMPARE(ring->frame()->geometry(), search->searchField()->rect());
    QTest::mousePress(search->title(), Qt::LeftButton);
    QTRY_VERIFY(!ring->target());
    QVERIFY(ring->frame()->isHidden());
}

void TestAccessibility::failureBoxByKeyboard()
{
    // The box that says the course list could not be had: its text is an
    // alert, its button gives the reason with its name and has the focus,
    // Tab goes on to Close and back.
    ServiceProcess broken;
    QVERIFY(broken.start({QStringLiteral("--fault"), QStringLiteral("courseList=500")}));
    auto root = makeRoot(broken.baseUrl(), false);
    QTRY_VERIFY_WITH_TIMEOUT(root->_loadbar->isShowingMessage(), 10000);
    auto *retry = root->_loadbar->findChild<QAbstractButton *>(QStringLiteral("retry_btn"));
    QVERIFY(retry && retry->isVisible());
    QCOMPARE(of(retry)->text(QAccessible::Name), retry->text());
    QCOMPARE(of(retry)->text(QAccessible::Description), DisplayText::spoken(root->_loadbar->messageText()));
    QVERIFY(checkNamed(of(root.get())) >= 2);
    QAccessibleInterface *message = of(root->_loadbar->findChild<QLabel *>(QStringLiteral("message_txt")));
    QCOMPARE(message->role(), QAccessible::AlertMessage);
    QCOMPARE(message->text(QAccessible::Name), DisplayText::spoken(root->_loadbar->messageText()));
    QTRY_COMPARE(QApplication::focusWidget(), retry);
    auto *close = root->_loadbar->findChild<QAbstractButton *>(QStringLiteral("close_btn"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), close);
    // Nothing usable lies behind a failed start: Close ends the app, and says so.
    QCOMPARE(of(close)->text(QAccessible::Description), QStringLiteral("Closes TeeSky"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), retry);
}

// A panel's details slide in a window: the texts of the pages outside it
// are not showing for a screen reader either, and the page slid in is.
void TestAccessibility::panelShowsOnlyItsPage()
{
    auto root = makeRoot();
    courseForecast *screen = open(root.get(), QStringLiteral("1000"));
    QVERIFY(screen);
    dayForecast *panel = screen->sessions().first();
    const auto showing = [&](const char *name) {
        QList<QAccessibleInterface *> all;
        collect(of(panel), all);
        for (QAccessibleInterface *iface : std::as_const(all)) {
            if (iface->object() && iface->object()->objectName() == QLatin1String(name))
                return !iface->state().invisible;
        }
        qWarning("%s is not in the tree", name);
        return false;
    };
    QVERIFY(showing("ratingText"));
    QVERIFY(!showing("UVText"));
    panel->pressDetails();
    QTRY_COMPARE(panel->slide()->state(), QAbstractAnimation::Stopped);
    QVERIFY(showing("UVText"));
    QVERIFY(!showing("ratingText"));
}

// A result row as a screen reader uses it: its default action opens the
// course, and asking for the focus puts the keys on it.
void TestAccessibility::rowOpensThroughTheScreenReader()
{
    auto root = makeRoot();
    auto *search = qobject_cast<searchCourse *>(root->searchScreen());
    QVERIFY(search);
    search->typeSearch(QStringLiteral("old"));
    QTRY_VERIFY(search->resultsList()->isVisible() && search->resultsList()->rows().size() >= 2);
    const QList<ListRow> rows = search->resultsList()->rows();
    QAccessibleInterface *list = of(search->resultsList()->view());
    QCOMPARE(list->childCount(), int(rows.size()));
    QAccessibleInterface *second = list->child(1);
    QVERIFY(second);
    QCOMPARE(list->indexOfChild(second), 1);
    QCOMPARE(second->parent(), list);
    QVERIFY(second->state().focusable && !second->state().focused);
    QAccessibleActionInterface *actions = second->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames().first(), QAccessibleActionInterface::pressAction());
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
    QCOMPARE(actions->localizedActionDescription(QAccessibleActionInterface::pressAction()),
             QStringLiteral("Opens this course's forecast"));

    // Focus: the keys are on that row, and it alone says so.
    actions->doAction(QAccessibleActionInterface::setFocusAction());
    QCOMPARE(QApplication::focusWidget(), search->resultsList()->view());
    QCOMPARE(search->resultsList()->view()->currentIndex().row(), 1);
    QVERIFY(second->state().focused && !list->child(0)->state().focused);
    QCOMPARE(list->focusChild(), second);

    // Press: the row's course opens.
    QSignalSpy shown(root.get(), &main::forecastShown);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(shown.wait(15000));
    QCOMPARE(root->courseObj().id, rows[1].data);
}

// Keys typed while a course loads (its forecast slowed) reach no hidden
// field and open nothing else; under the new forecast neither.
void TestAccessibility::keysWhileACourseLoadsGoNowhere()
{
    ServiceProcess slow;
    QVERIFY(slow.start({QStringLiteral("--now"), QStringLiteral("2026-05-20T09:00:00Z"), QStringLiteral("--fault"),
                        QStringLiteral("forecast=delay:2500")}));
    auto root = makeRoot(slow.baseUrl());
    auto *search = qobject_cast<searchCourse *>(root->searchScreen());
    QVERIFY(search);
    QLineEdit *input = search->input();
    input->setFocus();
    QTest::keyClicks(input, QStringLiteral("old course"));
    QTRY_VERIFY(!search->resultsList()->rows().isEmpty());
    const QString first = search->resultsList()->rows().first().data;
    QSignalSpy shown(root.get(), &main::forecastShown);
    QTest::keyClick(root->windowHandle(), Qt::Key_Return);
    QTRY_VERIFY(root->_loadbar->isVisible() && !root->viewport()->isVisible());
    const auto typeIntoWindow = [&root](const QString &text) {
        for (QChar c : text)
            QTest::keyClick(root->windowHandle(), c.toLatin1());
        QTest::keyClick(root->windowHandle(), Qt::Key_Return);
    };
    const QString typed = input->text(); // as the pick left it
    QWidget *focus = QApplication::focusWidget();
    QVERIFY2(!focus || focus->isVisible(), qPrintable(focus ? focus->objectName() : QString()));
    typeIntoWindow(QStringLiteral("carn"));
    QCOMPARE(input->text(), typed);
    QVERIFY(shown.wait(15000));
    QCOMPARE(root->courseObj().id, first);
    // Under the forecast the search field is out of reach as well.
    typeIntoWindow(QStringLiteral("troon"));
    QTest::qWait(300);
    QCOMPARE(input->text(), typed);
    QCOMPARE(root->courseObj().id, first);
    QCOMPARE(shown.count(), 1);
    QVERIFY(!QApplication::focusWidget() || QApplication::focusWidget()->isVisible());
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
