// The command lines of the app and of teesky-inspect: nonsense is refused
// with its reason (exit 2), without a display, and the files a tool reads
// are held to the app's size limits.
#include "app/appoptions.h"
#include "common/childprocess.h"
#include "common/serviceprocess.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace teesky;
using namespace teesky::test;

namespace {
// Checks the command lines at two levels: pickAndPosition calls readAppOptions in this process and
// looks at the settings or the error, while the other tests start the built programs through run()
// and judge them by exit code and stderr. Each data function feeds the test of the same name
// without its suffix. run() hands back a Ran, whose code is -1 when the program crashed or did not
// finish in time, so neither can pass for an expected exit code.
struct Ran
{
    int code = -1;
    QString err;
};

// Without DISPLAY, WAYLAND_DISPLAY or a platform plugin chosen: a check that
// needs a window would fail differently.
Ran run(const QString &program, const QStringList &arguments, bool offscreen = false, int timeoutMs = 30000)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The session running the tests may have these set. They are taken out of a copy, so the test
    // process keeps its own environment.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    // Has to come after the removals above, which would otherwise take the variable out again.
    if (offscreen)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    startBuilt(p, program, arguments);
    // False on a timeout, and also when the program could not be started. The second wait lets the
    // killed process end before p is destroyed, and the default Ran keeps its code of -1.
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    // exitCode() means nothing after a crash, hence the -1. The stderr text is handed over either
    // way, for the message of the failing check.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardError())};
}
} // namespace

class TestCommandLines : public QObject
{
    Q_OBJECT
private slots:
    void pickAndPosition_data();
    void pickAndPosition();
    void appRefusesWithoutDisplay_data();
    void appRefusesWithoutDisplay();
    void pickBeyondTheResults();
    void inspectRefuses_data();
    void inspectRefuses();
};

void TestCommandLines::pickAndPosition_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("ok");
    // 2147483648 is one more than a 32-bit int holds. 1.5 and 1e3 are numbers but not plain whole
    // ones, and the empty string is passed as a value of its own, not left out.
    for (const char *bad : {"0", "-1", "99999", "abc", "", "1.5", "1e3", "2147483648"})
        QTest::addRow("pick %s", bad) << "pick" << QString::fromLatin1(bad) << false;
    for (const char *good : {"1", "3", "1000"})
        QTest::addRow("pick %s", good) << "pick" << QString::fromLatin1(good) << true;
    // 91 and 181 lie one degree outside the latitudes and longitudes, whose limits -90 and 180 are
    // accepted below. 1e999 is too large for a double, and 56.3 and 56.3,-2.8,1 have one part and
    // three instead of two.
    for (const char *bad : {"NaN,NaN", "nan,0", "0,inf", "-inf,0", "91,0", "0,181", "56.3", "56.3,-2.8,1", "a,b", "1e999,0"})
        QTest::addRow("position %s", bad) << "position" << QString::fromLatin1(bad) << false;
    for (const char *good : {"56.34,-2.80", "-90,180", "0,0"})
        QTest::addRow("position %s", good) << "position" << QString::fromLatin1(good) << true;
}

// A refused value must leave an error that names its option. An accepted row number must arrive
// unchanged, "3" as 3, while for a position it is enough that a source was made: its coordinates
// are not compared.
void TestCommandLines::pickAndPosition()
{
    QFETCH(QString, option);
    QFETCH(QString, value);
    QFETCH(bool, ok);
    const ReadOptions read = readAppOptions({QStringLiteral("teesky"), QStringLiteral("--") + option, value}, AppSettings());
    QCOMPARE(read.error.isEmpty(), ok);
    if (!ok)
        QVERIFY2(read.error.contains(QStringLiteral("--") + option), qPrintable(read.error));
    else if (option == u"pick")
        QCOMPARE(read.settings.pickRow, value.toInt());
    else
        QVERIFY(bool(read.settings.positionSource));
}

void TestCommandLines::appRefusesWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    QTest::newRow("pick 0") << QStringList{"--pick", "0"} << "--pick";
    QTest::newRow("pick -1") << QStringList{"--pick", "-1"} << "--pick";
    QTest::newRow("pick 99999") << QStringList{"--pick", "99999"} << "--pick";
    QTest::newRow("pick abc") << QStringList{"--pick", "abc"} << "--pick";
    QTest::newRow("position NaN,NaN") << QStringList{"--position", "NaN,NaN"} << "--position";
    QTest::newRow("exit delay -5") << QStringList{"--exit-delay", "-5"} << "--exit-delay";
    QTest::newRow("background 8") << QStringList{"--background", "8"} << "--background";
    QTest::newRow("nmea a folder") << QStringList{"--nmea", "/"} << "--nmea";
    // The reason goes without dashes, as the row asks only that the message names the option.
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << "frobnicate";
}

void TestCommandLines::appRefusesWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    // The screenshot path lies in a folder that does not exist and no display is offered, so an
    // app that got past its command line would have to end in some other way than with code 2.
    const Ran ran = run(QStringLiteral(TEESKY_APP), QStringList{"--screenshot", "/nonexistent/x.png"} + arguments);
    QCOMPARE(ran.code, 2);
    QVERIFY2(ran.err.contains(reason), qPrintable(ran.err));
}

// Row 999 passes the option check, which accepts up to 1000 at least, and turns out to be missing
// only once the search has its results. So the app has to come up, on the offscreen platform, and
// ends with 5 instead of 2.
void TestCommandLines::pickBeyondTheResults()
{
    ServiceProcess service;
    QVERIFY(service.start());
    QTemporaryDir dir;
    const Ran ran = run(QStringLiteral(TEESKY_APP),
                        {"--service", service.baseUrl(), "--store-dir", dir.path(), "--screenshot", dir.filePath("x.png"),
                         "--search", "old course", "--pick", "999"},
                        true, 60000);
    QCOMPARE(ran.code, 5);
    QVERIFY2(ran.err.contains(QLatin1String("no such row")), qPrintable(ran.err));
    // A failed pick must not leave a picture behind that could be taken for the result.
    QVERIFY(!QFile::exists(dir.filePath("x.png")));
}

// @doc, @big and @huge stand for files that inspectRefuses makes and puts in by path. Code 1 goes
// with a file that is refused, code 2 with an argument that is.
void TestCommandLines::inspectRefuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("reason");
    QTest::newRow("xml /dev/zero") << QStringList{"forecast", "--xml", "/dev/zero"} << 1 << "not a regular file";
    QTest::newRow("xml over the limit") << QStringList{"forecast", "--xml", "@big"} << 1 << "larger than 8388608 bytes";
    QTest::newRow("courses over the limit") << QStringList{"match", "--courses", "@huge", "oak"} << 1 << "larger than 16777216 bytes";
    QTest::newRow("xml a folder") << QStringList{"forecast", "--xml", "/"} << 1 << "not a regular file";
    // The document itself is readable here, so the refusal can only concern the UV file.
    QTest::newRow("uv /dev/zero") << QStringList{"forecast", "--xml", "@doc", "--uv", "/dev/zero"} << 1 << "not a regular file";
    QTest::newRow("courses /dev/zero") << QStringList{"match", "--courses", "/dev/zero", "oak"} << 1 << "not a regular file";
    QTest::newRow("position NaN,NaN") << QStringList{"forecast", "--xml", "@doc", "--position", "NaN,NaN"} << 2 << "--position";
    QTest::newRow("inches nan") << QStringList{"forecast", "--xml", "@doc", "--inches", "nan"} << 2 << "--inches";
    QTest::newRow("inches abc") << QStringList{"forecast", "--xml", "@doc", "--inches", "abc"} << 2 << "--inches";
    QTest::newRow("inches -3") << QStringList{"forecast", "--xml", "@doc", "--inches", "-3"} << 2 << "--inches";
    QTest::newRow("xml without a file") << QStringList{"forecast", "--xml"} << 2 << "--xml";
}

void TestCommandLines::inspectRefuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QFile doc(dir.filePath(QStringLiteral("doc.xml")));
    QVERIFY(doc.open(QIODevice::WriteOnly));
    doc.write("<w><m/><p><time from=\"2026-05-21T12:00:00Z\" to=\"2026-05-21T12:00:00Z\"><location>"
              "<temperature value=\"1\"/></location></time></p></w>");
    doc.close();
    // Replaces the mark wherever it occurs in an argument. Rows without it go through unchanged.
    arguments.replaceInStrings(QStringLiteral("@doc"), doc.fileName());
    // Sparse files one byte over the app's limits for a document and a list.
    for (const auto &[name, size] : {std::pair{"big", 8 * 1024 * 1024 + 1}, std::pair{"huge", 16 * 1024 * 1024 + 1}}) {
        QFile big(dir.filePath(QLatin1String(name)));
        // resize() sets the length without writing the content: "big" reports 8388609 bytes, one
        // more than the 8388608 named in the expected reason.
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(size));
        big.close();
        arguments.replaceInStrings(QLatin1Char('@') + QLatin1String(name), big.fileName());
    }
    const Ran ran = run(QStringLiteral(TEESKY_INSPECT), arguments, false, 60000);
    QCOMPARE(ran.code, code);
    QVERIFY2(ran.err.contains(reason), qPrintable(ran.err));
}

// Runs on a QCoreApplication, so the test itself needs no display either.
QTEST_GUILESS_MAIN(TestCommandLines)
#include "tst_commandlines.moc"
