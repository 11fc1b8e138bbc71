#pragma once

#include "rawcourse.h"

#include <QString>
#include <functional>

namespace teesky::server {

class ImportReport;

// Reads the golf courses of an OpenStreetMap extract (.osm.pbf, .osm,
// .osm.bz2): nodes, closed ways and multipolygon relations tagged
// leisure=golf_course, in three passes over the file (relations and named
// places; the ways that make up courses; nodes, ways and areas), keeping only
// the node positions that courses use.
class OsmCourseReader
{
public:
    using Sink = std::function<void(const RawCourse &)>;
    // "pass 2 of 3: …", "120000 courses read": at each pass, then every
    // 10,000 courses or few seconds.
    using Progress = std::function<void(const QString &message)>;

    // Preferred name language ("de": name:de before name); empty: name.
    void setLanguage(const QString &language) { m_language = language.toUtf8(); }
    void setProgress(Progress progress) { m_progress = std::move(progress); }

    // False with `error` when the file cannot be read or is damaged; nothing
    // is given to `sink` after that point.
    bool read(const QString &path, const Sink &sink, ImportReport *report, QString *error);

private:
    QByteArray m_language;
    Progress m_progress;
};

} // namespace teesky::server
