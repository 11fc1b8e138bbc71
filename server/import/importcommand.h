#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

namespace teesky::server {

class CourseStore;
class TimezoneFinder;

struct ImportOptions
{
    QString country;   // --country CC: for records that carry none
    QString dataset;   // --dataset NAME: all files into it; empty: each file its own, named after it
    QString language;  // --language xx: name:xx before name
    // Fills the zone of every course without a timezone tag; null: left to the store.
    const TimezoneFinder *timezones = nullptr;
};

// Reads "[--country CC] [--dataset NAME] [--language xx] FILE…" (what
// follows the word "import"); false with `error` on a bad argument.
bool parseImportArguments(const QStringList &arguments, ImportOptions *options, QStringList *files, QString *error);

// Imports course files (.osm.pbf, .osm, .osm.bz2, .csv) into the store, one
// replaceDataset per dataset, after every file was read; a dataset without a
// single usable course is refused (status 1), not emptied. Progress and a line
// per dropped or repaired record go to `err`, the counts to `out`.
// Returns 0 when done, 1 when the import failed (the store is untouched),
// 2 for bad arguments or a file that cannot be read.
int importCommand(CourseStore &store, const QStringList &files, const ImportOptions &options, QTextStream &out,
                  QTextStream &err);

} // namespace teesky::server
