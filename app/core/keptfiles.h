#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace teesky {

// What the app finds where it keeps a file: only a regular file of this
// user is ever read or moved aside. A folder, a device, a pipe or a link
// (to anywhere) at that place is not ours: it is left as it is.
// An empty text for such a file, else what the path holds ("a folder",
// "a link to /elsewhere", "a device or pipe", "a file of another user").
QString notOurFile(const QString &path);

// The bytes of a regular file of ours, at most `limit` of them; none, with
// the reason in *why, for anything else (a device or pipe is never opened).
std::optional<QByteArray> readOurFile(const QString &path, qint64 limit, QString *why);

// Moves a kept file that does not read aside, to path + infix + the time,
// and returns the new name. Anything but a regular file of ours stays where
// it is: an empty name, with the reason in *why.
QString moveAsideDamaged(const QString &path, const QString &infix, QString *why);

} // namespace teesky
