#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace teesky {

// The screen reader's view of a touch list: a list whose rows each have a
// default action ("Press", as a tap: opens what the row stands for), take
// the focus when asked (the keys are then on that row) and report it.
QAccessibleInterface *rowListFactory(const QString &className, QObject *object);

} // namespace teesky
