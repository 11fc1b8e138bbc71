#pragma once

#include <QByteArray>
#include <QString>

namespace teesky::server {

// One course as a reader found it: texts as the source spelt them (UTF-8,
// not yet cleaned), the position if the source had one.
struct RawCourse
{
    QString origin;        // where it came from, for report lines: "x.osm way/45", "x.csv line 12"
    QString sourceKey;     // "node/1", "way/2", "relation/3"; empty: made from name, town, country
    QByteArray name;
    QByteArray town;
    QByteArray region;
    QByteArray country;
    QByteArray address;
    QByteArray phone;
    QByteArray homepage;
    QByteArray keywords;
    QByteArray timezone;
    double lat = 0;
    double lon = 0;
    bool hasPosition = false;
};

} // namespace teesky::server
