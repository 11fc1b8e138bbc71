#pragma once

namespace teesky {

// Makes the day panels and the strip's blocks known to screen readers: a
// panel says its day in one sentence, the strip (drawn as bitmap tiles) has
// one item per block. Once per program; later calls do nothing.
void installForecastAccessibility();

} // namespace teesky
