// Stands in for the makers' forecast web service on loopback, with generated
// courses, forecasts, UV lists and symbol icons, and faults on request.
#include "forecastserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QHostAddress>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

#include <cstdio>

using namespace forecastservice;

// Exit code 2 means an argument was refused (course file, fault rule, time or TLS pair), 1 that
// the course file could not be written or the port not opened; otherwise it is the event loop's
// result. The order matters: the course set is settled first because --write-courses ends the run
// with it, and the options are complete before the server takes them.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Set before the default suggestions path is worked out below, since AppDataLocation ends in a
    // folder named after the application.
    QCoreApplication::setApplicationName(QStringLiteral("teesky-forecast-service"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Loopback stand-in for the TeeSky forecast service."));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port to listen on (0: a free one)."),
                                  QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption courses(QStringLiteral("courses"), QStringLiteral("Serve the courses of this JSON file."),
                                     QStringLiteral("FILE"));
    const QCommandLineOption synthetic(QStringLiteral("synthetic-courses"),
                                       QStringLiteral("Serve N generated courses instead."), QStringLiteral("N"));
    const QCommandLineOption writeCourses(QStringLiteral("write-courses"),
                                          QStringLiteral("Write the course set to FILE and exit."),
                                          QStringLiteral("FILE"));
    const QCommandLineOption forecastDir(QStringLiteral("forecast-dir"),
                                         QStringLiteral("Serve forecast[-LAT,LON].xml and uv[-LAT,LON].json from DIR."),
                                         QStringLiteral("DIR"));
    const QCommandLineOption suggestions(QStringLiteral("suggestions"),
                                         QStringLiteral("Keep accepted suggestions in FILE."), QStringLiteral("FILE"));
    const QCommandLineOption fault(QStringLiteral("fault"), QStringLiteral("ENDPOINT=MODE (repeatable)."),
                                   QStringLiteral("ENDPOINT=MODE"));
    const QCommandLineOption now(QStringLiteral("now"), QStringLiteral("Pretend the time is this ISO date-time (UTC)."),
                                 QStringLiteral("TIME"));
    const QCommandLineOption tlsCert(QStringLiteral("tls-cert"),
                                     QStringLiteral("Serve HTTPS with this PEM certificate (needs --tls-key)."),
                                     QStringLiteral("FILE"));
    const QCommandLineOption tlsKey(QStringLiteral("tls-key"),
                                    QStringLiteral("The PEM private key (RSA or EC) of --tls-cert."), QStringLiteral("FILE"));
    parser.addOptions({port, courses, synthetic, writeCourses, forecastDir, suggestions, fault, now, tlsCert, tlsKey});
    // On --help or an unknown option process() prints its text and ends the program itself, so the
    // code below sees only options it knows.
    parser.process(app);

    QTextStream err(stderr);
    ServerOptions options;
    // When both are given, --courses wins over --synthetic; with neither, the bundled set is
    // served.
    if (parser.isSet(courses)) {
        QString error;
        options.courses = CourseData::fromJsonFile(parser.value(courses), &error);
        if (!error.isEmpty()) {
            err << error << Qt::endl;
            return 2;
        }
        // A new file is a new list: its time is the list's Last-Modified.
        options.coursesModified = QFileInfo(parser.value(courses)).lastModified().toUTC();
    } else if (parser.isSet(synthetic)) {
        options.courses = CourseData::synthetic(parser.value(synthetic).toInt());
    } else {
        options.courses = CourseData::bundled();
    }

    // Comes before the faults, --now and the TLS options are looked at, so mistakes in those go
    // unreported in this mode. QSaveFile writes to a temporary file and puts it in place at
    // commit(), so after a failed write a file that was already there keeps its old content.
    if (parser.isSet(writeCourses)) {
        QSaveFile out(parser.value(writeCourses));
        if (!out.open(QIODevice::WriteOnly) || out.write(options.courses.detailsJson()) < 0 || !out.commit()) {
            err << "cannot write " << parser.value(writeCourses) << Qt::endl;
            return 1;
        }
        return 0;
    }

    options.forecastDir = parser.value(forecastDir);
    options.suggestionsFile = parser.isSet(suggestions)
                                  ? parser.value(suggestions)
                                  : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                        + QStringLiteral("/suggestions.json");
    // Only the default folder is created; with --suggestions the path is taken as given and its
    // folder is not made.
    if (!parser.isSet(suggestions))
        QDir().mkpath(QFileInfo(options.suggestionsFile).absolutePath());
    // Rules are added in command-line order, and the first refused one ends the run before
    // anything listens.
    for (const QString &rule : parser.values(fault)) {
        QString error;
        if (!options.faults.add(rule, &error)) {
            err << error << Qt::endl;
            return 2;
        }
    }
    if (parser.isSet(now)) {
        options.now = QDateTime::fromString(parser.value(now), Qt::ISODate);
        // An invalid time in the options means the real clock, so without this check a mistyped
        // --now would silently serve today's time.
        if (!options.now.isValid()) {
            err << "bad --now " << parser.value(now) << Qt::endl;
            return 2;
        }
        options.now = options.now.toUTC();
    }

    // The options are moved into the server; from here on read them through server.options(), not
    // the local variable.
    ForecastServer server(std::move(options));
    // Either option alone turns TLS on, so a forgotten half is reported instead of falling back to
    // plain HTTP.
    const bool tls = parser.isSet(tlsCert) || parser.isSet(tlsKey);
    if (tls) {
        QString error;
        if (!parser.isSet(tlsCert) || !parser.isSet(tlsKey)) {
            err << "--tls-cert and --tls-key go together" << Qt::endl;
            return 2;
        }
        if (!server.setUpTls(parser.value(tlsCert), parser.value(tlsKey), &error)) {
            err << error << Qt::endl;
            return 2;
        }
    }
    // Binds the IPv4 loopback address alone, the one printed below. listen() gives back the port
    // in use, which matters for port 0, where the system picks one; a result of 0 means failure.
    const quint16 listening = server.listen(QHostAddress::LocalHost, quint16(parser.value(port).toUInt()));
    if (listening == 0) {
        err << "cannot listen on port " << parser.value(port) << Qt::endl;
        return 1;
    }
    // Printed only once the port is open, so a script that waits for this line can read the
    // address from it and connect at once.
    std::printf("listening on %s://127.0.0.1:%u\n", tls ? "https" : "http", unsigned(listening));
    // Output into a pipe is buffered in blocks; without the flush the line would stay in the
    // buffer while the event loop runs.
    std::fflush(stdout);
    return app.exec();
}
