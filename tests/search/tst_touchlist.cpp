// The search screen's touch list on its own: taps, rows and labels.
#include "common/contrast.h"
#include "search/touchlist.h"

#include <QListView>
#include <QSignalSpy>
#include <QtTest>

using namespace teesky;

// Checks the touch list in a window of its own, with no search screen around it. Before each test
// and each data row `init` builds a fresh list of two rows and shows it, and `cleanup` destroys
// it, so no selection carries over. The tests send mouse events to the view's viewport and read
// the result from the selection and its signal, or render the list and measure the pixels.
class TestTouchList : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tapIsAShortDistance_data();
    void tapIsAShortDistance();
    void longLabelsAreElided_data();
    void longLabelsAreElided();
    void rowsReadOnWhite();

private:
    std::unique_ptr<TouchList> m_list;
};

void TestTouchList::init()
{
    m_list = std::make_unique<TouchList>(60);
    m_list->resize(400, 300);
    m_list->setRows({{QStringLiteral("Troon, Troon"), QStringLiteral("1")}, {QStringLiteral("Oakmont, Oakmont"), QStringLiteral("2")}});
    m_list->show();
    // Row rectangles and mouse positions are taken from the shown widget, so the tests wait for
    // the window; a failure here skips the test function.
    QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
}

void TestTouchList::cleanup()
{
    m_list.reset();
}

// Rows are white text: over the brightest background (white clouds) a row,
// plain or picked, stands on a shade that gives the text 4.5:1.
void TestTouchList::rowsReadOnWhite()
{
    QWidget *viewport = m_list->view()->viewport();
    const QPoint at = m_list->view()->visualRect(m_list->view()->model()->index(1, 0)).center();
    // Picks row 1 and leaves row 0 plain, so the loop below measures one row of either kind.
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    QVERIFY(m_list->selectedRow().has_value());
    QImage white(m_list->size(), QImage::Format_ARGB32);
    white.fill(Qt::white);
    // With DrawChildren alone the list's own window background is not painted, so the white fill
    // stays behind the rows.
    m_list->render(&white, QPoint(), QRegion(), QWidget::DrawChildren);
    for (int row : {0, 1}) {
        const QRect r = m_list->view()->visualRect(m_list->view()->model()->index(row, 0));
        // `visualRect` is in viewport coordinates but the image covers the whole list, hence the
        // mapping.
        const QRect box(viewport->mapTo(m_list.get(), r.topLeft()), QSize(r.width(), m_list->rowHeight()));
        const double ratio = teesky::test::contrast(Qt::white, teesky::test::backgroundIn(white, box));
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("row %1: %2:1").arg(row).arg(ratio)));
    }
}

void TestTouchList::tapIsAShortDistance_data()
{
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<bool>("tap");
    QTest::newRow("still") << QPoint(0, 0) << true;
    QTest::newRow("11 px across") << QPoint(11, 0) << true;
    // The diagonals pin down a straight-line distance: 7 and 7 add up to 14, yet the square root
    // of 98 is 9.9, a tap. A distance of exactly 12 is already no tap.
    QTest::newRow("7,7 is 9.9 px") << QPoint(7, 7) << true;
    QTest::newRow("-8,-8 is 11.3 px") << QPoint(-8, -8) << true;
    QTest::newRow("12 px down") << QPoint(0, 12) << false;
    QTest::newRow("9,8 is 12.04 px") << QPoint(9, 8) << false;
}

void TestTouchList::tapIsAShortDistance()
{
    QFETCH(QPoint, move);
    QFETCH(bool, tap);
    QWidget *viewport = m_list->view()->viewport();
    const QPoint at = m_list->view()->visualRect(m_list->view()->model()->index(1, 0)).center();
    QSignalSpy changed(m_list.get(), &TouchList::selectionChanged);
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at + move);
    QCOMPARE(changed.count(), tap ? 1 : 0);
    QCOMPARE(m_list->selectedRow().has_value(), tap);
    if (tap)
        QCOMPARE(m_list->selectedRow()->data, QStringLiteral("2"));
}

void TestTouchList::longLabelsAreElided_data()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("a line") << "Golf Club with a very long name indeed, Somewhere Far Away";
    QTest::newRow("10,000 characters") << QString(10000, u'W');
    // Narrow letters first, wide ones after, so the average width of the whole text says little
    // about how much of its start fits.
    QTest::newRow("10,000 without a break") << QString(5000, u'i') + QString(5000, u'M');
    // Each repeat is one character made of two UTF-16 units, so a cut can fall inside a pair.
    QTest::newRow("emoji pairs") << QString::fromUtf8("\xf0\x9f\x8f\x8c").repeated(3000);
}

// Ends in "...", fits, and keeps the longest start that fits. A 10,000
// character name once froze the screen: the list paints it and returns.
void TestTouchList::longLabelsAreElided()
{
    QFETCH(QString, label);
    QFont font;
    font.setPixelSize(20);
    const QFontMetrics metrics(font);
    const QString cut = TouchList::elide(label, font, 200);
    QVERIFY(cut.endsWith(QLatin1String("...")));
    QVERIFY(metrics.horizontalAdvance(cut) <= 200);
    const QString kept = cut.chopped(3);
    QVERIFY(label.startsWith(kept));
    QVERIFY(!kept.isEmpty() && !kept.back().isHighSurrogate());
    // One character more means two units when a surrogate pair comes next; with that added, the
    // text must be wider than 200, which proves the cut is the longest.
    const qsizetype next = kept.size() + (label.at(kept.size()).isHighSurrogate() ? 2 : 1);
    QVERIFY(metrics.horizontalAdvance(label.left(next) + QStringLiteral("...")) > 200);

    m_list->setRows({{label, QStringLiteral("1")}});
    QVERIFY(!m_list->view()->viewport()->grab().isNull());
}

QTEST_MAIN(TestTouchList)
#include "tst_touchlist.moc"
