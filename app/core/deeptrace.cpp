/*
 * Walks a value or an object depth first and writes a debug line for each entry before descending
 * into it. Both deepTrace overloads lead to trace and traceObject, which call each other: trace
 * handles maps and lists and hands objects over, traceObject reads properties and passes their
 * values back. Each value goes through plain first, so JSON types and hashes need no branches of
 * their own. Nothing is kept between calls; the level, passed down, gives the indent and ends the
 * recursion.
 */
#include "deeptrace.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMetaProperty>
#include <QObject>

namespace teesky {

Q_LOGGING_CATEGORY(lcApp, "teesky.app")

namespace {

// Deep enough for any record of the app; guards against cycles of objects.
constexpr int kMaxTraceDepth = 16;

// Turns JSON values and hashes into the variant maps and lists that the type checks below look
// for. Children may still be hashes, so callers run each one through plain again.
QVariant plain(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QJsonObject:
        return value.toJsonObject().toVariantMap();
    case QMetaType::QJsonArray:
        return value.toJsonArray().toVariantList();
    case QMetaType::QJsonValue:
        return value.toJsonValue().toVariant();
    case QMetaType::QVariantHash: {
        const QVariantHash hash = value.toHash();
        // The map sorts by key, so a hash is traced in a steady order.
        QVariantMap map;
        for (auto it = hash.cbegin(); it != hash.cend(); ++it)
            map.insert(it.key(), it.value());
        return map;
    }
    default:
        return value;
    }
}

// Lists are joined flat by recursion: the list 1, (2, 3) gives "1,2,3". Maps only get a fixed
// label, as trace writes their entries on lines of their own.
QString valueText(const QVariant &value)
{
    // Written as a script runtime would print the value.
    if (value.typeId() == QMetaType::QVariantMap)
        return QStringLiteral("[object Object]");
    if (value.typeId() == QMetaType::QVariantList) {
        QStringList parts;
        const QVariantList list = value.toList();
        for (const QVariant &element : list)
            parts.append(valueText(plain(element)));
        return parts.join(QLatin1Char(','));
    }
    if (value.typeId() == QMetaType::QObjectStar) {
        const QObject *object = value.value<QObject *>();
        return object ? QStringLiteral("[object %1]").arg(QLatin1String(object->metaObject()->className()))
                      : QStringLiteral("null");
    }
    // An invalid variant is also null, so it has to be caught before the plain null test.
    if (value.isNull() && !value.isValid())
        return QStringLiteral("undefined");
    if (value.isNull())
        return QStringLiteral("null");
    return value.toString();
}

void line(int level, const QString &name, const QVariant &value)
{
    // qCDebug evaluates its arguments only while the category is on, so valueText is not run when
    // debug output is off.
    qCDebug(lcApp).noquote().nospace()
        << QString(level, QLatin1Char('\t')) << '[' << name << "] -> " << valueText(value);
}

void trace(const QVariant &raw, int level);

void traceObject(const QObject *object, int level)
{
    if (!object || level > kMaxTraceDepth)
        return;
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QVariant value = plain(property.read(object));
        line(level, QLatin1String(property.name()), value);
        trace(value, level + 1);
    }
    const QList<QByteArray> dynamicNames = object->dynamicPropertyNames();
    for (const QByteArray &name : dynamicNames) {
        const QVariant value = plain(object->property(name.constData()));
        line(level, QString::fromUtf8(name), value);
        trace(value, level + 1);
    }
}

void trace(const QVariant &raw, int level)
{
    // A trace begun at level 0 writes down to level 16; a cycle ends at 17.
    if (level > kMaxTraceDepth)
        return;
    const QVariant value = plain(raw);
    if (value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            const QVariant child = plain(it.value());
            line(level, it.key(), child);
            trace(child, level + 1);
        }
    } else if (value.typeId() == QMetaType::QVariantList) {
        const QVariantList list = value.toList();
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QVariant child = plain(list.at(i));
            line(level, QString::number(i), child);
            trace(child, level + 1);
        }
    } else if (value.typeId() == QMetaType::QObjectStar) {
        traceObject(value.value<QObject *>(), level);
    }
}

} // namespace

void deepTrace(const QVariant &object, int level)
{
    trace(object, level);
}

void deepTrace(const QObject *object, int level)
{
    traceObject(object, level);
}

} // namespace teesky
