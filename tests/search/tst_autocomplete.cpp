/*
 * Drives AutoComplete through a real line edit in an active window and counts its changed()
 * signals, each marking a parse that was carried out. init() builds the window, both line edits
 * and the object anew for each test and gives the first edit the focus, and cleanup() tears them
 * down. The tests then type, move the focus or force a parse, and wait longer than the 150 ms
 * parse delay to show that a signal came once or not at all.
 */
#include "search/autocomplete.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace teesky;

namespace {
QList<CourseEntry> courses()
{
    QList<CourseEntry> d;
    // Ids count from 1 while completions are positions from 0, so Oakland is position 2 with id
    // "3". The town is repeated in the course name, so a typed town hits two fields of its course.
    for (const char *town : {"Oakmont", "Troon", "Oakland", "St Andrews"}) {
        CourseEntry e;
        e.id = QString::number(d.size() + 1);
        e.town = QLatin1String(town);
        e.coursename = QLatin1String(town) + QStringLiteral(" Golf Club");
        e.keywords = QString();
        d << e;
    }
    return d;
}
} // namespace

class TestAutoComplete : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void typingPausesBeforeOneParse();
    void shortInputSendsNothing();
    void forcedParse_data();
    void forcedParse();
    void parseDelayWriteRestartsTheWait();
    void dueParseSurvivesFocusOut();
    void withoutFocusNothingListens();
    void completionsAreDictionaryPositions();
    void trashStopsEverything();
    void oneWaitThenIdle_data();
    void oneWaitThenIdle();

private:
    // Owns both line edits as child widgets, so the raw pointers below are valid only between
    // init() and cleanup().
    std::unique_ptr<QWidget> m_window;
    QLineEdit *m_input = nullptr;
    // Exists to take the focus away from m_input.
    QLineEdit *m_other = nullptr;
    AutoComplete *m_ac = nullptr;
};

void TestAutoComplete::init()
{
    m_window = std::make_unique<QWidget>();
    m_input = new QLineEdit(m_window.get());
    m_other = new QLineEdit(m_window.get());
    m_other->move(0, 40);
    m_ac = new AutoComplete(m_input, courses(), {MatchField::Town, MatchField::CourseName, MatchField::Keywords},
                            m_window.get());
    m_ac->setParseDelay(150);
    m_window->show();
    // A line edit gets the focus only in an active window, and the object listens only while its
    // edit has the focus. Without these waits the first keys of a test could go unnoticed.
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_input->setFocus();
    QTRY_VERIFY(m_ac->isListening());
}

void TestAutoComplete::cleanup()
{
    m_window.reset();
}

void TestAutoComplete::typingPausesBeforeOneParse()
{
    QSignalSpy changed(m_ac, &AutoComplete::changed);
    QTest::keyClicks(m_input, QStringLiteral("oa"));
    QTest::qWait(250);
    QCOMPARE(changed.count(), 0);
    // Keys 20 ms apart come well inside the 150 ms delay, so the wait starts over with each one
    // and only the full "oakl" is parsed, which leaves Oakland alone.
    QTest::keyClicks(m_input, QStringLiteral("kl"), Qt::NoModifier, 20);
    QVERIFY(m_ac->isPending());
    QVERIFY(changed.wait(1000));
    QTest::qWait(250);
    QCOMPARE(changed.count(), 1); // one parse for the quick keys, not one per key
    QCOMPARE(m_ac->completions().size(), 1);
    QCOMPARE(m_ac->dictionary().at(m_ac->completions().first()).id, QStringLiteral("3"));
    QVERIFY(!m_ac->isPending());
}

void TestAutoComplete::shortInputSendsNothing()
{
    QSignalSpy changed(m_ac, &AutoComplete::changed);
    QTest::keyClicks(m_input, QStringLiteral("oak"));
    QVERIFY(changed.wait(1000));
    const auto before = m_ac->completions();
    // Leaves "oa", which is too short for an unforced parse: the wait runs out without a signal.
    QTest::keyClick(m_input, Qt::Key_Backspace);
    QTest::qWait(300);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_ac->completions(), before); // the previous completions stay
}

void TestAutoComplete::forcedParse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("notifications");
    QTest::newRow("two characters") << "tr" << 1;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("no match") << "zzz" << 1;
}

void TestAutoComplete::forcedParse()
{
    QFETCH(QString, text);
    QFETCH(int, notifications);
    m_input->setText(text); // starts a wait when text changes
    // Created after setText(), so it counts what the forced parse sends. Forcing lifts the minimum
    // length, as "tr" shows, but an empty text still sends nothing.
    QSignalSpy changed(m_ac, &AutoComplete::changed);
    m_ac->parseInput(true);
    QCOMPARE(changed.count(), notifications);
    QTest::qWait(300); // a forced parse leaves nothing due
    QCOMPARE(changed.count(), notifications);
    if (text == QLatin1String("zzz"))
        QVERIFY(m_ac->hasParsed() && m_ac->completions().isEmpty());
}

void TestAutoComplete::parseDelayWriteRestartsTheWait()
{
    QSignalSpy changed(m_ac, &AutoComplete::changed);
    QTest::keyClicks(m_input, QStringLiteral("troon"));
    QTest::qWait(100);
    m_ac->setParseDelay(400); // counts from now: due at about 500 ms, not 150
    // Now about 350 ms after the last key: past the old due time of 150 ms, yet before the new one
    // at 500 ms.
    QTest::qWait(250);
    QCOMPARE(changed.count(), 0);
    QVERIFY(changed.wait(1000));
    QCOMPARE(m_ac->parseDelay(), 400);
}

void TestAutoComplete::dueParseSurvivesFocusOut()
{
    QSignalSpy changed(m_ac, &AutoComplete::changed);
    QTest::keyClicks(m_input, QStringLiteral("and"));
    // The focus leaves while the parse is still pending. Losing it stops the listening but must
    // not cancel a wait already begun.
    m_other->setFocus();
    QTRY_VERIFY(!m_ac->isListening());
    QVERIFY(changed.wait(1000));
    QCOMPARE(m_ac->dictionary().at(m_ac->completions().first()).id, QStringLiteral("3")); // Oakland ties St Andrews and comes first
    // Text changes without the focus start nothing.
    m_input->setText(QStringLiteral("troon"));
    QTest::qWait(300);
    QCOMPARE(changed.count(), 1);
}

void TestAutoComplete::withoutFocusNothingListens()
{
    m_other->setFocus();
    QTRY_VERIFY(!m_ac->isListening());
    QSignalSpy changed(m_ac, &AutoComplete::changed);
    m_input->setText(QStringLiteral("oakmont"));
    QTest::qWait(300);
    QCOMPARE(changed.count(), 0);
}

void TestAutoComplete::completionsAreDictionaryPositions()
{
    QTest::keyClicks(m_input, QStringLiteral("golf club"));
    // Early enough although the keys are already typed: they go out without pauses, and the parse
    // is due only 150 ms after the last one.
    QSignalSpy changed(m_ac, &AutoComplete::changed);
    QVERIFY(changed.wait(1000));
    // Positions in the dictionary, each course once.
    QCOMPARE(m_ac->completions(), (QList<qsizetype>{0, 1, 2, 3}));
}

void TestAutoComplete::trashStopsEverything()
{
    QSignalSpy changed(m_ac, &AutoComplete::changed);
    QTest::keyClicks(m_input, QStringLiteral("oak"));
    m_ac->trash();
    QTest::qWait(300);
    // After trash() even a forced parse must stay silent, not just the one that was pending.
    m_ac->parseInput(true);
    QCOMPARE(changed.count(), 0);
    QVERIFY(!m_ac->isListening());
}

void TestAutoComplete::oneWaitThenIdle_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("parses");
    QTest::newRow("too short") << "oa" << 0;
    QTest::newRow("deleted to empty") << "oak\b\b\b" << 1; // as after a pick empties the field
}

void TestAutoComplete::oneWaitThenIdle()
{
    QFETCH(QString, typed);
    QFETCH(int, parses);
    QSignalSpy changed(m_ac, &AutoComplete::changed);
    for (const QChar c : typed) {
        if (c == u'\b')
            QTest::keyClick(m_input, Qt::Key_Backspace);
        else
            QTest::keyClick(m_input, c.toLatin1());
        // Lets "oak" be parsed before the backspaces come. Sent at once, they would restart the
        // wait and the field would be empty when it ended, giving no signal instead of one.
        if (c == u'k')
            QVERIFY(changed.wait(1000));
    }
    // The last key, typed or deleted, has started a wait even though its text is too short to be
    // parsed.
    QVERIFY(m_ac->isPending());
    // The wait ends once; after it nothing is due until the text changes again.
    QTRY_VERIFY_WITH_TIMEOUT(!m_ac->isPending(), 1000);
    QCOMPARE(changed.count(), parses);
}

QTEST_MAIN(TestAutoComplete)
#include "tst_autocomplete.moc"
