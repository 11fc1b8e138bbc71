// The search screen's touch list on its own: taps, rows and labels.
#include "search/touchlist.h"

#include <QListView>
#include <QSignalSpy>
#include <QtTest>

using namespace teesky;

class TestTouchList : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tapIsAShortDistance_data();
    void tapIsAShortDistance();

private:
    std::unique_ptr<TouchList> m_list;
};

void TestTouchList::init()
{
    m_list = std::make_unique<TouchList>(60);
    m_list->resize(400, 300);
    m_list->setRows({{QStringLiteral("Troon, Troon"), QStringLiteral("1")}, {QStringLiteral("Oakmont, Oakmont"), QStringLiteral("2")}});
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
}

void TestTouchList::cleanup()
{
    m_list.reset();
}

void TestTouchList::tapIsAShortDistance_data()
{
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<bool>("tap");
    QTest::newRow("still") << QPoint(0, 0) << true;
    QTest::newRow("11 px across") << QPoint(11, 0) << true;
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

QTEST_MAIN(TestTouchList)
#include "tst_touchlist.moc"
