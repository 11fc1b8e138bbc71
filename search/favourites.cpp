#include "favourites.h"

#include "app/displaytext.h"
#include "app/localstore.h"
#include "app/tracker.h"
#include "service/courserecords.h"

#include <QJsonObject>

#include <algorithm>

namespace teesky::Favourites {

namespace {

QJsonValue idOf(const QJsonValue &slot)
{
    return slot.toArray().at(0).toObject().value(QLatin1String("ID"));
}

bool namesCourse(const QJsonValue &slot, const QJsonArray &course)
{
    return slot.isArray() && sameCourseId(idOf(slot), course.at(0).toObject().value(QLatin1String("ID")));
}

// Slots in slot-number order (the keys are decimal texts).
QList<QString> slotKeys(const QJsonObject &collection)
{
    QList<QString> keys = collection.keys();
    std::sort(keys.begin(), keys.end(), [](const QString &a, const QString &b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return keys;
}

} // namespace

bool isFavorite(const LocalStore &store, const QJsonArray &course)
{
    if (!store.checkLocalItem(kKey))
        return false;
    const QJsonObject collection = store.loadLocalItem(kKey).toObject();
    return std::any_of(collection.begin(), collection.end(),
                       [&](const QJsonValue &slot) { return namesCourse(slot, course); });
}

bool toggle(LocalStore &store, const QJsonArray &course, AnalyticsTracker *tracker)
{
    bool found = false;
    qsizetype slotCount = 0;
    QJsonObject collection;
    if (store.checkLocalItem(kKey)) {
        collection = store.loadLocalItem(kKey).toObject(); // null reads as empty
        for (const QString &key : slotKeys(collection)) {
            ++slotCount;
            if (!namesCourse(collection.value(key), course))
                continue;
            if (tracker)
                tracker->trackEvent(QStringLiteral("CourseForecast"), QStringLiteral("button"), QStringLiteral("Remove Favorite"));
            collection.insert(key, QJsonValue::Null);
            store.saveLocalItem(kKey, collection);
            found = true;
        }
    }
    if (!found) {
        if (tracker)
            tracker->trackEvent(QStringLiteral("CourseForecast"), QStringLiteral("button"), QStringLiteral("Add Favorite"));
        collection.insert(QString::number(slotCount), course);
        store.saveLocalItem(kKey, collection);
    }
    return isFavorite(store, course);
}

QList<ListRow> rows(const LocalStore &store)
{
    QList<ListRow> out;
    if (!store.checkLocalItem(kKey))
        return out;
    const QJsonObject collection = store.loadLocalItem(kKey).toObject();
    for (const QString &key : slotKeys(collection)) {
        const QJsonValue slot = collection.value(key);
        const QJsonObject course = slot.toArray().at(0).toObject();
        const QString id = jsonScalarText(course.value(QLatin1String("ID")));
        if (!slot.isArray() || id.isEmpty())
            continue; // an emptied slot, or one that names no course
        out.append({DisplayText::row(shownText(course.value(QLatin1String("coursename")).toString()),
                                     shownText(course.value(QLatin1String("town")).toString())),
                    id});
    }
    return out;
}

} // namespace teesky::Favourites
