#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QRegularExpression;

#include <functional>

namespace teesky {

struct FileContent
{
    QString path;
    QByteArray bytes;
};

// Replaces files so that a failure never leaves a short or empty one: every
// file is written in full to a temporary copy, flushed and synced before any
// old file is replaced. A failed write, flush or sync (a full disk) replaces
// nothing and returns false with the reason in *error. beforeReplacing runs
// once every copy is safe, just before the first old file goes. A file that
// is a symbolic link is replaced by a regular file: its target stays as it was.
bool saveFilesWhole(const QList<FileContent> &files, QString *error = nullptr,
                    const std::function<void()> &beforeReplacing = {});
bool saveFileWhole(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Makes the folder (and its parents) unless it is there; false with the
// reason in *error (a file in its place, no permission).
bool makeFolder(const QString &folder, QString *error = nullptr);

// Removes the temporary copies that saves of ours left behind when the app
// was killed mid-save: files in folder named "<name>.XXXXXX" (the copy's
// random suffix) whose <name> matches ourNames, older than olderThanSecs.
// Returns how many were removed.
int sweepSaveLeftovers(const QString &folder, const QRegularExpression &ourNames, int olderThanSecs = 60);

} // namespace teesky
