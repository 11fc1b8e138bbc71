#pragma once

#include <QByteArray>
#include <QString>
#include <QThreadPool>

#include <optional>

namespace teesky {

// The last course list that could be read, with the validators of the answer
// that brought it (ETag, Last-Modified), kept in the storage folder so that
// the next start can search at once and only ask whether it changed.
//
// One file: a JSON line with the validators and the list's length, then the
// list's bytes as they came. QSaveFile replaces it whole, so the validators
// always describe the bytes beside them.
class KeptCourseList
{
public:
    struct List
    {
        QByteArray bytes;
        QByteArray etag;
        QByteArray lastModified;
    };

    explicit KeptCourseList(const QString &folder);
    ~KeptCourseList(); // a save under way is finished first

    // The kept list, or nothing when there is none; a file that cannot be
    // read is moved aside (see moveAside) and counts as none.
    std::optional<List> load();
    // Kept for the next start, written on a worker thread (a list is some
    // MB, the sync takes its time on a phone); saves keep their order.
    void save(List list);
    // A kept list that is no list (its bytes do not parse): renamed beside
    // itself, with the time, for whoever wants to look at it; nothing more
    // is kept in this run when even the rename fails.
    void moveAside(const QString &why);
    // Waits for the saves under way.
    void waitForSaves();

    QString path() const { return m_path; }

    static QByteArray encode(const List &list);
    static std::optional<List> decode(QByteArray file, QString *why);

private:
    QString m_path;
    QThreadPool m_writer;
    bool m_refused = false;
};

} // namespace teesky
