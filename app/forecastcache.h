#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace teesky {

// The last forecast document and UV list of the courses opened most
// recently, kept on disk so that a course can still be shown offline.
class ForecastCache
{
public:
    static constexpr int kDefaultCourses = 12;

    struct Entry
    {
        QByteArray document;
        QByteArray uv;
        QDateTime savedAt;
        QByteArray course; // the course's detail answer; empty when it was not kept
    };

    explicit ForecastCache(const QString &directory, int maxCourses = kDefaultCourses);

    // course: the detail answer that opened it, so that the course opens
    // without the network too.
    bool save(const QString &courseId, const QByteArray &document, const QByteArray &uv,
              const QDateTime &savedAt = QDateTime::currentDateTime(), const QByteArray &course = {});
    std::optional<Entry> load(const QString &courseId) const;
    const QString &directory() const { return m_directory; }

    // File names come from a hash of the ID, never from the ID itself.
    static QString keyFor(const QString &courseId);

private:
    void prune() const;

    QString m_directory;
    int m_maxCourses;
};

} // namespace teesky
