/*
 * Feeds nested JSON, a plain QObject and a null value to deepTrace and checks the lines it logs.
 * The capture handler collects those lines in g_log, which init empties before each test function,
 * so no test sees the output of an earlier one.
 */
#include "app/core/deeptrace.h"
#include "common/logcapture.h"

#include <QJsonDocument>
#include <QtTest>

using namespace teesky;
using namespace teesky::test;

class TestDeepTrace : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        g_log.clear();
        // Debug output must be enabled first: a message in a disabled category never reaches the
        // handler.
        QLoggingCategory::setFilterRules(QStringLiteral("teesky.app.debug=true"));
        qInstallMessageHandler(capture);
    }
    void cleanup() { qInstallMessageHandler(nullptr); }

    void nestedRecord()
    {
        const QJsonDocument doc = QJsonDocument::fromJson(
            R"({"type":"exiting","target":{"name":"TeeSky","ids":[3,"4"]},"cancelable":true})");
        deepTrace(QVariant(doc.object()));
        // Keys come out sorted, not in the order of the JSON text, because QJsonObject keeps them
        // so. Each level adds one tab, and the string "4" prints like a number.
        const QStringList expected = {
            QStringLiteral("[cancelable] -> true"),
            QStringLiteral("[target] -> [object Object]"),
            QStringLiteral("\t[ids] -> 3,4"),
            QStringLiteral("\t\t[0] -> 3"),
            QStringLiteral("\t\t[1] -> 4"),
            QStringLiteral("\t[name] -> TeeSky"),
            QStringLiteral("[type] -> exiting"),
        };
        QCOMPARE(g_log, expected);
    }

    void startsAtTheGivenLevel()
    {
        deepTrace(QVariantMap{{QStringLiteral("a"), 1}}, 2);
        QCOMPARE(g_log, QStringList{QStringLiteral("\t\t[a] -> 1")});
    }

    void objectProperties()
    {
        QObject object;
        object.setObjectName(QStringLiteral("notice"));
        object.setProperty("reason", QStringLiteral("user"));
        deepTrace(&object);
        QVERIFY(g_log.contains(QStringLiteral("[objectName] -> notice")));
        QVERIFY(g_log.contains(QStringLiteral("[reason] -> user")));
    }

    void nullValues()
    {
        deepTrace(QVariant(QJsonDocument::fromJson(R"({"address":null})").object()));
        QCOMPARE(g_log, QStringList{QStringLiteral("[address] -> null")});
    }
};

QTEST_GUILESS_MAIN(TestDeepTrace)
#include "tst_deeptrace.moc"
