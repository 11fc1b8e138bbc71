// The reader against the plainest reading of the same rules, on the test
// documents, documents across changes of the clock, and damaged copies of
// them, in zones with and without daylight saving.
#include "common/serviceprocess.h"
#include "forecastdocs.h"
#include "readerdump.h"
#include "referencereading.h"

#include <QRandomGenerator>
#include <QtTest>

#include <ctime>

using namespace teesky;
using namespace teesky::test;

namespace {

QByteArray fileBytes(const QString &name)
{
    QFile file(testDataPath(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("%s: %s", qPrintable(name), qPrintable(file.errorString()));
    return file.readAll();
}

// Points and periods every 15 minutes for three days from day, written as
// readings of the local clock: skipped and repeated readings included.
QByteArray quarterHours(const QDate &day)
{
    QByteArray entries;
    const QDateTime start(day, QTime(0, 0), Qt::UTC); // texts only: the reader reads them as local
    for (int q = 0; q < 4 * 72; ++q) {
        const QDateTime at = start.addSecs(900LL * q);
        const QDateTime until = at.addSecs(3600LL * (1 + q % 3));
        entries += entry(at, at,
                         "<temperature value=\"" + QByteArray::number(q % 17) + ".5\"/><windSpeed mps=\"3\" beaufort=\""
                             + QByteArray::number(q % 5) + "\"/>");
        entries += entry(at, until, precip(QByteArray::number(q % 7) + ".0") + symbol(q % 9));
    }
    return document(entries);
}

// A few random edits: bytes changed, cut or copied, digits changed, whole
// entries repeated.
QByteArray damaged(QByteArray doc, QRandomGenerator &rng)
{
    static const char alphabet[] = "0123456789.-:TZ <>/=\"ab\n\r";
    const int edits = 1 + rng.bounded(4);
    for (int k = 0; k < edits && !doc.isEmpty(); ++k) {
        const qsizetype at = rng.bounded(doc.size());
        switch (rng.bounded(5)) {
        case 0:
            doc[at] = alphabet[rng.bounded(int(sizeof(alphabet) - 1))];
            break;
        case 1:
            doc.remove(at, rng.bounded(1, 20));
            break;
        case 2:
            doc.insert(at, doc.mid(rng.bounded(doc.size()), rng.bounded(1, 200)));
            break;
        case 3: {
            qsizetype p = at;
            while (p < doc.size() && !(doc[p] >= '0' && doc[p] <= '9'))
                ++p;
            if (p < doc.size())
                doc[p] = char('0' + rng.bounded(10));
            break;
        }
        default: {
            const qsizetype s = doc.indexOf("<time", at);
            const qsizetype e = s < 0 ? -1 : doc.indexOf("</time>", s);
            if (e > 0)
                doc.insert(e + 7, doc.mid(s, e + 7 - s));
        }
        }
    }
    return doc;
}

} // namespace

class TestReaderDifferential : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase()
    {
        qunsetenv("TZ");
        tzset();
    }
    void sameAsReference_data();
    void sameAsReference();
};

void TestReaderDifferential::sameAsReference_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QList<QByteArray>>("documents");
    QList<QByteArray> base = {
        fileBytes(QStringLiteral("forecast/quirks.xml")),
        fileBytes(QStringLiteral("forecast/golden/oldcourse-2026-06-15.xml")),
        fileBytes(QStringLiteral("../fuzz/corpus/forecastreader/many-durations.xml")),
        fileBytes(QStringLiteral("../fuzz/corpus/forecastreader/regression-chart-scale-hang.xml")),
    };
    // Around the changes of offset in the zones below.
    for (const QDate day : {QDate(2026, 3, 28), QDate(2026, 10, 24), QDate(2026, 3, 7), QDate(2026, 10, 31),
                            QDate(2026, 4, 4), QDate(2026, 9, 26)})
        base.append(quarterHours(day));
    QList<QByteArray> all = base;
    QRandomGenerator rng(16);
    for (int k = 0; k < 150; ++k)
        all.append(damaged(base[rng.bounded(int(base.size()))], rng));
    for (const QByteArray zone : {"Europe/London", "America/New_York", "Australia/Lord_Howe", "UTC", "EST5EDT"})
        QTest::newRow(zone.constData()) << zone << all;
}

void TestReaderDifferential::sameAsReference()
{
    QFETCH(QByteArray, zone);
    QFETCH(QList<QByteArray>, documents);
    qputenv("TZ", zone);
    tzset();
    int read = 0;
    for (qsizetype k = 0; k < documents.size(); ++k) {
        ForecastReader reader;
        const bool ok = reader.processForecast(documents[k]);
        const ReferenceResult expected = referenceReading(documents[k]);
        const QByteArray actualDump = readerDump(reader.data(), ok, reader.error(), false);
        const QByteArray expectedDump = readerDump(expected.data, expected.read, expected.error, false);
        if (actualDump != expectedDump) {
            const QList<QByteArray> a = actualDump.split('\n'), e = expectedDump.split('\n');
            qsizetype line = 0;
            while (line < a.size() && line < e.size() && a[line] == e[line])
                ++line;
            QFAIL(qPrintable(QStringLiteral("document %1, line %2\n   expected: %3\n   actual:   %4")
                                 .arg(k)
                                 .arg(line + 1)
                                 .arg(QString::fromUtf8(e.value(line)), QString::fromUtf8(a.value(line)))));
        }
        read += ok;
    }
    // The damaged copies must not all be turned away, or little is compared.
    QVERIFY2(read > documents.size() / 4, qPrintable(QString::number(read)));
}

QTEST_GUILESS_MAIN(TestReaderDifferential)
#include "tst_readerdifferential.moc"
