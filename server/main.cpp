// teesky-service: the course and forecast service of TeeSky. Courses come
// from the store (SQLite or PostgreSQL) or, for tests, benchmarks and the
// demo, from the generated source; forecasts from a forecast source.
#include "server/http/forecastserver.h"
#include "server/http/serviceconfig.h"
#include "server/import/importcommand.h"
#include "server/import/timezonefinder.h"
#include "server/met/metforecastsource.h"
#include "server/met/upstreammemorycache.h"
#include "server/sources/storecoursesource.h"
#include "server/store/database.h"
#include "server/store/sqlcoursestore.h"
#include "server/store/sqlforecastcache.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>

#include <cstdio>
#include <memory>
#include <vector>

using namespace teesky::server;

namespace {

// The zone boundaries: the installed file, else the one of the build tree
// (tests and a run from the build folder).
bool loadTimezones(TimezoneFinder *finder, QString *error)
{
    for (const char *path : {TEESKY_TZDATA_INSTALLED, TEESKY_TZDATA_BUILD}) {
        const QString file = QString::fromUtf8(path);
        // The first file that exists decides. A damaged installed file makes load fail with its
        // own error, and the build tree's file is not tried after it.
        if (!file.isEmpty() && QFileInfo::exists(file))
            return finder->load(file, error);
    }
    *error = QStringLiteral("no time zone boundaries (timezones.tstz) at %1 or %2")
                 .arg(QString::fromUtf8(TEESKY_TZDATA_INSTALLED), QString::fromUtf8(TEESKY_TZDATA_BUILD));
    return false;
}

// Where the zone of a position comes from when the store does not know it.
ZoneFinder zoneFinder(const TimezoneFinder &finder)
{
    // The finder is captured by reference, so it must outlive each function made here. In main it
    // is declared before the server and the serving threads, and so is destroyed after them.
    return [&finder](double lat, double lon) {
        const QString zone = finder.zoneAt(lat, lon);
        // zoneAt answers an empty name when nothing is loaded or the position is not a real one;
        // such a course then runs on UTC.
        return zone.isEmpty() ? QTimeZone::utc() : QTimeZone(zone.toUtf8());
    };
}

// The forecast source of the config; nothing for "generated" (the server's own).
// The upstream source keeps its answers in a SqlForecastCache on database
// (shared by the instances on one store), or in memory without one.
std::shared_ptr<ForecastSource> forecastSource(const ServiceConfig &config, Database *database,
                                               std::unique_ptr<ForecastCache> *cache, QString *error)
{
    // The empty pointer returned here leaves error untouched, so a caller tells "generated" from a
    // failure by the error text and not by the pointer.
    if (config.forecastSource != QLatin1String("met"))
        return {};
    UpstreamSettings settings;
    if (!config.upstreamUrl.isEmpty())
        settings.base = QUrl(config.upstreamUrl);
    settings.contact = config.upstreamContact;
    if (config.upstreamRate > 0) {
        settings.requestsPerSecond = config.upstreamRate;
        // The burst is a whole number and at least 1: a rate of 0.5 a second would be cut to 0,
        // and 2.5 gives 2.
        settings.burst = std::max(1, int(config.upstreamRate));
    }
    // Each serving thread has a source of its own: they share the rate.
    if (config.threads > 1) {
        // This also divides the default settings when no rate is configured. A rate of 20 on 4
        // threads becomes 5 a second with a burst of 5 for each; a rate of 2.5 becomes 0.625, its
        // burst of 2 / 4 = 0 raised to 1.
        settings.requestsPerSecond /= config.threads;
        settings.burst = std::max(1, settings.burst / config.threads);
    }
    if (config.now.isValid()) {
        const QDateTime now = config.now;
        // The lambda holds a copy of the time, so the source's clock stands still at the
        // configured moment and does not depend on config living on.
        settings.clock = [now] { return now; };
    }
    if (database)
        *cache = std::make_unique<SqlForecastCache>(*database);
    else
        *cache = std::make_unique<MemoryForecastCache>();
    // The source is given a plain pointer, and the cache stays owned by the caller's unique_ptr.
    // It has to be filled before this call and kept for as long as the source is in use.
    std::shared_ptr<MetForecastSource> source =
        MetForecastSource::create(std::move(settings), cache->get(), nullptr, error);
    return source;
}

// A serving thread beyond the first: an instance of its own on the same
// store and port (its own connection, sources and caches), as another
// process behind a load balancer would be.
class ServingThread
{
public:
    ServingThread(const ServiceConfig &config, const TimezoneFinder &timezones)
        : m_config(config), m_timezones(timezones)
    {
        // What is invoked on m_context runs in the event loop of m_thread, which is how setUp and
        // the teardown get onto that thread. The object has to be moved from the thread it lives
        // on, so this is done here and not inside the new thread.
        m_context.moveToThread(&m_thread);
        m_thread.start();
    }
    ~ServingThread()
    {
        // The instance was made on the serving thread and is released there too. The call needs a
        // running event loop, so it comes before quit, and it blocks so that the loop is not ended
        // first. After a failed listen the instance is still empty and this does nothing.
        QMetaObject::invokeMethod(&m_context, [this] { m_instance = {}; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    bool listen(quint16 port, QString *error)
    {
        bool listening = false;
        // Blocking until setUp is done is what lets the lambda use port, error and listening by
        // reference. Calling listen from m_thread itself would deadlock.
        QMetaObject::invokeMethod(
            &m_context, [&] { listening = setUp(port, error); }, Qt::BlockingQueuedConnection);
        return listening;
    }

private:
    struct Instance
    {
        std::unique_ptr<Database> database;
        std::unique_ptr<SqlCourseStore> store;
        std::unique_ptr<ForecastCache> forecastCache;
        std::unique_ptr<ForecastServer> server;
    };

    bool setUp(quint16 port, QString *error)
    {
        // The parts are gathered in a local and reach m_instance only when all steps have
        // succeeded, so a failed setUp leaves m_instance empty.
        Instance made;
        made.database = Database::open(m_config.database, error);
        if (!made.database)
            return false;
        made.store = std::make_unique<SqlCourseStore>(*made.database);
        ServerOptions options;
        options.courseSource = std::make_shared<StoreCourseSource>(*made.store, zoneFinder(m_timezones));
        options.suggestionStore = made.store.get();
        options.forecastSource = forecastSource(m_config, made.database.get(), &made.forecastCache, error);
        // A null source is also the normal result for "generated", so the error text decides. This
        // needs error to be empty when setUp is called.
        if (!error->isEmpty())
            return false;
        options.forecastDir = m_config.forecastDir;
        for (const QString &rule : m_config.faults) {
            if (!options.faults.add(rule, error))
                return false;
        }
        options.now = m_config.now;
        made.server = std::make_unique<ForecastServer>(std::move(options));
        if (!m_config.tlsCert.isEmpty() && !made.server->setUpTls(m_config.tlsCert, m_config.tlsKey, error))
            return false;
        // The port is the one main's server already listens on, so any other result is a failure.
        // The last argument is true here, and main passes true as well whenever there is more than
        // one thread.
        if (made.server->listen(m_config.listen, port, true) != port) {
            *error = QStringLiteral("a serving thread cannot listen on port %1").arg(port);
            return false;
        }
        // Moving the unique_ptrs leaves the objects where they are, so the references and pointers
        // between store, database, cache and server stay valid.
        m_instance = std::move(made);
        return true;
    }

    // Both are references to main's objects, read from this thread while other threads read them
    // too; they must not change once serving has begun.
    const ServiceConfig &m_config;
    const TimezoneFinder &m_timezones;
    QThread m_thread;
    QObject m_context;
    Instance m_instance;
};

int listSuggestions(SqlCourseStore &store, QTextStream &out, QTextStream &err)
{
    QString error;
    const auto all = store.suggestions(&error);
    // No value means the read failed. An empty list is a success and prints the heading alone.
    if (!all) {
        err << "cannot read the suggestions: " << error << Qt::endl;
        return 1;
    }
    // Tabs and line breaks inside a field would break the columns.
    auto field = [](QString text) {
        return text.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    };
    out << "received\tcourse\tcountry\tname\te-mail\tsender\n";
    for (const Suggestion &s : *all) {
        out << s.received.toString(Qt::ISODate) << '\t' << field(s.coursename) << '\t' << field(s.country) << '\t'
            << field(s.name) << '\t' << field(s.email) << '\t' << QString::fromLatin1(s.sender.left(16)) << '\n';
    }
    out.flush();
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Qt builds AppDataLocation from this name, so it has to be set before the default suggestions
    // path is asked for below.
    QCoreApplication::setApplicationName(QStringLiteral("teesky-service"));
    QTextStream out(stdout);
    QTextStream err(stderr);

    ServiceConfig config;
    QString error;
    switch (parseServiceConfig(QCoreApplication::arguments(), &config, &error)) {
    case ParseResult::Help:
        // For Help the parser hands back the help text in error, so it goes to stdout and the exit
        // code is 0.
        out << error;
        return 0;
    case ParseResult::Error:
        err << "teesky-service: " << error << Qt::endl;
        // Exit code 2 stands for options or input that cannot be used, 1 for something that failed
        // while running, such as opening the database or the port.
        return 2;
    case ParseResult::Ok:
        break;
    }

    std::unique_ptr<Database> database;
    std::unique_ptr<SqlCourseStore> store;
    if (!config.database.isEmpty()) {
        database = Database::open(config.database, &error);
        if (!database) {
            err << "teesky-service: " << error << Qt::endl;
            return 1;
        }
        store = std::make_unique<SqlCourseStore>(*database);
    }
    // Handled before the time zones are loaded, so listing works without a boundary file.
    if (config.command == ServiceConfig::Command::Suggestions)
        return listSuggestions(*store, out, err);
    TimezoneFinder timezones;
    const bool needZones = config.command == ServiceConfig::Command::Import
                           || config.courseSource == QLatin1String("store")
                           || config.forecastSource == QLatin1String("met");
    if (needZones && !loadTimezones(&timezones, &error)) {
        err << "teesky-service: " << error << Qt::endl;
        return 1;
    }
    if (config.command == ServiceConfig::Command::Import) {
        ImportOptions import;
        import.country = config.importCountry;
        import.dataset = config.importDataset;
        import.language = config.importLanguage;
        import.timezones = &timezones;
        return importCommand(*store, config.importFiles, import, out, err);
    }

    ServerOptions options;
    // A courses file wins over a synthetic count, and that over the bundled list. A count of 0 is
    // a valid request for an empty list; a negative one means none was asked for.
    if (!config.coursesFile.isEmpty()) {
        int withoutPosition = 0;
        options.courses = CourseData::fromJsonFile(config.coursesFile, &error, &withoutPosition);
        if (!error.isEmpty()) {
            err << error << Qt::endl;
            return 2;
        }
        if (withoutPosition > 0)
            err << config.coursesFile << ": " << withoutPosition
                << " courses without a real position left out" << Qt::endl;
        // A new file is a new list: its time is the list's Last-Modified.
        options.coursesModified = QFileInfo(config.coursesFile).lastModified().toUTC();
    } else if (config.syntheticCourses >= 0) {
        options.courses = CourseData::synthetic(config.syntheticCourses);
    } else if (config.courseSource == QLatin1String("generated")) {
        options.courses = CourseData::bundled();
    }

    if (!config.writeCourses.isEmpty()) {
        // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
        // leaves an existing file as it was.
        QSaveFile file(config.writeCourses);
        if (!file.open(QIODevice::WriteOnly) || file.write(options.courses.detailsJson()) < 0 || !file.commit()) {
            err << "cannot write " << config.writeCourses << Qt::endl;
            return 1;
        }
        return 0;
    }

    if (needZones)
        options.zoneFinder = zoneFinder(timezones);
    if (config.courseSource == QLatin1String("store")) {
        options.courseSource = std::make_shared<StoreCourseSource>(*store, zoneFinder(timezones));
        options.suggestionStore = store.get();
    }
    std::unique_ptr<ForecastCache> forecastCache;
    // The error is still empty here, since each earlier step that set it has returned; the check
    // below relies on that.
    options.forecastSource = forecastSource(config, database.get(), &forecastCache, &error);
    if (!error.isEmpty()) {
        err << "teesky-service: " << error << Qt::endl;
        return 2;
    }
    options.forecastDir = config.forecastDir;
    if (!options.suggestionStore) {
        options.suggestionsFile = !config.suggestionsFile.isEmpty()
                                      ? config.suggestionsFile
                                      : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                            + QStringLiteral("/suggestions.json");
        // Only the default folder is created. A path given in the config must have an existing
        // folder.
        if (config.suggestionsFile.isEmpty())
            QDir().mkpath(QFileInfo(options.suggestionsFile).absolutePath());
    }
    for (const QString &rule : config.faults) {
        if (!options.faults.add(rule, &error)) {
            err << error << Qt::endl;
            return 2;
        }
    }
    options.now = config.now;

    ForecastServer server(std::move(options));
    // A constructor cannot return a failure, so the server keeps it for this check.
    if (!server.startError().isEmpty()) {
        err << "teesky-service: " << server.startError() << Qt::endl;
        return 1;
    }
    const bool tls = !config.tlsCert.isEmpty();
    if (tls && !server.setUpTls(config.tlsCert, config.tlsKey, &error)) {
        err << error << Qt::endl;
        return 2;
    }
    const quint16 listening = server.listen(config.listen, config.port, config.threads > 1);
    if (listening == 0) {
        err << "cannot listen on " << config.listen.toString() << " port " << config.port << Qt::endl;
        return 1;
    }
    // Declared after the server, so on return the serving threads are stopped and joined first,
    // while config and timezones still exist. They are held by pointer because QThread and QObject
    // members cannot be moved.
    std::vector<std::unique_ptr<ServingThread>> serving;
    // Counting starts at 1 because the main thread serves as well: 4 threads make three of these.
    // They get the port the server reported and not the configured one.
    for (int i = 1; i < config.threads; ++i) {
        serving.push_back(std::make_unique<ServingThread>(config, timezones));
        if (!serving.back()->listen(listening, &error)) {
            err << "teesky-service: " << error << Qt::endl;
            return 1;
        }
    }
    // An IPv6 address needs brackets in a URL, or its colons would run into the port: [::1]:8080.
    const QString host = config.listen.protocol() == QAbstractSocket::IPv6Protocol
                             ? QLatin1Char('[') + config.listen.toString() + QLatin1Char(']')
                             : config.listen.toString();
    std::printf("listening on %s://%s:%u\n", tls ? "https" : "http", qPrintable(host), unsigned(listening));
    // Stdout is buffered when it goes to a pipe, so without the flush a process waiting for this
    // line might not see it. It is printed only after all threads listen.
    std::fflush(stdout);
    return app.exec();
}
