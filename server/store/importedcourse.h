#pragma once

#include <QString>

namespace teesky::server {

// One course as an import source reads it, before the store gives it an ID.
// Texts are cleaned by the reader (valid UTF-8, no control or bidi marks,
// bounded length); lat/lon are always a real position in range.
struct ImportedCourse
{
    // Identity within the source, stable across re-imports of the same data:
    // "node/123", "way/45", "relation/6" for OpenStreetMap, "csv/<key>" for a
    // course list (its key made from name, town and country).
    QString sourceKey;
    QString coursename;
    QString town;
    QString region;
    QString country;   // ISO 3166-1 alpha-2 where known
    QString address;   // empty: no address line
    QString phone;
    QString homepage;
    QString keywords;  // blank-separated words a golfer may search by
    QString timezone;  // IANA name; empty: the store finds one from the position
    double lat = 0;
    double lon = 0;
};

} // namespace teesky::server
