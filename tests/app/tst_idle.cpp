// An idle app is quiet: once a screen has settled, no timer wakes it while
// the golfer does nothing.
#include "app/benchreport.h"
#include "app/main.h"
#include "common/serviceprocess.h"
#include "search/autocomplete.h"
#include "search/searchcourse.h"
#include "search/touchlist.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QtTest>

using namespace teesky;
using namespace teesky::test;

namespace {

// Qt's views lay themselves out on one-shot timers of their own, and on a
// slow machine (an emulated phone) the last of them comes late. Settled is a
// spell without any timer event; a timer that repeats never allows one.
QString settleTimers(int spellMs, int withinMs)
{
    QElapsedTimer total;
    total.start();
    QString last;
    while (total.elapsed() < withinMs) {
        TimerWatch spell;
        spell.start();
        QTest::qWait(spellMs);
        spell.stop();
        if (spell.count() == 0)
            return {};
        last = spell.receivers();
    }
    return last.isEmpty() ? QStringLiteral("no quiet spell") : last;
}

} // namespace

class TestIdle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void quietOnceSettled_data();
    void quietOnceSettled();

private:
    ServiceProcess m_service;
};

void TestIdle::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("teesky.*.debug=false"));
    QVERIFY(m_service.start());
}

void TestIdle::quietOnceSettled_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("caretRestMs");
    QTest::newRow("search screen, nothing typed") << "search" << 300;
    QTest::newRow("search screen, field in use after typing") << "typed" << 300;
    // No caret is seen under a forecast (the field is hidden or the header has
    // the focus): the caret rests at once.
    QTest::newRow("forecast shown after an Enter pick") << "forecast" << 600000;
    QTest::newRow("search screen again after a forecast") << "back" << 300;
}

void TestIdle::quietOnceSettled()
{
    QFETCH(QString, screen);
    QFETCH(int, caretRestMs);
    QTemporaryDir store;
    AppSettings settings = AppSettings::fromBuild();
    settings.serviceBase = m_service.baseUrl();
    settings.storeDir = store.path();
    settings.osText = QStringLiteral("LNX 6.1");
    settings.caretRestMs = caretRestMs;
    main root(settings);
    root.resize(settings.deviceSize);
    QSignalSpy searchShown(&root, &main::searchShown);
    QSignalSpy forecastShown(&root, &main::forecastShown);
    root.show();
    QVERIFY(QTest::qWaitForWindowActive(&root));
    QVERIFY(searchShown.wait(10000));
    auto *search = qobject_cast<searchCourse *>(root.searchScreen());
    QVERIFY(search);

    if (screen != QLatin1String("search")) {
        // Typed as a golfer does: the field has the focus, the pause passes.
        search->input()->setFocus();
        QTRY_VERIFY(search->input()->hasFocus());
        QTest::keyClicks(search->input(), QStringLiteral("troon"));
        QTRY_VERIFY(!search->resultsList()->rows().isEmpty());
        QVERIFY(!search->ac()->isPending());
    }
    if (screen == QLatin1String("forecast") || screen == QLatin1String("back")) {
        QTest::keyClick(search->input(), Qt::Key_Return);
        QVERIFY(forecastShown.wait(20000));
    }
    if (screen == QLatin1String("back")) {
        root.initSearchScreen();
        QTRY_VERIFY(root.viewport()->isVisible());
        search->input()->setFocus();
        QTRY_VERIFY(search->input()->hasFocus());
    }
    // Settled: the pause after the last change of the field is over (a pick
    // empties it), the caret came to rest, the last paints are out.
    QTRY_VERIFY(!search->ac()->isPending());
    QTRY_COMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);
    QCoreApplication::processEvents();
    const QString unsettled = settleTimers(500, 20000);
    QVERIFY2(unsettled.isEmpty(), qPrintable(unsettled));

    TimerWatch timers;
    timers.start();
    QTest::qWait(1500); // the idle spell watched: three caret blinks, many spinner frames
    timers.stop();
    QVERIFY2(timers.count() == 0, qPrintable(timers.receivers()));
}

QTEST_MAIN(TestIdle)
#include "tst_idle.moc"
