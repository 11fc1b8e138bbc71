// The comparison of twelve favourites in the running app: from the search
// screen's Compare tap to every row settled and painted, against the real
// service in met mode whose upstream (the fake-upstream program) waits
// 300 ms before each answer. Cold: twelve courses the service has never
// asked for; cached: the same twelve tapped again, all in the service's
// cache. Each run's upstream requests are counted from the fake's log.
#include "app/main.h"
#include "benchutil.h"
#include "common/serviceprocess.h"
#include "forecast/comparescreen.h"
#include "search/favourites.h"
#include "search/searchcourse.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace teesky;
using namespace teesky::test;

namespace {

// An odd number, so the median is the time of a real run.
constexpr int kRuns = 5;
constexpr int kFavourites = 12;
constexpr int kUpstreamDelayMs = 300;
constexpr int kFirstCourse = 1000;
// The fixture's first step is 2026-06-21T09:00Z.
const QString kNow = QStringLiteral("2026-06-21T09:40:00Z");

// A Locationforecast `complete` answer of the usual shape: hourly for three
// days, then six-hourly to a week.
QByteArray completeAnswer()
{
    QJsonArray steps;
    const QDateTime first(QDate(2026, 6, 21), QTime(9, 0), QTimeZone::utc());
    // 72 hourly steps and 16 six-hourly ones, 88 in total.
    for (int i = 0; i < 72 + 16; ++i) {
        // Index 71 is hour 71, index 72 is hour 72, index 73 is hour 78 and the last, 87, is hour
        // 162.
        const int hours = i < 72 ? i : 72 + (i - 72) * 6;
        const QDateTime at = first.addSecs(hours * 3600);
        const int hour = at.time().hour();
        const bool night = hour >= 22 || hour < 4;
        // Showers fall on the second day from 12 to 16 UTC, which is five hourly steps.
        const bool showers = at.date().day() == 22 && hour >= 12 && hour <= 16;
        // Night is tested first, then showers. Of the remaining hours, those divisible by three
        // are partly cloudy and the others fair.
        const char *symbol = night ? "clearsky_night" : showers ? "rainshowers_day" : hour % 3 ? "fair_day" : "partlycloudy_day";
        auto period = [&](double rain) {
            return QJsonObject{{QStringLiteral("summary"), QJsonObject{{QStringLiteral("symbol_code"), QLatin1String(symbol)}}},
                               {QStringLiteral("details"), QJsonObject{{QStringLiteral("precipitation_amount"), rain}}}};
        };
        // A daily wave around 14 degrees: hour 8 gives 14, hour 14 the peak of 19 and hour 2 the
        // low of 9.
        const double temperature = 14 + 5 * std::sin((hour - 8) * M_PI / 12);
        QJsonObject data{{QStringLiteral("instant"),
                          QJsonObject{{QStringLiteral("details"),
                                       QJsonObject{{QStringLiteral("air_temperature"), std::round(temperature * 10) / 10},
                                                   {QStringLiteral("wind_speed"), 3.0 + hour % 5},
                                                   {QStringLiteral("wind_speed_of_gust"), 6.0 + hour % 5},
                                                   {QStringLiteral("wind_from_direction"), 200.0 + hour},
                                                   {QStringLiteral("relative_humidity"), 70.0},
                                                   {QStringLiteral("cloud_area_fraction"), night ? 10.0 : 40.0},
                                                   {QStringLiteral("air_pressure_at_sea_level"), 1015.0},
                                                   {QStringLiteral("ultraviolet_index_clear_sky"), night ? 0.0 : 4.0}}}}}};
        // The later steps lie six hours apart and carry just the six-hour period, while the hourly
        // ones carry both.
        if (i < 72)
            data.insert(QStringLiteral("next_1_hours"), period(showers ? 0.8 : 0.0));
        data.insert(QStringLiteral("next_6_hours"), period(showers ? 2.4 : 0.0));
        steps.append(QJsonObject{{QStringLiteral("time"), at.toString(Qt::ISODate)}, {QStringLiteral("data"), data}});
    }
    const QJsonObject answer{
        {QStringLiteral("type"), QStringLiteral("Feature")},
        {QStringLiteral("geometry"), QJsonObject{{QStringLiteral("type"), QStringLiteral("Point")},
                                                 {QStringLiteral("coordinates"), QJsonArray{0.0, 0.0, 10}}}},
        {QStringLiteral("properties"),
         QJsonObject{{QStringLiteral("meta"), QJsonObject{{QStringLiteral("updated_at"), first.toString(Qt::ISODate)}}},
                     {QStringLiteral("timeseries"), steps}}}};
    return QJsonDocument(answer).toJson(QJsonDocument::Indented);
}

// The fake-upstream program: its address, and its requests counted from
// the line it writes for each.
class Upstream
{
public:
    // Asks the program to end and waits up to five seconds before killing it. The last wait lets
    // the killed process be collected before QProcess is destroyed.
    ~Upstream()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    bool start(const QString &fixtures)
    {
        m_process.start(QStringLiteral(TEESKY_FAKE_UPSTREAM),
                        {QStringLiteral("--fixtures"), fixtures, QStringLiteral("--delay"),
                         QString::number(kUpstreamDelayMs), QStringLiteral("--expires"), QStringLiteral("86400")});
        // One limit of 15 seconds for the whole start; each wait gets what is left of it.
        const QDeadlineTimer deadline(15000);
        QByteArray out;
        while (!deadline.hasExpired() && m_process.waitForReadyRead(int(deadline.remainingTime()))) {
            // Output can arrive in pieces, so it is gathered until the address line is complete,
            // line break included.
            out += m_process.readAllStandardOutput();
            const qsizetype at = out.indexOf("listening on ");
            const qsizetype end = out.indexOf('\n', at);
            if (at >= 0 && end > at) {
                // 13 is the length of "listening on ", so the text from there to the line break is
                // the address.
                m_base = QString::fromLatin1(out.mid(at + 13, end - at - 13)).trimmed();
                return true;
            }
        }
        return false;
    }
    QString base() const { return m_base; }
    // Requests since the last call.
    int takeRequests()
    {
        // Takes what the event loop has already read from the process, so the loop must run
        // briefly after a tap before the count is complete.
        m_log += m_process.readAllStandardError();
        const int count = int(m_log.count("request "));
        m_log.clear();
        return count;
    }

private:
    QProcess m_process;
    QString m_base;
    QByteArray m_log;
};

// The two lists run in parallel: entry i of both belongs to run i. A failed run ends the program
// before printing, so their lengths agree when they are read.
struct Figures
{
    std::vector<double> ms;
    std::vector<int> requests;
};

// Takes a copy because the sort below reorders the times. The texts are built first, while times
// and request counts still stand side by side.
void printFigures(const char *name, Figures f, double goal)
{
    QByteArray runs, requests;
    for (std::size_t i = 0; i < f.ms.size(); ++i) {
        runs += (i ? ", " : "") + QByteArray::number(f.ms[i], 'f', 1);
        requests += (i ? ", " : "") + QByteArray::number(f.requests[i]);
    }
    std::sort(f.ms.begin(), f.ms.end());
    // With five runs the index is 5 / 2 = 2, the third smallest time. The goal is handed on for
    // the report and does not affect the exit code.
    bench::report(name, f.ms[f.ms.size() / 2], "goal", goal);
    std::printf("  runs in order: %s ms; upstream requests per run: %s\n", runs.constData(), requests.constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    // Must be set before QApplication is created, which is when the platform plugin is chosen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // BENCH_LOG="teesky.*.debug=true" shows the app's requests and rows as they go.
    QLoggingCategory::setFilterRules(qEnvironmentVariable("BENCH_LOG", QStringLiteral("teesky.*=false")));
    QApplication app(argc, argv);
    // Points the standard folders at test locations, so the user's own app data stays out of the
    // measurement.
    QStandardPaths::setTestModeEnabled(true);
    registerAppFonts();

    QTemporaryDir fixtures;
    QFile fixture(QDir(fixtures.path()).filePath(QStringLiteral("default.json")));
    const QByteArray answer = completeAnswer();
    if (!fixture.open(QIODevice::WriteOnly) || fixture.write(answer) != answer.size())
        return 1;
    // Closing flushes the buffered data, so the fake upstream finds a whole file when it starts.
    fixture.close();
    // Declared before the service and the root so that it is destroyed after them: the app goes
    // first, then the service, then its upstream.
    Upstream upstream;
    if (!upstream.start(fixtures.path())) {
        std::fprintf(stderr, "the fake upstream did not start\n");
        return 1;
    }
    ServiceProcess service;
    // The time passed is 40 minutes after the fixture's first step, so the forecast stays current
    // whatever the real date is.
    if (!service.start({QStringLiteral("--forecasts"), QStringLiteral("met"), QStringLiteral("--upstream"),
                        upstream.base(), QStringLiteral("--contact"), QStringLiteral("bench@example.org"),
                        QStringLiteral("--now"), kNow})) {
        std::fprintf(stderr, "the service did not start\n");
        return 1;
    }

    // A new, empty store: no favourites or saved scale from an earlier benchmark can change the
    // result.
    QTemporaryDir store;
    AppSettings settings = AppSettings::fromBuild();
    settings.serviceBase = service.baseUrl();
    settings.storeDir = store.path();
    settings.osText = QStringLiteral("LNX 6.1");
    // Writes size and density into the settings, and so has to come before the root is built from
    // them.
    parseDeviceProfile(QStringLiteral("720x1280@320"), &settings.deviceSize, &settings.deviceDpi);
    // The namespace is needed because plain main means this function here.
    teesky::main root(settings);
    root.resize(settings.deviceSize);
    // Created before show, so a signal sent during show is recorded too.
    QSignalSpy searchShown(&root, &teesky::main::searchShown);
    root.show();
    if (!searchShown.wait(10000))
        return 1;

    // One tap on Compare to every row settled and the screen painted; -1 when it fails.
    const auto tap = [&]() -> double {
        auto *search = qobject_cast<searchCourse *>(root.searchScreen());
        if (!search || !search->compareButton())
            return -1;
        // The spy has to exist before the click, since a comparison answered from the cache may
        // finish quickly.
        QSignalSpy shown(&root, &teesky::main::compareShown);
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(search->compareButton(), Qt::LeftButton);
        // A comparison that did not open fails at once instead of after 20 seconds. The isEmpty
        // test matters because wait would look for a further signal if the first had already come.
        if (!root.compareUp() || (shown.isEmpty() && !shown.wait(20000)))
            return -1;
        // Pending events and a grab force the painting to happen, so it is part of the time taken
        // just below.
        QCoreApplication::processEvents();
        (void)root.grab();
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        CompareScreen *screen = root.compareScreen();
        const QList<CompareRowItem *> items = screen ? screen->rowItems() : QList<CompareRowItem *>();
        // The checks come after the clock is read and do not add to the figure. A wrong number of
        // rows, or one row that is not Ready, makes the tap count as failed.
        if (items.size() != kFavourites)
            return -1;
        for (const CompareRowItem *item : items) {
            if (item->row().state != CompareRow::State::Ready)
                return -1;
        }
        // Leaves the comparison so that the next tap can start from the search screen again.
        root.backKey();
        return ms;
    };

    // Each run's twelve favourites are courses (at places) not asked for before.
    QList<QJsonArray> favourites;
    Figures cold, cached;
    for (int run = 0; run < kRuns; ++run) {
        // Toggling a second time removes the last run's favourites, leaving twelve for the new run
        // instead of a growing list. In the first run the list is empty.
        for (const QJsonArray &course : std::as_const(favourites))
            Favourites::toggle(root.localStore(), course, root.tracker());
        favourites.clear();
        for (int i = 0; i < kFavourites; ++i) {
            // Gives each run its own block of twelve: run 0 takes 1000 to 1011, run 1 takes 1012
            // to 1023 and run 4 ends at 1059. A repeated id would find its answer in the cache.
            const QString id = QString::number(kFirstCourse + run * kFavourites + i);
            const QJsonArray course = QJsonDocument::fromJson(
                httpGet(service.baseUrl() + QStringLiteral("/golf/getCourse.php?n=") + id).body).array();
            // An empty answer means the service gave no usable course. A false toggle means it was
            // not added, and the run would then lack its twelve rows.
            if (course.isEmpty() || !Favourites::toggle(root.localStore(), course, root.tracker())) {
                std::fprintf(stderr, "course %s cannot be a favourite\n", qPrintable(id));
                return 1;
            }
            favourites.append(course);
        }
        // The favourites were changed directly in the store, so the search screen has to take them
        // in before Compare is tapped.
        root.searchScreen()->procesFavList();
        QCoreApplication::processEvents();
        // The result is dropped on purpose: this clears requests logged during set-up, so that the
        // cold count starts from zero.
        upstream.takeRequests();

        // The service's upstream budget (10 requests a second, in bursts of
        // 10) full again, as on a fresh service: one golfer's tap, not the
        // tail of the last run's.
        QTest::qWait(1500);
        const double first = tap();
        QTest::qWait(50); // the fake's log of the last requests
        cold.requests.push_back(upstream.takeRequests());
        // The same twelve courses again, now answered from the cache the first tap filled. Its
        // requests are counted separately to show whether the upstream was still asked.
        const double second = tap();
        QTest::qWait(50);
        cached.requests.push_back(upstream.takeRequests());
        // Looked at after both taps; a failure ends the benchmark, as a time of -1 would spoil the
        // median.
        if (first < 0 || second < 0) {
            std::fprintf(stderr, "run %d: the comparison did not show twelve ready rows\n", run + 1);
            return 1;
        }
        cold.ms.push_back(first);
        cached.ms.push_back(second);
    }
    printFigures("compare, 12 favourites, cold (upstream 300 ms): tap to all rows shown", cold, 1500);
    printFigures("compare, 12 favourites, all in the service's cache: tap to all rows shown", cached, 200);
    return 0;
}
