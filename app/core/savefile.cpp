#include "savefile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#ifdef Q_OS_UNIX
#include <cstdio>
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
// Where a file's copy is written. QSaveFile writes through a symbolic link
// to its target; a link is instead replaced by a regular file of ours,
// through a copy under another name that is renamed over the link.
QString copyPathFor(const QString &path)
{
    return QFileInfo(path).isSymLink() ? path + QStringLiteral(".unlinked") : path;
}

bool replaceLink(const QString &copy, const QString &link, QString *why)
{
#ifdef Q_OS_UNIX
    // rename(2) replaces the link itself, atomically.
    if (std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(link).constData()) == 0)
        return true;
    *why = QString::fromLocal8Bit(std::strerror(errno));
#else
    if (QFile::remove(link) && QFile::rename(copy, link))
        return true;
    *why = QStringLiteral("the link could not be replaced");
#endif
    QFile::remove(copy);
    return false;
}
} // namespace

bool makeFolder(const QString &folder, QString *error)
{
    const QFileInfo info(folder);
    if (info.isDir())
        return true;
    QString why;
    if (info.exists() || info.isSymLink())
        why = QStringLiteral("%1 is in the way of the folder and is not one").arg(folder);
    else if (errno = 0; !QDir().mkpath(folder))
        why = QStringLiteral("the folder %1 could not be made (%2)")
                  .arg(folder, errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : QStringLiteral("no reason given"));
    else
        return true;
    if (error)
        *error = why;
    return false;
}

int sweepSaveLeftovers(const QString &folder, const QRegularExpression &ourNames, int olderThanSecs)
{
    static const QRegularExpression copy(QStringLiteral("^(.+)\\.[A-Za-z0-9]{6}$"));
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-olderThanSecs);
    int removed = 0;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QRegularExpressionMatch m = copy.match(entry.fileName());
        QString name = m.captured(1);
        if (name.endsWith(QLatin1String(".unlinked")))
            name.chop(9);
        if (!m.hasMatch() || entry.isSymLink() || !ourNames.match(name).hasMatch())
            continue;
        if (entry.lastModified().toUTC() >= before)
            continue; // a save of another instance may be writing it now
        if (QFile::remove(entry.filePath()))
            ++removed;
    }
    return removed;
}

bool saveFilesWhole(const QList<FileContent> &files, QString *error, const std::function<void()> &beforeReplacing)
{
    QString why;
    // Uncommitted copies are discarded when their QSaveFile goes.
    std::vector<std::unique_ptr<QSaveFile>> copies;
    for (const FileContent &content : files) {
        if (!makeFolder(QFileInfo(content.path).absolutePath(), &why)) {
            if (error)
                *error = content.path + QStringLiteral(": ") + why;
            return false;
        }
        copies.push_back(std::make_unique<QSaveFile>(copyPathFor(content.path)));
        if (!writeAndSync(*copies.back(), content.bytes, &why)) {
            if (error)
                *error = content.path + QStringLiteral(": ") + why;
            return false;
        }
    }
    if (beforeReplacing)
        beforeReplacing();
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const QString &path = files[qsizetype(i)].path;
        if (!copies[i]->commit()) {
            if (error)
                *error = path + QStringLiteral(": ") + copies[i]->errorString();
            return false;
        }
        if (copies[i]->fileName() != path && !replaceLink(copies[i]->fileName(), path, &why)) {
            if (error)
                *error = path + QStringLiteral(": a symbolic link that could not be replaced: ") + why;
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
