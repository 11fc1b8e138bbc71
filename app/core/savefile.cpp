#include "savefile.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace teesky {

namespace {
// QSaveFile alone is not enough: a buffered write that fails in the flush at
// commit() does not stop the rename (the old file became 0 bytes on a full
// disk), so the flush and the sync are checked before committing.
bool writeAndSync(QSaveFile &file, const QByteArray &bytes, QString *why)
{
    if (!file.open(QIODevice::WriteOnly)) {
        *why = file.errorString();
        return false;
    }
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // After a short write Qt has no reason of its own; errno has it.
        *why = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : file.errorString();
        return false;
    }
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        *why = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
#endif
    return true;
}
} // namespace

bool saveFilesWhole(const QList<FileContent> &files, QString *error, const std::function<void()> &beforeReplacing)
{
    QString why;
    // Uncommitted copies are discarded when their QSaveFile goes.
    std::vector<std::unique_ptr<QSaveFile>> copies;
    for (const FileContent &content : files) {
        copies.push_back(std::make_unique<QSaveFile>(content.path));
        if (!writeAndSync(*copies.back(), content.bytes, &why)) {
            if (error)
                *error = content.path + QStringLiteral(": ") + why;
            return false;
        }
    }
    if (beforeReplacing)
        beforeReplacing();
    for (std::size_t i = 0; i < copies.size(); ++i) {
        if (!copies[i]->commit()) {
            if (error)
                *error = files[qsizetype(i)].path + QStringLiteral(": ") + copies[i]->errorString();
            return false;
        }
    }
    return true;
}

bool saveFileWhole(const QString &path, const QByteArray &bytes, QString *error)
{
    return saveFilesWhole({{path, bytes}}, error);
}

} // namespace teesky
