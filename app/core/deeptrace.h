#pragma once

#include <QLoggingCategory>
#include <QVariant>

class QObject;

namespace teesky {

Q_DECLARE_LOGGING_CATEGORY(lcApp)

// Writes each property of a record to the debug log as "[<name>] -> <value>",
// indented by one tab per level, and descends into maps, lists and objects.
void deepTrace(const QVariant &object, int level = 0);
void deepTrace(const QObject *object, int level = 0);

} // namespace teesky
