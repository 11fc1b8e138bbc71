#pragma once

#include <QEasingCurve>

namespace teesky {

// The exponential ease-out of Penner's equations: 1 - 2^(-10 t), and exactly
// 1 at the end. Qt's OutExpo rescales by 1.001 and so differs from it.
double pennerExpoOut(double progress);
QEasingCurve pennerExpoOutCurve();

} // namespace teesky
