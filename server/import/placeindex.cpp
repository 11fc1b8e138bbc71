/*
 * Sorts named places into a grid of latitude and longitude cells, so that nearest() measures
 * distances to the places in a few cells around the point instead of all of them. add() and
 * nearest() must compute cells the same way.
 */
#include "placeindex.h"

#include "coursecollector.h"

#include <cmath>

namespace teesky::server {

int PlaceIndex::rowOf(double lat)
{
    // Row 0 starts at the south pole: latitude 47.1 gives 137.1 / 0.2 = 685.5, so row 685.
    return int(std::floor((lat + 90) / cellDegrees));
}

int PlaceIndex::columnOf(double lon)
{
    return int(std::floor((lon + 180) / cellDegrees));
}

void PlaceIndex::add(double lat, double lon, const QByteArray &name)
{
    if (name.isEmpty() || !std::isfinite(lat) || !std::isfinite(lon) || std::abs(lat) > 90 || std::abs(lon) > 180)
        return;
    m_cells[cellKey(rowOf(lat), columnOf(lon))].append({lat, lon, name});
    ++m_count;
}

QByteArray PlaceIndex::nearest(double lat, double lon) const
{
    const int row = rowOf(lat);
    const int column = columnOf(lon);
    const int columns = int(std::lround(360 / cellDegrees));
    // Away from the equator a cell is narrower east-west: look farther.
    const double cosLat = std::max(0.05, std::cos(lat * M_PI / 180));
    // At 60 degrees north the cosine is 0.5, so two columns are searched on each side. The lower
    // bound of 0.05 above limits this to 20 near the poles.
    const int reach = std::min(columns / 2, int(std::ceil(1 / cosLat)));
    const Place *best = nullptr;
    double bestDistance = searchRadiusMetres;
    for (int r = row - 1; r <= row + 1; ++r) {
        for (int c = column - reach; c <= column + reach; ++c) {
            // Wraps round the 180th meridian: with 1800 columns, column -1 becomes 1799.
            const auto it = m_cells.constFind(cellKey(r, ((c % columns) + columns) % columns));
            if (it == m_cells.constEnd())
                continue;
            for (const Place &place : *it) {
                const double d = CourseCollector::distanceMetres(lat, lon, place.lat, place.lon);
                // The limit starts at the search radius and shrinks with each hit. A place exactly
                // on the radius still counts.
                if (d <= bestDistance) {
                    bestDistance = d;
                    best = &place;
                }
            }
        }
    }
    return best ? best->name : QByteArray();
}

} // namespace teesky::server
