#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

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
// once every copy is safe, just before the first old file goes.
bool saveFilesWhole(const QList<FileContent> &files, QString *error = nullptr,
                    const std::function<void()> &beforeReplacing = {});
bool saveFileWhole(const QString &path, const QByteArray &bytes, QString *error = nullptr);

} // namespace teesky
