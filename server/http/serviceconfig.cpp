/*
 * Turns the command line and an optional INI file into one ServiceConfig, or into a text that says
 * why not. The small parsers at the top check numbers and yield a value only when the whole text
 * is in range. parseServiceConfig then runs in a fixed order: options, help, command, INI file,
 * the command line's values over the file's, and last the checks on the merged result. That order
 * matters, because several checks and the default course source depend on values that either place
 * may have set.
 */
#include "serviceconfig.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QUrl>

#include <cmath>
#include <optional>

namespace teesky::server {

// Accepts one to five decimal digits up to 65535, so a sign, a leading space or a hex prefix gives
// nothing. The pattern runs before toInt, which therefore cannot overflow: "70000" matches it and
// is turned down by the range check, while "123456" already fails the pattern. "0" is a valid
// result.
std::optional<quint16> parsePort(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    const int value = text.toInt();
    if (value > 65535)
        return std::nullopt;
    return quint16(value);
}

// Takes a count from 0 to max, both included. Callers that need at least one must check that
// themselves, as the thread count does.
std::optional<int> parseCount(const QString &text, int max)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    // Nine digits end at 999999999, which fits an int, so the cast below loses nothing whatever
    // max is.
    const qint64 value = text.toLongLong();
    if (value > max)
        return std::nullopt;
    return int(value);
}

namespace {

// Writes to *rate only on success, so a caller's earlier value survives a bad text. Fractions and
// exponents are fine: "0.5" and "1e2" (100) both pass.
bool parseRate(const QString &text, double *rate)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < 0 || value > 1000)
        return false;
    *rate = value;
    return true;
}

} // namespace

// Expects the program's name as the first argument, as QCommandLineParser does. *error carries the
// reason on Error and the help text on Help. The fields are filled as parsing goes on, so after
// Error or Help *config may be half written and should not be used.
ParseResult parseServiceConfig(const QStringList &arguments, ServiceConfig *config, QString *error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "The TeeSky course and forecast service.\n\n"
        "Commands:\n"
        "  (none)        serve the endpoints\n"
        "  suggestions   list the kept course suggestions (needs --db)\n"
        "  import FILE…  import course data into the store (needs --db)"));
    parser.addHelpOption();
    const QCommandLineOption configFile(QStringLiteral("config"),
                                        QStringLiteral("Read settings from this INI file (default %1 when present).")
                                            .arg(ServiceConfig::kDefaultConfigFile),
                                        QStringLiteral("FILE"));
    const QCommandLineOption db(QStringLiteral("db"),
                                QStringLiteral("The store: an SQLite file (made on first start) or postgresql://… ."),
                                QStringLiteral("PATH|URL"));
    const QCommandLineOption listen(QStringLiteral("listen"), QStringLiteral("Address to listen on (default 127.0.0.1)."),
                                    QStringLiteral("ADDR"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port to listen on, 0-65535 (0: a free one)."),
                                  QStringLiteral("N"));
    const QCommandLineOption courseSource(QStringLiteral("course-source"),
                                          QStringLiteral("Where courses come from: generated or store "
                                                         "(default: store with --db, else generated)."),
                                          QStringLiteral("SOURCE"));
    // Two names for one option: --forecasts and --forecast-source set the same value, and the
    // lookups below find it under either.
    const QCommandLineOption forecastSource(QStringList{QStringLiteral("forecasts"), QStringLiteral("forecast-source")},
                                            QStringLiteral("Where forecasts come from: generated or met."),
                                            QStringLiteral("SOURCE"));
    const QCommandLineOption upstream(QStringLiteral("upstream"),
                                      QStringLiteral("met: the Locationforecast 2.0 base address "
                                                     "(default https://api.met.no/weatherapi/locationforecast/2.0/)."),
                                      QStringLiteral("URL"));
    const QCommandLineOption contact(QStringLiteral("contact"),
                                     QStringLiteral("met: an e-mail address or web page for the upstream's "
                                                    "User-Agent (required by its terms)."),
                                     QStringLiteral("TEXT"));
    const QCommandLineOption upstreamRate(QStringLiteral("upstream-rate"),
                                          QStringLiteral("met: at most N upstream requests per second (0-1000)."),
                                          QStringLiteral("N"));
    const QCommandLineOption courses(QStringLiteral("courses"),
                                     QStringLiteral("Generated source: serve the courses of this JSON file."),
                                     QStringLiteral("FILE"));
    const QCommandLineOption synthetic(QStringLiteral("synthetic-courses"),
                                       QStringLiteral("Generated source: serve N generated courses (0-%1).")
                                           .arg(ServiceConfig::kMaxSyntheticCourses),
                                       QStringLiteral("N"));
    const QCommandLineOption writeCourses(QStringLiteral("write-courses"),
                                          QStringLiteral("Write the generated course set to FILE and exit."),
                                          QStringLiteral("FILE"));
    const QCommandLineOption forecastDir(QStringLiteral("forecast-dir"),
                                         QStringLiteral("Serve forecast[-LAT,LON].xml and uv[-LAT,LON].json from DIR."),
                                         QStringLiteral("DIR"));
    const QCommandLineOption suggestions(QStringLiteral("suggestions"),
                                         QStringLiteral("Without a store: keep accepted suggestions in FILE."),
                                         QStringLiteral("FILE"));
    const QCommandLineOption threads(QStringLiteral("threads"),
                                     QStringLiteral("Serving threads on the one port, 1-64 (needs the store)."),
                                     QStringLiteral("N"));
    const QCommandLineOption fault(QStringLiteral("fault"), QStringLiteral("ENDPOINT=MODE (repeatable), for tests."),
                                   QStringLiteral("ENDPOINT=MODE"));
    const QCommandLineOption now(QStringLiteral("now"), QStringLiteral("Pretend the time is this ISO date-time (UTC)."),
                                 QStringLiteral("TIME"));
    const QCommandLineOption tlsCert(QStringLiteral("tls-cert"),
                                     QStringLiteral("Serve HTTPS with this PEM certificate (needs --tls-key)."),
                                     QStringLiteral("FILE"));
    const QCommandLineOption tlsKey(QStringLiteral("tls-key"),
                                    QStringLiteral("The PEM private key (RSA or EC) of --tls-cert."), QStringLiteral("FILE"));
    const QCommandLineOption country(QStringLiteral("country"),
                                     QStringLiteral("import: the country (ISO 3166-1 alpha-2) of the files' courses."),
                                     QStringLiteral("CC"));
    const QCommandLineOption dataset(QStringLiteral("dataset"),
                                     QStringLiteral("import: the dataset (default: the file's name)."),
                                     QStringLiteral("NAME"));
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("import: prefer OpenStreetMap's name:xx to name."),
                                      QStringLiteral("xx"));
    // An option is known to the parser only once it is in this list. A new one must be added here
    // as well as declared above, or its use on the command line is an unknown option error.
    parser.addOptions({configFile, db, listen, port, threads, courseSource, forecastSource, upstream, contact, upstreamRate,
                       courses, synthetic, writeCourses, forecastDir, suggestions, fault, now, tlsCert, tlsKey,
                       country, dataset, language});
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("suggestions or import (none: serve)."),
                                 QStringLiteral("[command]"));
    // parse() reports failure to us, where process() would print a message and end the program.
    // That leaves output and exit code to the caller, but it also means help has to be handled by
    // hand below.
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return ParseResult::Error;
    }
    // Answered before the command and the config file are looked at, so help still comes when
    // either of them is wrong.
    if (parser.isSet(QStringLiteral("help"))) {
        *error = parser.helpText();
        return ParseResult::Help;
    }

    const QStringList positional = parser.positionalArguments();
    // With no positional argument the command stays as the caller's config has it. "suggestions"
    // must stand alone: "suggestions extra" falls through to the last branch and is reported
    // whole.
    if (!positional.isEmpty()) {
        if (positional.first() == QLatin1String("suggestions") && positional.size() == 1) {
            config->command = ServiceConfig::Command::Suggestions;
        } else if (positional.first() == QLatin1String("import")) {
            config->command = ServiceConfig::Command::Import;
            // Drops the command word: "import a.json b.json" leaves the two file names. Whether
            // they exist is not checked here.
            config->importFiles = positional.mid(1);
            if (config->importFiles.isEmpty()) {
                *error = QStringLiteral("import needs at least one FILE");
                return ParseResult::Error;
            }
        } else {
            *error = QStringLiteral("unknown command or argument: %1").arg(positional.join(QLatin1Char(' ')));
            return ParseResult::Error;
        }
    }

    // The config file first, then the command line over it.
    QString file = parser.value(configFile);
    // The default file is optional and is taken only when it exists. A file named with --config
    // gets no such test, so a wrong path there stops at the check below instead of being passed
    // over.
    if (file.isEmpty() && QFileInfo::exists(ServiceConfig::kDefaultConfigFile))
        file = ServiceConfig::kDefaultConfigFile;
    // Address, port and thread count stay text until both places have been read, so only the
    // winning value is checked. A port of 99999 in the file does no harm when --port 8080 is
    // given.
    QString listenText = QStringLiteral("127.0.0.1"), portText = QStringLiteral("0");
    QString threadsText = QStringLiteral("1");
    // Records that someone chose the source. The string alone cannot tell, since it may hold
    // "generated" by choice or from before.
    bool courseSourceGiven = false;
    if (!file.isEmpty()) {
        const QFileInfo info(file);
        if (!info.isFile() || !info.isReadable()) {
            *error = QStringLiteral("cannot read the config file %1").arg(file);
            return ParseResult::Error;
        }
        QSettings settings(file, QSettings::IniFormat);
        // QSettings does not fail when it is constructed; a file that does not parse shows only in
        // its status. Without this test its settings would quietly read as absent.
        if (settings.status() != QSettings::NoError) {
            *error = QStringLiteral("the config file %1 does not read as INI").arg(file);
            return ParseResult::Error;
        }
        config->configFile = file;
        listenText = settings.value(QStringLiteral("service/listen"), listenText).toString();
        portText = settings.value(QStringLiteral("service/port"), portText).toString();
        config->database = settings.value(QStringLiteral("service/database")).toString();
        // contains() rather than a fallback value, because the choice itself has to be remembered.
        // A key with an empty value counts as chosen too, and then fails the check of the source's
        // name.
        if (settings.contains(QStringLiteral("service/courses"))) {
            config->courseSource = settings.value(QStringLiteral("service/courses")).toString();
            courseSourceGiven = true;
        }
        config->forecastSource = settings.value(QStringLiteral("service/forecasts"), config->forecastSource).toString();
        threadsText = settings.value(QStringLiteral("service/threads"), threadsText).toString();
        config->upstreamUrl = settings.value(QStringLiteral("upstream/url")).toString();
        config->upstreamContact = settings.value(QStringLiteral("upstream/contact")).toString();
        const QString rate = settings.value(QStringLiteral("upstream/rate"), QStringLiteral("0")).toString();
        // Unlike the port, the file's rate is checked at once, so a bad one is an error even when
        // --upstream-rate would replace it. An absent key sets the rate to 0.
        if (!parseRate(rate, &config->upstreamRate)) {
            *error = QStringLiteral("%1: upstream/rate must be a number of requests per second, 0-1000: %2")
                         .arg(file, rate);
            return ParseResult::Error;
        }
    }
    // The isSet tests from here on keep the file's settings: value() of an option that was not
    // given is empty and would wipe them.
    if (parser.isSet(upstream))
        config->upstreamUrl = parser.value(upstream);
    if (parser.isSet(contact))
        config->upstreamContact = parser.value(contact);
    if (parser.isSet(upstreamRate) && !parseRate(parser.value(upstreamRate), &config->upstreamRate)) {
        *error = QStringLiteral("--upstream-rate: not a number of requests per second (0-1000): %1")
                     .arg(parser.value(upstreamRate));
        return ParseResult::Error;
    }
    if (parser.isSet(listen))
        listenText = parser.value(listen);
    if (parser.isSet(port))
        portText = parser.value(port);
    if (parser.isSet(db))
        config->database = parser.value(db);
    if (parser.isSet(threads))
        threadsText = parser.value(threads);
    if (parser.isSet(courseSource)) {
        config->courseSource = parser.value(courseSource);
        courseSourceGiven = true;
    }
    // Must follow both places where a source or a database can be set. --db alone selects the
    // store, while --db with courses=generated in the file stays with the generated courses.
    if (!courseSourceGiven && !config->database.isEmpty())
        config->courseSource = QStringLiteral("store");
    if (parser.isSet(forecastSource))
        config->forecastSource = parser.value(forecastSource);

    // Takes numeric IPv4 or IPv6 addresses; nothing is looked up, so a host name such as localhost
    // is refused.
    if (!config->listen.setAddress(listenText)) {
        *error = QStringLiteral("--listen: not an IP address: %1").arg(listenText);
        return ParseResult::Error;
    }
    const std::optional<quint16> portNumber = parsePort(portText);
    if (!portNumber) {
        *error = QStringLiteral("--port: not a port number (0-65535): %1").arg(portText);
        return ParseResult::Error;
    }
    config->port = *portNumber;
    if (config->courseSource != QLatin1String("generated") && config->courseSource != QLatin1String("store")) {
        *error = QStringLiteral("course source must be generated or store: %1").arg(config->courseSource);
        return ParseResult::Error;
    }
    if (config->forecastSource != QLatin1String("generated") && config->forecastSource != QLatin1String("met")) {
        *error = QStringLiteral("forecast source must be generated or met: %1").arg(config->forecastSource);
        return ParseResult::Error;
    }
    // Reached only by an explicit choice of the store, because the automatic one above already
    // requires a database.
    if (config->courseSource == QLatin1String("store") && config->database.isEmpty()) {
        *error = QStringLiteral("the store course source needs a database (--db or service/database)");
        return ParseResult::Error;
    }
    const std::optional<int> threadCount = parseCount(threadsText, ServiceConfig::kMaxThreads);
    // parseCount lets 0 through, hence the lower bound here. The empty result is tested first, so
    // it is never dereferenced.
    if (!threadCount || *threadCount < 1) {
        *error = QStringLiteral("--threads: not a number of threads (1-%1): %2")
                     .arg(ServiceConfig::kMaxThreads)
                     .arg(threadsText);
        return ParseResult::Error;
    }
    config->threads = *threadCount;
    // Each thread serves as an instance of its own: only the store keeps
    // what they share (suggestions, the forecast cache).
    if (config->threads > 1 && config->courseSource != QLatin1String("store")) {
        *error = QStringLiteral("--threads above 1 needs the store course source (--db)");
        return ParseResult::Error;
    }
    // first() relies on the config arriving with the Serve command: any other command is then set
    // above from a positional argument, so the list is not empty.
    if (config->command != ServiceConfig::Command::Serve && config->database.isEmpty()) {
        *error = QStringLiteral("%1 needs a database (--db or service/database)").arg(positional.first());
        return ParseResult::Error;
    }
    if (!config->upstreamUrl.isEmpty()) {
        // StrictMode refuses malformed addresses where the default mode would try to repair them.
        // An address without a scheme fails the test below. An empty setting skips the check and
        // is passed on as it is.
        const QUrl url(config->upstreamUrl, QUrl::StrictMode);
        if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
            *error = QStringLiteral("upstream/url must be an http(s) address: %1").arg(config->upstreamUrl);
            return ParseResult::Error;
        }
    }
    if (parser.isSet(courses) && parser.isSet(synthetic)) {
        *error = QStringLiteral("--courses and --synthetic-courses exclude each other");
        return ParseResult::Error;
    }
    // Tests the settled source, so "--db x --courses f" is refused, as --db alone has selected the
    // store. Adding "--course-source generated" makes the same line pass.
    if (config->courseSource == QLatin1String("store") && (parser.isSet(courses) || parser.isSet(synthetic))) {
        *error = QStringLiteral("--courses and --synthetic-courses are the generated source's; "
                                "the store's courses come from import");
        return ParseResult::Error;
    }
    // No isSet test is needed here or for the similar fields below: they have no setting in the
    // INI file, and an option not given simply leaves them empty.
    config->coursesFile = parser.value(courses);
    // Guarded because an absent option reads as empty text, which parseCount refuses. Without the
    // option the config keeps its own count; a given 0 is accepted.
    if (parser.isSet(synthetic)) {
        const std::optional<int> count = parseCount(parser.value(synthetic), ServiceConfig::kMaxSyntheticCourses);
        if (!count) {
            *error = QStringLiteral("--synthetic-courses: not a count of courses (0-%1): %2")
                         .arg(ServiceConfig::kMaxSyntheticCourses)
                         .arg(parser.value(synthetic));
            return ParseResult::Error;
        }
        config->syntheticCourses = *count;
    }
    config->writeCourses = parser.value(writeCourses);
    config->forecastDir = parser.value(forecastDir);
    // Checks just that the folder is there, not what it holds.
    if (!config->forecastDir.isEmpty() && !QFileInfo(config->forecastDir).isDir()) {
        *error = QStringLiteral("--forecast-dir: not a folder: %1").arg(config->forecastDir);
        return ParseResult::Error;
    }
    config->suggestionsFile = parser.value(suggestions);
    // values() keeps each use of the repeatable option, where value() would return the last one
    // alone. The ENDPOINT=MODE texts are passed on unparsed.
    config->faults = parser.values(fault);
    if (parser.isSet(now)) {
        config->now = QDateTime::fromString(parser.value(now), Qt::ISODate);
        // Validity is tested before the conversion to UTC. A time with an offset is moved, not
        // relabelled: 2024-05-01T12:00:00+02:00 becomes 10:00 UTC.
        if (!config->now.isValid()) {
            *error = QStringLiteral("bad --now %1").arg(parser.value(now));
            return ParseResult::Error;
        }
        config->now = config->now.toUTC();
    }
    config->tlsCert = parser.value(tlsCert);
    config->tlsKey = parser.value(tlsKey);
    // Unequal emptiness means exactly one of the two was given. Both or neither pass, and the
    // files are not opened here.
    if (config->tlsCert.isEmpty() != config->tlsKey.isEmpty()) {
        *error = QStringLiteral("--tls-cert and --tls-key go together");
        return ParseResult::Error;
    }
    // The import settings are stored as given, without a check of the country or language code,
    // and are accepted with the other commands too.
    config->importCountry = parser.value(country);
    config->importDataset = parser.value(dataset);
    config->importLanguage = parser.value(language);
    return ParseResult::Ok;
}

} // namespace teesky::server
