#pragma once

#include <QDateTime>
#include <QString>

namespace teesky {

class Loader;

// A course name as a message quotes it: a name longer than any screen shows
// is cut, so that the message stays readable.
QString messageName(const QString &name);

// An answer's failure, as the golfer is told it: the service answered with an
// error status, or there was no answer (no connection, a timeout).
bool serviceFailed(const Loader *loader);

// A forecast the service sent from its own old copy: "Warning: 110" (or an
// age beyond its lifetime) says so, "Age" how old it is. Invalid when the
// answer is fresh.
QDateTime staleSince(const Loader *document);

} // namespace teesky
