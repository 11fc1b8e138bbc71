// The strip's geometry and texts, the icon files and the slide's easing,
// all without a window.
#include "forecast/easing.h"
#include "forecast/forecastreader.h"
#include "forecast/iconstore.h"
#include "forecast/striplayout.h"
#include "forecastdocs.h"
#include "common/notours.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace teesky;
using namespace teesky::test;

// Checks the rain strip and the parts around it as plain functions, with values in and numbers,
// texts or files out. Widths, bar heights, colours and labels are tested on single values, and one
// test sends a small forecast document through ForecastReader into StripLayout::blocks. The icon
// tests write to temporary folders and check when IconStore keeps, replaces or refuses a file. The
// easing is compared with its formula and with Qt's own curve.
class TestStripLayout : public QObject
{
    Q_OBJECT
private slots:
    // The rows come from a shared helper and supply the "kind" column that iconPlaceNotOurs()
    // fetches.
    void iconPlaceNotOurs_data() { teesky::test::notOursRows(); }
    void iconPlaceNotOurs();
    void blockWidth_data();
    void blockWidth();
    void barColours_data();
    void barColours();
    void barHeights();
    void amountLabels_data();
    void amountLabels();
    void blocksAndDayLabels();
    void iconFileNames_data();
    void iconFileNames();
    void iconFilesAreKeptOrReplaced();
    void pennerEaseOut_data();
    void pennerEaseOut();
};

void TestStripLayout::blockWidth_data()
{
    QTest::addColumn<int>("tenPercent");
    QTest::addColumn<int>("amounts");
    QTest::addColumn<double>("expected");
    QTest::newRow("100 amounts keep 72 px") << 72 << 100 << 72.0;
    QTest::newRow("112 amounts just fit") << 72 << 112 << 72.0; // 72 x 113 = 8136
    // A strip takes one width more than it has amounts: 72 x 121 = 8712 is over 8150, so the width
    // drops to 8150 / 121, about 67.4.
    QTest::newRow("120 amounts are capped") << 72 << 120 << 8150.0 / 121;
    // Fewer amounts but wider blocks: 120 x 81 = 9720 is also over the limit.
    QTest::newRow("tablet blocks") << 120 << 80 << 8150.0 / 81;
}

void TestStripLayout::blockWidth()
{
    QFETCH(int, tenPercent);
    QFETCH(int, amounts);
    QFETCH(double, expected);
    const double w = StripLayout::blockWidth(tenPercent, amounts);
    QCOMPARE(w, expected);
    // The tolerance allows for rounding, since dividing by a number and multiplying by it again
    // need not give exactly the same double.
    QVERIFY(w * (amounts + 1) <= StripLayout::kMaxWidth + 1e-9);
}

void TestStripLayout::barColours_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<uint>("colour");
    QTest::newRow("2.49") << 2.49 << 0x33B5E5u;
    QTest::newRow("2.5") << 2.5 << 0x9933CCu;
    QTest::newRow("9.99") << 9.99 << 0x9933CCu;
    QTest::newRow("10") << 10.0 << 0xFF8800u;
    QTest::newRow("13.99") << 13.99 << 0xFF8800u;
    QTest::newRow("14") << 14.0 << 0xCC0000u;
}

void TestStripLayout::barColours()
{
    QFETCH(double, amount);
    QFETCH(uint, colour);
    QCOMPARE(uint(StripLayout::barColor(amount)), colour);
}

void TestStripLayout::barHeights()
{
    // 10 fills half of 300, so 20 fills the gauge; 25 would reach 375 and is held at 300.
    QCOMPARE(StripLayout::barHeight(10, 300), 150.0);
    QCOMPARE(StripLayout::barHeight(25, 300), 300.0); // fills the gauge, no higher
    QCOMPARE(StripLayout::barHeight(0, 300), 0.0);
}

void TestStripLayout::amountLabels_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("label");
    // The unit goes on a second line and trailing zeros are dropped.
    QTest::newRow("1.0") << 1.0 << "1\nmm";
    QTest::newRow("0.25") << 0.25 << "0.25\nmm";
    QTest::newRow("0.0 shows nothing") << 0.0 << "";
}

void TestStripLayout::amountLabels()
{
    QFETCH(double, amount);
    QFETCH(QString, label);
    QCOMPARE(StripLayout::amountLabel(amount), label);
}

void TestStripLayout::blocksAndDayLabels()
{
    // Three kept amounts over midnight: two blocks, the second a new day.
    QByteArray entries;
    // The first period starts at 22:00 on the 20th, the other two at 00:00 and 01:00 on the 21st.
    entries += entry(local(5, 20, 22), local(5, 20, 23), precip("0.0") + symbol(3));
    entries += entry(local(5, 21, 0), local(5, 21, 1), precip("1.0") + symbol(9));
    entries += entry(local(5, 21, 1), local(5, 21, 2), precip("0.4") + symbol(1));
    entries += point(local(5, 20, 22), temperature(10));
    ForecastReader reader;
    QVERIFY2(reader.processForecast(document(entries)), qPrintable(reader.error()));
    // One block fewer than there are amounts: the last one, 0.4, gets no block of its own.
    const QList<StripBlock> blocks = StripLayout::blocks(reader.data(), 72);
    QCOMPARE(blocks.size(), 2);
    QCOMPARE(blocks[0].symbol, QStringLiteral("3"));
    QCOMPARE(blocks[1].x, 72.0);
    QCOMPARE(blocks[1].amount, 1.0);
    // The first block counts as a new day too, which gives it a day label.
    QVERIFY(blocks[0].newDay && blocks[1].newDay);
    QCOMPARE(StripLayout::dayLabel(0, blocks[0].start), QStringLiteral("Today"));
    QCOMPARE(StripLayout::dayLabel(1, blocks[1].start), QStringLiteral("Thursday 21-5"));
    QCOMPARE(StripLayout::hourLabel(blocks[0].start), QStringLiteral("22:00"));
    QCOMPARE(StripLayout::hourLabel(blocks[1].start), QStringLiteral("00:00")); // as the panels write times
}

void TestStripLayout::iconFileNames_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("name");
    // The name is what follows the last slash or backslash, accepted only if it looks like a
    // symbol number with ".png". Anything else gives an empty name, for which store() writes no
    // file.
    QTest::newRow("service icon") << "http://127.0.0.1:1/img/states/3.png" << "3.png";
    QTest::newRow("backslash") << "C:\\icons\\15.png" << "15.png";
    QTest::newRow("not a symbol file") << "http://h/img/states/x.png" << "";
    QTest::newRow("parent folder") << "http://h/img/states/.." << "";
    QTest::newRow("trailing slash") << "http://h/img/states/" << "";
}

void TestStripLayout::iconFileNames()
{
    QFETCH(QString, address);
    QFETCH(QString, name);
    QCOMPARE(IconStore::fileNameFor(address), name);
}

void TestStripLayout::iconFilesAreKeptOrReplaced()
{
    QTemporaryDir dir;
    // The "icons" folder does not exist yet; storing the first icon has to create it.
    const IconStore store(dir.filePath(QStringLiteral("icons")));
    QImage icon(80, 80, QImage::Format_ARGB32);
    icon.fill(QColor(250, 200, 20));

    // store() returns the path when it has written a file and an empty string when it has not.
    const QString path = store.store(icon, QStringLiteral("3.png"));
    QCOMPARE(path, dir.filePath(QStringLiteral("icons/3.png")));
    QImage read(path);
    QCOMPARE(read.size(), icon.size());

    // A file of 100 bytes or more stays as it is.
    QVERIFY(store.store(QImage(10, 10, QImage::Format_ARGB32), QStringLiteral("3.png")).isEmpty());
    QCOMPARE(QImage(path).size(), icon.size());

    // A smaller one (a broken earlier write) is replaced.
    QFile small(dir.filePath(QStringLiteral("icons/4.png")));
    QVERIFY(small.open(QIODevice::WriteOnly));
    // 99 bytes, one below the limit from which a file is kept.
    small.write(QByteArray(99, 'x'));
    small.close();
    QVERIFY(!store.store(icon, QStringLiteral("4.png")).isEmpty());
    QCOMPARE(QImage(dir.filePath(QStringLiteral("icons/4.png"))).size(), icon.size());

    QVERIFY(store.store(icon, QString()).isEmpty()); // no name, no file

    // Kept icons read back; a short file is no icon.
    QCOMPARE(store.load(QStringLiteral("3.png")).size(), icon.size());
    QVERIFY(store.load(QStringLiteral("5.png")).isNull());
    // Opening for writing empties the good icon stored above, leaving a file of 50 bytes.
    small.open(QIODevice::WriteOnly);
    small.write(QByteArray(50, 'x'));
    small.close();
    QVERIFY(store.load(QStringLiteral("4.png")).isNull());
}

void TestStripLayout::pennerEaseOut_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("value");
    QTest::newRow("start") << 0.0 << 0.0;
    // The curve is 1 - 2^(-10t): at 0.1 that is 1 - 2^-1 = 0.5, and at 0.5 it is 1 - 2^-5.
    QTest::newRow("a tenth") << 0.1 << 0.5;
    QTest::newRow("half") << 0.5 << 1 - 1 / 32.0;
    QTest::newRow("nearly done") << 0.999 << 1 - std::pow(2.0, -9.99);
    // The formula alone would stop at 1 - 2^-10, about 0.999, so the end has to be set to 1 for
    // the slide to arrive fully.
    QTest::newRow("end is exact") << 1.0 << 1.0;
}

void TestStripLayout::pennerEaseOut()
{
    QFETCH(double, t);
    QFETCH(double, value);
    QCOMPARE(pennerExpoOut(t), value);
    QCOMPARE(pennerExpoOutCurve().valueForProgress(t), value);
    // Both curves meet at 0 and 1, so only the points between can tell them apart.
    if (t > 0 && t < 1) // Qt's own curve is scaled and so lands elsewhere
        QVERIFY(std::abs(QEasingCurve(QEasingCurve::OutExpo).valueForProgress(t) - value) > 1e-6);
}

QTEST_GUILESS_MAIN(TestStripLayout)
// A folder, link or pipe where an icon file would go: neither read nor
// written through, and left as it is.
void TestStripLayout::iconPlaceNotOurs()
{
    QFETCH(QString, kind);
    // Two folders: one is the store's own, the other lets the helper check that nothing outside it
    // was touched.
    QTemporaryDir dir, outside;
    const IconStore store(dir.path());
    const QString path = QDir(dir.path()).filePath(QStringLiteral("3.png"));
    QVERIFY(teesky::test::makeNotOurs(kind, path, outside.path()));
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    QVERIFY(store.store(icon, QStringLiteral("3.png")).isEmpty());
    QVERIFY(store.load(QStringLiteral("3.png")).isNull());
    // Checked last, after both a write and a read have been tried.
    QVERIFY(teesky::test::notOursUntouched(kind, path, outside.path()));
}

#include "tst_striplayout.moc"
