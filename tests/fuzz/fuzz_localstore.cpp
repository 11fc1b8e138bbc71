// Bytes as the store file found at start: it opens (or is moved aside), its
// favourites read, and a save works after it.
#include "app/core/localstore.h"
#include "search/favourites.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace teesky;
    static QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("TeeSky.json"));
    for (const QString &name : QDir(dir.path()).entryList(QDir::Files))
        QFile::remove(QDir(dir.path()).filePath(name));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    LocalStore store(QStringLiteral("TeeSky"), dir.path());
    (void)store.loadLocalItem(QStringLiteral("tempScale"));
    (void)Favourites::rows(store);
    const QJsonArray course{QJsonObject{{"ID", 7}, {"coursename", "x"}, {"town", "y"}}};
    const bool before = Favourites::isFavorite(store, course);
    Favourites::toggle(store, course, nullptr);
    if (Favourites::isFavorite(store, course) == before)
        __builtin_trap(); // a press always flips the star
    LocalStore again(QStringLiteral("TeeSky"), dir.path());
    if (!again.movedAside().isEmpty())
        __builtin_trap(); // what the app saved always reads back
    return 0;
}
