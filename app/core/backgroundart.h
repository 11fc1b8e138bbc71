#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace teesky {

// The eight background scenes, painted as vectors at the size asked for so
// they stay crisp at any density, and their blurred twins.
namespace BackgroundArt {
constexpr int kCount = 8;
// bg_clouds, bg_golf_fall, bg_leafs, bg_mount, bg_palms, bg_tree,
// bg_watercourse, bg_waterview
QString name(int index, bool blurred);
// Index 0 (clouds) goes with the dark scheme, every other with the light one.
bool usesDarkScheme(int index);
QImage paint(int index, QSize size);
QImage blur(const QImage &sharp, int radius);
} // namespace BackgroundArt

} // namespace teesky
