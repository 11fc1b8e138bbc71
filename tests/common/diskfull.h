#pragma once

#include <QString>

namespace teesky::test {

// A full disk under one folder, for the test executable that links
// diskfull.cpp: that file defines write(), which takes the place of the C
// library's for the whole process (Qt included). While a DiskFull lives,
// writes to files under its folder store `room` bytes in all, then fail with
// ENOSPC, as a full file system does; every other write goes through. No
// root, no LD_PRELOAD, and it works under the sanitizers.
class DiskFull
{
public:
    explicit DiskFull(const QString &folder, qint64 room = 0);
    ~DiskFull();
    DiskFull(const DiskFull &) = delete;
    DiskFull &operator=(const DiskFull &) = delete;

    // How many writes were refused so far: a test that expects a failure
    // checks that the disk was reached at all.
    static int refusedWrites();
};

} // namespace teesky::test
