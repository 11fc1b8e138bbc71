// Bytes as the kept course list found at start: it reads (and its list
// parses) or it is moved aside, and a list kept after it reads back whole.
#include "app/keptcourselist.h"
#include "service/courserecords.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace teesky;
    static QTemporaryDir dir;
    for (const QString &name : QDir(dir.path()).entryList(QDir::Files))
        QFile::remove(QDir(dir.path()).filePath(name));
    KeptCourseList kept(dir.path());
    {
        QFile file(kept.path());
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    const auto list = kept.load();
    if (list)
        (void)parseCourseList(list->bytes);
    // Whatever was found, nothing is lost: read, or moved aside whole.
    if (!list && QDir(dir.path()).entryList({QStringLiteral("courselist.kept.damaged-*")}, QDir::Files).size() != 1)
        std::abort();

    const KeptCourseList::List fresh{R"([{"ID":1,"coursename":"a","town":"b","keywords":""}])", "\"e\"",
                                     "Thu, 01 Jan 2026 00:00:00 GMT"};
    kept.save(fresh);
    kept.waitForSaves();
    const auto back = kept.load();
    if (!back || back->bytes != fresh.bytes || back->etag != fresh.etag || back->lastModified != fresh.lastModified)
        std::abort();
    return 0;
}
