/*
 * Keeps one course list on disk as a JSON header line followed by the raw bytes, and accepts it
 * again only when header and bytes agree. load() checks the path, the size and, through decode(),
 * the header; a file that fails after the path check goes to moveAside(). save() encodes on the
 * caller's thread and writes on a worker. m_refused is set when the path holds something foreign
 * or a bad file could not be moved, and from then on save() does nothing, so that file is not
 * overwritten.
 */
#include "keptcourselist.h"

#include "app/core/keptfiles.h"

#include "app/core/deeptrace.h"
#include "app/core/savefile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace teesky {

namespace {
const QString kFileName = QStringLiteral("courselist.kept");
// Far more than any course list the app would load (the answer limit).
constexpr qint64 kLargestFile = 32 * 1024 * 1024;
// The first line holds no more than two validators and a length.
constexpr qsizetype kLongestHeader = 16 * 1024;
} // namespace

KeptCourseList::KeptCourseList(const QString &folder) : m_path(QDir(folder).filePath(kFileName))
{
    // A single thread turns the pool into a queue: were two saves to run at once, the older list
    // could land last and stay.
    m_writer.setMaxThreadCount(1);
}

KeptCourseList::~KeptCourseList()
{
    waitForSaves();
}

void KeptCourseList::waitForSaves()
{
    m_writer.waitForDone();
}

QByteArray KeptCourseList::encode(const List &list)
{
    const QJsonObject header{{QStringLiteral("etag"), QString::fromLatin1(list.etag)},
                             {QStringLiteral("lastModified"), QString::fromLatin1(list.lastModified)},
                             {QStringLiteral("bytes"), double(list.bytes.size())}};
    // Compact JSON has no raw line break, and one inside a validator would be escaped, so the
    // first '\n' in the file ends the header whatever the list contains.
    return QJsonDocument(header).toJson(QJsonDocument::Compact) + '\n' + list.bytes;
}

std::optional<KeptCourseList::List> KeptCourseList::decode(QByteArray file, QString *why)
{
    const qsizetype end = file.indexOf('\n');
    if (end < 0 || end > kLongestHeader) {
        *why = QStringLiteral("no header line");
        return std::nullopt;
    }
    QJsonParseError error{};
    const QJsonDocument header = QJsonDocument::fromJson(file.left(end), &error);
    const QJsonObject o = header.object();
    const QJsonValue etag = o.value(QLatin1String("etag"));
    const QJsonValue lastModified = o.value(QLatin1String("lastModified"));
    const QJsonValue bytes = o.value(QLatin1String("bytes"));
    if (!header.isObject() || !etag.isString() || !lastModified.isString() || !bytes.isDouble()) {
        *why = QStringLiteral("unreadable header: %1").arg(error.error != QJsonParseError::NoError
                                                              ? error.errorString()
                                                              : QStringLiteral("fields missing"));
        return std::nullopt;
    }
    // The separating newline belongs to neither part: a file of 1051 bytes with the newline at 50
    // holds 1051 - 50 - 1 = 1000 bytes of list. A truncated file fails the comparison below. The
    // header's number is a double, which is exact for sizes far beyond kLargestFile.
    const qsizetype length = file.size() - end - 1;
    if (bytes.toDouble() != double(length)) {
        *why = QStringLiteral("%1 bytes of list where the header says %2").arg(length).arg(bytes.toDouble());
        return std::nullopt;
    }
    file.remove(0, end + 1); // in place: the list is some MB
    return List{std::move(file), etag.toString().toLatin1(), lastModified.toString().toLatin1()};
}

std::optional<KeptCourseList::List> KeptCourseList::load()
{
    QFile file(m_path);
    // exists() follows links and is false for a dangling one, so the link test sends that case on
    // to notOurFile() instead of counting it as no file.
    if (!file.exists() && !QFileInfo(m_path).isSymLink())
        return std::nullopt;
    QString why;
    std::optional<List> list;
    // Only a regular file of ours is read (a device or pipe is never opened)
    // and only such a file is moved aside.
    if (const QString what = notOurFile(m_path); !what.isEmpty()) {
        qCDebug(lcApp).noquote()
            << QStringLiteral("Kept course list %1 is %2, not a file of ours: left as it is, none kept in this run")
                   .arg(m_path, what);
        m_refused = true;
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly))
        why = file.errorString();
    else if (file.size() > kLargestFile)
        why = QStringLiteral("%1 bytes, more than any list").arg(file.size());
    else {
        // Room behind the bytes, so that the list is parsed where it lies.
        QByteArray bytes;
        bytes.reserve(file.size() + 64);
        bytes.resize(file.size());
        // A short read, as when the file shrinks after size() was asked, counts as unreadable
        // rather than leaving a tail of undefined bytes in the list.
        if (file.read(bytes.data(), bytes.size()) != bytes.size())
            why = file.errorString();
        else
            list = decode(std::move(bytes), &why);
    }
    // Closed before moveAside(), since some platforms refuse to rename an open file.
    file.close();
    if (!list)
        moveAside(why);
    return list;
}

void KeptCourseList::save(List list)
{
    if (m_refused)
        return;
    // The job captures copies of the path and the encoded bytes, not this object, so the worker
    // shares no member with the caller's thread.
    m_writer.start([path = m_path, file = encode(list)] {
        QString error;
        if (!saveFileWhole(path, file, &error))
            qCDebug(lcApp).noquote() << "Could not keep the course list:" << error;
        else
            qCDebug(lcApp) << "Course list kept:" << file.size() << "bytes";
    });
}

void KeptCourseList::moveAside(const QString &why)
{
    // Queued saves write to the same path, so they finish first and the rename does not run beside
    // a write.
    waitForSaves();
    QString notMoved;
    const QString aside = moveAsideDamaged(m_path, QStringLiteral(".damaged-"), &notMoved);
    if (!aside.isEmpty()) {
        qCDebug(lcApp).noquote() << QStringLiteral("Kept course list unreadable (%1): moved to %2").arg(why, aside);
    } else {
        // Never overwrite what could not be moved.
        qCDebug(lcApp).noquote()
            << QStringLiteral("Kept course list unreadable (%1) and %2: none kept in this run").arg(why, notMoved);
        m_refused = true;
    }
}

} // namespace teesky
