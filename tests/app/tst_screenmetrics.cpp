/*
 * Turns a screen's pixel size and density into scale factors, lengths, stage positions, text sizes
 * and fonts, and compares each with fixed numbers. Tests that read factors, inches or a colour
 * scheme call compute() first; the conversion, percentage and alignment tests do without it.
 * Computed metrics go on into ColorScheme::light, and the dark scheme is built from the light one.
 * Each test makes its own objects, so the tests share no state.
 */
#include "app/core/colorscheme.h"
#include "app/core/screenmetrics.h"

#include <QLabel>
#include <QtTest>

using namespace teesky;

class TestScreenMetrics : public QObject
{
    Q_OBJECT
private slots:
    void scaleFactors_data();
    void scaleFactors();
    void densityConversions();
    void stagePercentage_data();
    void stagePercentage();
    void textSizesByDiagonal_data();
    void textSizesByDiagonal();
    void fontsByDensity_data();
    void fontsByDensity();
    void darkScheme();
    void alignment();
};

// The numbers fit a reference of 800 x 1280: 1920 / 1280 = 1.5 and 1080 / 800 = 1.35. Inches are
// the pixel diagonal over the dpi, 2202.9 / 480 = 4.589, given as 4.59.
void TestScreenMetrics::scaleFactors_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("scaleFactor");
    QTest::addColumn<double>("scaleFactorX");
    QTest::addColumn<double>("inches");
    QTest::newRow("720x1280") << QSize(720, 1280) << 320.0 << 1.0 << 0.9 << 4.59;
    QTest::newRow("reference") << QSize(800, 1280) << 213.0 << 1.0 << 1.0 << 7.09;
    QTest::newRow("1080x1920@480") << QSize(1080, 1920) << 480.0 << 1.5 << 1.35 << 4.59;
}

void TestScreenMetrics::scaleFactors()
{
    QFETCH(QSize, screen);
    QFETCH(double, dpi);
    QFETCH(double, scaleFactor);
    QFETCH(double, scaleFactorX);
    QFETCH(double, inches);
    ScreenMetrics m(screen, dpi, screen, screen);
    // Two rows expect 1.0 after compute() as well, so only the 1.5 row shows that the factor
    // changes.
    QCOMPARE(m.scaleFactor(), 1.0); // before compute
    m.compute();
    QCOMPARE(m.scaleFactor(), scaleFactor);
    QCOMPARE(m.scaleFactorX(), scaleFactorX);
    // QCOMPARE tolerates only a tiny relative error in doubles, so the result itself must be
    // rounded to two decimals.
    QCOMPARE(m.screenInches(), inches);
}

// There is no compute() here: conversions need only the constructor's dpi. 150 dp at 480 dpi is
// 150 * 480 / 160 = 450.
void TestScreenMetrics::densityConversions()
{
    const ScreenMetrics m(QSize(1080, 1920), 480, QSize(1080, 1920), QSize(1080, 1920));
    QCOMPARE(m.dpToPixels(150, QStringLiteral("x")), 450.0);
    QCOMPARE(m.dpToPixels(150, QStringLiteral("y")), 450.0);
    // 45 * 480 / 25.4 is 850.39; the result is a whole number of pixels.
    QCOMPARE(m.mmToPixels(45, QStringLiteral("x")), 850);
    QCOMPARE(ScreenMetrics(QSize(720, 1280), 320, QSize(720, 1280), QSize(720, 1280)).dpToPixels(35), 70.0);
}

void TestScreenMetrics::stagePercentage_data()
{
    QTest::addColumn<QString>("axis");
    QTest::addColumn<double>("percentage");
    QTest::addColumn<bool>("ios");
    QTest::addColumn<int>("background");
    QTest::addColumn<int>("expected");
    // The stage is 721 wide, so 1.5 % is 10.815 and the expected 10 shows that the fraction is
    // cut, not rounded.
    QTest::newRow("x 1.5 of 720") << "x" << 1.5 << false << 1422 << 10;
    QTest::newRow("x 100") << "x" << 100.0 << false << 1422 << 721;
    QTest::newRow("y of the background layer") << "y" << 100.0 << false << 1200 << 1200;
    QTest::newRow("y 32") << "y" << 32.0 << false << 1200 << 384;
    // A background scaled past the bottom (a 3:4 screen) counts as the stage.
    QTest::newRow("y of a background taller than the stage") << "y" << 100.0 << false << 1422 << 1280;
    // 70 % of the 1280 stage is 896; taken of the 1422 background it would be 995.
    QTest::newRow("y 70 of a background taller than the stage") << "y" << 70.0 << false << 1422 << 896;
    QTest::newRow("y of the stage on iOS") << "y" << 100.0 << true << 1200 << 1280;
}

void TestScreenMetrics::stagePercentage()
{
    QFETCH(QString, axis);
    QFETCH(double, percentage);
    QFETCH(bool, ios);
    QFETCH(int, background);
    QFETCH(int, expected);
    // A width of 721 tells the given screen apart from a fixed 720.
    ScreenMetrics m(QSize(721, 1280), 320, QSize(721, 1280), QSize(721, 1280));
    m.setBackgroundHeight(background);
    m.setIos(ios);
    QCOMPARE(m.stagePercentage(axis, percentage), expected);
}

void TestScreenMetrics::textSizesByDiagonal_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QList<int>>("sizes");
    // 720 x 1280 at 244.77 dpi is exactly 6.00 inches; at 244.36 it is 6.01.
    QTest::newRow("6.00 inches takes 3, 4, 5 %") << 244.77 << QList<int>{21, 28, 36};
    // The strip's text keeps the reference phone's size (21 px at 320 dpi):
    // 1.5 % of 720 px would be 10 px, under a millimetre.
    QTest::newRow("6.01 inches takes 3, 4 %, the strip the phone's size") << 244.36 << QList<int>{17, 21, 28};
}

// At 6.00 inches the sizes are cut to whole pixels: 3 % of 720 is 21.6, so 21, and 4 % is 28.8, so
// 28.
void TestScreenMetrics::textSizesByDiagonal()
{
    QFETCH(double, dpi);
    QFETCH(QList<int>, sizes);
    ScreenMetrics m(QSize(720, 1280), dpi, QSize(720, 1280), QSize(720, 1280));
    m.compute();
    const ColorScheme s = ColorScheme::light(m);
    QCOMPARE((QList<int>{s.smallTextSize, s.mediumTextSize, s.largeTextSize}), sizes);
}

// The rows sit one dpi apart to pin the switch: from 322 the search header gets heavier while the
// other two faces get lighter.
void TestScreenMetrics::fontsByDensity_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QStringList>("faces"); // searchHeaderFont, lightFont, heavyFont
    QTest::newRow("321") << 321.0 << QStringList{Faces::thin, Faces::light, Faces::regular};
    QTest::newRow("322") << 322.0 << QStringList{Faces::light, Faces::thin, Faces::light};
}

void TestScreenMetrics::fontsByDensity()
{
    QFETCH(double, dpi);
    QFETCH(QStringList, faces);
    ScreenMetrics m(QSize(720, 1280), dpi, QSize(720, 1280), QSize(720, 1280));
    m.compute();
    const ColorScheme s = ColorScheme::light(m);
    QCOMPARE((QStringList{s.searchHeaderFont, s.lightFont, s.heavyFont}), faces);
}

void TestScreenMetrics::darkScheme()
{
    ScreenMetrics m(QSize(720, 1280), 480, QSize(720, 1280), QSize(720, 1280));
    m.compute();
    const ColorScheme light = ColorScheme::light(m);
    const ColorScheme dark = ColorScheme::dark(light);
    QCOMPARE(light.alpha, 0.2);
    QCOMPARE(dark.alpha, 0.3);
    // The whole 32-bit value is compared and its top byte is zero here, so a colour from qRgb(),
    // which sets alpha to 0xff, would not match.
    QCOMPARE(dark.searchHeaderColor, QRgb(0x898989));
    QCOMPARE(dark.searchHeaderFont, Faces::regular);
    QCOMPARE(dark.lightFont, light.lightFont);
    QCOMPARE(dark.heavyFont, light.heavyFont);
    QCOMPARE(dark.largeTextSize, light.largeTextSize);
    QCOMPARE(dark.graphWindColor, QRgb(0xA8E0D1));
}

void TestScreenMetrics::alignment()
{
    ScreenMetrics m(QSize(720, 1280), 320, QSize(720, 1280), QSize(720, 1280));
    m.setBackgroundHeight(1280);
    QWidget box;
    box.resize(300, 100);
    m.alignObjectHor(&box, QStringLiteral("center"));
    QCOMPARE(box.x(), 210);
    m.alignObjectHor(&box, QStringLiteral("right"));
    QCOMPARE(box.x(), 720);
    // This relies on the 720 left by the call before it, so the order of the steps matters.
    m.alignObjectHor(&box, QStringLiteral("middle")); // unknown: unchanged
    QCOMPARE(box.x(), 720);
    m.alignObjectVert(&box, QStringLiteral("bottom"));
    // The box's height is taken off: 1280 - 100 = 1180, and half of that, 590, centres it.
    QCOMPARE(box.y(), 1180);
    m.alignObjectVert(&box, QStringLiteral("center"));
    QCOMPARE(box.y(), 590);
    m.alignObjectVert(&box, QStringLiteral("top"));
    QCOMPARE(box.y(), 0);
}

QTEST_MAIN(TestScreenMetrics)
#include "tst_screenmetrics.moc"
