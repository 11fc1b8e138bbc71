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

bool isFavorite(const LocalStore &store, const QJsonArray &course);
// Adds or removes the course; true when it is a favourite afterwards.
bool toggle(LocalStore &store, const QJsonArray &course, AnalyticsTracker *tracker);
// One row per filled slot, by slot number.
QList<ListRow> rows(const LocalStore &store);

} // namespace Favourites

} // namespace teesky
