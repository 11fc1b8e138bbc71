/*
 * Runs the import from command-line words to stored datasets. parseImportArguments() sorts the
 * words into options and files; importCommand() then checks the files and groups them by dataset,
 * reads each dataset through a collector of its own, and stores them in a second pass. The Dataset
 * records carry courses and reports from the reading pass to the storing pass, so a file that
 * fails to read stops the run before the store is touched. Exit statuses are returned, not raised,
 * and messages go to the two streams passed in.
 */
#include "importcommand.h"

#include "coursecollector.h"
#include "csvcoursereader.h"
#include "importreport.h"
#include "osmcoursereader.h"
#include "store/coursestore.h"
#include "timezonefinder.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTextStream>

namespace teesky::server {

namespace {

enum class Format { Unknown, Osm, Csv };

// Goes by the ending alone, in any case, without opening the file. importCommand() turns Unknown
// away early, so its reading pass can take whatever is not Csv as Osm.
Format formatOf(const QString &path)
{
    const QString name = QFileInfo(path).fileName().toLower();
    if (name.endsWith(u".osm.pbf") || name.endsWith(u".osm") || name.endsWith(u".osm.bz2") || name.endsWith(u".pbf"))
        return Format::Osm;
    if (name.endsWith(u".csv") || name.endsWith(u".tsv"))
        return Format::Csv;
    return Format::Unknown;
}

bool validDataset(const QString &name)
{
    // The first character must be a letter or digit, which also refuses an option such as
    // "--language" swallowed as the name.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]{0,63}$"));
    return pattern.match(name).hasMatch();
}

// What one dataset gathers while its files are read, kept until all datasets are ready to store.
struct Dataset
{
    QStringList files;
    QList<ImportedCourse> courses;
    ImportReport report;
};

} // namespace

bool parseImportArguments(const QStringList &arguments, ImportOptions *options, QStringList *files, QString *error)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        // Advances the loop's own index past the value. With "--country de a.csv" the option is at
        // 0, the value at 1, and the loop goes on at 2 with the file. At the end of the list it
        // sets the error and the caller gives up.
        const auto value = [&](QString *target) {
            if (i + 1 >= arguments.size()) {
                *error = arg + QStringLiteral(" needs a value");
                return false;
            }
            *target = arguments[++i];
            return true;
        };
        if (arg == u"--country") {
            if (!value(&options->country))
                return false;
            if (!QRegularExpression(QStringLiteral("^[A-Za-z]{2}$")).match(options->country).hasMatch()) {
                *error = QStringLiteral("--country takes a two-letter country code, not \"") + options->country + u'"';
                return false;
            }
            // Upper case, the form the collector gives the two-letter codes it finds in records.
            options->country = options->country.toUpper();
        } else if (arg == u"--dataset") {
            // The name is checked in importCommand(), together with names made from file names.
            if (!value(&options->dataset))
                return false;
        } else if (arg == u"--language") {
            if (!value(&options->language))
                return false;
            // Accepts "de" or "pt-BR": two or three letters, then at most one part of two to eight
            // letters or digits.
            if (!QRegularExpression(QStringLiteral("^[A-Za-z]{2,3}(-[A-Za-z0-9]{2,8})?$")).match(options->language).hasMatch()) {
                *error = QStringLiteral("--language takes a language code such as de, not \"") + options->language + u'"';
                return false;
            }
        } else if (arg.startsWith(u"--")) {
            *error = QStringLiteral("unknown option ") + arg;
            return false;
        } else {
            // Whatever does not start with two dashes counts as a file, even "-x".
            files->append(arg);
        }
    }
    if (files->isEmpty()) {
        *error = QStringLiteral("no file to import");
        return false;
    }
    return true;
}

int importCommand(CourseStore &store, const QStringList &files, const ImportOptions &options, QTextStream &out,
                  QTextStream &err)
{
    if (files.isEmpty()) {
        err << "import: no file to import" << Qt::endl;
        return 2;
    }
    if (!options.dataset.isEmpty() && !validDataset(options.dataset)) {
        err << "import: a dataset name is letters, digits, '.', '_' or '-' (up to 64), not \"" << options.dataset
            << "\"" << Qt::endl;
        return 2;
    }
    // Every file checked before anything is read.
    QMap<QString, Dataset> datasets;
    // QMap iterates sorted by name; this list keeps the order in which the files were given.
    QStringList order;
    for (const QString &file : files) {
        const QFileInfo info(file);
        if (formatOf(file) == Format::Unknown) {
            err << "import: " << file << ": not a course file (.osm.pbf, .osm, .osm.bz2 or .csv)" << Qt::endl;
            return 2;
        }
        if (!info.isFile() || !info.isReadable()) {
            err << "import: " << file << ": cannot be read" << Qt::endl;
            return 2;
        }
        // Up to the first dot: "hamburg.osm.pbf" gives "hamburg". Files such as "berlin.csv" and
        // "berlin.osm" therefore share the dataset "berlin".
        const QString name = options.dataset.isEmpty() ? info.fileName().section(u'.', 0, 0) : options.dataset;
        // A derived name can fail too: "my courses.csv" has a blank in it, and ".csv" leaves an
        // empty name.
        if (!validDataset(name)) {
            err << "import: " << file << ": its name makes no dataset name; give one with --dataset" << Qt::endl;
            return 2;
        }
        if (!datasets.contains(name)) {
            order << name;
            datasets.insert(name, Dataset{{}, {}, ImportReport(&err)});
        }
        datasets[name].files << file;
    }

    QElapsedTimer clock;
    clock.start();
    for (const QString &name : std::as_const(order)) {
        Dataset &dataset = datasets[name];
        // One collector for all files of a dataset, so a course found in two of them is merged;
        // the same course in two datasets stays in both. It holds a pointer to the report inside
        // the map, so no dataset may be added or removed from here on.
        CourseCollector collector(&dataset.report);
        collector.setDefaultCountry(options.country);
        const auto sink = [&collector](const RawCourse &raw) { collector.add(raw); };
        for (const QString &file : std::as_const(dataset.files)) {
            QString error;
            bool ok = false;
            if (formatOf(file) == Format::Csv) {
                ok = CsvCourseReader::read(file, sink, &dataset.report, &error);
            } else {
                OsmCourseReader reader;
                reader.setLanguage(options.language);
                reader.setProgress([&err, &file](const QString &message) {
                    err << "import: " << file << ": " << message << Qt::endl;
                });
                ok = reader.read(file, sink, &dataset.report, &error);
            }
            if (!ok) {
                err << "import: " << error << Qt::endl << "import: failed, nothing stored" << Qt::endl;
                // A CSV that fails before the dataset has counted a record, being unreadable,
                // empty or without the needed columns, counts as a bad argument; other failures
                // are failed imports.
                return formatOf(file) == Format::Csv && dataset.report.read() == 0 ? 2 : 1;
            }
        }
        dataset.courses = collector.takeCourses();
        // Nothing usable is taken for a wrong file, not for a dataset that
        // emptied: it would take every course of the dataset off the list.
        if (dataset.courses.isEmpty()) {
            err << "import: dataset " << name << ": no usable course in " << dataset.files.join(QStringLiteral(", "))
                << ", nothing stored" << Qt::endl;
            return 1;
        }
        // Runs on the merged courses, so a zone taken over from a duplicate is kept and only gaps
        // are looked up.
        if (options.timezones) {
            for (ImportedCourse &course : dataset.courses)
                if (course.timezone.isEmpty())
                    course.timezone = options.timezones->zoneAt(course.lat, course.lon);
        }
    }

    int status = 0;
    // Starts after all datasets were read and found to hold at least one course.
    for (const QString &name : std::as_const(order)) {
        Dataset &dataset = datasets[name];
        DatasetCounts counts;
        QString error;
        // Hands over the complete list for the dataset, not a change to it; courses missing from
        // it are what the delisted count is about.
        if (!store.replaceDataset(name, dataset.courses, &counts, &error)) {
            err << "import: dataset " << name << ": the store refused it (" << error << "), left as it was" << Qt::endl;
            status = 1;
            // The datasets after a refused one are not tried, and the closing "done" line is left
            // out.
            break;
        }
        out << "dataset " << name << ": read " << dataset.report.read() << ", imported " << counts.imported
            << ", updated " << counts.updated << ", unchanged " << counts.unchanged << ", delisted " << counts.delisted
            << ", skipped " << dataset.report.skipped();
        if (dataset.report.skipped())
            out << " (" << ImportReport::summarise(dataset.report.skippedByReason()) << ')';
        out << Qt::endl;
        // Repaired records are counted by kind on a line of their own, since they were imported
        // and are not among the skipped.
        if (!dataset.report.fixedByKind().isEmpty())
            out << "dataset " << name << ": repaired " << ImportReport::summarise(dataset.report.fixedByKind()) << Qt::endl;
    }
    // The time covers reading and storing but not the file checks: 12345 ms is printed as "12.3
    // s".
    if (status == 0)
        out << "import: done in " << QString::number(clock.elapsed() / 1000.0, 'f', 1) << " s" << Qt::endl;
    return status;
}

} // namespace teesky::server
