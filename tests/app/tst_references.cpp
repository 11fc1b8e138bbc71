// The search screen, the results and the forecast rendered again and compared
// with the committed reference pictures (tests/references). A picture that
// differs beyond antialiasing is written beside the build with a difference
// image. TEESKY_RETAKE_REFERENCES=1 writes the references instead
// (tools/retake-references.sh).
#include "common/childprocess.h"
#include "common/serviceprocess.h"
#include "app/core/localstore.h"
#include "search/favourites.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace teesky::test;

namespace {
// A channel may be this far off before the pixel counts as different, and
// this share of the pixels may differ (antialiased edges, glyph rounding).
constexpr int kChannelTolerance = 40;
// A share and not a fixed number, so that large screens may differ in more pixels than small ones;
// screens() turns it into a count.
constexpr double kPixelShareTolerance = 0.004;

struct Comparison
{
    qint64 differing = 0;
    QImage diff;
};

// Reads both pictures line by line as 32-bit pixels over the size of the expected one. The caller
// must therefore pass two pictures of equal size in that format, as screens() does by converting
// both and comparing the sizes first.
Comparison compare(const QImage &expected, const QImage &actual)
{
    Comparison c;
    c.diff = QImage(expected.size(), QImage::Format_RGB32);
    for (int y = 0; y < expected.height(); ++y) {
        const auto *e = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
        const auto *a = reinterpret_cast<const QRgb *>(actual.constScanLine(y));
        auto *d = reinterpret_cast<QRgb *>(c.diff.scanLine(y));
        for (int x = 0; x < expected.width(); ++x) {
            // The channel that is furthest off decides, not the sum. A pixel 30 off in red, green
            // and blue still passes, as does one exactly 40 off; 41 in a single channel counts as
            // different.
            const int off = std::max({std::abs(qRed(e[x]) - qRed(a[x])), std::abs(qGreen(e[x]) - qGreen(a[x])),
                                      std::abs(qBlue(e[x]) - qBlue(a[x]))});
            // The matching parts are kept at a third of their brightness, white becoming 85, so
            // that the red pixels stand out while the screen can still be recognised.
            const int grey = qGray(e[x]) / 3;
            if (off > kChannelTolerance) {
                ++c.differing;
                d[x] = qRgb(255, 0, 0);
            } else {
                d[x] = qRgb(grey, grey, grey);
            }
        }
    }
    return c;
}
} // namespace

class TestReferences : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void screens_data();
    void screens();

private:
    // Started once and shared by the rows; what a row changes lies in its own temporary directory.
    ServiceProcess m_service;
};

void TestReferences::initTestCase()
{
    // A fixed clock for the generated forecasts: the same days and weather every run.
    QVERIFY(m_service.start({QStringLiteral("--now"), QStringLiteral("2026-06-15T09:00:00Z")}));
}

void TestReferences::screens_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("os");
    QTest::addColumn<QStringList>("steps");
    const QList<std::pair<QString, QString>> profiles{{QStringLiteral("720x1280@320"), QString()},
                                                      {QStringLiteral("1080x1920@420"), QString()},
                                                      {QStringLiteral("1200x1920@240"), QString()},
                                                      {QStringLiteral("720x1280@320"), QStringLiteral("IOS 9,0")}};
    for (const auto &[profile, os] : profiles) {
        // The first size appears twice in the list, once for each system. Without the prefix both
        // rows would have the same name and so the same reference picture.
        const QString tag = os.isEmpty() ? profile : QStringLiteral("ios-") + profile;
        QTest::addRow("search-%s", qPrintable(tag)) << profile << os << QStringList{};
        QTest::addRow("results-%s", qPrintable(tag)) << profile << os << QStringList{QStringLiteral("--search"), QStringLiteral("old")};
        QTest::addRow("forecast-%s", qPrintable(tag))
            << profile << os << QStringList{QStringLiteral("--search"), QStringLiteral("old course"), QStringLiteral("--pick"), QStringLiteral("1")};
    }
    // A 360 x 720 phone at twice the density, a Linux phone's 720 x 1440
    // panel, and two screens wider than tall (the landscape layout).
    for (const QString profile : {QStringLiteral("720x1440@320"), QStringLiteral("720x1440@270"),
                                  QStringLiteral("1280x720@320"), QStringLiteral("1920x1200@240")}) {
        QTest::addRow("search-%s", qPrintable(profile)) << profile << QString() << QStringList{};
        QTest::addRow("forecast-%s", qPrintable(profile))
            << profile << QString() << QStringList{QStringLiteral("--search"), QStringLiteral("old course"), QStringLiteral("--pick"), QStringLiteral("1")};
    }
    // Two favourites: their list, and "Compare" beside its heading.
    QTest::addRow("search-compare-720x1280-320")
        << QStringLiteral("720x1280@320") << QString() << QStringList{QStringLiteral("--favourite"), QStringLiteral("1000"),
                                                                       QStringLiteral("--favourite"), QStringLiteral("1001")};
    // In German: the longer words, the German days and the decimal comma.
    const QStringList german{QStringLiteral("--lang"), QStringLiteral("de")};
    QTest::addRow("search-compare-de-720x1280-320")
        << QStringLiteral("720x1280@320") << QString()
        << german + QStringList{QStringLiteral("--favourite"), QStringLiteral("1000"), QStringLiteral("--favourite"), QStringLiteral("1001")};
    QTest::addRow("forecast-de-720x1280-320")
        << QStringLiteral("720x1280@320") << QString()
        << german + QStringList{QStringLiteral("--search"), QStringLiteral("old course"), QStringLiteral("--pick"), QStringLiteral("1")};
    QTest::addRow("suggestion-de-720x1280-320") << QStringLiteral("720x1280@320") << QString()
                                                << german + QStringList{QStringLiteral("--suggest")};
}

void TestReferences::screens()
{
    QFETCH(QString, profile);
    QFETCH(QString, os);
    QFETCH(QStringList, steps);
    // "--favourite ID" is the test's own step: the course goes into the store first.
    QStringList favourites;
    // Each round takes out the option and its value and searches again from the start. From
    // "--lang de --favourite 1000 --favourite 1001" the steps keep "--lang de" and the list gets
    // both ids. The option must be followed by an id.
    for (qsizetype i = steps.indexOf(QStringLiteral("--favourite")); i >= 0; i = steps.indexOf(QStringLiteral("--favourite"))) {
        favourites << steps.at(i + 1);
        steps.remove(i, 2);
    }
    // The row's tag is also the name of its reference, so a renamed row needs its picture taken
    // again.
    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char('@'), QLatin1Char('-'));
    QTemporaryDir home;
    const QString shotFile = home.filePath(QStringLiteral("shot.png"));
    // The background is given as a fixed number, since a picture that changed from run to run
    // could not be compared. The store directory named here is the one the favourites are written
    // to below.
    QStringList args{QStringLiteral("--service"), m_service.baseUrl(), QStringLiteral("--device"), profile,
                     QStringLiteral("--background"), QStringLiteral("3"), QStringLiteral("--store-dir"),
                     home.filePath(QStringLiteral("store")),
                     QStringLiteral("--screenshot"), shotFile};
    if (!os.isEmpty())
        args << QStringLiteral("--os") << os;
    if (!favourites.isEmpty()) {
        // Has to have the name and directory the application will open. The block ends before the
        // application is started, so the two never hold the store at the same time.
        teesky::LocalStore store(QStringLiteral("TeeSky"), home.filePath(QStringLiteral("store")));
        for (const QString &id : std::as_const(favourites)) {
            const HttpResult answer = httpGet(m_service.baseUrl() + QStringLiteral("/golf/getCourse.php?n=") + id);
            // A course that cannot be fetched or marked ends the row here, before a picture
            // without it could be compared or even saved as the reference.
            QVERIFY(teesky::Favourites::toggle(store, QJsonDocument::fromJson(answer.body).array(), nullptr));
        }
    }
    args << steps;
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Home and cache lie in the temporary directory, so neither the user's own files nor what an
    // earlier row left there can change the picture. The offscreen platform needs no display.
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    startBuilt(app, QStringLiteral(TEESKY_APP), args);
    QVERIFY(app.waitForFinished(240000));
    QCOMPARE(app.exitCode(), 0);
    // Brings the picture into the pixel format that compare() reads; a missing or unreadable file
    // stays null and fails on the next line.
    const QImage actual = QImage(shotFile).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!actual.isNull());

    const QString reference = QStringLiteral(TEESKY_REFERENCES "/%1.png").arg(name);
    // Comes before the reference is loaded, so that a row without one can be given its first
    // picture. Nothing is compared in this mode.
    if (qEnvironmentVariable("TEESKY_RETAKE_REFERENCES") == QLatin1String("1")) {
        QVERIFY(actual.save(reference));
        qInfo().noquote() << "retaken:" << reference;
        return;
    }
    const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
    const QString outDir = QStringLiteral(TEESKY_REFERENCE_OUT);
    QDir().mkpath(outDir);
    const QString newFile = QDir(outDir).filePath(name + QStringLiteral(".new.png"));
    const QString diffFile = QDir(outDir).filePath(name + QStringLiteral(".diff.png"));
    // Results of an earlier run are removed before any check, so that files found here afterwards
    // belong to this run.
    QFile::remove(newFile);
    QFile::remove(diffFile);
    QVERIFY2(!expected.isNull(), qPrintable(QStringLiteral("no reference %1; tools/retake-references.sh makes it").arg(reference)));
    // Pictures of different size have no matching pixels to compare, so only the new one is
    // written and no difference image.
    if (expected.size() != actual.size()) {
        actual.save(newFile);
        QFAIL(qPrintable(QStringLiteral("size %1x%2, reference %3x%4; new picture: %5")
                             .arg(actual.width()).arg(actual.height()).arg(expected.width()).arg(expected.height()).arg(newFile)));
    }
    const Comparison c = compare(expected, actual);
    // For 720x1280 that is 921600 * 0.004 = 3686 pixels, the fraction being dropped. Exactly that
    // many still pass.
    const qint64 allowed = qint64(kPixelShareTolerance * expected.width() * expected.height());
    if (c.differing > allowed) {
        actual.save(newFile);
        c.diff.save(diffFile);
        QFAIL(qPrintable(QStringLiteral("%1 pixels differ (at most %2 may); new picture: %3, differences in red: %4")
                             .arg(c.differing).arg(allowed).arg(newFile, diffFile)));
    }
}

// The window lives in the child process; the test itself only handles images and files and needs
// no GUI application.
QTEST_GUILESS_MAIN(TestReferences)
#include "tst_references.moc"
