#pragma once

#include <QDateTime>
#include <QHostAddress>
#include <QString>
#include <QStringList>

#include <optional>

namespace teesky::server {

// What teesky-service was asked to do: the command line over the config file
// (INI: [service] listen, port, database, courses = generated|store,
// forecasts = generated|met; [upstream] url, contact, rate).
struct ServiceConfig
{
    enum class Command { Serve, Suggestions, Import };
    static constexpr int kMaxSyntheticCourses = 2000000;
    static inline const QString kDefaultConfigFile = QStringLiteral("/etc/teesky/service.conf");

    Command command = Command::Serve;
    QString configFile; // the one read; empty: none
    QHostAddress listen = QHostAddress(QHostAddress::LocalHost);
    quint16 port = 0;
    QString database; // a file path or a postgresql:// URL; empty: none
    QString courseSource = QStringLiteral("generated");   // generated | store
    QString forecastSource = QStringLiteral("generated"); // generated | met
    QString upstreamUrl;
    QString upstreamContact;
    double upstreamRate = 0; // requests per second; 0: the source's own default
    int threads = 1;         // serving threads, each an instance of its own on the store
    static constexpr int kMaxThreads = 64;

    // The generated source's options.
    QString coursesFile;
    int syntheticCourses = -1; // -1: the bundled courses
    QString writeCourses;
    QString forecastDir;
    QString suggestionsFile; // empty: the default place
    QStringList faults;
    QDateTime now;
    QString tlsCert;
    QString tlsKey;

    // import
    QString importCountry;
    QString importDataset;
    QString importLanguage;
    QStringList importFiles;
};

enum class ParseResult { Ok, Help, Error };

// Reads arguments (argv, program name first). Error: the reason in error
// (the caller exits 2); Help: the help text in error (the caller prints it, exits 0).
ParseResult parseServiceConfig(const QStringList &arguments, ServiceConfig *config, QString *error);

// Strict numbers: digits only, in range; nothing for anything else.
std::optional<quint16> parsePort(const QString &text);
std::optional<int> parseCount(const QString &text, int max);

} // namespace teesky::server
