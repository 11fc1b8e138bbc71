#pragma once

#include <QFile>
#include <QList>
#include <QString>

namespace teesky::server {

// The IANA time zone at a position, from the zone boundaries in a
// timezones.tstz file (made at build time, see tzdata/). The file is mapped
// once and only read after that, so zoneAt may be called from any thread.
// Over the sea it answers the nautical zone (Etc/GMT-5 and the like).
//
// File layout (little-endian): a 64-byte header ("TSKYTZ1\n", version,
// zone count, node count, names size, the root box, boundary bytes), the zone
// names (u16 length + UTF-8), a quadtree of u32 nodes (top two bits: 00 sea,
// 01 one zone, 10 four children from the index in the low bits, 11 a leaf of
// polygons at the byte offset in the low bits) and the polygons, their
// points as u16 pairs across their leaf's box.
class TimezoneFinder
{
public:
    TimezoneFinder() = default;
    TimezoneFinder(const TimezoneFinder &) = delete;
    TimezoneFinder &operator=(const TimezoneFinder &) = delete;

    // False with `error` when the file is missing or damaged.
    bool load(const QString &path, QString *error);
    bool isLoaded() const { return m_nodes != nullptr; }
    int zoneCount() const { return int(m_zones.size()); }
    const QList<QString> &zones() const { return m_zones; }

    // Empty when not loaded or the position is not a real one.
    QString zoneAt(double lat, double lon) const;

private:
    static QString seaZone(double lon);
    qsizetype leafZone(quint32 offset, double x, double y) const;

    QFile m_file;
    const uchar *m_data = nullptr;
    qint64 m_size = 0;
    QList<QString> m_zones;
    const uchar *m_nodes = nullptr;
    quint32 m_nodeCount = 0;
    const uchar *m_blob = nullptr;
    quint64 m_blobSize = 0;
    double m_top = 0, m_bottom = 0, m_left = 0, m_right = 0;
};

} // namespace teesky::server
