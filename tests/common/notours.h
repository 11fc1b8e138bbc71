#pragma once

// Things that are not a file of ours, put where the app keeps a file: a
// folder with a file in it, a link to a file elsewhere, a link to a device
// that never ends, a pipe nobody writes to. Whatever the app does with its
// kept file, these stay as they were.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

namespace teesky::test {

// Puts `kind` at `path`; `outside` is a folder for a link's target.
inline bool makeNotOurs(const QString &kind, const QString &path, const QString &outside)
{
    if (kind == u"folder") {
        QFile inner(QDir(path).filePath(QStringLiteral("important.txt")));
        return QDir().mkpath(path) && inner.open(QIODevice::WriteOnly) && inner.write("keep\n") == 5;
    }
    if (kind == u"link elsewhere") {
        QFile target(QDir(outside).filePath(QStringLiteral("elsewhere.txt")));
        return target.open(QIODevice::WriteOnly) && target.write("keep\n") == 5 && QFile::link(target.fileName(), path);
    }
    if (kind == u"link to /dev/zero")
        return QFile::link(QStringLiteral("/dev/zero"), path);
    if (kind == u"pipe")
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    return false;
}

// Whether `kind` is still at `path`, as it was; and nothing was moved aside
// next to it.
inline bool notOursUntouched(const QString &kind, const QString &path, const QString &outside)
{
    const QFileInfo info(path);
    const QDir folder = info.dir();
    const QStringList aside = folder.entryList({info.fileName() + QStringLiteral(".*")},
                                               QDir::AllEntries | QDir::System | QDir::Hidden);
    if (!aside.isEmpty()) {
        qWarning() << "moved aside:" << aside;
        return false;
    }
    if (kind == u"folder") {
        QFile inner(QDir(path).filePath(QStringLiteral("important.txt")));
        return info.isDir() && inner.open(QIODevice::ReadOnly) && inner.readAll() == "keep\n";
    }
    if (kind == u"link elsewhere") {
        QFile target(QDir(outside).filePath(QStringLiteral("elsewhere.txt")));
        return info.isSymLink() && target.open(QIODevice::ReadOnly) && target.readAll() == "keep\n";
    }
    if (kind == u"link to /dev/zero")
        return info.isSymLink() && info.symLinkTarget() == u"/dev/zero";
    if (kind == u"pipe") {
        struct stat st{};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
    }
    return false;
}

inline void notOursRows()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"folder", "link elsewhere", "link to /dev/zero", "pipe"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

} // namespace teesky::test
