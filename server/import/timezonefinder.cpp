/*
 * Finds the time zone of a position in a file mapped into memory. load() checks the header and
 * sizes, reads the zone names and sets pointers into the mapping, so m_file must stay mapped while
 * they are used. zoneAt() walks down a tree that quarters the map until it meets sea, a single
 * zone or a leaf with polygons. leafZone() tests those polygons, and seaZone() answers from the
 * longitude where no zone applies.
 */
#include "timezonefinder.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

namespace teesky::server {

namespace {

// The fixed header is followed by the zone names, then four bytes for each tree node, then the
// blob of leaf polygons.
constexpr qint64 headerSize = 64;
// Leaf points are 16-bit numbers from 0 to 65535 across the leaf's own cell, in both directions.
constexpr double quantSteps = 65535;

double readDouble(const uchar *p)
{
    // Goes through the integer because the file is little-endian on any machine and p need not be
    // aligned for a double.
    const quint64 bits = qFromLittleEndian<quint64>(p);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

} // namespace

bool TimezoneFinder::load(const QString &path, QString *error)
{
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + m_file.errorString();
        return false;
    }
    m_size = m_file.size();
    // A file shorter than the header is not mapped; the null pointer is then reported as a damaged
    // header.
    m_data = m_size >= headerSize ? m_file.map(0, m_size) : nullptr;
    const auto damaged = [&](const char *why) {
        *error = path + QStringLiteral(": not a time zone file (") + QString::fromLatin1(why) + u')';
        // A null m_nodes makes zoneAt() answer with an empty text.
        m_nodes = nullptr;
        return false;
    };
    if (!m_data || std::memcmp(m_data, "TSKYTZ1\n", 8) != 0 || qFromLittleEndian<quint32>(m_data + 8) != 1)
        return damaged("header");
    const quint32 zoneCount = qFromLittleEndian<quint32>(m_data + 12);
    m_nodeCount = qFromLittleEndian<quint32>(m_data + 16);
    const quint32 namesSize = qFromLittleEndian<quint32>(m_data + 20);
    m_top = readDouble(m_data + 24);
    m_bottom = readDouble(m_data + 32);
    m_left = readDouble(m_data + 40);
    m_right = readDouble(m_data + 48);
    m_blobSize = qFromLittleEndian<quint64>(m_data + 56);
    // The parts must add up to the file size exactly. The node count is widened first, as four
    // times a large 32-bit count would overflow. A tree without a root is refused as well.
    if (quint64(headerSize) + namesSize + quint64(m_nodeCount) * 4 + m_blobSize != quint64(m_size) || m_nodeCount == 0)
        return damaged("sizes");
    const uchar *p = m_data + headerSize;
    const uchar *namesEnd = p + namesSize;
    m_zones.clear();
    for (quint32 i = 0; i < zoneCount; ++i) {
        // Each name is a two-byte length and that many bytes of UTF-8; both are checked against
        // the end of the names. A name's position in the list is the number that nodes and leaves
        // refer to.
        if (namesEnd - p < 2)
            return damaged("names");
        const quint16 length = qFromLittleEndian<quint16>(p);
        p += 2;
        if (namesEnd - p < length)
            return damaged("names");
        m_zones << QString::fromUtf8(reinterpret_cast<const char *>(p), length);
        p += length;
    }
    m_blob = namesEnd + quint64(m_nodeCount) * 4;
    // Set last, when the names have been read without an error.
    m_nodes = namesEnd;
    return true;
}

QString TimezoneFinder::seaZone(double lon)
{
    // One hour for 15 degrees, rounded: longitude -74 gives 4.93, so 5 and "Etc/GMT+5". Longitude
    // 7 gives 0.47, so 0 and plain "Etc/GMT".
    const int hours = int(std::lround(std::abs(lon) / 15));
    if (hours == 0)
        return QStringLiteral("Etc/GMT");
    // Etc/GMT+5 is five hours behind UTC: the sign is the other way round.
    return (lon < 0 ? QStringLiteral("Etc/GMT+") : QStringLiteral("Etc/GMT-")) + QString::number(hours);
}

// The first polygon of the leaf that holds (x, y), in the leaf's own steps;
// -1 for none. Bounds are checked: a damaged file gives -1, not a crash.
qsizetype TimezoneFinder::leafZone(quint32 offset, double x, double y) const
{
    const uchar *p = m_blob + offset;
    const uchar *end = m_blob + m_blobSize;
    // The offset comes from the file and can lie past the end; without the first test the
    // difference would turn into a huge unsigned number.
    const auto has = [&](quint64 n) { return p <= end && quint64(end - p) >= n; };
    if (!has(2))
        return -1;
    const quint16 features = qFromLittleEndian<quint16>(p);
    p += 2;
    for (quint16 f = 0; f < features; ++f) {
        if (!has(4))
            return -1;
        // A feature is a zone number and a polygon count, a polygon is a ring count and its rings,
        // and a ring is a point count and pairs of x and y.
        const quint16 zone = qFromLittleEndian<quint16>(p);
        const quint16 polygons = qFromLittleEndian<quint16>(p + 2);
        p += 4;
        bool hit = false;
        for (quint16 g = 0; g < polygons; ++g) {
            if (!has(2))
                return -1;
            const quint16 rings = qFromLittleEndian<quint16>(p);
            p += 2;
            // Starts anew for each polygon, so that overlapping polygons of one zone do not cancel
            // out; within a polygon, a hole's ring flips the answer back.
            bool inside = false;
            for (quint16 r = 0; r < rings; ++r) {
                if (!has(4))
                    return -1;
                const quint32 points = qFromLittleEndian<quint32>(p);
                p += 4;
                if (!has(quint64(points) * 4))
                    return -1;
                for (quint32 i = 0, j = points - 1; i < points; j = i++) {
                    const double xi = qFromLittleEndian<quint16>(p + 4 * i), yi = qFromLittleEndian<quint16>(p + 4 * i + 2);
                    const double xj = qFromLittleEndian<quint16>(p + 4 * j), yj = qFromLittleEndian<quint16>(p + 4 * j + 2);
                    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
                        inside = !inside;
                }
                p += quint64(points) * 4;
            }
            hit = hit || inside;
        }
        if (hit)
            return zone;
    }
    return -1;
}

QString TimezoneFinder::zoneAt(double lat, double lon) const
{
    // Empty without a loaded file and for values that are not finite or not on the globe.
    if (!m_nodes || !std::isfinite(lat) || !std::isfinite(lon) || lat < -90 || lat > 90 || lon < -180 || lon > 180)
        return {};
    // A position outside the box the tree covers is moved to its edge.
    lat = std::clamp(lat, m_bottom, m_top);
    lon = std::clamp(lon, m_left, m_right);
    double top = m_top, bottom = m_bottom, left = m_left, right = m_right;
    quint32 index = 0;
    // A limit on the steps, so child numbers that lead in a circle end in an empty answer.
    for (int depth = 0; depth < 32; ++depth) {
        const quint32 node = qFromLittleEndian<quint32>(m_nodes + 4 * quint64(index));
        // The top two bits give the node's kind and the other 30 its value: 0xC0000005 is kind 3,
        // a leaf at blob offset 5.
        const quint32 value = node & 0x3FFFFFFF;
        switch (node >> 30) {
        case 0:
            return seaZone(lon);
        case 1:
            return value < quint32(m_zones.size()) ? m_zones[value] : QString();
        case 3: {
            // Into the leaf's own steps: in a cell from 10 to 20 degrees, longitude 15 becomes
            // 32767.5.
            const double x = (lon - left) / (right - left) * quantSteps;
            const double y = (lat - bottom) / (top - bottom) * quantSteps;
            const qsizetype zone = leafZone(value, x, y);
            if (zone >= 0 && zone < m_zones.size())
                return m_zones[zone];
            // No polygon holds the point, or the leaf could not be read.
            return seaZone(lon);
        }
        default: {
            const double midLat = (top + bottom) / 2;
            const double midLon = (left + right) / 2;
            // Children in the order north-east, north-west, south-west, south-east.
            quint32 child;
            // A point on a dividing line goes north or east. The bounds shrink with the choice, as
            // the next halving and the leaf's scale depend on them.
            if (lat >= midLat && lon >= midLon)
                child = 0, bottom = midLat, left = midLon;
            else if (lat >= midLat)
                child = 1, bottom = midLat, right = midLon;
            else if (lon < midLon)
                child = 2, top = midLat, right = midLon;
            else
                child = 3, top = midLat, left = midLon;
            // The four children lie side by side from `value` on: with value 12, south-west is
            // node 14. The check below keeps the next read inside the node table.
            index = value + child;
            if (index >= m_nodeCount)
                return {};
            break;
        }
        }
    }
    return {};
}

} // namespace teesky::server
