#include "app/core/deeptrace.h"

#include <QJsonDocument>
#include <QtTest>

using namespace teesky;

namespace {
QStringList g_lines;

void capture(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (QLatin1String(context.category) == QLatin1String("teesky.app"))
        g_lines.append(message);
}
} // namespace

class TestDeepTrace : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        g_lines.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("teesky.app.debug=true"));
        qInstallMessageHandler(capture);
    }
    void cleanup() { qInstallMessageHandler(nullptr); }

    void nestedRecord()
    {
        const QJsonDocument doc = QJsonDocument::fromJson(
            R"({"type":"exiting","target":{"name":"TeeSky","ids":[3,"4"]},"cancelable":true})");
        deepTrace(QVariant(doc.object()));
        const QStringList expected = {
            QStringLiteral("[cancelable] -> true"),
            QStringLiteral("[target] -> [object Object]"),
            QStringLiteral("\t[ids] -> 3,4"),
            QStringLiteral("\t\t[0] -> 3"),
            QStringLiteral("\t\t[1] -> 4"),
            QStringLiteral("\t[name] -> TeeSky"),
            QStringLiteral("[type] -> exiting"),
        };
        QCOMPARE(g_lines, expected);
    }

    void startsAtTheGivenLevel()
    {
        deepTrace(QVariantMap{{QStringLiteral("a"), 1}}, 2);
        QCOMPARE(g_lines, QStringList{QStringLiteral("\t\t[a] -> 1")});
    }

    void objectProperties()
    {
        QObject object;
        object.setObjectName(QStringLiteral("notice"));
        object.setProperty("reason", QStringLiteral("user"));
        deepTrace(&object);
        QVERIFY(g_lines.contains(QStringLiteral("[objectName] -> notice")));
        QVERIFY(g_lines.contains(QStringLiteral("[reason] -> user")));
    }

    void nullValues()
    {
        deepTrace(QVariant(QJsonDocument::fromJson(R"({"address":null})").object()));
        QCOMPARE(g_lines, QStringList{QStringLiteral("[address] -> null")});
    }
};

QTEST_GUILESS_MAIN(TestDeepTrace)
#include "tst_deeptrace.moc"
