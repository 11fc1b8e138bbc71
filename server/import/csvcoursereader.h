#pragma once

#include "rawcourse.h"

#include <QByteArray>
#include <QList>
#include <functional>

namespace teesky::server {

class ImportReport;

// Reads a course list in CSV: columns found by their header names (any
// case, common synonyms), "," ";" or tab separated, quoted fields with
// doubled quotes, separators and line breaks inside. The position is one
// "lat,lon" column or a latitude and a longitude column.
class CsvCourseReader
{
public:
    using Sink = std::function<void(const RawCourse &)>;

    // False with `error` when the file cannot be read or its header has no
    // name or no position column; bad rows go to the report instead.
    static bool read(const QString &path, const Sink &sink, ImportReport *report, QString *error);
    static bool parse(const QByteArray &data, const QString &label, const Sink &sink, ImportReport *report,
                      QString *error);

    // One CSV record from `pos` on; false at the end of the data.
    static bool nextRecord(const QByteArray &data, qsizetype *pos, char separator, QList<QByteArray> *fields);
};

} // namespace teesky::server
