/*
 * Guards the reading and moving of kept files: readOurFile and moveAsideDamaged first ask
 * notOurFile what the path holds and go on only when its answer is empty. On failure they return
 * nothing and write the reason to *why, which must not be null; on success *why stays untouched.
 */
#include "keptfiles.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace teesky {

QString notOurFile(const QString &path)
{
    struct stat st{};
    // lstat looks at the link itself, so even a link to one of our own files is refused.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("not there");
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("a link to %1").arg(QFileInfo(path).symLinkTarget());
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("a folder");
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("a device, pipe or socket");
    if (st.st_uid != ::getuid())
        return QStringLiteral("a file of another user");
    return {};
}

std::optional<QByteArray> readOurFile(const QString &path, qint64 limit, QString *why)
{
    if (const QString what = notOurFile(path); !what.isEmpty()) {
        *why = QStringLiteral("it is %1, not a file of ours").arg(what);
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = file.errorString();
        return std::nullopt;
    }
    // One byte past the limit tells a file that is too long from one that just fits.
    QByteArray bytes = file.read(limit + 1);
    if (bytes.size() > limit) {
        *why = QStringLiteral("more than %1 bytes").arg(limit);
        return std::nullopt;
    }
    return bytes;
}

QString moveAsideDamaged(const QString &path, const QString &infix, QString *why)
{
    if (const QString what = notOurFile(path); !what.isEmpty()) {
        *why = QStringLiteral("not moved aside: it is %1, not a file of ours").arg(what);
        return {};
    }
    const QString aside = path + infix + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    QFile file(path);
    // rename does not overwrite: if the new name is taken, it fails and the file stays.
    if (!file.rename(aside)) {
        *why = QStringLiteral("could not be moved aside: %1").arg(file.errorString());
        return {};
    }
    return aside;
}

} // namespace teesky
