/*
 * Splits CSV text into records and hands each usable row to a callback as a RawCourse. read()
 * loads the whole file and passes it to parse(), which picks the separator from the header line,
 * maps header names to columns and then walks the rows with nextRecord(). Failures of the file or
 * its header end the call before any row is handed on; a row with an unreadable position is
 * reported and passed over. No state outlives a call: the position in the data is carried by the
 * caller of nextRecord().
 */
#include "csvcoursereader.h"

#include "importreport.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace teesky::server {

namespace {

enum class Column { Name, Town, Region, Country, Position, Lat, Lon, Phone, Website, Address, Keywords };

// Folds the spellings of a header into one: " Course_Name " and "course-name" both become
// "coursename".
QByteArray headerKey(QByteArray name)
{
    name = name.trimmed().toLower();
    name.replace(' ', "").replace('_', "").replace('-', "").replace('.', "");
    return name;
}

// The names here must be in the form headerKey() produces, lower case without blanks, '_', '-' or
// '.'; an entry written otherwise would not be found.
const QHash<QByteArray, Column> &synonyms()
{
    static const QHash<QByteArray, Column> table = {
        {"name", Column::Name}, {"coursename", Column::Name}, {"course", Column::Name}, {"golfcourse", Column::Name},
        {"club", Column::Name}, {"clubname", Column::Name},
        {"town", Column::Town}, {"city", Column::Town}, {"locality", Column::Town}, {"municipality", Column::Town},
        {"village", Column::Town},
        {"region", Column::Region}, {"state", Column::Region}, {"province", Column::Region}, {"county", Column::Region},
        {"country", Column::Country}, {"countrycode", Column::Country}, {"cc", Column::Country},
        {"position", Column::Position}, {"location", Column::Position}, {"coordinates", Column::Position},
        {"coords", Column::Position}, {"latlon", Column::Position}, {"latlng", Column::Position},
        {"geo", Column::Position}, {"latlong", Column::Position},
        {"lat", Column::Lat}, {"latitude", Column::Lat},
        {"lon", Column::Lon}, {"lng", Column::Lon}, {"long", Column::Lon}, {"longitude", Column::Lon},
        {"phone", Column::Phone}, {"telephone", Column::Phone}, {"tel", Column::Phone},
        {"phonenumber", Column::Phone},
        {"website", Column::Website}, {"homepage", Column::Website}, {"url", Column::Website}, {"web", Column::Website},
        {"site", Column::Website},
        {"address", Column::Address}, {"streetaddress", Column::Address}, {"street", Column::Address},
        {"keywords", Column::Keywords}, {"tags", Column::Keywords}, {"aliases", Column::Keywords},
        {"altname", Column::Keywords},
    };
    return table;
}

char guessSeparator(const QByteArray &data)
{
    // The header line's most frequent separator outside quotes.
    int counts[3] = {};
    bool quoted = false;
    for (const char c : data) {
        // A doubled quote flips the state twice and so leaves it as it was. Separators and line
        // breaks inside a quoted header name are not counted.
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
        else if (!quoted)
            counts[0] += c == ',', counts[1] += c == ';', counts[2] += c == '\t';
    }
    // On a tie the comma beats both others and the semicolon beats the tab. The header
    // "name;town;lat,lon" counts two semicolons to one comma and gives ';'. A header with no
    // separator falls through to the comma.
    if (counts[1] > counts[0] && counts[1] >= counts[2])
        return ';';
    if (counts[2] > counts[0])
        return '\t';
    return ',';
}

bool isMissing(const QByteArray &text)
{
    const QByteArray t = text.trimmed().toLower();
    return t.isEmpty() || t == "undefined" || t == "null" || t == "nan" || t == "none" || t == "n/a";
}

// "lat,lon", "lat;lon" or "lat lon".
bool parsePosition(const QByteArray &text, double *lat, double *lon)
{
    QByteArray t = text.trimmed();
    if (t.startsWith('(') && t.endsWith(')'))
        t = t.mid(1, t.size() - 2);
    // One separator is left to split on: "(53.5; 10.0)" becomes "53.5, 10.0" and gives 53.5 and
    // 10.0.
    t.replace(';', ',');
    QList<QByteArray> parts = t.split(',');
    if (parts.size() != 2)
        parts = t.simplified().split(' ');
    if (parts.size() != 2)
        return false;
    bool okLat = false, okLon = false;
    *lat = parts[0].trimmed().toDouble(&okLat);
    *lon = parts[1].trimmed().toDouble(&okLon);
    return okLat && okLon;
}

} // namespace

// Walks the bytes with one flag for being inside quotes. `pos` moves past the line break that
// ended the record, so the next call starts on the next record; it is left alone when the data is
// used up.
bool CsvCourseReader::nextRecord(const QByteArray &data, qsizetype *pos, char separator, QList<QByteArray> *fields)
{
    fields->clear();
    qsizetype i = *pos;
    const qsizetype n = data.size();
    // Data ending in a line break yields no extra empty record after it.
    if (i >= n)
        return false;
    QByteArray field;
    bool quoted = false;
    bool wasQuoted = false;
    while (i < n) {
        const char c = data[i];
        if (quoted) {
            if (c == '"') {
                // Inside quotes, "" stands for one quote: the field "the ""old"" course" is read
                // as: the "old" course.
                if (i + 1 < n && data[i + 1] == '"') {
                    field += '"';
                    i += 2;
                    continue;
                }
                quoted = false;
                ++i;
                continue;
            }
            field += c;
            ++i;
            continue;
        }
        // A quote opens a quoted field only when nothing but blanks came before it, and once per
        // field. Elsewhere it is an ordinary character, as in 5" pipe.
        if (c == '"' && field.trimmed().isEmpty() && !wasQuoted) {
            quoted = wasQuoted = true;
            field.clear();
            ++i;
            continue;
        }
        if (c == separator) {
            // Quoted text keeps its blanks, unquoted text loses those at its ends.
            fields->append(wasQuoted ? field : field.trimmed());
            field.clear();
            wasQuoted = false;
            ++i;
            continue;
        }
        if (c == '\n' || c == '\r') {
            ++i;
            // Takes CR LF as one break; otherwise the LF would show up as a blank line of its own.
            if (c == '\r' && i < n && data[i] == '\n')
                ++i;
            break;
        }
        field += c;
        ++i;
    }
    // The last field has no separator after it, so it is added here. An empty line therefore gives
    // one empty field, which parse() relies on to spot blank lines.
    fields->append(wasQuoted ? field : field.trimmed());
    *pos = i;
    return true;
}

bool CsvCourseReader::read(const QString &path, const Sink &sink, ImportReport *report, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    const QByteArray data = file.readAll();
    // readAll() returns what it got even when reading broke off, so the error is asked for
    // separately, or a cut-off list would pass for a whole one.
    if (file.error() != QFile::NoError) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return parse(data, QFileInfo(path).fileName(), sink, report, error);
}

bool CsvCourseReader::parse(const QByteArray &input, const QString &label, const Sink &sink, ImportReport *report,
                            QString *error)
{
    QByteArray data = input;
    // A UTF-8 byte order mark would stick to the first header name and keep it from matching.
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    const char separator = guessSeparator(data);
    qsizetype pos = 0;
    QList<QByteArray> fields;
    if (!nextRecord(data, &pos, separator, &fields)) {
        *error = label + QStringLiteral(": empty file");
        return false;
    }
    QHash<Column, qsizetype> columns;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const auto it = synonyms().constFind(headerKey(fields[i]));
        // The first matching column wins: with "name,club" the club column is ignored.
        if (it != synonyms().constEnd() && !columns.contains(*it))
            columns.insert(*it, i);
    }
    if (!columns.contains(Column::Name)) {
        *error = label + QStringLiteral(": no name column in the header");
        return false;
    }
    const bool twoColumns = columns.contains(Column::Lat) && columns.contains(Column::Lon);
    if (!columns.contains(Column::Position) && !twoColumns) {
        *error = label + QStringLiteral(": no position column (\"lat,lon\", or lat and lon) in the header");
        return false;
    }

    qsizetype line = 1 + QByteArrayView(data).first(pos).count('\n');
    qsizetype recordStart = pos;
    while (nextRecord(data, &pos, separator, &fields)) {
        const qsizetype recordLine = line;
        // A row spanning several lines moves the count by all of them, while its report line names
        // the one it begins on.
        line += QByteArrayView(data).sliced(recordStart, pos - recordStart).count('\n');
        recordStart = pos;
        // Comes before countRead(), so blank lines do not show in the numbers.
        if (fields.size() == 1 && fields[0].isEmpty())
            continue;  // blank line
        report->countRead();
        // A row shorter than the header gives empty fields for the columns it lacks.
        const auto field = [&](Column c) -> QByteArray {
            const qsizetype i = columns.value(c, -1);
            return i >= 0 && i < fields.size() ? fields[i] : QByteArray();
        };
        RawCourse raw;
        raw.origin = label + QStringLiteral(" line ") + QString::number(recordLine);
        raw.name = field(Column::Name);
        raw.town = field(Column::Town);
        raw.region = field(Column::Region);
        raw.country = field(Column::Country);
        raw.address = field(Column::Address);
        raw.phone = field(Column::Phone);
        raw.homepage = field(Column::Website);
        raw.keywords = field(Column::Keywords);
        // Separate columns come first; the combined one is used when both are blank. If just one
        // is blank, its conversion fails and the row is reported as unreadable.
        if (twoColumns && !(isMissing(field(Column::Lat)) && isMissing(field(Column::Lon)))) {
            bool okLat = false, okLon = false;
            raw.lat = field(Column::Lat).trimmed().toDouble(&okLat);
            raw.lon = field(Column::Lon).trimmed().toDouble(&okLon);
            if (!okLat || !okLon) {
                report->skip(raw.origin, QStringLiteral("position unreadable"));
                continue;
            }
            raw.hasPosition = true;
        } else if (columns.contains(Column::Position) && !isMissing(field(Column::Position))) {
            if (!parsePosition(field(Column::Position), &raw.lat, &raw.lon)) {
                report->skip(raw.origin, QStringLiteral("position unreadable"));
                continue;
            }
            raw.hasPosition = true;
        }
        // A row with no position at all is passed on too, with hasPosition not set here, and the
        // receiver decides about it.
        sink(raw);
    }
    return true;
}

} // namespace teesky::server
