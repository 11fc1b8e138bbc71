#pragma once

#include "listrow.h"

#include <QJsonArray>

namespace teesky {

class AnalyticsTracker;
class LocalStore;

// Favourite courses under the store key "favorites": slots keyed 0, 1, 2 ...
// that are only ever appended; a removed favourite leaves its slot null.
// Each slot holds the whole course answer as it was when added.
namespace Favourites {

inline const QString kKey = QStringLiteral("favorites");
// The longest text a snapshot keeps; longer ones are cut (the ID never is),
// so that favourites with huge texts still fit in a store that reads back.
constexpr qsizetype kMaxSnapshotText = 2000;

bool isFavorite(const LocalStore &store, const QJsonArray &course);
// Adds or removes the course; true when it is a favourite afterwards. *kept
// is false when the change could not be saved (the store stays as it was).
bool toggle(LocalStore &store, const QJsonArray &course, AnalyticsTracker *tracker, bool *kept = nullptr);
// The course answer as a favourite keeps it: texts and keys cut to
// kMaxSnapshotText characters, element 0's ID as it is.
QJsonArray snapshot(const QJsonArray &course);
// One row per filled slot, by slot number.
QList<ListRow> rows(const LocalStore &store);
// The course answers of those rows, in the same order.
QList<QJsonArray> courses(const LocalStore &store);

} // namespace Favourites

} // namespace teesky
