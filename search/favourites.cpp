/*
 * Keeps the favourites as one JSON object in the store and reads it afresh for each question, so
 * nothing is remembered between calls. toggle() finds the course by its ID, empties the matching
 * slots or appends a new one, and writes back through save(), which shortens long texts on the
 * way. courses() turns the filled slots into a list and rows() builds the display lines from that
 * list. Slot numbers carry the order, so code that lists or appends goes through slotKeys().
 */
#include "favourites.h"

#include "app/core/displaytext.h"
#include "app/core/localstore.h"
#include "app/core/tracker.h"
#include "service/courserecords.h"

#include <QJsonObject>

#include <algorithm>

namespace teesky::Favourites {

namespace {

// An empty array or a missing key gives an undefined value here, so a malformed slot yields no ID
// instead of an error.
QJsonValue idOf(const QJsonValue &slot)
{
    return slot.toArray().at(0).toObject().value(QLatin1String("ID"));
}

// The isArray() test passes over slots that toggle() has set to null.
bool namesCourse(const QJsonValue &slot, const QJsonArray &course)
{
    return slot.isArray() && sameCourseId(idOf(slot), course.at(0).toObject().value(QLatin1String("ID")));
}

// Slots in slot-number order (the keys are decimal texts).
QList<QString> slotKeys(const QJsonObject &collection)
{
    // keys() comes in text order, where "10" stands before "2"; comparing lengths first puts 2
    // before 10.
    QList<QString> keys = collection.keys();
    std::sort(keys.begin(), keys.end(), [](const QString &a, const QString &b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return keys;
}

QString cut(const QString &text)
{
    if (text.size() <= kMaxSnapshotText)
        return text;
    qsizetype n = kMaxSnapshotText;
    // The last unit kept is at index 1999; if a surrogate pair starts there, the result is 1999
    // units long.
    if (text.at(n - 1).isHighSurrogate())
        --n; // never half a character
    return text.left(n);
}

// Recurses through arrays and objects. An overlong key is left out together with its value;
// numbers, booleans and null come back unchanged.
QJsonValue capped(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return cut(value.toString());
    case QJsonValue::Array: {
        QJsonArray out;
        for (const QJsonValue &item : value.toArray())
            out.append(capped(item));
        return out;
    }
    case QJsonValue::Object: {
        QJsonObject out;
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it.key().size() <= kMaxSnapshotText) // no Part reads such a key
                out.insert(it.key(), capped(it.value()));
        }
        return out;
    }
    default:
        return value;
    }
}

} // namespace

QJsonArray snapshot(const QJsonArray &course)
{
    // This may shorten the ID too, so it is put back below from the uncut course; a shortened ID
    // would no longer equal the course's own.
    QJsonArray out = capped(course).toArray();
    const QJsonObject first = course.at(0).toObject();
    if (out.at(0).isObject() && first.contains(QLatin1String("ID"))) {
        // at() gives a copy, so the changed object has to be written back with replace().
        QJsonObject head = out.at(0).toObject();
        head.insert(QStringLiteral("ID"), first.value(QLatin1String("ID"))); // identity, never cut
        out.replace(0, head);
    }
    return out;
}

namespace {
// Slots kept before texts were capped are capped too as they are saved again.
bool save(LocalStore &store, QJsonObject collection)
{
    // Null slots stay as they are. The collection is a copy, so the caller's keeps its full texts.
    for (auto it = collection.begin(); it != collection.end(); ++it) {
        if (it.value().isArray())
            it.value() = snapshot(it.value().toArray());
    }
    return store.saveLocalItem(kKey, collection);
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

bool toggle(LocalStore &store, const QJsonArray &course, AnalyticsTracker *tracker, bool *kept)
{
    bool saved = true;
    bool found = false;
    qsizetype slotCount = 0;
    QJsonObject collection;
    if (store.checkLocalItem(kKey)) {
        collection = store.loadLocalItem(kKey).toObject(); // null reads as empty
        for (const QString &key : slotKeys(collection)) {
            // Emptied slots count too: with slots 0, 1 (null) and 2, a new course gets key "3".
            ++slotCount;
            if (!namesCourse(collection.value(key), course))
                continue;
            if (tracker)
                tracker->trackEvent(QStringLiteral("CourseForecast"), QStringLiteral("button"), QStringLiteral("Remove Favorite"));
            // Erasing the key instead would break the numbering: with 0 gone from 0, 1, 2 the
            // count is 2, and an added course would overwrite slot 2.
            collection.insert(key, QJsonValue::Null);
            // save() stands left of && so that it runs even after an earlier failure. The loop
            // goes on after a match, so duplicates are emptied as well.
            saved = save(store, collection) && saved;
            found = true;
        }
    }
    if (!found) {
        if (tracker)
            tracker->trackEvent(QStringLiteral("CourseForecast"), QStringLiteral("button"), QStringLiteral("Add Favorite"));
        collection.insert(QString::number(slotCount), course);
        saved = save(store, collection);
    }
    if (kept)
        *kept = saved;
    // Read back from the store, so after a failed save the result tells what is really kept.
    return isFavorite(store, course);
}

QList<QJsonArray> courses(const LocalStore &store)
{
    QList<QJsonArray> out;
    if (!store.checkLocalItem(kKey))
        return out;
    const QJsonObject collection = store.loadLocalItem(kKey).toObject();
    for (const QString &key : slotKeys(collection)) {
        const QJsonValue slot = collection.value(key);
        // A slot whose ID gives no text is left out, since its row would pick nothing.
        if (slot.isArray() && !jsonScalarText(slot.toArray().at(0).toObject().value(QLatin1String("ID"))).isEmpty())
            out.append(slot.toArray());
    }
    return out;
}

// Built from courses(), so a row and the course at the same index belong together.
QList<ListRow> rows(const LocalStore &store)
{
    QList<ListRow> out;
    for (const QJsonArray &answer : courses(store)) {
        const QJsonObject course = answer.at(0).toObject();
        out.append({DisplayText::row(shownText(course.value(QLatin1String("coursename")).toString()),
                                     shownText(course.value(QLatin1String("town")).toString())),
                    jsonScalarText(course.value(QLatin1String("ID")))});
    }
    return out;
}

} // namespace teesky::Favourites
