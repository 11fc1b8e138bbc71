#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>

namespace teesky::server {

// Named places (city, town, village, hamlet) on a grid of cells, for the
// nearest one to a course that names no town.
class PlaceIndex
{
public:
    static constexpr double searchRadiusMetres = 15000;

    void add(double lat, double lon, const QByteArray &name);
    qsizetype size() const { return m_count; }
    // The nearest place within searchRadiusMetres; empty when none.
    QByteArray nearest(double lat, double lon) const;

private:
    struct Place
    {
        double lat;
        double lon;
        QByteArray name;
    };
    static constexpr double cellDegrees = 0.2;  // 22 km north-south: neighbours cover 15 km
    static qint64 cellKey(int row, int column) { return (qint64(row) << 32) | quint32(column); }
    static int rowOf(double lat);
    static int columnOf(double lon);

    QHash<qint64, QList<Place>> m_cells;
    qsizetype m_count = 0;
};

} // namespace teesky::server
