// The store in a child process, killed (SIGKILL) at random moments: after
// every kill the store parses and holds every change whose save returned.
// The seed of the moments is printed; TEESKY_STORE_SEED=N replays a run
// (the child's own pace still varies).
#include "app/core/localstore.h"
#include "common/childprocess.h"

#include <QDir>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace teesky;

class TestStoreDurability : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void survivesKills();
};

namespace {
int lastAcked(const QByteArray &output)
{
    int last = 0;
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith("acked "))
            last = line.mid(6).toInt();
    }
    return last;
}

// Toggles so far: each added favourite is one slot, each removal nulls it.
int toggles(const QJsonObject &favourites)
{
    if (favourites.isEmpty())
        return 0;
    const bool lastFilled = favourites.value(QString::number(favourites.size() - 1)).isArray();
    return int(favourites.size()) * 2 - (lastFilled ? 1 : 0);
}

QString scaleAfter(int step)
{
    return step == 0 ? QString() : step % 2 ? QStringLiteral("F") : QStringLiteral("C");
}
} // namespace

void TestStoreDurability::survivesKills()
{
    const QByteArray given = qgetenv("TEESKY_STORE_SEED");
    bool fromEnvironment = false;
    const quint32 givenSeed = given.toUInt(&fromEnvironment);
    QVERIFY2(given.isEmpty() || fromEnvironment, "TEESKY_STORE_SEED is not a whole number");
    const quint32 used = fromEnvironment ? givenSeed : QRandomGenerator::global()->generate();
    QRandomGenerator rng(used);
    qInfo("seed %u (replay with TEESKY_STORE_SEED=%u)", used, used);
    const int kills = 200;
    int stepsSeen = 0;
    for (int run = 0; run < kills; ++run) {
        QTemporaryDir dir;
        QProcess child;
        test::startBuilt(child, QStringLiteral(TEESKY_STORE_TORTURE), {dir.path()});
        QVERIFY(child.waitForStarted());
        QTest::qWait(int(rng.bounded(2, 120)));
        child.kill();
        QVERIFY(child.waitForFinished());
        const int acked = lastAcked(child.readAllStandardOutput());
        stepsSeen += acked;

        LocalStore store(QStringLiteral("TeeSky"), dir.path());
        QVERIFY2(store.movedAside().isEmpty(), "the store did not parse after a kill");
        QVERIFY(QDir(dir.path()).entryList({QStringLiteral("*corrupt*")}).isEmpty());
        const int step = store.checkLocalItem(QStringLiteral("step")) ? store.loadLocalItem(QStringLiteral("step")).toInt() : 0;
        const int t = toggles(store.loadLocalItem(QStringLiteral("favorites")).toObject());
        const QString scale = store.loadLocalItem(QStringLiteral("tempScale")).toString();
        const QString where = QStringLiteral("seed %6, run %1: acked %2, stored step %3, toggles %4, scale %5")
                                  .arg(run).arg(acked).arg(step).arg(t).arg(scale).arg(used);
        // Every acknowledged step is there; the next one may have landed in part.
        QVERIFY2(step == acked || step == acked + 1, qPrintable(where));
        QVERIFY2(t == step || t == step + 1, qPrintable(where));
        if (t == step)
            QVERIFY2(scale == scaleAfter(step), qPrintable(where));
        else
            QVERIFY2(scale == scaleAfter(step) || scale == scaleAfter(step + 1), qPrintable(where));
    }
    qInfo("%d kills, %d acknowledged steps, nothing lost", kills, stepsSeen);
}

QTEST_GUILESS_MAIN(TestStoreDurability)
#include "tst_storedurability.moc"
