// Serves a fixture folder as the forecast upstream on 127.0.0.1, so that the
// service (--upstream) and the app can run without the internet.
#include "tests/server/met/fakeupstream.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

using teesky::server::FakeUpstream;

// Reads the options, loads the answers, sets up the server and only then listens, so a wrong
// command line ends the program before a port is taken. It returns 2 for unusable fixtures or
// option values and 1 when the port cannot be had.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A fake Locationforecast 2.0 upstream on loopback"));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port (0: any free one)."),
                                  QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption fixtures(QStringLiteral("fixtures"),
                                      QStringLiteral("Folder of answers: default.json, LAT,LON.json."),
                                      QStringLiteral("DIR"), QStringLiteral(TEESKY_UPSTREAM_FIXTURES));
    const QCommandLineOption expires(QStringLiteral("expires"), QStringLiteral("Seconds until answers expire."),
                                     QStringLiteral("S"), QStringLiteral("1800"));
    const QCommandLineOption delay(QStringLiteral("delay"), QStringLiteral("Milliseconds before each answer."),
                                   QStringLiteral("MS"), QStringLiteral("0"));
    const QCommandLineOption mode(QStringLiteral("mode"),
                                  QStringLiteral("replay, deprecated, 429, 500, cut-off or garbage."),
                                  QStringLiteral("MODE"), QStringLiteral("replay"));
    parser.addOptions({port, fixtures, expires, delay, mode});
    // Ends the program itself for --help or an unknown option, so the code below sees only known
    // options.
    parser.process(app);

    FakeUpstream upstream;
    QString error;
    if (!upstream.loadFixtures(parser.value(fixtures), &error)) {
        std::fprintf(stderr, "fake-upstream: %s\n", qPrintable(error));
        return 2;
    }
    const QHash<QString, FakeUpstream::Mode> modes{
        {QStringLiteral("replay"), FakeUpstream::Mode::Replay},
        {QStringLiteral("deprecated"), FakeUpstream::Mode::Deprecated},
        {QStringLiteral("429"), FakeUpstream::Mode::TooManyRequests},
        {QStringLiteral("500"), FakeUpstream::Mode::ServerError},
        {QStringLiteral("cut-off"), FakeUpstream::Mode::CutOff},
        {QStringLiteral("garbage"), FakeUpstream::Mode::Garbage},
    };
    // ok is overwritten by each conversion, so numbers gathers the results. A text such as "abc"
    // converts to 0, which would pass as a delay; only ok tells it from a real 0.
    bool numbers = true, ok = false;
    const int expiresIn = parser.value(expires).toInt(&ok);
    numbers &= ok && expiresIn > 0;
    const int delayMs = parser.value(delay).toInt(&ok);
    numbers &= ok && delayMs >= 0;
    const uint portNumber = parser.value(port).toUInt(&ok);
    // Checked before the cast to quint16 below, where 65536 would wrap to 0 and quietly ask for
    // any free port.
    numbers &= ok && portNumber <= 65535;
    if (!numbers || !modes.contains(parser.value(mode))) {
        std::fprintf(stderr, "fake-upstream: bad --port, --expires, --delay or --mode\n");
        return 2;
    }
    upstream.setExpiresIn(expiresIn);
    upstream.setDelay(delayMs);
    upstream.setMode(modes.value(parser.value(mode)));
    if (!upstream.listen(quint16(portNumber))) {
        std::fprintf(stderr, "fake-upstream: cannot listen on port %u\n", portNumber);
        return 1;
    }
    int served = 0;
    QObject::connect(&upstream, &FakeUpstream::requested, &upstream, [&upstream, &served] {
        // The request was appended just before the signal, so the list is not empty here. last
        // refers into that list and must not be used after clearRequests().
        const FakeUpstream::Request &last = upstream.requests().constLast();
        std::fprintf(stderr, "request %d: %s ?%s\n", ++served, last.path.constData(),
                     qPrintable(last.query.toString()));
        upstream.clearRequests(); // a long run keeps no history
    });
    // base() holds the port really bound, which with --port 0 is known only after listen(). The
    // flush lets a program reading through a pipe see the address at once.
    std::printf("listening on %s\n", qPrintable(upstream.base().toString()));
    std::fflush(stdout);
    return app.exec();
}
