/*
 * Replaces write() for the whole process and keeps a byte budget for one folder. A DiskFull sets
 * the folder and the room, then arms the switch; from then on write() looks up the descriptor's
 * path, charges what it stores to the room and refuses with ENOSPC once that is used up. The
 * folder and the room are shared between threads under one mutex, while the armed flag lets
 * unarmed writes pass without it.
 */
#include "diskfull.h"

#include <QDir>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <mutex>
#include <string>

#include <sys/syscall.h>
#include <unistd.h>

namespace {
std::atomic<bool> g_armed{false};
std::mutex g_mutex;
std::string g_folder; // absolute, with a trailing slash
long long g_room = 0;
std::atomic<int> g_refused{0};

bool underFolder(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    if (n <= 0)
        return false;
    target[n] = '\0';
    // The slash that ends g_folder keeps siblings out: "/tmp/a/" does not match "/tmp/ab/file".
    return std::strncmp(target, g_folder.c_str(), g_folder.size()) == 0;
}

ssize_t realWrite(int fd, const void *buffer, size_t count)
{
    // Straight to the kernel, as calling write() here would come back to the replacement.
    return ::syscall(SYS_write, fd, buffer, count);
}
} // namespace

// Takes the place of the C library's write() in this executable.
extern "C" __attribute__((visibility("default"))) ssize_t write(int fd, const void *buffer, size_t count)
{
    if (!g_armed.load(std::memory_order_acquire))
        return realWrite(fd, buffer, count);
    std::unique_lock lock(g_mutex);
    // Asked again under the lock, because a DiskFull may have ended since the first look.
    if (!g_armed.load() || !underFolder(fd)) {
        lock.unlock();
        return realWrite(fd, buffer, count);
    }
    if (count > 0 && g_room <= 0) {
        g_refused.fetch_add(1);
        errno = ENOSPC;
        return -1;
    }
    // A write larger than the room is cut short: with 10 bytes left, a write of 25 stores 10 and
    // returns 10, and the next one is refused.
    const size_t part = std::min<size_t>(count, size_t(g_room));
    const ssize_t written = realWrite(fd, buffer, part);
    if (written > 0)
        g_room -= written;
    return written;
}

namespace teesky::test {

DiskFull::DiskFull(const QString &folder, qint64 room)
{
    const std::lock_guard lock(g_mutex);
    // Through symbolic links, as /proc names the open files.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    g_folder = QDir::cleanPath(canonical.isEmpty() ? QFileInfo(folder).absoluteFilePath() : canonical).toStdString() + '/';
    g_room = room;
    g_armed.store(true, std::memory_order_release);
}

DiskFull::~DiskFull()
{
    const std::lock_guard lock(g_mutex);
    g_armed.store(false, std::memory_order_release);
}

int DiskFull::refusedWrites()
{
    return g_refused.load();
}

} // namespace teesky::test
