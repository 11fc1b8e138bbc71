// The forecast screen end to end, offscreen, against the bundled service:
// open a course, wait for the screen, then check what the golfer sees.
#include "app/core/localstore.h"
#include "app/core/language.h"
#include "app/main.h"
#include "common/contrast.h"
#include "common/logcapture.h"
#include "common/serviceprocess.h"
#include "forecast/courseforecast.h"
#include "forecast/dayart.h"
#include "forecast/dayforecast.h"
#include "forecast/gradeband.h"
#include "forecast/header.h"
#include "forecast/headerart.h"
#include "forecast/kineticviewport.h"
#include "forecast/stripdrawing.h"
#include "forecast/textformat.h"
#include "forecast/webimage.h"
#include "forecast/nightshade.h"
#include "forecastdocs.h"
#include "service/loaderkit.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDesktopServices>
#include <QDir>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QStyle>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVariantAnimation>
#include <QPainter>
#include <QtTest>

using namespace teesky;
using namespace teesky::test;

namespace {

// The clock of the ordinary, the slow-icon and the failing-icon services alike, so the same
// forecast can be expected from each. The documents that tests write themselves start on this day
// as well.
const QString kNow = QStringLiteral("2026-05-20T09:00:00Z");

// Where a header control is drawn, in the bar's coordinates.
QRect drawn(const QAbstractButton *button)
{
    // The button is larger than its picture, as it is also the area to press, so its own geometry
    // would not do. A null button, or one of another class, gives an empty rectangle.
    const auto *control = qobject_cast<const HeaderButton *>(button);
    return control ? control->artGeometry() : QRect();
}
} // namespace

// Records the addresses the app asks the system to open, for as long as it lives.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Takes over every scheme listed below, so that an address the app opens lands in the list and
    // does not start a program. The slot is found by its name "open", as text, so renaming it has
    // to be done here too.
    UrlCatcher()
    {
        for (const char *scheme : kSchemes)
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    // The handlers are registered for the whole process and would go on pointing at this object
    // after its end.
    ~UrlCatcher() override
    {
        for (const char *scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    // In the order of opening, so tests can compare the whole list and would notice an address
    // opened in addition.
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened.append(url); }

private:
    // Holds the schemes that the app must refuse as well as those it may open: a script or a file
    // address that got through would be recorded and fail the comparison.
    static constexpr const char *kSchemes[] = {"tel", "http", "https", "javascript", "file", "mailto", "ftp"};
};

// The tests share five service processes and differ in the root window they build on them.
// makeRoot() brings the app to its search screen, open() hands it a course answer and waits for
// the forecast, and the test then reads widgets, drawings and the captured log.
class TestCourseForecast : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void showsTheWholeForecast();
    void tabletShowsFivePanels();
    void unitSwitchRewritesAndRendersAgain();
    void favouriteStarAfterPressAndRestart();
    void favouriteThatCannotBeKeptLeavesTheStar();
    void iconsInAnyOrderLandInTheirBlocks();
    void iconAfterTheScreenWasRemoved();
    void iconsAskedOncePerSymbol();
    void failingIconsStillShowTheForecast();
    void storedIconsAreUsed();
    void oneKeptAmountGivesAnEmptyStrip();
    void longDocumentBuildsWhatCanBeShown();
    void textsReadableOnWhite_data();
    void textsReadableOnWhite();
    void wrappedTextsSitCloser();
    void tilesAreCutFromOneRender_data();
    void tilesAreCutFromOneRender();
    void haloedTextDrawnAgainAfterAChange_data();
    void haloedTextDrawnAgainAfterAChange();
    void longNameAndAddressStayAbovePanels();
    void courseWithoutPhoneHomepageOrAddress();
    void dataCreditsUnderTheStrip();
    void headerLayout_data();
    void headerLayout();
    void iosForecastVariants();
    void layoutOnEveryAspect_data();
    void layoutOnEveryAspect();
    void addressesOpened_data();
    void addressesOpened();
    void addressThatCannotOpenIsSaid();
    void callOpensOnlyTheDialler_data();
    void callOpensOnlyTheDialler();
    void panelUvText_data();
    void panelUvText();
    void panelWind_data();
    void panelWind();
    void panelGustAndTeeTime();
    void onePanelPerComingDay_data();
    void onePanelPerComingDay();
    void nextDayNamedAfterAShortFirstDay();
    void panelSlideAndTint();
    void panelDaylight_data();
    void panelDaylight();
    void stripNightHours();
    void germanFormsOnTheScreen();
    void panelDemonstration_data();
    void panelDemonstration();
    void chartLabelsReadOnWhite();
    void sunsetAfterMidnightIsTheNextDays();
    void teeTimeReadsOnPaleBands();
    void stripReadableAtEveryProfile_data();
    void stripReadableAtEveryProfile();

private:
    // The demonstration delay defaults to ten minutes, so the panels do not begin to slide by
    // themselves in a test that is about something else.
    std::unique_ptr<main> makeRoot(const QString &service, const QString &device = QStringLiteral("720x1280@320"),
                                   int demoDelayMs = 600000, const QString &os = QStringLiteral("LNX 6.1"));
    // Without waitShown it returns as soon as the screen is built, which is needed when its icons
    // are held back and the shown signal would not come in time.
    courseForecast *open(main *root, const QString &id, bool waitShown = true);
    QByteArray courseAnswer(const QString &id) const;
    Loader *loadIcon(main *root, int block, const courseForecast *screen);

    ServiceProcess m_service;
    // Holds each icon back for a minute, longer than the tests that use it need, so they can
    // deliver icons by hand.
    ServiceProcess m_slowIcons;
    ServiceProcess m_failingIcons;
    ServiceProcess m_winter; // cold, wet, long nights
    ServiceProcess m_lateJuly; // the first nights after the midnight sun
    // The folder the ordinary, slow and failing services are started with for forecasts. A test
    // puts a forecast.xml here to choose the document, and cleanup() removes it again.
    QTemporaryDir m_pinned;
    // Made anew for each test but kept within one, so two roots made one after the other see the
    // same store, as after a restart.
    std::unique_ptr<QTemporaryDir> m_store;
};

void TestCourseForecast::onePanelPerComingDay_data()
{
    QTest::addColumn<QString>("now"); // the service's clock; St Andrews keeps UTC in December
    QTest::newRow("22:00") << "2026-12-25T22:00:00Z";
    QTest::newRow("23:00, the last hour of the day") << "2026-12-25T23:00:00Z";
    QTest::newRow("23:30") << "2026-12-25T23:30:00Z";
}

// Late in the evening today has only an hour or two left: it still gets its
// panel, and every panel is another day, in order.
void TestCourseForecast::onePanelPerComingDay()
{
    QFETCH(QString, now);
    ServiceProcess late;
    // A service of its own, because the shared ones have a set clock and each row needs another
    // hour.
    QVERIFY(late.start({QStringLiteral("--now"), now}));
    auto root = makeRoot(late.baseUrl());
    courseForecast *screen = open(root.get(), QStringLiteral("1000"));
    QVERIFY(screen);
    QCOMPARE(screen->sessions().size(), 3);
    const QDate today(2026, 12, 25);
    // The three panels must be 25, 26 and 27 December. A panel left out for the short day, or one
    // day shown twice, would shift the dates.
    for (int k = 0; k < 3; ++k)
        QCOMPARE(screen->sessions().at(k)->summary().date.date(), today.addDays(k));
}

// Just after midnight the strip starts with the last hour of yesterday,
// "Today" to the strip; in French that word does not fit one block: the
// name of the day that follows is the one to keep.
void TestCourseForecast::nextDayNamedAfterAShortFirstDay()
{
    const QLocale before;
    // Put back on every way out, so a failed check does not leave the later tests in French.
    const auto restore = qScopeGuard([&] {
        language::install(QLatin1String(language::kEnglish));
        QLocale::setDefault(before);
    });
    QVERIFY(language::install(QStringLiteral("fr")));
    ServiceProcess late;
    // Twenty past midnight on 26 December, a Saturday; its French name begins with "Sam", long or
    // short.
    QVERIFY(late.start({QStringLiteral("--now"), QStringLiteral("2026-12-26T00:20:00Z")}));
    auto root = makeRoot(late.baseUrl());
    courseForecast *screen = open(root.get(), QStringLiteral("1000"));
    QVERIFY(screen);
    const StripDrawing *strip = screen->raingaugeContainer();
    // The first block past index 0 that begins a day. Block 0 begins one too, but it belongs to
    // the short day whose name may have to give way.
    const auto next = std::find_if(strip->blocks().cbegin(), strip->blocks().cend(),
                                   [](const StripBlock &b) { return b.newDay && b.index > 0; });
    QVERIFY(next != strip->blocks().cend());
    QCOMPARE(next->index, 1); // the first day is one block long
    const auto *label = strip->findChild<QLabel *>(QStringLiteral("day_1"));
    QVERIFY2(label, "the day after the short first day has no name");
    QVERIFY(label->text().startsWith(QStringLiteral("Sam")));
    // Whatever stands over the first block stays within it.
    if (const auto *first = strip->findChild<QLabel *>(QStringLiteral("day_0")))
        QVERIFY(first->geometry().right() < label->x());
}

void TestCourseForecast::tilesAreCutFromOneRender_data()
{
    QTest::addColumn<QString>("device");
    QTest::newRow("phone, whole-pixel blocks") << "720x1280@320";
    QTest::newRow("tablet, five panels") << "1200x1920@240";
    QTest::newRow("odd width, fractional tiles") << "719x1283@280";
}

// Each tile holds exactly the pixels of its rectangle of the drawing
// rendered whole, at (tile width times column, tile height times row).
void TestCourseForecast::tilesAreCutFromOneRender()
{
    QFETCH(QString, device);
    auto root = makeRoot(m_service.baseUrl(), device);
    courseForecast *screen = open(root.get(), QStringLiteral("1000"));
    QVERIFY(screen);
    // Rendered again, as at a unit switch: the labels draw from what they kept.
    screen->splitBitmap();
    // The drawing that the tiles are cut from. It is rendered here a second time, as one image, to
    // have something to compare them with.
    QWidget *drawing = screen->blockContainer.get();
    QImage whole(drawing->size(), QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is read. The hints have to match those
        // the tiles were drawn with, as the comparison below is exact to the pixel.
        QPainter p(&whole);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        drawing->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    const auto *tiles = qobject_cast<TileContainer *>(screen->tiles());
    QVERIFY(tiles);
    QCOMPARE(tiles->tiles().size(), 30);
    // Kept as a fraction on purpose. With a width of 725 a tile is 72.5 wide: column 3 is cut at
    // 217, from 217.5, but placed at 3 × 72 = 216, and each image is 72 px wide. On a width that
    // divides by ten both places agree.
    const double tileW = drawing->width() / 10.0;
    const double tileH = drawing->height() / 3.0;
    for (int i = 0; i < 30; ++i) {
        const int col = i % 10;
        const int row = i / 10;
        const TileContainer::Tile &tile = tiles->tiles()[i];
        const QImage cut = tile.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(cut.size(), QSize(int(tileW), int(tileH)));
        QCOMPARE(tile.at, QPoint(col * int(tileW), row * int(tileH)));
        QVERIFY2(cut == whole.copy(QRect(QPoint(int(tileW * col), int(tileH * row)), cut.size())),
                 qPrintable(QStringLiteral("tile %1 differs").arg(i)));
    }
}

void TestCourseForecast::haloedTextDrawnAgainAfterAChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("text, as a unit switch writes it") << "text";
    QTest::newRow("colour") << "colour";
    QTest::newRow("font size") << "font";
    QTest::newRow("box") << "box";
    QTest::newRow("alignment") << "align";
}

// A label keeps its haloed drawing between renders (from the second one on);
// any change draws it anew, exactly as a label made with the new look does.
void TestCourseForecast::haloedTextDrawnAgainAfterAChange()
{
    QFETCH(QString, change);
    // One helper sets up both labels, so the changed one and the fresh one can differ in their
    // history alone.
    const auto setUp = [](TextLabel &label, const QString &text, QRgb colour, int size, QSize box,
                          Qt::Alignment align) {
        TextFormat format{size, colour, QStringLiteral("Roboto"), align};
        format.apply(&label);
        label.setText(text);
        label.resize(box);
    };
    TextLabel changed;
    setUp(changed, QStringLiteral("21°C"), 0xFFFFFF, 14, QSize(80, 30), Qt::AlignHCenter | Qt::AlignTop);
    (void)changed.grab();
    // The second drawing with an unchanged look is the one the label keeps. After a single grab
    // there would be nothing kept, and the test could not tell an outdated drawing from a new one.
    const QImage before = changed.grab().toImage(); // drawn alike twice: kept
    QString text = QStringLiteral("21°C");
    QRgb colour = 0xFFFFFF;
    int size = 14;
    QSize box(80, 30);
    Qt::Alignment align = Qt::AlignHCenter | Qt::AlignTop;
    if (change == QLatin1String("text"))
        text = QStringLiteral("69.8°F");
    else if (change == QLatin1String("colour"))
        colour = 0x33B5E5;
    else if (change == QLatin1String("font"))
        size = 18;
    else if (change == QLatin1String("box"))
        box = QSize(100, 40);
    else
        align = Qt::AlignLeft | Qt::AlignTop;
    // Every property is set again but just one has a new value, so each row shows that this one
    // property alone is enough to drop the kept drawing.
    setUp(changed, text, colour, size, box, align);
    TextLabel fresh;
    setUp(fresh, text, colour, size, box, align);
    const QImage after = changed.grab().toImage();
    // Both checks are needed: this one fails if the kept drawing is used again, the next if the
    // new drawing still carries something of the old look.
    QVERIFY(after != before);
    QCOMPARE(after, fresh.grab().toImage());
}

void TestCourseForecast::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Debug lines of the app's own categories are switched on because many tests count or search
    // them in the captured log.
    QLoggingCategory::setFilterRules(QStringLiteral("teesky.*.debug=true"));
    const QStringList common{QStringLiteral("--now"), kNow, QStringLiteral("--forecast-dir"), m_pinned.path()};
    QVERIFY(m_service.start(common));
    // The slow and the failing service differ from the ordinary one in their icons alone; courses
    // and forecasts come as usual.
    QVERIFY(m_slowIcons.start(common + QStringList{QStringLiteral("--fault"), QStringLiteral("icon=delay:60000")}));
    QVERIFY(m_failingIcons.start(common + QStringList{QStringLiteral("--fault"), QStringLiteral("icon=500")}));
    // On its own clock and without the pinned folder, so a document written by a test cannot reach
    // it.
    QVERIFY(m_winter.start({QStringLiteral("--now"), QStringLiteral("2026-12-25T14:00:00Z")}));
    QVERIFY(m_lateJuly.start({QStringLiteral("--now"), QStringLiteral("2026-07-26T08:00:00Z")}));
}

void TestCourseForecast::init()
{
    g_log.clear();
    // From here to cleanup() the messages go to g_log. It is cleared for each test, so counts
    // start from zero.
    qInstallMessageHandler(capture);
    m_store = std::make_unique<QTemporaryDir>();
}

void TestCourseForecast::cleanup()
{
    // The message handler goes back to Qt's own, and the pinned document is removed so that the
    // next test gets the service's usual forecast. Removing a file that is not there does no harm.
    qInstallMessageHandler(nullptr);
    QFile::remove(m_pinned.filePath(QStringLiteral("forecast.xml")));
}

std::unique_ptr<main> TestCourseForecast::makeRoot(const QString &service, const QString &device, int demoDelayMs,
                                                   const QString &os)
{
    AppSettings settings = AppSettings::fromBuild();
    settings.serviceBase = service;
    settings.storeDir = m_store->path();
    settings.osText = os;
    settings.detailsDemoDelayMs = demoDelayMs;
    parseDeviceProfile(device, &settings.deviceSize, &settings.deviceDpi);
    auto root = std::make_unique<main>(settings);
    root->resize(settings.deviceSize);
    // Set up before show() so that the signal is caught however early it comes. On a timeout the
    // root is still returned with a warning, and the test then fails at its own checks.
    QSignalSpy searchShown(root.get(), &main::searchShown);
    root->show();
    if (!searchShown.wait(10000))
        qWarning("search screen did not come");
    return root;
}

QByteArray TestCourseForecast::courseAnswer(const QString &id) const
{
    // Asked of the ordinary service whichever one the root uses, so a test with slow or failing
    // icons starts from the same course answer.
    return httpGet(m_service.baseUrl() + QStringLiteral("/golf/getCourse.php?n=") + id).body;
}

courseForecast *TestCourseForecast::open(main *root, const QString &id, bool waitShown)
{
    // The spy stands before the load so that it cannot miss the signal. A null result means the
    // forecast did not come within 15 seconds.
    QSignalSpy shown(root, &main::forecastShown);
    root->loadCourseForecast(QString::fromUtf8(courseAnswer(id)));
    if (waitShown && !shown.wait(15000))
        return nullptr;
    // Polls for a built screen instead of the shown signal. The cast gives null while there is no
    // forecast screen yet, so the condition can be asked from the start.
    if (!waitShown && !QTest::qWaitFor([root] {
            auto *s = qobject_cast<courseForecast *>(root->forecastScreen());
            return s && s->isBuilt();
        }, 15000))
        return nullptr;
    return qobject_cast<courseForecast *>(root->forecastScreen());
}

// One block's icon, fetched from the healthy service by a loader named as
// the screen names its own.
Loader *TestCourseForecast::loadIcon(main *root, int block, const courseForecast *screen)
{
    const QString symbol = screen->raingaugeContainer()->blocks().at(block).symbol;
    const QUrl url(m_service.baseUrl() + QStringLiteral("/img/states/") + symbol + QStringLiteral(".png"));
    // The loader belongs to the root, so it outlives the forecast screen;
    // iconAfterTheScreenWasRemoved() needs exactly that. The limit for images caps the size of the
    // answer.
    auto *loader = new Loader(root->network(), QStringLiteral("entry") + QString::number(block), url,
                              AnswerLimit::kImage, root);
    // Waits until the answer is complete, because loadImgComplete() is called with the returned
    // loader straight away. A failed load gives a warning and returns the loader all the same.
    QSignalSpy done(loader, &Loader::finished);
    loader->start();
    if (!done.wait(5000))
        qWarning("icon did not load");
    return loader;
}

void TestCourseForecast::showsTheWholeForecast()
{
    auto root = makeRoot(m_service.baseUrl());
    courseForecast *screen = open(root.get(), QStringLiteral("1000"));
    QVERIFY(screen);
    QVERIFY(screen->isVisible());

    // The same document and UV list, read on their own.
    const CourseDetail course = parseCourseDetail(courseAnswer(QStringLiteral("1000"))).value;
    // The expected values are read with the app's own parsers but without its screen, so the test
    // checks how the screen uses the data, not the parsing.
    ForecastReader reader;
    QVERIFY(reader.processForecast(httpGet(root->endpoints().forecast(course.lat, course.lon).toString()).body));
    // This address takes longitude first and latitude second, the other way round from the
    // forecast's two lines up. Swapping either would ask for another place.
    const QList<UvEntry> uv = parseUvList(httpGet(root->endpoints().uvIndex(course.lon, course.lat).toString()).body).value;
    const ForecastData &d = reader.data();

    QCOMPARE(screen->clubName->text(), course.coursename);
    QCOMPARE(screen->clubAddress->text(), *course.address);
    QVERIFY(screen->separator->y() > screen->clubName->geometry().bottom());
    QVERIFY(screen->clubAddress->y() > screen->separator->y());

    // Panels: three on a phone, one per day, in a row over the strip.
    QCOMPARE(screen->sessions().size(), 3);
    for (int k = 0; k < 3; ++k) {
        dayForecast *panel = screen->sessions()[k];
        // Panel k starts at the position the reader found for day k and takes the UV entry of the
        // same index, so the two lists have to run in step.
        const DaySummary s = summarizeDay(d, d.dayForecastPositions[k], uv[k]);
        UpperSessionArt *art = panel->upperSession();
        QCOMPARE(art->label("sessionName")->text(), s.day);
        QCOMPARE(art->label("ratingText")->text(), QString::number(s.rating.rating));
        QCOMPARE(art->label("UVText")->text(), s.uv);
        QCOMPARE(art->label("temperature_txt")->text(), TemperatureRegistry::text(s.temperature, TemperatureScale::Celsius));
        QCOMPARE(art->label("windspeed_txt")->text(), QString::number(s.windForce) + QStringLiteral(" Bft"));
        QCOMPARE(panel->y(), screen->sessions()[0]->y());
        QVERIFY(panel->geometry().bottom() < screen->horizontalViewport->y()); // ends where the strip starts
    }
    // One gap of 1 % at the left, the first panel's 32 % and a second gap: that is where the
    // second panel starts.
    QCOMPARE(screen->sessions()[1]->x(), root->stagePercentage("x", 32) + 2 * root->stagePercentage("x", 1));

    // The strip: one block per kept amount but the last, each with its icon.
    QCOMPARE(screen->blockCount(), d.precipitation.size() - 1);
    QVERIFY(screen->blockCount() > 20);
    // A tenth of the 720 px width. Other tests count on it when they work out sizes inside a
    // block.
    QCOMPARE(screen->blockWidth(), 72.0);
    for (int i = 0; i < screen->blockCount(); ++i) {
        // The strip's children are found by their names: the word, an underscore and the block's
        // index. Those names are what ties a block to its widgets in these tests.
        auto *holder = screen->raingaugeContainer()->findChild<QWidget *>(QStringLiteral("tile_") + QString::number(i));
        QVERIFY(holder);
        QVERIFY2(holder->findChild<StripIcon *>(), qPrintable(QString::number(i)));
        QVERIFY(screen->raingaugeContainer()->findChild<QLabel *>(QStringLiteral("hour_") + QString::number(i)));
    }
    QCOMPARE(screen->raingaugeContainer()->findChild<QLabel *>(QStringLiteral("day_0"))->text(), QStringLiteral("Today"));
    auto *tiles = qobject_cast<TileContainer *>(screen->tiles());
    QVERIFY(tiles);
    QCOMPARE(tiles->tiles().size(), 30);
    // The last of the ten columns starts at nine whole tile widths, so its right edge is at ten.
    // The drawing's width is divided first and multiplied after, as up to 9 px at the right may be
    // left over.
    QCOMPARE(tiles->tiles().last().at.x() + tiles->tiles().last().image.width(),
             10 * (screen->blockContainer->width() / 10));
    // The axis labels stand left of the scrolling strip.
    QVERIFY(screen->markLabelContainer->geometry().right() < screen->horizontalViewport->x());
    QVERIFY(screen->temperatureChart && screen->windspeedChart);

    // Each symbol's icon is stored once, as a PNG named after it.
    const QStringList stored = QDir(m_store->path()).entryList({QStringLiteral("*.png")});
    QVERIFY(!stored.isEmpty());
    // As many "stored" lines as files: a symbol that was written twice would give more lines than
    // files.
    QCOMPARE(g_log.filter(QStringLiteral("stored @ ")).size(), stored.size());
    for (const QString &name : stored)
        QVERIFY(!QImage(QDir(m_store->path()).filePath(name)).isNull());
    QCOMPARE(g_log.filter(QStringLiteral("forecast_ready")).size(), 1);
}

void TestCourseForecast::tabletShowsFivePanels()
{
    auto root = makeRoot(m_service.baseUrl(), QStringLiteral("1200x1920@240"));
    // The profile is 5 by 8 inches, 1200 and 1920 px at 240 dpi. Over six inches there are five
    // panels, each 19 % wide, instead of three at 32 %.
    QVERIFY(root->screenInches() > 6);
    courseForecast *screen = open(root.get(), QStringLiteral("1000"));
    QVERIFY(screen);
    QCOMPARE(screen->sessions().size(), 5);
    const int one = root->stagePercentage("x", 1);
    // The fifth ends on the screen, its rounded corner whole; what that
    // takes comes evenly out of the 1 % gaps.
    const QRect last = screen->sessions()[4]->geometry();
    QVERIFY2(last.right() < root->stagePercentage("x", 100), qPrintable(QString::number(last.right())));
    // Without any shrinking the fifth panel would start after four panels of 19 % and five gaps of
    // 1 %. Keeping it inside may cost at most 5 px of that.
    QVERIFY(last.x() >= root->stagePercentage("x", 76) + 5 * one - 5);
    QCOMPARE(screen->sessions()[0]->x(), one);
    for (int k = 1; k < 5; ++k) {
        // What is left between two neighbours after the panel's own width. The gaps share the
        // loss, so each may be up to 2 px smaller than 1 % and none larger.
        const int gap = screen->sessions()[k]->x() - screen->sessions()[k - 1]->x() - root->stagePercentage("x", 19);
        QVERIFY2(gap >= one - 2 && gap <= one, qPrintable(QString::number(gap)));
    }
    QCOMPARE(screen->sessions()[4]->y(), screen->horizontalViewport->y() - screen->sessions()[2]->height());
}

void TestCourseForecast::unitSwitchRewritesAndRendersAgain()
{
    auto root = makeRoot(m_service.baseUrl());
    courseForecast *screen = open(root.get(), QStringLiteral("1000"));
    QVERIFY(screen);
    // Scrolled away from the start first, so that the 0 expected after the switch shows a real
    // reset.
    screen->horizontalViewport->horizontalScrollBar()->setValue(400);
    QVERIFY(screen->horizontalViewport->scrollPosition() > 0);
    // A guarded pointer turns null when its widget is deleted, which is how the test sees that the
    // old tiles are gone and not just hidden.
    QPointer<QWidget> oldTiles = screen->tiles();
    QSignalSpy done(screen, &ForecastScreenBase::allDone);
    g_log.clear();

    QTest::mouseClick(screen->_header->_tempScale_btn, Qt::LeftButton);
    // Counted right after the click, with no waiting: rewriting the texts and cutting the tiles
    // again have to be finished before the click returns.
    QCOMPARE(done.count(), 1);
    QCOMPARE(root->tempScale(), QStringLiteral("F"));
    QVERIFY(oldTiles.isNull());
    QCOMPARE(qobject_cast<TileContainer *>(screen->tiles())->tiles().size(), 30);
    QCOMPARE(screen->horizontalViewport->scrollPosition(), 0);
    for (dayForecast *panel : screen->sessions())
        QVERIFY(panel->upperSession()->label("temperature_txt")->text().endsWith(QStringLiteral("°F")));
    int written = 0;
    // Labels may have been deleted or left empty where there was no room, so both are skipped. The
    // count below keeps the loop from passing on nothing.
    for (const QPointer<QLabel> &label : screen->temperatureChart->labelArray()) {
        if (label && !label->text().isEmpty()) {
            QVERIFY2(label->text().endsWith(QStringLiteral("°F")), qPrintable(label->text()));
            ++written;
        }
    }
    QVERIFY(written > 5);
    const QStringList events = g_log.filter(QStringLiteral("Event: "));
    // One click gives two lines in this order, the button's first and the switch's own second.
    QCOMPARE(events.size(), 2);
    QVERIFY(events[0].endsWith(QStringLiteral("CourseForecast / button / Toggle tempscale")));
    QVERIFY(events[1].endsWith(QStringLiteral("Golf / Help / Toggle TempScale")));
    QVERIFY(screen->isVisible()); // later renders keep it shown
}

void TestCourseForecast::favouriteStarAfterPressAndRestart()
{
    {
        // The inner block destroys the first root before the second is made on the same store,
        // which stands for leaving the app and starting it again.
        auto root = makeRoot(m_service.baseUrl());
        courseForecast *screen = open(root.get(), QStringLiteral("1000"));
        QVERIFY(screen);
        // isHidden() asks about the star's own state. isVisible() would also be false if a parent
        // were not shown.
        QVERIFY(screen->_header->_starlight->isHidden());
        QTest::mouseClick(screen->_header->_favorite_btn, Qt::LeftButton);
        QVERIFY(!screen->_header->_starlight->isHidden());
        QVERIFY(!g_log.filter(QStringLiteral("CourseForecast / button / Add Favorite")).isEmpty());
    }
    auto root = makeRoot(m_service.baseUrl());
    courseForecast *screen = open(root.get(), QStringLiteral("1000"));
    QVERIFY(screen);
    QVERIFY(!screen->_header->_starlight->isHidden());
    QTest::mouseClick(screen->_header->_favorite_btn, Qt::LeftButton);
    QVERIFY(screen->_header->_starlight->isHidden());
    QVERIFY(!g_log.filter(QStringLiteral("CourseForecast / button / Remove Favorite")).isEmpty());
    // Another course is no favourite.
    root->initSearchScreen();
    // The favourite belongs to a course and not to the header: course 1000 is changed above, and a
    // second course opened in the same run has to come without the star.
    courseForecast *other = open(root.get(), QStringLiteral("1001"));
    QVERIFY(other && other->_header->_starlight->isHidden());
}

// A store so full that the favourite would make it larger than a read
// accepts: the save is refused, the star stays off, and the store still reads.
void TestCourseForecast::favouriteThatCannotBeKeptLeavesTheStar()
{
    auto root = makeRoot(m_service.baseUrl());
    // Leaves 64 characters below the limit. The padding itself is still accepted, but one more
    // entry with a course in it no longer fits.
    QVERIFY(root->saveLocalItem(QStringLiteral("padding"), QString(int(LocalStore::kMaxBytes) - 64, QLatin1Char('p'))));
    courseForecast *screen = open(root.get(), QStringLiteral("1000"));
    QVERIFY(screen);
    g_log.clear();
    QTest::mouseClick(screen->_header->_favorite_btn, Qt::LeftButton);
    QVERIFY(screen->_header->_starlight->isHidden());
    QVERIFY(!g_log.filter(QStringLiteral("Could not keep the favourite change of course \"1000\"")).isEmpty());
    // The refused change must not stay in memory either, or a later, smaller save could write it.
    QVERIFY(!root->localStore().checkLocalItem(QStringLiteral("favorites")));
}

void TestCourseForecast::iconsInAnyOrderLandInTheirBlocks()
{
    auto root = makeRoot(m_slowIcons.baseUrl());
    // Opened without waiting for the signal, because the strip is not ready until every block has
    // its icon or a failed answer.
    courseForecast *screen = open(root.get(), QStringLiteral("1000"), false);
    QVERIFY(screen);
    QList<int> order;
    for (int i = 0; i < screen->blockCount(); ++i)
        order << i;
    // A different order on each run, apart from the three blocks moved to the front below. A
    // failure may therefore not come back on the next run.
    std::shuffle(order.begin(), order.end(), *QRandomGenerator::global());
    order.move(order.indexOf(5), 0); // 5, 0, 3, ... as a golfer's phone might see them
    order.move(order.indexOf(0), 1);
    order.move(order.indexOf(3), 2);
    // Set up after the screen is built and before the first icon, to count how often the completed
    // strip is announced.
    QSignalSpy shown(root.get(), &main::forecastShown);
    const auto holder = [screen](int block) {
        return screen->raingaugeContainer()->findChild<QWidget *>(QStringLiteral("tile_") + QString::number(block));
    };
    // One answer serves every block of its symbol; a block already served
    // is not asked for again.
    for (int k = 0; k < order.size(); ++k) {
        if (holder(order[k])->findChild<StripIcon *>())
            continue;
        // As long as one block still waits, the screen must not call itself ready, however many
        // icons have come.
        QVERIFY(!screen->isReady());
        const QString symbol = screen->raingaugeContainer()->blocks().at(order[k]).symbol;
        // Hands the finished loader to the screen directly, as the loader's signal would. The
        // order of arrival is then the test's choice and not the network's.
        screen->loadImgComplete(loadIcon(root.get(), order[k], screen));
        for (const StripBlock &b : screen->raingaugeContainer()->blocks()) {
            if (b.symbol != symbol)
                continue;
            auto *icon = holder(b.index)->findChild<StripIcon *>();
            QVERIFY(icon);
            QCOMPARE(holder(b.index)->findChildren<StripIcon *>().size(), 1);
            // Fitted into its holder, which stays inside the block.
            QVERIFY(holder(b.index)->rect().contains(icon->geometry()));
            // The smaller of 12 % of the screen's width and the block less 4 px. Here that is 86
            // against 72 - 4 = 68, so the holder is 68 px wide.
            QCOMPARE(holder(b.index)->width(),
                     std::min(root->stagePercentage("x", 12), int(std::floor(screen->blockWidth())) - 4));
            QVERIFY(holder(b.index)->x() >= b.x);
        }
    }
    QVERIFY(screen->isReady());
    // Counts blocks, not answers: one icon that serves six blocks adds six.
    QCOMPARE(screen->loadedImageCount, screen->blockCount());
    QCOMPARE(shown.count(), 1);
}

// With slow icons, each symbol is asked for once: the strip's blocks and
// the panels that show it share the one answer.
void TestCourseForecast::iconsAskedOncePerSymbol()
{
    ServiceProcess counting;
    // A process of its own, so its request counts hold this screen's requests alone. The delay of
    // 1.5 seconds keeps the first answer out while the remaining blocks and panels ask for their
    // symbols.
    QVERIFY(counting.start({QStringLiteral("--now"), kNow, QStringLiteral("--fault"), QStringLiteral("icon=delay:1500")}));
    auto root = makeRoot(counting.baseUrl());
    courseForecast *screen = open(root.get(), QStringLiteral("1000"));
    QVERIFY(screen);
    // The symbols wanted by the blocks and by the panels together. A panel can show one that no
    // block has, so both are gathered.
    QSet<QString> symbols;
    for (const StripBlock &b : screen->raingaugeContainer()->blocks())
        symbols.insert(b.symbol);
    for (dayForecast *panel : screen->sessions())
        symbols.insert(panel->summary().symbol);
    // Guards the test: if hardly any symbols were shared, one request each would prove little.
    QVERIFY(screen->blockCount() > 3 * symbols.size()); // many blocks share a symbol

    const QJsonObject counts = QJsonDocument::fromJson(httpGet(counting.baseUrl() + "/stats/requests").body).object();
    QSet<QString> asked;
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        if (!it.key().startsWith(QLatin1String("/img/states/")))
            continue;
        QVERIFY2(it.value().toInt() == 1, qPrintable(it.key() + " asked " + QString::number(it.value().toInt())));
        // The path's first part has 12 characters and the file ending 4; what is left between them
        // is the symbol, in the form the blocks use.
        asked.insert(it.key().mid(12).chopped(4));
    }
    QCOMPARE(asked, symbols);
    QCOMPARE(screen->iconRequestCount(), symbols.size());
    // Every block and every panel shows its icon; the queue keeps the kit's limit.
    for (int i = 0; i < screen->blockCount(); ++i) {
        auto *holder = screen->raingaugeContainer()->findChild<QWidget *>(QStringLiteral("tile_") + QString::number(i));
        QVERIFY2(holder->findChild<StripIcon *>(), qPrintable(QString::number(i)));
    }
    // Polled, because the panels may get their picture after the strip is shown, while the blocks
    // above were checked at once.
    for (dayForecast *panel : screen->sessions())
        QTRY_VERIFY(!panel->upperSession()->weather_image()->image().isNull());
    const auto *queue = screen->findChild<LoaderQueue *>();
    QVERIFY(queue);
    QCOMPARE(queue->maxConnections(), 10);
}

void TestCourseForecast::iconAfterTheScreenWasRemoved()
{
    auto root = makeRoot(m_slowIcons.baseUrl());
    QPointer<courseForecast> screen = open(root.get(), QStringLiteral("1000"), false);
    QVERIFY(screen);
    // The icon is loaded before the screen goes, so it arrives complete but too late.
    Loader *late = loadIcon(root.get(), 0, screen);
    g_log.clear();
    root->backKey();
    // Taken off its parent but not deleted yet: in this gap a late answer can still reach the
    // screen. The last check of the test waits for the deletion itself.
    QVERIFY(screen && !screen->parentWidget());
    screen->loadImgComplete(late);
    QVERIFY(g_log.contains(QStringLiteral("Not loading because forecast panel is gone!")));
    // A late icon must leave no trace: it is not counted, not put into a block and not written to
    // the store.
    QCOMPARE(screen->loadedImageCount, 0);
    QVERIFY(!screen->raingaugeContainer()->findChild<StripIcon *>());
    QVERIFY(QDir(m_store->path()).entryList({QStringLiteral("*.png")}).isEmpty());
    QTRY_VERIFY(screen.isNull());
}

void TestCourseForecast::failingIconsStillShowTheForecast()
{
    auto root = makeRoot(m_failingIcons.baseUrl());
    courseForecast *screen = open(root.get(), QStringLiteral("1000"));
    QVERIFY(screen);
    QVERIFY(screen->isVisible());
    QVERIFY(!screen->raingaugeContainer()->findChild<StripIcon *>());
    // An icon that failed counts as settled. Otherwise one missing picture would keep the whole
    // forecast from being shown.
    QCOMPARE(screen->loadedImageCount, screen->blockCount());
    QCOMPARE(screen->sessions().size(), 3);
}

void TestCourseForecast::storedIconsAreUsed()
{
    {
        // This first run fills the store; its root is gone before the second one starts on the
        // same folder.
        auto root = makeRoot(m_service.baseUrl());
        QVERIFY(open(root.get(), QStringLiteral("1000")));
    }
    // The service's icons fail now, but every block shows its kept icon.
    auto root = makeRoot(m_failingIcons.baseUrl());
    // Cleared after the second root is up, so the search below sees the log of the forecast alone.
    g_log.clear();
    courseForecast *screen = open(root.get(), QStringLiteral("1000"));
    QVERIFY(screen);
    for (int i = 0; i < screen->blockCount(); ++i) {
        auto *holder = screen->raingaugeContainer()->findChild<QWidget *>(QStringLiteral("tile_") + QString::number(i));
        QVERIFY2(holder->findChild<StripIcon *>(), qPrintable(QString::number(i)));
    }
    QVERIFY(g_log.filter(QStringLiteral("Loading \"entry")).isEmpty()); // nothing was fetched
}

void TestCourseForecast::oneKeptAmountGivesAnEmptyStrip()
{
    QByteArray entries;
    // One single amount. As the last amount gives no block, one amount means none at all, while
    // the panels still need full days of figures.
    entries += entry(local(5, 20, 8), local(5, 20, 9), precip("1.2") + symbol(9));
    // Four days with values at four hours and a symbol for noon, enough for three panels whatever
    // the strip shows.
    for (int day = 20; day <= 23; ++day) {
        for (int hour : {6, 12, 13, 18}) {
            entries += point(local(5, day, hour),
                             temperature(10 + hour / 2.0) + "<windDirection deg=\"200\"/><windSpeed mps=\"4\" beaufort=\"3\"/>"
                                 + "<humidity value=\"70\"/><cloudiness percent=\"40\"/><fog percent=\"0\"/>"
                                 + "<dewpointTemperature value=\"5.5\"/>");
        }
        entries += entry(local(5, day, 12), local(5, day, 13), symbol(2));
    }
    QFile pinned(m_pinned.filePath(QStringLiteral("forecast.xml")));
    QVERIFY(pinned.open(QIODevice::WriteOnly));
    pinned.write(document(entries));
    // Closed before the course is opened, so that all of it is on the disk when the service reads
    // it.
    pinned.close();

    auto root = makeRoot(m_service.baseUrl());
    courseForecast *screen = open(root.get(), QStringLiteral("1000"));
    QVERIFY(screen);
    QCOMPARE(screen->blockCount(), 0);
    QCOMPARE(screen->sessions().size(), 3);
    // The drawing is cut into its 30 tiles even when it has no blocks, so nothing divides by the
    // block count.
    QCOMPARE(qobject_cast<TileContainer *>(screen->tiles())->tiles().size(), 30);
    QCOMPARE(screen->sessions()[0]->upperSession()->label("humidity_txt")->text(), QStringLiteral("70%"));
}

// 3000 hourly periods squeeze the strip's blocks under 3 px: only texts,
// icons and chart labels that do not run into their neighbours are made.
void TestCourseForecast::longDocumentBuildsWhatCanBeShown()
{
    QByteArray entries;
    const QDateTime start = local(5, 20, 6);
    // 3000 hours are 125 days without a gap.
    for (int h = 0; h < 3000; ++h) {
        const QDateTime at = start.addSecs(3600LL * h);
        entries += point(at, temperature(12 + (h % 24) / 3.0) + "<windDirection deg=\"200\"/><windSpeed mps=\"4\" beaufort=\""
                                 + QByteArray::number(2 + h % 4) + "\"/><humidity value=\"70\"/><cloudiness percent=\"40\"/>"
                                 + "<fog percent=\"0\"/><dewpointTemperature value=\"5.5\"/>");
        // Amounts that jump about instead of rising evenly: hour 0 gives 0, hour 1 gives 37 % 23 =
        // 14, a quarter of which is 3.5. The symbols go round from 1 to 9.
        entries += entry(at, at.addSecs(3600), precip(QByteArray::number((h * 37 % 23) / 4.0, 'f', 1)) + symbol(1 + h % 9));
    }
    QFile pinned(m_pinned.filePath(QStringLiteral("forecast.xml")));
    QVERIFY(pinned.open(QIODevice::WriteOnly));
    pinned.write(document(entries));
    pinned.close();

    auto root = makeRoot(m_service.baseUrl());
    courseForecast *screen = open(root.get(), QStringLiteral("1000"));
    QVERIFY(screen);
    QVERIFY(screen->blockCount() > 2900);
    QVERIFY(screen->blockWidth() < 3);
    // Every block counts as loaded, also those too narrow for an icon of their own; if they did
    // not, the screen would wait for ever.
    QCOMPARE(screen->loadedImageCount, screen->blockCount());
    // No two texts of a kind overlap, and icons stand half an icon apart.
    for (const QString kind : {QStringLiteral("hour_"), QStringLiteral("amount_"), QStringLiteral("day_")}) {
        QList<QRect> boxes;
        // A label's box can be wider than its text, so the text's own width is centred in it: 20
        // px of text in a box of 40 at x 100 covers 110 to 130. Of a two-line amount the first
        // line is measured. Height plays no part here, so each box is one pixel high.
        for (QLabel *label : screen->raingaugeContainer()->findChildren<QLabel *>()) {
            if (label->objectName().startsWith(kind))
                boxes << QRect(label->x() + (label->width() - label->fontMetrics().horizontalAdvance(label->text().section('\n', 0, 0))) / 2,
                               0, label->fontMetrics().horizontalAdvance(label->text().section('\n', 0, 0)), 1);
        }
        QVERIFY2(!boxes.isEmpty(), qPrintable(kind));
        std::sort(boxes.begin(), boxes.end(), [](QRect a, QRect b) { return a.x() < b.x(); });
        for (int k = 1; k < boxes.size(); ++k)
            QVERIFY2(boxes[k].x() > boxes[k - 1].right(), qPrintable(kind + QString::number(k)));
    }
    QList<int> iconXs;
    for (StripIcon *icon : screen->raingaugeContainer()->findChildren<StripIcon *>())
        iconXs << icon->mapTo(screen->raingaugeContainer(), QPoint()).x();
    std::sort(iconXs.begin(), iconXs.end());
    QVERIFY(iconXs.size() > 10);
    // Half of an icon's 12 %, less the 4 px a holder gives up: 43 - 4 = 39 px on this screen.
    for (int k = 1; k < iconXs.size(); ++k)
        QVERIFY(iconXs[k] - iconXs[k - 1] >= root->stagePercentage("x", 12) / 2 - 4);
    for (lineChart *chart : {screen->temperatureChart, screen->windspeedChart}) {
        QList<QLabel *> values;
        for (QLabel *label : chart->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            values << label;
        std::sort(values.begin(), values.end(), [](QLabel *a, QLabel *b) { return a->x() < b->x(); });
        QVERIFY(values.size() > 10);
        // Sorted from left to right, each value starts no earlier than the one before ends, give
        // or take a pixel. The rightmost label is exempt from this.
        for (int k = 1; k < values.size(); ++k)
            QVERIFY2(values[k]->x() >= values[k - 1]->x() + values[k - 1]->width() - 1 || k == values.size() - 1,
                     qPrintable(chart->objectName() + QString::number(k)));
    }
    // Far fewer widgets than periods.
    QVERIFY2(screen->blockContainer->findChildren<QWidget *>().size() < 1500,
             qPrintable(QString::number(screen->blockContainer->findChildren<QWidget *>().size())));
}

// White texts keep their colour and place and stay readable over white
// artwork (the cloud icons, a cloudy sky): a soft dark halo rings them.
void TestCourseForecast::textsReadableOnWhite_data()
{
    // One row for each kind of white text, by the part of the screen it is taken from.
    QTest::addColumn<QString>("which");
    QTest::newRow("temperature value label") << "temperature";
    QTest::newRow("axis label") << "axis";
    QTest::newRow("hour label") << "hour";
    QTest::newRow("amount") << "amount";
    QTest::newRow("course name") << "name";
    QTest::newRow("address") << "address";
}

void TestCourseForecast::textsReadableOnWhite()
{
    QFETCH(QString, which);
    auto root = makeRoot(m_service.baseUrl());
    courseForecast *screen = open(root.get(), QStringLiteral("1000"));
    QVERIFY(screen);
    QLabel *label = nullptr;
    if (which == QLatin1String("temperature"))
        label = screen->temperatureChart->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    else if (which == QLatin1String("axis"))
        label = screen->markLabelContainer->findChild<QLabel *>();
    else if (which == QLatin1String("hour"))
        label = screen->raingaugeContainer()->findChild<QLabel *>(QStringLiteral("hour_0"));
    else if (which == QLatin1String("amount")) {
        // Keeps the first match and passes over the others, as the amounts are found by the start
        // of their name.
        for (QLabel *l : screen->raingaugeContainer()->findChildren<QLabel *>())
            label = !label && l->objectName().startsWith(QLatin1String("amount_")) ? l : label;
    } else
        label = which == QLatin1String("name") ? screen->clubName : screen->clubAddress;
    QVERIFY(label);
    QCOMPARE(label->palette().color(QPalette::WindowText).rgb(), QColor(Qt::white).rgb());
    QImage white(label->size(), QImage::Format_ARGB32);
    white.fill(Qt::white);
    // Drawn onto plain white without the widget's own background: the white letters vanish and
    // whatever is darker than white must come from the halo.
    label->render(&white, QPoint(), QRegion(), QWidget::DrawChildren);
    int dark = 0;
    for (int y = 0; y < white.height(); ++y)
        for (int x = 0; x < white.width(); ++x)
            dark += qGray(white.pixel(x, y)) < 200 ? 1 : 0;
    // More than 20 pixels under a grey of 200, where white is 255. That is enough to tell a ring
    // around the letters from a few stray edge pixels.
    QVERIFY2(dark > 20, qPrintable(label->text() + ": " + QString::number(dark)));
}

// The screen's texts are set 5 px closer than the face's own line distance:
// a course name that wraps, the address, and the two-line amounts.
void TestCourseForecast::wrappedTextsSitCloser()
{
    auto root = makeRoot(m_service.baseUrl());
    QByteArray answer = courseAnswer(QStringLiteral("1000"));
    const CourseDetail original = parseCourseDetail(answer).value;
    const QString longName = QStringLiteral("The Royal and Ancient Championship Links of the Old Course at St Andrews");
    // Replaced in the raw answer, so this works as long as the name stands there unescaped. The
    // check of clubName below shows whether it did.
    answer.replace(original.coursename.toUtf8(), longName.toUtf8());
    QSignalSpy shown(root.get(), &main::forecastShown);
    root->loadCourseForecast(QString::fromUtf8(answer));
    QVERIFY(shown.wait(15000));
    auto *screen = qobject_cast<courseForecast *>(root->forecastScreen());
    QVERIFY(screen);
    QCOMPARE(screen->clubName->text(), longName);
    const QFontMetrics fm(screen->clubName->font());
    // The number of lines comes from laying the text out at the label's width with no limit on
    // height, and dividing by the face's own line distance.
    const int lines = fm.boundingRect(QRect(0, 0, screen->clubName->width(), 100000), Qt::TextWordWrap, longName).height()
        / fm.lineSpacing();
    QVERIFY(lines >= 2);
    // Each line keeps its full height and each step between lines is 5 px shorter, so two lines
    // take 2 × height - 5 and three take 3 × height - 10.
    QCOMPARE(screen->clubName->height(), lines * fm.height() - (lines - 1) * 5);
    // The amount's second line ("mm") starts 5 px higher than the face puts it.
    QLabel *amount = nullptr;
    // Takes the first amount found; at least one is needed, as this is the text with a second line
    // of its own.
    for (QLabel *l : screen->raingaugeContainer()->findChildren<QLabel *>())
        amount = !amount && l->objectName().startsWith(QLatin1String("amount_")) ? l : amount;
    QVERIFY(amount);
    auto *drawn = qobject_cast<TextLabel *>(amount);
    QVERIFY(drawn);
    QCOMPARE(drawn->textHeight(amount->width()), 2 * QFontMetrics(amount->font()).height() - 5);
    QCOMPARE(qobject_cast<TextLabel *>(screen->clubAddress)->lineSpacing(), -5);
}

// A name and an address as long as the service sends (200 characters each)
// wrap to a few lines and end in an ellipsis, clear of the day panels.
void TestCourseForecast::longNameAndAddressStayAbovePanels()
{
    auto root = makeRoot(m_service.baseUrl());
    QByteArray answer = courseAnswer(QStringLiteral("1000"));
    const CourseDetail original = parseCourseDetail(answer).value;
    QString words;
    // Adds six characters at a time until there are at least 200: 34 words make 204, or 203 after
    // the trimming.
    while (words.size() < 200)
        words += QStringLiteral("Links ");
    answer.replace(original.coursename.toUtf8(), words.trimmed().toUtf8());
    answer.replace(original.address->toUtf8(), words.trimmed().toUtf8());
    QSignalSpy shown(root.get(), &main::forecastShown);
    root->loadCourseForecast(QString::fromUtf8(answer));
    QVERIFY(shown.wait(15000));
    auto *screen = qobject_cast<courseForecast *>(root->forecastScreen());
    QVERIFY(screen && !screen->sessions().isEmpty());
    const int panelsTop = screen->sessions().first()->geometry().top();
    QVERIFY2(screen->clubAddress->geometry().bottom() < panelsTop,
             qPrintable(QStringLiteral("address ends at %1, panels start at %2")
                            .arg(screen->clubAddress->geometry().bottom()).arg(panelsTop)));
    for (QLabel *field : {screen->clubName, screen->clubAddress}) {
        auto *drawn = qobject_cast<TextLabel *>(field);
        QVERIFY(drawn);
        const QFontMetrics fm(field->font());
        // Compared with full line heights, which is generous as the lines sit closer. The limit
        // that counts is the label's own maximum of lines.
        QVERIFY(drawn->textHeight(field->width()) <= drawn->maxLines() * fm.height());
    }
}

void TestCourseForecast::courseWithoutPhoneHomepageOrAddress()
{
    auto root = makeRoot(m_service.baseUrl());
    courseForecast *screen = open(root.get(), QStringLiteral("1031")); // no phone, no homepage
    QVERIFY(screen);
    // A button that has nothing to open is not made at all: its pointer is null, so other code has
    // to check it before use.
    QVERIFY(!screen->_header->_phone_btn);
    QVERIFY(!screen->_header->_www_btn);
    QVERIFY(screen->_header->_tempScale_btn && screen->_header->_search_btn);
    QVERIFY(screen->clubAddress);

    QTest::mouseClick(screen->_header->_search_btn, Qt::LeftButton);
    // The screen goes after the click has returned, so this waits before the next course is opened
    // on the same root.
    QTRY_VERIFY(!root->forecastScreen());
    QVERIFY(!g_log.filter(QStringLiteral("CourseForecast / button / Press search")).isEmpty());

    courseForecast *noAddress = open(root.get(), QStringLiteral("1005"));
    QVERIFY(noAddress);
    // Without an address there is no label either, yet the line under the name stays.
    QVERIFY(!noAddress->clubAddress);
    QVERIFY(noAddress->separator);
}

// The credits the course record names stand in one line in the margin under
// the strip, inside the screen; a record without them shows none.
void TestCourseForecast::dataCreditsUnderTheStrip()
{
    auto root = makeRoot(m_service.baseUrl());
    courseForecast *plain = open(root.get(), QStringLiteral("1031"));
    QVERIFY(plain);
    // Checked first on the same course without credits, so that the label found later can come
    // from nothing but the added field.
    QVERIFY(!plain->dataCredits);
    QTest::mouseClick(plain->_header->_search_btn, Qt::LeftButton);
    QTRY_VERIFY(!root->forecastScreen());

    QJsonArray answer = QJsonDocument::fromJson(courseAnswer(QStringLiteral("1031"))).array();
    // toObject() returns a copy. The changed course therefore has to be put back into the array,
    // which is then written out as the new answer.
    QJsonObject course = answer.at(0).toObject();
    course.insert(QStringLiteral("attribution"),
                  QJsonArray{QStringLiteral("Weather data: MET Norway"),
                             QStringLiteral("Course data: \u00a9 OpenStreetMap contributors")});
    answer.replace(0, course);
    QSignalSpy shown(root.get(), &main::forecastShown);
    root->loadCourseForecast(QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact)));
    QVERIFY(shown.wait(15000));
    auto *screen = qobject_cast<courseForecast *>(root->forecastScreen());
    QVERIFY(screen && screen->dataCredits);
    QCOMPARE(screen->dataCredits->text(),
             QStringLiteral("Weather data: MET Norway  \u00b7  Course data: \u00a9 OpenStreetMap contributors"));
    QVERIFY(screen->dataCredits->isVisible());
    const QRect credits = screen->dataCredits->geometry();
    QVERIFY2(credits.top() > screen->horizontalViewport->geometry().bottom(), "credits overlap the strip");
    QVERIFY2(credits.bottom() < root->stagePercentage("y", 100), "credits below the screen");
    // One line, narrower than the screen.
    QFontMetrics fm(screen->dataCredits->font());
    // The text's width must fit its box and the box must be lower than two lines, so a text that
    // wrapped or was cut would not pass.
    QVERIFY(fm.horizontalAdvance(screen->dataCredits->text()) <= credits.width());
    QVERIFY(credits.height() < 2 * fm.height());
}

// Where each control is drawn: every one scaled once by the star's factor
// (22 dp high from 40 units), placed as the bar's layout says, except that
// the thermometer stands further left than 10 px from the star so that the
// two 7 mm press areas do not overlap.
void TestCourseForecast::headerLayout_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("os");
    QTest::addColumn<int>("barHeight");
    QTest::addColumn<QRect>("search");
    QTest::addColumn<QRect>("phone");
    QTest::addColumn<QRect>("web");
    QTest::addColumn<QRect>("temp");
    QTest::addColumn<QRect>("star");
    // The numbers follow from the density: at 320 dpi a dp is 2 px, so the 48 dp bar is 96 high
    // and the 22 dp star 44. At 420 dpi it is 2.625, which gives 126 and 58, and at 240 dpi 1.5,
    // which gives 72 and 33.
    QTest::newRow("720x1280@320") << "720x1280@320" << "LNX 6.1" << 96 << QRect(28, 21, 53, 53) << QRect(131, 21, 53, 53)
                                  << QRect(234, 21, 53, 53) << QRect(556, 21, 53, 53) << QRect(650, 26, 44, 44);
    QTest::newRow("1080x1920@420") << "1080x1920@420" << "LNX 6.1" << 126 << QRect(43, 28, 69, 69)
                                   << QRect(178, 28, 69, 69) << QRect(313, 28, 69, 69) << QRect(866, 28, 69, 69)
                                   << QRect(988, 34, 58, 58);
    QTest::newRow("1200x1920@240") << "1200x1920@240" << "LNX 6.1" << 72 << QRect(16, 16, 40, 40)
                                   << QRect(94, 16, 40, 40) << QRect(172, 16, 40, 40) << QRect(1077, 16, 40, 40)
                                   << QRect(1148, 19, 33, 33);
    // 60 dp high, every control 8 dp (16 px) lower, the star 16 px further right.
    QTest::newRow("iOS 720x1280@320") << "720x1280@320" << "IOS 9,0" << 120 << QRect(24, 49, 53, 53)
                                      << QRect(127, 49, 53, 53) << QRect(230, 49, 53, 53) << QRect(560, 49, 53, 53)
                                      << QRect(654, 54, 44, 44);
}

void TestCourseForecast::headerLayout()
{
    QFETCH(QString, device);
    QFETCH(QString, os);
    QFETCH(int, barHeight);
    QFETCH(QRect, search);
    QFETCH(QRect, phone);
    QFETCH(QRect, web);
    QFETCH(QRect, temp);
    QFETCH(QRect, star);
    auto root = makeRoot(m_service.baseUrl(), device, 600000, os);
    CourseDetail course = parseCourseDetail(courseAnswer(QStringLiteral("1000"))).value;
    // Phone and homepage are set here so that all five controls exist, whatever the service's
    // record holds.
    course.phone = QStringLiteral("+1-555-0100");
    course.homepage = QStringLiteral("http://oakridge.example.com/");
    // Declared before the header on purpose. Locals are destroyed in reverse order, so the header
    // leaves its parent first; the other way round the bar would delete an object that lives on
    // the stack.
    QWidget bar;
    header h(course, root.get());
    h.setParent(&bar);
    QCOMPARE(h.size(), QSize(root->stagePercentage("x", 100), barHeight));
    QCOMPARE(drawn(h._search_btn), search);
    QCOMPARE(drawn(h._phone_btn), phone);
    QCOMPARE(drawn(h._www_btn), web);
    QCOMPARE(drawn(h._tempScale_btn), temp);
    QCOMPARE(h._starlight->geometry(), star);

    // Each press area is at least 7 mm square around its drawing, inside the
    // bar, and no two overlap.
    const double dpi = root->dpToPixels(160);
    const QList<QAbstractButton *> buttons{h._search_btn, h._phone_btn, h._www_btn, h._tempScale_btn, h._favorite_btn};
    for (QAbstractButton *b : buttons) {
        const QRect press = b->geometry();
        QVERIFY2(press.width() >= 7 * dpi / 25.4 && press.height() >= 7 * dpi / 25.4, qPrintable(b->objectName()));
        QVERIFY2(press.contains(drawn(b)), qPrintable(b->objectName()));
        QVERIFY2(h.rect().contains(press), qPrintable(b->objectName()));
        // Every pair is compared, in both directions, and a button is not compared with itself.
        for (QAbstractButton *other : buttons)
            QVERIFY2(b == other || !press.intersects(other->geometry()), qPrintable(b->objectName() + other->objectName()));
    }
    // A press beside the drawing but inside the area counts.
    QSignalSpy released(h._search_btn, &QAbstractButton::released);
    // One pixel in from the corner of the press area, which lies outside the drawn symbol.
    QTest::mouseClick(h._search_btn, Qt::LeftButton, {}, QPoint(1, 1));
    QCOMPARE(released.count(), 1);
}

// On iOS the text starts 5 dp under the 60 dp bar and the strip reaches down
// to 99.5 % of the height; elsewhere 48 dp under the 48 dp bar, down to 97 % unless a
// bottom banner needs the room.
void TestCourseForecast::iosForecastVariants()
{
    // The same screen size under both systems, so each difference in place comes from the system
    // text alone.
    for (const QString os : {QStringLiteral("IOS 9,0"), QStringLiteral("LNX 6.1")}) {
        const bool ios = os.startsWith(QLatin1String("IOS"));
        auto root = makeRoot(m_service.baseUrl(), QStringLiteral("720x1280@320"), 600000, os);
        courseForecast *screen = open(root.get(), QStringLiteral("1000"));
        QVERIFY2(screen, qPrintable(os));
        QCOMPARE(screen->_header->height(), ios ? 120 : 96);
        // The name's box starts at the text top plus 3 % of the height (38 px).
        const int textTop = screen->_header->height() + (ios ? 10 : 96);
        QCOMPARE(screen->clubName->y(), textTop + 38);
        const QRect viewport = screen->horizontalViewport->geometry();
        // Outside iOS the strip's backing ends above a 50 dp banner.
        QCOMPARE(viewport.y(), ios ? 896 : 864);
        QCOMPARE(viewport.y() + viewport.height(), ios ? 1273 : 1254 - 12 - 32);
        // The 50 dp of a banner are 100 px here, so the backing has to end above 1180. On iOS
        // nothing is asked.
        QVERIFY(ios || screen->backing().bottom() < 1280 - 100);
    }
}

// Everything stays on the screen from 3:4 to 9:21; 9:16 screens keep the
// places they always had, moved up clear of a bottom banner.
void TestCourseForecast::layoutOnEveryAspect_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QRect>("viewport"); // pinned where not empty
    QTest::addColumn<QRect>("firstPanel");
    QTest::addColumn<QRect>("lastPanel");
    QTest::addColumn<int>("addressY");
    // These two rows pin exact places. The rows with empty rectangles are checked by the general
    // rules alone: inside the screen, in order and not overlapping the header.
    QTest::newRow("9:16 720x1280@320") << "720x1280@320" << QRect(134, 864, 579, 346) << QRect(7, 501, 234, 363)
                                       << QRect(481, 501, 234, 363) << 304;
    QTest::newRow("9:16 1080x1920@420") << "1080x1920@420" << QRect(202, 1308, 868, 518) << QRect(10, 764, 349, 544)
                                        << QRect(721, 764, 349, 544) << 421;
    QTest::newRow("10:16 1200x1920@240") << "1200x1920@240" << QRect() << QRect() << QRect() << 0;
    QTest::newRow("3:4 1536x2048@320") << "1536x2048@320" << QRect() << QRect() << QRect() << 0;
    QTest::newRow("3:4 768x1024@160") << "768x1024@160" << QRect() << QRect() << QRect() << 0;
    QTest::newRow("9:21 1080x2520@420") << "1080x2520@420" << QRect() << QRect() << QRect() << 0;
    // Landscape: the texts in a column at the left, the panels beside them.
    QTest::newRow("16:9 1280x720@320") << "1280x720@320" << QRect() << QRect() << QRect() << 0;
    QTest::newRow("16:10 1920x1200@240") << "1920x1200@240" << QRect() << QRect() << QRect() << 0;
    QTest::newRow("16:9 2560x1440@560") << "2560x1440@560" << QRect() << QRect() << QRect() << 0;
}

void TestCourseForecast::layoutOnEveryAspect()
{
    QFETCH(QString, device);
    QFETCH(QRect, viewport);
    QFETCH(QRect, firstPanel);
    QFETCH(QRect, lastPanel);
    QFETCH(int, addressY);
    auto root = makeRoot(m_service.baseUrl(), device);
    courseForecast *screen = open(root.get(), QStringLiteral("1000"));
    QVERIFY(screen);
    const QRect shown(QPoint(0, 0), root->size());
    // An empty rectangle means the row states no places. The panel rectangles and the address are
    // then not looked at either.
    if (!viewport.isEmpty()) {
        QCOMPARE(screen->horizontalViewport->geometry(), viewport);
        QCOMPARE(screen->sessions().first()->geometry(), firstPanel);
        QCOMPARE(screen->sessions().last()->geometry(), lastPanel);
        QCOMPARE(screen->clubAddress->y(), addressY);
    }
    QList<QWidget *> parts{screen->_header, screen->clubName, screen->separator, screen->clubAddress,
                           screen->horizontalViewport, screen->markLabelContainer};
    for (dayForecast *panel : screen->sessions())
        parts << panel;
    // Geometry is relative to the parent, so this holds for direct children of the screen. The
    // axis labels sit one level deeper and are mapped first.
    for (QWidget *part : parts)
        QVERIFY2(shown.contains(part->geometry()), qPrintable(part->objectName()));
    // The strip's backing panel and the axis labels in their column too.
    for (QLabel *label : screen->markLabelContainer->findChildren<QLabel *>())
        QVERIFY(shown.contains(QRect(label->mapTo(screen, QPoint()), label->size())));
    // Name, address, panels and strip keep their order from top to bottom;
    // on a screen wider than tall the name and address stand left of the panels.
    if (root->width() > root->height()) {
        for (QWidget *text : QList<QWidget *>{screen->clubName, screen->separator, screen->clubAddress}) {
            QVERIFY2(text->geometry().right() < screen->sessions().first()->x(), qPrintable(text->objectName()));
            QVERIFY(text->y() >= screen->_header->geometry().bottom());
        }
    } else {
        QVERIFY(screen->clubAddress->geometry().bottom() < screen->sessions().first()->y());
    }
    // True of both arrangements: the panels stand between the header and the strip whether the
    // texts are above them or at their left.
    for (dayForecast *panel : screen->sessions()) {
        QVERIFY(panel->y() > screen->_header->geometry().bottom());
        QVERIFY(panel->geometry().bottom() < screen->horizontalViewport->y());
    }
}

void TestCourseForecast::addressesOpened_data()
{
    QTest::addColumn<QString>("homepage");
    QTest::addColumn<QString>("opened"); // empty: nothing is opened
    QTest::newRow("http") << "http://oakridge.example.com/" << "http://oakridge.example.com/";
    QTest::newRow("https") << "https://oakridge.example.com/tee-times" << "https://oakridge.example.com/tee-times";
    // Without a scheme the app puts http in front. The rows after it show that path, query and
    // port come through unchanged.
    QTest::newRow("bare host") << "www.oldcourse.example.com" << "http://www.oldcourse.example.com";
    QTest::newRow("bare host and path") << "oldcourse.example.com/tee-times?day=1"
                                        << "http://oldcourse.example.com/tee-times?day=1";
    // Read as an ordinary address, the host in front of the colon would be taken for the scheme,
    // so this row needs the app to recognise a host with a port.
    QTest::newRow("bare host and port") << "oldcourse.example.com:8080/x" << "http://oldcourse.example.com:8080/x";
    QTest::newRow("script") << "javascript:alert(1)" << "";
    QTest::newRow("local file") << "file:///etc/passwd" << "";
    QTest::newRow("mail") << "mailto:pro@oldcourse.example.com" << "";
    QTest::newRow("another scheme") << "ftp://oldcourse.example.com/" << "";
    // The scheme is right but there is nowhere to go, so a check of the scheme alone would not be
    // enough.
    QTest::newRow("http without host") << "http:///tee-times" << "";
    QTest::newRow("a path alone") << "/etc/passwd" << "";
    QTest::newRow("words") << "see our site" << "";
}

void TestCourseForecast::addressesOpened()
{
    QFETCH(QString, homepage);
    QFETCH(QString, opened);
    // Registered before the header exists, so even an address opened while it is being built would
    // be recorded.
    UrlCatcher catcher;
    auto root = makeRoot(m_service.baseUrl());
    CourseDetail course = parseCourseDetail(courseAnswer(QStringLiteral("1000"))).value;
    course.phone = QStringLiteral("+1-555-0100");
    course.homepage = homepage;
    QWidget bar;
    header h(course, root.get());
    h.setParent(&bar);
    QVERIFY(h._phone_btn);
    // A homepage that would open nothing gets no web button, and the log says why.
    QCOMPARE(h._www_btn != nullptr, !opened.isEmpty());
    // Exactly one line for a refused homepage: the reason is given once, and not again for each
    // use of the header.
    QCOMPARE(g_log.filter(QStringLiteral("not a web address")).size(), opened.isEmpty() ? 1 : 0);
    QTest::mouseClick(h._phone_btn, Qt::LeftButton);
    QList<QUrl> expected{QUrl(QStringLiteral("tel:+1-555-0100"))};
    if (!opened.isEmpty()) {
        // The web button stands in the bar, after the call button, clear of the others.
        QVERIFY(h._www_btn->x() > h._phone_btn->geometry().right());
        QVERIFY(h._www_btn->geometry().right() < h._tempScale_btn->x());
        QTest::mouseClick(h._www_btn, Qt::LeftButton);
        expected << QUrl(opened);
    }
    // The whole list in order: the call first, then the web address if there is one. For a refused
    // homepage the call has to be the one entry.
    QCOMPARE(catcher.opened, expected);
    QCOMPARE(g_log.filter(QStringLiteral("Press WWW button")).size(), opened.isEmpty() ? 0 : 1);
}

void TestCourseForecast::addressThatCannotOpenIsSaid()
{
    // No handler and no xdg-open on the path: the system opens nothing.
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir empty;
    // With an empty folder as the path the system's opener cannot be found, so both presses fail
    // in a way the app can notice.
    qputenv("PATH", QFile::encodeName(empty.path()));
    auto root = makeRoot(m_service.baseUrl());
    CourseDetail course = parseCourseDetail(courseAnswer(QStringLiteral("1000"))).value;
    course.phone = QStringLiteral("+1-555-0100");
    course.homepage = QStringLiteral("oldcourse.example.com");
    // The root was made first, so the header is destroyed before it and has left its parent by
    // then.
    header h(course, root.get());
    h.setParent(root.get());
    QSignalSpy said(root.get(), &main::failureShown);
    QTest::mouseClick(h._phone_btn, Qt::LeftButton);
    QTest::mouseClick(h._www_btn, Qt::LeftButton);
    // Put back before the checks, since a failing check returns at once and would leave the later
    // tests with the empty path.
    qputenv("PATH", path);
    QCOMPARE(said.size(), 2);
    QVERIFY2(said[0][0].toString().contains(QStringLiteral("+1-555-0100")), qPrintable(said[0][0].toString()));
    // The message names the address as it was tried, with the http that the app put in front.
    QVERIFY2(said[1][0].toString().contains(QStringLiteral("http://oldcourse.example.com")), qPrintable(said[1][0].toString()));
}

void TestCourseForecast::callOpensOnlyTheDialler_data()
{
    QTest::addColumn<QString>("phone");
    QTest::addColumn<bool>("dialable");
    QTest::newRow("plain") << "+44 1334 466666" << true;
    QTest::newRow("separators") << "(0)1334 466-666 / 1.2" << true;
    // Inside a "tel:" address these characters start parameters, a query and a fragment, so the
    // number dialled would no longer be the text shown.
    QTest::newRow("extension and query") << "555;ext=1?x=y#frag" << false;
    // Star and hash are refused although a keypad has them: such a code can make a phone act on
    // its own.
    QTest::newRow("service code") << "*#06#" << false;
    QTest::newRow("scheme inside") << "tel:+1-555-0100" << false;
    QTest::newRow("letters") << "1-800-GOLF" << false;
    QTest::newRow("query and fragment") << "+1-555-0100?call=http://evil.example#x" << false;
    QTest::newRow("another scheme inside") << "javascript:alert(1)" << false;
    QTest::newRow("parent folders") << "../../etc/passwd" << false;
    // Every character here is an allowed separator, so a check of the characters alone would let
    // it pass; at least one digit is needed.
    QTest::newRow("separators alone") << "(+) - ./" << false;
    QTest::newRow("line break") << "555\n0100" << false;
    // A pattern that ends in "$" also matches before a final line break, so this row needs the end
    // of the text to be matched strictly.
    QTest::newRow("trailing line break") << "555-0100\n" << false;
}

// Only a text of digits and visual separators is opened as "tel:"; any
// other gets no call button, and the log says why.
void TestCourseForecast::callOpensOnlyTheDialler()
{
    QFETCH(QString, phone);
    QFETCH(bool, dialable);
    UrlCatcher catcher;
    auto root = makeRoot(m_service.baseUrl());
    CourseDetail course = parseCourseDetail(courseAnswer(QStringLiteral("1000"))).value;
    course.phone = phone;
    QWidget bar;
    header h(course, root.get());
    h.setParent(&bar);
    QCOMPARE(h._phone_btn != nullptr, dialable);
    QCOMPARE(g_log.filter(QStringLiteral("not a dialable number")).size(), dialable ? 0 : 1);
    // Without a button there is nothing to press; the missing button and the one log line are the
    // whole result.
    if (!dialable)
        return;
    QTest::mouseClick(h._phone_btn, Qt::LeftButton);
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl(QStringLiteral("tel:") + phone)});
}

void TestCourseForecast::panelUvText_data()
{
    QTest::addColumn<QByteArray>("uvJson");
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("colour");
    // The level goes by the rounded index while the text keeps the number as it came: 2.5 counts
    // as 3 and is Medium, 10.4 as 10 and Very High, 10.5 as 11 and Extreme.
    QTest::newRow("2.5 rounds up") << QByteArray("2.5") << "2.5 Medium" << 0xFFFF33u;
    QTest::newRow("10.4") << QByteArray("10.4") << "10.4 Very High" << 0xFF3333u;
    QTest::newRow("10.5") << QByteArray("10.5") << "10.5 Extreme" << 0x6666CCu;
    QTest::newRow("-1") << QByteArray("-1") << "-1 Extreme" << 0x6666CCu;
    // A number sent as a JSON text is accepted like a plain one. The long text below comes the
    // same way and keeps all its digits.
    QTest::newRow("a text") << QByteArray("\"4\"") << "4 Medium" << 0xFFFF33u;
    QTest::newRow("long text shrinks") << QByteArray("\"10.123456789\"") << "10.123456789 Very High" << 0xFF3333u;
}

void TestCourseForecast::panelUvText()
{
    QFETCH(QByteArray, uvJson);
    QFETCH(QString, text);
    QFETCH(uint, colour);
    auto root = makeRoot(m_service.baseUrl());
    courseForecast *screen = open(root.get(), QStringLiteral("1000"));
    QVERIFY(screen);
    const auto uv = parseUvList("[{\"UV index\": " + uvJson + "}]");
    QVERIFY(uv.ok());
    // Built directly on the open screen's data for day 0, with the UV entry replaced, so no
    // service has to send such values. The parent set next makes the screen its owner.
    auto *panel = new dayForecast(screen->data().dayForecastPositions[0], screen, 0, root->stagePercentage("x", 32),
                                  uv.value[0], screen->data().valuesPerDate);
    panel->setParent(screen);
    QLabel *field = panel->upperSession()->label("UVText");
    QCOMPARE(field->text(), text);
    QVERIFY(QFontMetrics(field->font()).horizontalAdvance(text) <= field->width());
    // Compared with the first panel of the screen, whose ordinary text has the full size. The
    // other rows have to fit too, but may do so without shrinking.
    if (QByteArray(QTest::currentDataTag()) == "long text shrinks")
        QVERIFY(field->font().pixelSize() < screen->sessions()[0]->upperSession()->label("UVText")->font().pixelSize());
    QCOMPARE(panel->summary().uvColor, QColor(QRgb(colour)));
}

void TestCourseForecast::panelWind_data()
{
    QTest::addColumn<QStringList>("speeds");
    QTest::addColumn<QStringList>("directions");
    QTest::addColumn<QStringList>("clouds");
    QTest::addColumn<QString>("force");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<QString>("cloudiness");
    QTest::newRow("mean 2.67") << QStringList{"2", "3", "3"} << QStringList{"350", "10"} << QStringList{"20", "35", "50"}
                               << "3 Bft" << 180.0 << "35%";
    // With no readings the three fields do not act alike: the force shows 0, the arrow stays
    // unturned and the cloudiness says N/A.
    QTest::newRow("empty lists") << QStringList{} << QStringList{} << QStringList{} << "0 Bft" << 0.0 << "N/A";
    // Means of exactly one half go up: 2 and 3 give 2.5 and show as 3, and a cloudiness of 12.5
    // shows as 13.
    QTest::newRow("half up") << QStringList{"2", "3"} << QStringList{"90"} << QStringList{"12.5"} << "3 Bft" << 90.0
                             << "13%";
    // An absurd speed is held at force 17, the top of the scale, before it can overflow a whole
    // number. The rating then has to be 1.
    QTest::newRow("beyond the scale") << QStringList{"5e9"} << QStringList{"90"} << QStringList{"50"} << "17 Bft"
                                      << 90.0 << "50%";
}

void TestCourseForecast::panelWind()
{
    QFETCH(QStringList, speeds);
    QFETCH(QStringList, directions);
    QFETCH(QStringList, clouds);
    QFETCH(QString, force);
    QFETCH(double, rotation);
    QFETCH(QString, cloudiness);
    auto root = makeRoot(m_service.baseUrl());
    courseForecast *screen = open(root.get(), QStringLiteral("1000"));
    QVERIFY(screen);
    const int pos = screen->data().dayForecastPositions[1];
    dayForecast::ValuesPerDate values;
    // The lists are kept under the text form of the day's date. The key is made from the same
    // position the panel is given, or the panel would find no values.
    auto &day = values[ForecastReader::textDayKey(screen->data().dates[pos])];
    day[QStringLiteral("temperature")] = QStringList{"11.5", "14.25", "9"};
    day[QStringLiteral("windSpeed")] = speeds;
    day[QStringLiteral("windDirection")] = directions;
    day[QStringLiteral("cloudiness")] = clouds;
    auto *panel = new dayForecast(pos, screen, 0, root->stagePercentage("x", 32), UvEntry{QStringLiteral("3"), 3}, values);
    panel->setParent(screen);
    UpperSessionArt *art = panel->upperSession();
    QCOMPARE(art->label("windspeed_txt")->text(), force);
    QCOMPARE(art->label("ratingText")->text(), ratingText(panel->summary().rating));
    if (force == u"17 Bft")
        QCOMPARE(art->label("ratingText")->text(), QStringLiteral("1"));
    QCOMPARE(art->arrow()->rotation(), rotation);
    QCOMPARE(art->label("cloudiness_txt")->text(), cloudiness);
    // The temperature is checked after the root's pass over its temperatures. Of 11.5, 14.25 and 9
    // the highest is shown, with one decimal: 14.3.
    root->procesTemperatures();
    QCOMPARE(art->label("temperature_txt")->text(), QStringLiteral("14.3°C"));

    // A day the document has no number for shows no rating, in grey.
    auto *empty = new dayForecast(9999, screen, 0, root->stagePercentage("x", 32), UvEntry{QStringLiteral("3"), 3},
                                  dayForecast::ValuesPerDate{});
    empty->setParent(screen);
    QCOMPARE(empty->upperSession()->label("ratingText")->text(), QStringLiteral("N/A"));
    QCOMPARE(empty->bandColor(), QColor(0x999999));
}

void TestCourseForecast::panelGustAndTeeTime()
{
    // The service's documents carry gusts in their hourly part, which runs
    // from 09:00 for two and a half days.
    auto root = makeRoot(m_service.baseUrl());
    courseForecast *screen = open(root.get(), QStringLiteral("1000"));
    QVERIFY(screen);
    QVERIFY(!screen->hourGrades().isEmpty());
    // Counted because each panel may have a gust or a tee time or neither; the minimum after the
    // loop makes sure that both branches with content were really taken.
    int gusts = 0, teeTimes = 0;
    for (dayForecast *panel : screen->sessions()) {
        const DaySummary &s = panel->summary();
        UpperSessionArt *art = panel->upperSession();
        // Worked out again from the screen's hour grades and daylight, so the panel and the
        // strip's band must agree on the same hours.
        const QTime expected = bestTeeTime(screen->hourGrades(), screen->daylight(), s.date.date());
        QCOMPARE(s.bestTeeTime, expected);
        if (expected.isValid()) {
            ++teeTimes;
            QVERIFY(panel->teeTimeText());
            QCOMPARE(panel->teeTimeText()->text(), QStringLiteral("Best tee time ") + expected.toString(QStringLiteral("HH:mm")));
            // On the band, clear of the art's fields.
            QVERIFY(panel->teeTimeText()->geometry().bottom() <= panel->height() - 1);
            // The text has to stand in the coloured band at the panel's foot. Two pixels are
            // allowed for rounding.
            QVERIFY(panel->teeTimeText()->geometry().top() >= panel->height() - panel->bandHeight() - 2);
        } else {
            QVERIFY(!panel->teeTimeText());
        }
        // The field does not exist on a day without gusts, so the pointer itself says whether
        // there is one.
        QLabel *speed = art->label("gust_txt");
        if (std::isfinite(s.gust)) {
            ++gusts;
            QVERIFY(speed && art->label("gustforce_txt"));
            // Rounded to whole metres per second for the text, while the force beside it is taken
            // from the unrounded gust.
            QCOMPARE(speed->text(), QString::number(std::lround(s.gust)) + QStringLiteral(" m/s"));
            QCOMPARE(art->label("gustforce_txt")->text(), QString::number(beaufortOf(s.gust)) + QStringLiteral(" Bft"));
            QVERIFY(QFontMetrics(speed->font()).horizontalAdvance(speed->text()) <= speed->width());
        } else {
            QVERIFY(!speed);
        }
    }
    QVERIFY(gusts >= 2);
    QVERIFY(teeTimes >= 2);

    // The band under the gauge: every graded hour, inside the drawing.
    GradeBand *band = screen->gradeBand();
    QVERIFY(band);
    // One mark for each graded hour: an hour dropped while drawing would show as a smaller count.
    QCOMPARE(band->hours().size(), screen->hourGrades().size());
    QVERIFY(band->y() > screen->raingaugeContainer()->gaugeHeight());
    QVERIFY(band->geometry().bottom() < screen->blockContainer->childrenRect().bottom() + 1);
    QVERIFY(band->height() >= 2);

    // A day the document gives no gust shows none, and no room is taken.
    const int pos = screen->data().dayForecastPositions[0];
    // A copy, so taking the gusts away from one day leaves the screen's own values as they were.
    dayForecast::ValuesPerDate values = screen->data().valuesPerDate;
    values[ForecastReader::textDayKey(screen->data().dates[pos])].remove(QStringLiteral("windGust"));
    auto *calm = new dayForecast(pos, screen, 0, root->stagePercentage("x", 32), UvEntry{QStringLiteral("3"), 3}, values);
    calm->setParent(screen);
    // A missing gust is NaN and not 0, which would read as a measured calm.
    QVERIFY(std::isnan(calm->summary().gust));
    QVERIFY(!calm->upperSession()->label("gust_txt"));
    QVERIFY(!calm->upperSession()->label("gustCaption"));
}

void TestCourseForecast::panelSlideAndTint()
{
    auto root = makeRoot(m_service.baseUrl());
    courseForecast *screen = open(root.get(), QStringLiteral("1000"));
    QVERIFY(screen);
    dayForecast *panel = screen->sessions()[0];
    DetailsStrip *strip = panel->upperSession()->weatherdetails();
    const DaySummary &s = panel->summary();
    // The details strip is one long drawing that slides behind a window. Its place says which page
    // shows, and a tap goes on from rating to UV to daylight and back to rating.
    QCOMPARE(strip->artX(), dayForecast::kRatingX);
    QCOMPARE(panel->bandColor(), s.ratingColor);
    const QPoint inside = panel->upperSession()->rect().center();

    QTest::mouseClick(panel->upperSession(), Qt::LeftButton, {}, inside);
    // The first tap is written to the store at once, before the slide ends; panelDemonstration()
    // shows that with this key set nothing moves by itself.
    QCOMPARE(root->loadLocalItem(QStringLiteral("weatherDetailsFound")).toString(), QStringLiteral("true"));
    // Waits for the colour change to end and then reads the strip's place without further waiting,
    // so the slide must not take longer than the tint.
    QTRY_COMPARE(panel->tint()->state(), QAbstractAnimation::Stopped);
    QCOMPARE(strip->artX(), dayForecast::kUvX);
    QCOMPARE(panel->bandColor(), s.uvColor);
    QCOMPARE(panel->slide()->easingCurve().type(), QEasingCurve::Custom);

    // A tap on the UV page goes on to the daylight page, over the rating's colour.
    QTest::mouseClick(panel->upperSession(), Qt::LeftButton, {}, inside);
    QTRY_COMPARE(panel->tint()->state(), QAbstractAnimation::Stopped);
    QCOMPARE(strip->artX(), dayForecast::kDaylightX);
    QCOMPARE(panel->bandColor(), s.ratingColor);

    QTest::mouseClick(panel->upperSession(), Qt::LeftButton, {}, inside);
    QTRY_COMPARE(panel->tint()->state(), QAbstractAnimation::Stopped);
    QCOMPARE(strip->artX(), dayForecast::kRatingX);
    QCOMPARE(panel->bandColor(), s.ratingColor);

    // Caught between the two places, the strip goes back to the rating page.
    QTest::mouseClick(panel->upperSession(), Qt::LeftButton, {}, inside);
    // Waits until the strip is more than one unit away from both ends, so that the next tap surely
    // comes in the middle of the move. Places further on have smaller values.
    QTRY_VERIFY(strip->artX() < dayForecast::kRatingX - 1 && strip->artX() > dayForecast::kUvX + 1);
    QTest::mouseClick(panel->upperSession(), Qt::LeftButton, {}, inside);
    QTRY_COMPARE(panel->slide()->state(), QAbstractAnimation::Stopped);
    QCOMPARE(strip->artX(), dayForecast::kRatingX);
}

// The daylight page shows the course's sunrise and sunset in the course's
// clock, whatever the device's; a polar day shows as such, with no times.
void TestCourseForecast::panelDaylight_data()
{
    QTest::addColumn<QByteArray>("answer"); // empty: Kapalua from the service
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("whole");     // the text across the page; empty: two times
    QTest::addColumn<int>("riseHour");      // the sunrise's hour by the zone's clock
    QTest::addColumn<int>("setHour");
    // The fields that the three made-up courses share; each row adds its own position and zone.
    const QByteArray place = R"("ID":"x1","coursename":"Far","town":"T","country":"C","address":null,"phone":"","homepage":"",)";
    // Local hours 5 and 19 by the course's clock. The clocks of the machine and of the service are
    // ten hours ahead or more different from that, so a time in the wrong zone would fall out of
    // the range.
    QTest::newRow("Kapalua, Hawaii, from the service") << QByteArray() << QByteArray("Pacific/Honolulu") << QString() << 5 << 19;
    QTest::newRow("Svalbard in May: polar day")
        << QByteArray("[{" + place + R"("lat":78.22,"lon":15.63,"timezone":"Arctic/Longyearbyen"}])")
        << QByteArray("Arctic/Longyearbyen") << QStringLiteral("Polar day") << -1 << -1;
    // Never the phone's clock: the course's solar offset, -156.6 / 15 to the
    // hour, and the times marked as approximate.
    QTest::newRow("unknown zone: the course's solar clock")
        << QByteArray("[{" + place + R"("lat":21.009,"lon":-156.648,"timezone":"Nowhere/Atlantis"}])")
        << QByteArray("UTC-10") << QString() << -1 << -1;
    // -156.648 / 15 is -10.4, which gives whole hours of UTC-10. An absent zone and an unknown one
    // are treated alike.
    QTest::newRow("no zone: the course's solar clock")
        << QByteArray("[{" + place + R"("lat":21.009,"lon":-156.648}])")
        << QByteArray("UTC-10") << QString() << -1 << -1;
}

void TestCourseForecast::panelDaylight()
{
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, zone);
    QFETCH(QString, whole);
    QFETCH(int, riseHour);
    QFETCH(int, setHour);
    auto root = makeRoot(m_service.baseUrl());
    QSignalSpy shown(root.get(), &main::forecastShown);
    root->loadCourseForecast(QString::fromUtf8(answer.isEmpty() ? courseAnswer(QStringLiteral("1190")) : answer));
    QVERIFY(shown.wait(15000));
    auto *screen = qobject_cast<courseForecast *>(root->forecastScreen());
    QVERIFY(screen && !screen->sessions().isEmpty());
    for (const QPointer<dayForecast> &panel : screen->sessions()) {
        const DayLight &d = panel->summary().daylight;
        QCOMPARE(d.date, panel->summary().date.date());
        UpperSessionArt *art = panel->upperSession();
        QLabel *rise = art->label("sunrise_txt");
        QLabel *set = art->label("sunset_txt");
        QLabel *across = art->label("daylight_txt");
        // On a polar day one text goes across the page and the two times are hidden. The times
        // themselves must be invalid too, not just out of sight.
        if (!whole.isEmpty()) {
            QCOMPARE(across->text(), whole);
            QVERIFY(!across->isHidden() && rise->isHidden() && set->isHidden());
            QVERIFY(!d.sunrise.isValid() && !d.sunset.isValid());
            continue;
        }
        QVERIFY(across->isHidden() && !rise->isHidden() && !set->isHidden());
        QCOMPARE(d.sunrise.timeZone().id(), zone);
        // A zone worked out from the longitude has an id that begins with UTC, and its times carry
        // the sign for "about" in front.
        const QString mark = zone.startsWith("UTC") ? QStringLiteral("\u2248") : QString();
        QCOMPARE(d.approximate, !mark.isEmpty());
        QCOMPARE(rise->text(), mark + d.sunrise.toString(QStringLiteral("HH:mm")));
        QCOMPARE(set->text(), mark + d.sunset.toString(QStringLiteral("HH:mm")));
        // Rows with -1 leave the hour open; the zone and the form of the text are checked for them
        // all the same.
        if (riseHour >= 0) {
            // In that hour, or minutes before it: the first panel can be the
            // evening before (23:00 in Hawaii), whose sunset is just before 19:00.
            const auto inHour = [](const QDateTime &t, int hour) {
                const int m = t.time().msecsSinceStartOfDay() / 60000;
                // For hour 19 this accepts 18:45 to 19:59, in minutes from 1125 up to but not
                // including 1200.
                return m >= hour * 60 - 15 && m < hour * 60 + 60;
            };
            QVERIFY(inHour(d.sunrise, riseHour));
            QVERIFY(inHour(d.sunset, setHour));
        }
    }

    // The third page is one tap past the UV page.
    dayForecast *panel = screen->sessions()[0];
    const QPoint inside = panel->upperSession()->rect().center();
    // Each tap waits for the slide to stop. A second tap during the move would send the strip back
    // to the rating page.
    for (int tap = 0; tap < 2; ++tap) {
        QTest::mouseClick(panel->upperSession(), Qt::LeftButton, {}, inside);
        QTRY_COMPARE(panel->slide()->state(), QAbstractAnimation::Stopped);
    }
    QCOMPARE(panel->upperSession()->weatherdetails()->artX(), dayForecast::kDaylightX);
    // Its texts stand inside the clip window, where the UV page stood before.
    QWidget *window = panel->upperSession()->clipWindow();
    QLabel *shownText = whole.isEmpty() ? panel->upperSession()->label("sunrise_txt") : panel->upperSession()->label("daylight_txt");
    // The label sits on the sliding drawing, so it is mapped into the clip window to see whether
    // it really shows there.
    const QRect inWindow(shownText->mapTo(window, QPoint(0, 0)), shownText->size());
    QVERIFY2(window->rect().contains(inWindow), qPrintable(QStringLiteral("%1,%2").arg(inWindow.x()).arg(inWindow.right())));
}

// St Andrews on 20 May: the sun sets at about half past nine by the course's
// clock, so the strip's night begins inside the 21:00 block and covers the
// blocks of the small hours.
// The same forecast in English and in German: day headings and figures in
// each language's form, and the German rain amounts are the English ones with
// a decimal comma.
void TestCourseForecast::germanFormsOnTheScreen()
{
    // Plain copies of the texts, because each root and its labels are gone before the two
    // languages are compared.
    struct Shown
    {
        QStringList headings;
        QMap<QString, QString> strip; // rain amounts and day labels by name
        QString humidity;
    };
    const QLocale before;
    // Sets the locale before the root is built and puts it back straight after the screen is open,
    // before any check can return. A failed check leaves this helper alone; the comparison below
    // then fails on the missing entries.
    const auto shownIn = [this, before](const QLocale &locale, Shown *shown) {
        QLocale::setDefault(locale);
        auto root = makeRoot(m_winter.baseUrl());
        courseForecast *screen = open(root.get(), QStringLiteral("1000"));
        QLocale::setDefault(before);
        QVERIFY(screen);
        for (dayForecast *panel : screen->sessions())
            shown->headings << panel->upperSession()->label("sessionName")->text();
        shown->humidity = screen->sessions().first()->upperSession()->label("humidity_txt")->text();
        for (QLabel *label : screen->raingaugeContainer()->findChildren<QLabel *>()) {
            if (label->objectName().startsWith(QLatin1String("amount_")) || label->objectName().startsWith(QLatin1String("day_")))
                shown->strip.insert(label->objectName(), label->text());
        }
    };
    Shown english, german;
    shownIn(QLocale(QLocale::English, QLocale::UnitedStates), &english);
    shownIn(QLocale(QStringLiteral("de_DE")), &german);

    // The two runs show the same days in the same order, so a place found in the English list is
    // used for the German one too.
    const qsizetype saturday = english.headings.indexOf(QStringLiteral("Saturday 26-12"));
    QVERIFY2(saturday >= 0, qPrintable(english.headings.join(", ")));
    QCOMPARE(german.headings.at(saturday), QStringLiteral("Samstag 26.12."));
    QVERIFY(english.humidity.endsWith(QLatin1String("%")) && !english.humidity.contains(QChar(0x00A0)));
    // German puts a space before the percent sign, a non-breaking one, so that number and sign
    // stay on one line.
    QVERIFY2(german.humidity.endsWith(QStringLiteral("\u00A0%")), qPrintable(german.humidity));

    int decimals = 0;
    for (auto it = english.strip.cbegin(); it != english.strip.cend(); ++it) {
        if (!it.key().startsWith(QLatin1String("amount_")))
            continue;
        QVERIFY2(german.strip.contains(it.key()), qPrintable(it.key()));
        // Matched by the label's name, so each German amount is compared with the one of the same
        // block: "1.2" has to become "1,2".
        QCOMPARE(german.strip.value(it.key()), QString(it.value()).replace(QLatin1Char('.'), QLatin1Char(',')));
        decimals += it.value().contains(QLatin1Char('.'));
    }
    QVERIFY2(decimals > 0, "no rain amount with a fraction in the winter forecast");
    // Either the short or the long day name is accepted, as it depends on the room there is.
    QVERIFY(english.strip.values().contains(QStringLiteral("Sat 26-12")) || english.strip.values().contains(QStringLiteral("Saturday 26-12")));
    QVERIFY(german.strip.values().contains(QStringLiteral("Sa 26.12.")) || german.strip.values().contains(QStringLiteral("Samstag 26.12.")));
}

void TestCourseForecast::stripNightHours()
{
    auto root = makeRoot(m_service.baseUrl());
    courseForecast *screen = open(root.get(), QStringLiteral("1000"));
    QVERIFY(screen);
    const StripDrawing *strip = screen->raingaugeContainer();
    const QList<StripBlock> &blocks = strip->blocks();
    const QList<NightSpan> &night = strip->night();
    QVERIFY(!night.isEmpty());
    // The first 21:00 block that still has one after it; the check on its neighbour then makes
    // sure that it is one hour long.
    qsizetype nine = -1;
    for (qsizetype i = 0; i + 1 < blocks.size() && nine < 0; ++i) {
        if (blocks[i].start.time() == QTime(21, 0))
            nine = i;
    }
    QVERIFY(nine >= 0);
    QVERIFY(blocks[nine + 1].start.time() == QTime(22, 0));
    const double w = screen->blockWidth();
    // The night's edge lies inside the block, in proportion to the minute: a sunset near 21:30
    // falls near the middle, and a quarter of a block is allowed either way.
    QVERIFY2(night.first().from > blocks[nine].x + 0.25 * w && night.first().from < blocks[nine].x + 0.75 * w,
             qPrintable(QString::number((night.first().from - blocks[nine].x) / w)));
    // Dark through 01:00; lit again by the 05:00 block's end.
    double oneAm = -1, sixAm = -1;
    // Searched from the evening block on, so an early hour of the day before is not taken by
    // mistake. -1 stands for not found.
    for (qsizetype i = nine; i < blocks.size(); ++i) {
        if (oneAm < 0 && blocks[i].start.time() == QTime(1, 0))
            oneAm = blocks[i].x;
        if (sixAm < 0 && blocks[i].start.time() == QTime(6, 0))
            sixAm = blocks[i].x;
    }
    QVERIFY(oneAm > 0);
    QVERIFY(night.first().to > oneAm);
    // The strip may have no block that starts at six, so the end of the night is compared just
    // where there is one.
    if (sixAm > 0)
        QVERIFY(night.first().to < sixAm);
}

void TestCourseForecast::panelDemonstration_data()
{
    QTest::addColumn<bool>("found");
    QTest::newRow("never tapped") << false;
    QTest::newRow("already found") << true;
}

void TestCourseForecast::panelDemonstration()
{
    QFETCH(bool, found);
    // A delay of 700 ms instead of ten minutes, so the demonstration starts while the test is
    // watching.
    auto root = makeRoot(m_service.baseUrl(), QStringLiteral("720x1280@320"), 700);
    if (found)
        root->saveLocalItem(QStringLiteral("weatherDetailsFound"), QStringLiteral("true"));
    courseForecast *screen = open(root.get(), QStringLiteral("1000"));
    QVERIFY(screen);
    DetailsStrip *strip = screen->sessions()[2]->upperSession()->weatherdetails();
    if (found) {
        // Well past the delay plus a slide, so a demonstration that started in spite of the key
        // would have moved the strip by now or be moving it.
        QTest::qWait(1800);
        QCOMPARE(strip->artX(), dayForecast::kRatingX);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(strip->artX(), dayForecast::kUvX, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(strip->artX(), dayForecast::kRatingX, 3000);
    // The demonstration must not count as the golfer's own find, or it would not be shown again.
    QVERIFY(!root->checkLocalItem(QStringLiteral("weatherDetailsFound"))); // timers write no key
    QTest::qWait(1000);
    QCOMPARE(strip->artX(), dayForecast::kRatingX); // two moves, then no more
}


void TestCourseForecast::stripReadableAtEveryProfile_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("os");
    // Mixed sizes and densities, some of them uneven such as 244 and 534 dpi, where rounding makes
    // fields a pixel too small most easily.
    for (const char *device : {"720x1280@320", "1080x1920@420", "1200x1920@240", "1536x2048@320", "1440x2560@534",
                               "720x1280@244", "1080x2520@400"})
        QTest::newRow(device) << device << "LNX 6.1";
    QTest::newRow("iOS 720x1280@320") << "720x1280@320" << "IOS 9,0";
}

// Every text of the strip whole inside its field, at least the reference
// phone's size (21 px at 320 dpi), none over another text or a symbol, no
// two symbols over each other; every block keeps its hour and every day its
// name; nothing of the strip under the panels or the banner, the axis labels
// on the backing panel.
void TestCourseForecast::stripReadableAtEveryProfile()
{
    QFETCH(QString, device);
    QFETCH(QString, os);
    auto root = makeRoot(m_winter.baseUrl(), device, 600000, os);
    // The first visit is made for the banner's sake and is left again with the back key; the
    // screen under test is the one opened after it.
    QVERIFY(open(root.get(), QStringLiteral("1000")));
    // The banner comes with the second forecast.
    root->backKey();
    QTRY_VERIFY(!root->forecastScreen());
    courseForecast *screen = open(root.get(), QStringLiteral("1000"));
    QVERIFY(screen);
    QWidget *banner = root->findChild<QWidget *>(QStringLiteral("adBanner"));
    QCOMPARE(banner != nullptr && banner->isVisible(), !os.startsWith(QLatin1String("IOS")));

    const double dpi = root->dpToPixels(160);
    // At 420 dpi 27.56 is rounded up to 28, at 240 dpi 15.75 to 16. The tiny amount taken off
    // keeps an exact 21 at 320 dpi from becoming 22 through floating-point noise.
    const int smallest = int(std::ceil(dpi * 21 / 320 - 1e-9));
    QWidget *drawing = screen->blockContainer.get();
    // Brings a rectangle from a widget's own coordinates into those of the whole drawing, so texts
    // and icons with different parents can be compared.
    const auto inDrawing = [drawing](const QWidget *w, const QRect &r) { return r.translated(w->mapTo(drawing, QPoint())); };
    struct Text
    {
        QString name;
        QRect rect;
    };
    QList<Text> texts;
    for (TextLabel *label : drawing->findChildren<TextLabel *>()) {
        // isVisibleTo() asks whether the label would show if the drawing did. The screen shows
        // tiles cut from the drawing, so plain isVisible() need not be true for it.
        if (!label->isVisibleTo(drawing) || label->text().isEmpty())
            continue;
        const QString name = label->objectName() + QLatin1Char(' ') + label->text();
        QVERIFY2(label->font().pixelSize() >= smallest,
                 qPrintable(name + QStringLiteral(" is %1 px").arg(label->font().pixelSize())));
        // The text's own rectangle is tested, not the label's box: a box may overlap its neighbour
        // harmlessly as long as the letters do not.
        QVERIFY2(label->rect().contains(label->textRect()), qPrintable(name + QStringLiteral(" is clipped")));
        texts.append({name, inDrawing(label, label->textRect())});
    }
    // The winter's rain and snow: amounts under the curves' labels.
    QVERIFY(std::count_if(texts.cbegin(), texts.cend(), [](const Text &t) { return t.name.startsWith(QLatin1String("amount_")); }) > 5);
    QList<QRect> icons;
    for (StripIcon *icon : drawing->findChildren<StripIcon *>())
        icons.append(inDrawing(icon, icon->rect()));
    QVERIFY(icons.size() > 10);
    // Each pair is looked at once, as the inner index starts after the outer one. Every text is
    // then held against every icon.
    for (qsizetype i = 0; i < texts.size(); ++i) {
        for (qsizetype j = i + 1; j < texts.size(); ++j)
            QVERIFY2(!texts[i].rect.intersects(texts[j].rect), qPrintable(texts[i].name + QStringLiteral(" over ") + texts[j].name));
        for (const QRect &icon : std::as_const(icons))
            QVERIFY2(!texts[i].rect.intersects(icon), qPrintable(texts[i].name + QStringLiteral(" over a symbol")));
    }
    for (qsizetype i = 0; i < icons.size(); ++i) {
        for (qsizetype j = i + 1; j < icons.size(); ++j)
            QVERIFY2(!icons[i].intersects(icons[j]), "two symbols over each other");
    }
    const StripDrawing *strip = screen->raingaugeContainer();
    for (const StripBlock &b : strip->blocks()) {
        const auto *hour = strip->findChild<QLabel *>(QStringLiteral("hour_") + QString::number(b.index));
        QVERIFY2(hour, qPrintable(QStringLiteral("block %1 has no hour").arg(b.index)));
        // A block's hour is required always, a day's name just on the block where the day begins.
        QVERIFY2(!b.newDay || strip->findChild<QLabel *>(QStringLiteral("day_") + QString::number(b.index)),
                 qPrintable(QStringLiteral("block %1 has no day's name").arg(b.index)));
    }

    // On the screen: the drawing stands in the viewport, the panels and the
    // banner above it.
    const QRect viewport = screen->horizontalViewport->geometry();
    QList<QRect> covers;
    for (dayForecast *panel : screen->sessions())
        covers << panel->geometry();
    if (banner)
        covers << QRect(banner->mapTo(root.get(), QPoint()), banner->size());
    // The viewport's corner in the root's coordinates. The banner belongs to the root and not to
    // the screen, so everything is brought there before it is compared.
    const QPoint origin = screen->mapTo(root.get(), viewport.topLeft());
    QList<QRect> shown;
    for (const Text &t : std::as_const(texts))
        shown << t.rect;
    if (screen->gradeBand())
        shown << inDrawing(screen->gradeBand(), screen->gradeBand()->rect());
    for (QRect r : std::as_const(shown)) {
        r = r.translated(origin);
        // The drawing is wider than the viewport, so each rectangle is cut to the part in view,
        // with the strip at its start. What lies to the side becomes empty and is skipped.
        r.setLeft(std::max(r.left(), origin.x()));
        r.setRight(std::min(r.right(), origin.x() + viewport.width() - 1));
        if (r.isEmpty())
            continue;
        QVERIFY2(r.bottom() < origin.y() + viewport.height(), "below the viewport");
        for (const QRect &cover : std::as_const(covers))
            QVERIFY2(!r.intersects(cover), qPrintable(QStringLiteral("covered at %1,%2").arg(r.x()).arg(r.y())));
    }
    for (TextLabel *label : screen->markLabelContainer->findChildren<TextLabel *>()) {
        const QRect r = label->textRect().translated(label->mapTo(screen, QPoint()));
        QVERIFY2(screen->backing().contains(r), qPrintable(label->text() + QStringLiteral(" off the backing")));
        // The axis labels may be 2 px smaller than the texts of the strip itself.
        QVERIFY2(label->font().pixelSize() >= smallest - 2, qPrintable(label->text()));
        for (const QRect &cover : std::as_const(covers))
            QVERIFY2(!r.translated(screen->mapTo(root.get(), QPoint())).intersects(cover), qPrintable(label->text() + QStringLiteral(" covered")));
    }
}

// Value labels stand over white clouds and snow symbols: on white, what
// stands behind their text gives at least 4.5:1 against it.
void TestCourseForecast::chartLabelsReadOnWhite()
{
    auto root = makeRoot(m_winter.baseUrl());
    courseForecast *screen = open(root.get(), QStringLiteral("1000"));
    QVERIFY(screen);
    int checked = 0;
    for (lineChart *chart : {screen->temperatureChart, screen->windspeedChart}) {
        for (const QPointer<QLabel> &l : chart->labelArray()) {
            auto *label = qobject_cast<TextLabel *>(l.data());
            // Labels that were deleted, belong to another parent or are hidden are not in front of
            // the golfer, so they are passed over.
            if (!label || label->parentWidget() != chart || !label->isVisibleTo(chart))
                continue;
            QImage white(label->size(), QImage::Format_ARGB32);
            white.fill(Qt::white);
            label->render(&white, QPoint(), QRegion(), QWidget::DrawChildren);
            const QColor text = label->palette().color(QPalette::WindowText);
            // The background is taken from the drawing on white within the text's rectangle, so it
            // is the halo or backing behind the letters that is weighed against their colour.
            const double ratio = contrast(text, backgroundIn(white, label->textRect()));
            QVERIFY2(ratio >= 4.5, qPrintable(label->text() + QStringLiteral(": %1:1").arg(ratio)));
            ++checked;
        }
    }
    // Without a minimum the test would pass with every label skipped.
    QVERIFY(checked > 10);
}

// Tromsø on 26 July: the sun rises at about 01:13 and sets at about 00:09
// the next day. That sunset is marked as the next day's, on the panel and
// for the screen reader; the strip's hours are written as the panels' times.
void TestCourseForecast::sunsetAfterMidnightIsTheNextDays()
{
    auto root = makeRoot(m_lateJuly.baseUrl());
    // The course is made up here because the test needs a place this far north. The file's text is
    // UTF-8, which is how the answer is decoded two lines on.
    const QByteArray answer = R"([{"ID":"x2","coursename":"Tromsø","town":"Tromsø","country":"Norway","address":null,)"
                              R"("phone":"","homepage":"","lat":69.6496,"lon":18.956,"timezone":"Europe/Oslo"}])";
    QSignalSpy shown(root.get(), &main::forecastShown);
    root->loadCourseForecast(QString::fromUtf8(answer));
    QVERIFY(shown.wait(15000));
    auto *screen = qobject_cast<courseForecast *>(root->forecastScreen());
    QVERIFY(screen && !screen->sessions().isEmpty());
    dayForecast *panel = screen->sessions().first();
    const DayLight &d = panel->summary().daylight;
    QCOMPARE(d.date, QDate(2026, 7, 26));
    // The sunset keeps its own date, a day after the one the panel stands for. Comparing times
    // alone would put it before the sunrise.
    QCOMPARE(d.sunset.date(), QDate(2026, 7, 27));
    QVERIFY2(d.sunset.time() < QTime(0, 30), qPrintable(d.sunset.toString()));
    QCOMPARE(panel->upperSession()->label("sunset_txt")->text(), d.sunset.toString(QStringLiteral("HH:mm")));
    QCOMPARE(panel->upperSession()->label("sunsetCaption")->text(), QStringLiteral("sunset next day"));
    // The next day's sunset falls before midnight again, so its caption has no addition: the
    // wording is chosen for each day by itself.
    QCOMPARE(screen->sessions().at(1)->upperSession()->label("sunsetCaption")->text(), QStringLiteral("sunset"));
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(panel);
    // The spoken description gives the time and the addition together, so a listener is not told
    // that the sun sets before it rises.
    QVERIFY(spoken->text(QAccessible::Description).contains(d.sunset.toString(QStringLiteral("HH:mm")) + QStringLiteral(" the next day")));
    for (const StripBlock &b : screen->blocks()) {
        const auto *hour = screen->raingaugeContainer()->findChild<QLabel *>(QStringLiteral("hour_") + QString::number(b.index));
        // Blocks without room for an hour have no label. Those that have one must show the block's
        // start in hours and minutes like the panels' times.
        if (hour)
            QCOMPARE(hour->text(), b.start.time().toString(QStringLiteral("HH:mm")));
    }
}

// "Best tee time" is white on the panel's band, which is pale over white
// clouds: what stands behind its text gives 4.5:1.
void TestCourseForecast::teeTimeReadsOnPaleBands()
{
    auto root = makeRoot(m_service.baseUrl());
    courseForecast *screen = open(root.get(), QStringLiteral("1000"));
    QVERIFY(screen);
    int checked = 0;
    for (dayForecast *panel : screen->sessions()) {
        QLabel *tee = panel->teeTimeText();
        // Days without a tee time have no such text; at least one panel must have it, as the count
        // at the end asks.
        if (!tee)
            continue;
        QImage white(panel->size(), QImage::Format_ARGB32);
        white.fill(Qt::white);
        // The whole panel is drawn on white, not the text alone, because the band that lies behind
        // it belongs to the panel.
        panel->render(&white, QPoint(), QRegion(), QWidget::DrawChildren);
        const QFontMetrics fm(tee->font());
        // The label's box is larger than its letters. The text's size is centred in it and then
        // moved to the label's place in the panel, so the background is taken from right behind
        // the words.
        const QRect text = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, fm.size(0, tee->text()), tee->rect());
        const QColor colour = tee->palette().color(QPalette::WindowText);
        const double ratio = contrast(colour, backgroundIn(white, text.translated(tee->pos())));
        QVERIFY2(ratio >= 4.5, qPrintable(tee->text() + QStringLiteral(": %1:1").arg(ratio)));
        ++checked;
    }
    QVERIFY(checked > 0);
}

// These tests have a main function of their own and so form a program separate from the compare
// screen's. The moc file below covers both UrlCatcher and the test class.
QTEST_MAIN(TestCourseForecast)
#include "tst_courseforecast.moc"
