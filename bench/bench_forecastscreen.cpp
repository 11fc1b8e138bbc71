// The forecast screen's render: one splitBitmap of the off-screen drawing
// against a plain QWidget::grab of the same drawing, and the time from
// adding the screen to allDone with icons served over loopback.
#include "app/main.h"
#include "app/processstats.h"
#include "benchutil.h"
#include "common/serviceprocess.h"
#include "forecast/courseforecast.h"
#include "forecast/stripdrawing.h"

#include <QApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace teesky;
using namespace teesky::test;

namespace {

// Points the app's main window at a forecast service started for the run, with a fixed clock, and
// times course loads until forecastShown arrives. The service is given a folder, and a case
// chooses its document by writing or removing forecast.xml there before the loads. The loads of a
// case reuse one window and one course, and the drawing is then measured on the screen the last
// load left behind. With --huge the run shows a single very long document, reports its memory and
// ends there.
constexpr int kRuns = 9;

// The Z is quoted in the format, so it is copied as text and nothing is converted: a local time of
// 06:00 is written as 06:00:00Z.
QByteArray stamp(const QDateTime &t)
{
    return t.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'")).toLatin1();
}

// Hourly periods, enough to pass the strip's width cap on a 720 px screen.
QByteArray longDocument(int hours)
{
    QByteArray doc = "<?xml version=\"1.0\"?><weatherdata><meta/><product class=\"pointData\">\n";
    // Local time on the day that main passes to the service as --now.
    const QDateTime start(QDate(2026, 5, 20), QTime(6, 0), Qt::LocalTime);
    for (int h = 0; h < hours; ++h) {
        const QDateTime at = start.addSecs(3600LL * h);
        // 37 and 23 share no factor, so the remainders run through 0 to 22 before they repeat,
        // which gives 0.0 to 5.5 mm. Hour 1 gives 37 % 23 = 14, and 14 / 4 = 3.5.
        const QByteArray mm = QByteArray::number((h * 37 % 23) / 4.0, 'f', 1);
        // An hour takes two entries. This one has equal from and to and carries the values of a
        // moment; temperature climbs from 12.0 to 19.7 over 24 entries and then drops back.
        doc += "<time from=\"" + stamp(at) + "\" to=\"" + stamp(at) + "\"><location>"
            + "<temperature value=\"" + QByteArray::number(12 + (h % 24) / 3.0, 'f', 1) + "\"/>"
            + "<windDirection deg=\"" + QByteArray::number(h * 13 % 360) + "\"/>"
            + "<windSpeed mps=\"4.0\" beaufort=\"" + QByteArray::number(2 + h % 4) + "\"/>"
            + "<humidity value=\"70.0\"/><cloudiness percent=\"40.0\"/><fog percent=\"0.0\"/>"
            + "<dewpointTemperature value=\"6.5\"/></location></time>\n";
        // The second entry lasts one hour and carries what belongs to a span: the rain and a
        // symbol number from 1 to 15.
        doc += "<time from=\"" + stamp(at) + "\" to=\"" + stamp(at.addSecs(3600)) + "\"><location>"
            + "<precipitation unit=\"mm\" value=\"" + mm + "\"/><symbol number=\"" + QByteArray::number(1 + h % 15)
            + "\"/></location></time>\n";
    }
    return doc + "</product></weatherdata>";
}

// Peak memory with a huge ordinary document (about 7.4 MB, 17,000 hourly
// periods): run alone, so that the process's peak is this screen's.
int hugeDocument(teesky::main &root, const QByteArray &course, const QString &pinned)
{
    const QByteArray doc = longDocument(17000);
    QFile file(QDir(pinned).filePath(QStringLiteral("forecast.xml")));
    if (!file.open(QIODevice::WriteOnly) || file.write(doc) != doc.size())
        return 1;
    // Closing writes out what QFile still buffers, so the whole document is on disk before the
    // load asks for it.
    file.close();
    // A peak does not fall again, so this is the floor of the figure reported below. It already
    // includes the document built above, which stays in memory until the return.
    const long before = processstats::peakResidentKb();
    // Connected before the load starts. The wait below runs the event loop until the signal comes
    // or two minutes have passed.
    QSignalSpy shown(&root, &teesky::main::forecastShown);
    QElapsedTimer clock;
    clock.start();
    root.loadCourseForecast(QString::fromUtf8(course));
    if (!shown.wait(120000)) {
        std::fprintf(stderr, "the huge document was not shown\n");
        return 1;
    }
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    // Null if the screen is of another type; the label then shows 0 blocks and 0 widgets.
    auto *screen = qobject_cast<courseForecast *>(root.forecastScreen());
    const QByteArray name = "forecast screen, huge document (" + QByteArray::number(doc.size() / 1e6, 'f', 1) + " MB, "
        + QByteArray::number(screen ? screen->blockCount() : 0) + " blocks, "
        + QByteArray::number(screen ? screen->findChildren<QWidget *>().size() : 0) + " widgets): peak resident memory";
    bench::report(name.constData(), double(processstats::peakResidentKb()) / 1024.0, "goal", 300, "MB");
    std::printf("forecast screen, huge document: pick to shown: %.3f ms | before the pick: %.1f MB\n", ms,
                double(before) / 1024.0);
    return 0;
}

struct Case
{
    const char *name;
    QByteArray pinned; // empty: the service's own 9-day document
};

} // namespace

int main(int argc, char **argv)
{
    // Qt reads this while QApplication is being constructed, so it has to be set first. The run
    // then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules(QStringLiteral("teesky.*=false"));
    QApplication app(argc, argv);
    // Moves the standard writable locations to test folders, away from the user's own data.
    QStandardPaths::setTestModeEnabled(true);
    registerAppFonts();

    // Both folders are declared before the service and the window, so they are destroyed after
    // them, on the early returns too.
    QTemporaryDir pinned;
    QTemporaryDir store;
    ServiceProcess service;
    if (!service.start({QStringLiteral("--now"), QStringLiteral("2026-05-20T09:00:00Z"), QStringLiteral("--forecast-dir"),
                        pinned.path()})) {
        std::fprintf(stderr, "the forecast service did not start\n");
        return 1;
    }
    const QByteArray course = httpGet(service.baseUrl() + QStringLiteral("/golf/getCourse.php?n=1000")).body;

    // The window gets its settings in the constructor, so the service address and the store folder
    // are replaced before it is made.
    AppSettings settings = AppSettings::fromBuild();
    settings.serviceBase = service.baseUrl();
    settings.storeDir = store.path();
    settings.osText = QStringLiteral("LNX 6.1");
    teesky::main root(settings);
    root.resize(settings.deviceSize);
    QSignalSpy searchShown(&root, &teesky::main::searchShown);
    root.show();
    if (!searchShown.wait(10000))
        return 1;

    if (app.arguments().contains(QStringLiteral("--huge")))
        return hugeDocument(root, course, pinned.path());

    // Restarted by the factory once a screen is constructed. The toAllDone times therefore leave
    // out the request and the constructor, and count what follows up to forecastShown.
    QElapsedTimer sinceAdded;
    root.setForecastFactory([&](const QByteArray &document, const CourseDetail &c, const QList<UvEntry> &uv, teesky::main *r) {
        auto *screen = new courseForecast(document, c, uv, r);
        sinceAdded.start(); // the controller adds it right after this
        return screen;
    });

    for (const Case &c : {Case{"9-day document", {}}, Case{"capped strip, 130 periods", longDocument(130)}}) {
        QFile file(QDir(pinned.path()).filePath(QStringLiteral("forecast.xml")));
        if (c.pinned.isEmpty()) {
            // The first case finds a fresh folder with no such file; remove then returns false,
            // which does no harm.
            file.remove();
        } else {
            file.open(QIODevice::WriteOnly);
            file.write(c.pinned);
            file.close();
        }

        courseForecast *screen = nullptr;
        std::vector<double> toAllDone;
        for (int run = 0; run < kRuns; ++run) {
            // Going back to the search screen is not timed, as the clock starts later, in the
            // factory.
            root.initSearchScreen();
            QSignalSpy shown(&root, &teesky::main::forecastShown);
            root.loadCourseForecast(QString::fromUtf8(course));
            if (!shown.wait(20000)) {
                std::fprintf(stderr, "no forecast for %s\n", c.name);
                return 1;
            }
            toAllDone.push_back(double(sinceAdded.nsecsElapsed()) / 1e6);
            screen = qobject_cast<courseForecast *>(root.forecastScreen());
        }
        // With nine runs the middle element, index 4, is the median.
        std::sort(toAllDone.begin(), toAllDone.end());

        if (c.pinned.isEmpty()) {
            // A golfer's pick: the row tapped to allDone, icons kept from before.
            std::vector<double> pick;
            for (int run = 0; run < kRuns; ++run) {
                root.initSearchScreen();
                SearchScreenBase *search = root.searchScreen();
                search->typeSearch(QStringLiteral("old course"));
                QTest::qWait(400); // past the typing pause
                QSignalSpy shown(&root, &teesky::main::forecastShown);
                QElapsedTimer clock;
                clock.start();
                if (!search->pickRow(1) || !shown.wait(20000))
                    return 1;
                pick.push_back(double(clock.nsecsElapsed()) / 1e6);
            }
            std::sort(pick.begin(), pick.end());
            std::printf("forecast screen, %s: course pick to allDone, icons kept: %.3f ms | goal: 150.000 ms | ratio: %.2f\n",
                        c.name, pick[pick.size() / 2], pick[pick.size() / 2] / 150.0);
            // The picks above have put up new screens, so the pointer from the first loop is
            // replaced before anything is drawn from it.
            screen = qobject_cast<courseForecast *>(root.forecastScreen());
        }
        const double split = bench::medianMs(kRuns, [&] { screen->splitBitmap(); });
        const double grab = bench::medianMs(kRuns, [&] { (void)screen->blockContainer->grab(); });
        const QByteArray label = QByteArray("forecast screen, ") + c.name + ", "
            + QByteArray::number(screen->blockCount()) + " blocks of "
            + QByteArray::number(screen->blockWidth(), 'f', 2) + " px, drawing "
            + QByteArray::number(screen->blockContainer->width()) + "x"
            + QByteArray::number(screen->blockContainer->height()) + ": splitBitmap";
        bench::report(label.constData(), split, "QWidget::grab", grab);
        const QByteArray added = QByteArray("forecast screen, ") + c.name + ": added to allDone (icons kept after the first run)";
        std::printf("%s: %.3f ms\n", added.constData(), toAllDone[toAllDone.size() / 2]);
        // Puts a finished case's lines out at once, even into a pipe, so they are kept if the next
        // case ends the run.
        std::fflush(stdout);
    }
    return 0;
}
