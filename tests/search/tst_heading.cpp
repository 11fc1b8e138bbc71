// The search screen's headings stay readable over every background.
#include "app/core/backgroundart.h"
#include "app/core/colorscheme.h"
#include "search/heading.h"

#include <QLabel>
#include <QPainter>
#include <QStandardPaths>
#include <QtTest>

using namespace teesky;

namespace {

// A stand-in for the background layer under the screen.
class Backdrop : public QWidget
{
public:
    explicit Backdrop(QImage image) : m_image(std::move(image)) { resize(m_image.size()); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(0, 0, m_image); }

private:
    QImage m_image;
};

double luminance(QRgb c)
{
    const auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
}

} // namespace

class TestHeading : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true); // the fonts keep a copy in the cache folder
        QVERIFY(registerAppFonts());
    }
    void readableOnEveryBackground_data();
    void readableOnEveryBackground();
};

void TestHeading::readableOnEveryBackground_data()
{
    QTest::addColumn<int>("background");
    QTest::addColumn<int>("top");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<double>("minimum");
    // Where the title and the favourites heading stand at 720x1280@320, in
    // the colours of the scheme that goes with the background (the dark one's
    // title is grey).
    for (int i = 0; i < BackgroundArt::kCount; ++i) {
        const QList<QRgb> colours = BackgroundArt::usesDarkScheme(i) ? QList<QRgb>{0xFFFFFF, 0x898989} : QList<QRgb>{0xFFFFFF};
        for (const int top : {62, 880}) {
            for (const QRgb colour : colours)
                QTest::addRow("%s at %d in %06x", qPrintable(BackgroundArt::name(i, false)), top, colour & 0xFFFFFF)
                    << i << top << colour << (colour == 0xFFFFFF ? 3.0 : 2.5);
        }
    }
}

// The text's strokes against the ring of pixels just around them: a
// contrast ratio of at least 3, what large text needs. The dark scheme's grey
// title reaches at most 3.5 against pure white, less with thin strokes that
// blend with what lies under them: 2.5 there.
void TestHeading::readableOnEveryBackground()
{
    QFETCH(int, background);
    QFETCH(int, top);
    QFETCH(QRgb, colour);
    QFETCH(double, minimum);
    Backdrop backdrop(BackgroundArt::paint(background, QSize(720, 1280)));
    QFont font(Faces::thin);
    font.setPixelSize(50);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -1);
    QLabel *heading = makeHeading(&backdrop, QStringLiteral("Favorites"), font, colour, 648);
    heading->move(36, top);
    backdrop.show();
    QVERIFY(QTest::qWaitForWindowExposed(&backdrop));

    // The strokes alone, without the halo.
    QImage strokes(heading->size(), QImage::Format_ARGB32_Premultiplied);
    strokes.fill(Qt::transparent);
    if (heading->graphicsEffect())
        heading->graphicsEffect()->setEnabled(false);
    heading->render(&strokes, {}, {}, QWidget::DrawChildren);
    if (heading->graphicsEffect())
        heading->graphicsEffect()->setEnabled(true);
    const QImage shown = backdrop.grab(heading->geometry()).toImage().convertToFormat(QImage::Format_RGB32);

    constexpr int kRing = 3;
    double glyph = 0, ring = 0;
    int glyphs = 0, rings = 0;
    for (int y = kRing; y < strokes.height() - kRing; ++y) {
        for (int x = kRing; x < strokes.width() - kRing; ++x) {
            const int alpha = qAlpha(strokes.pixel(x, y));
            if (alpha > 160) {
                glyph += luminance(shown.pixel(x, y));
                ++glyphs;
                continue;
            }
            if (alpha > 0)
                continue;
            bool near = false;
            for (int dy = -kRing; dy <= kRing && !near; ++dy)
                for (int dx = -kRing; dx <= kRing && !near; ++dx)
                    near = qAlpha(strokes.pixel(x + dx, y + dy)) > 160;
            if (near) {
                ring += luminance(shown.pixel(x, y));
                ++rings;
            }
        }
    }
    QVERIFY(glyphs > 100 && rings > 100);
    glyph /= glyphs;
    ring /= rings;
    const double contrast = (std::max(glyph, ring) + 0.05) / (std::min(glyph, ring) + 0.05);
    QVERIFY2(contrast >= minimum, qPrintable(QStringLiteral("contrast %1 (strokes %2, around %3)").arg(contrast).arg(glyph).arg(ring)));
}

QTEST_MAIN(TestHeading)
#include "tst_heading.moc"
