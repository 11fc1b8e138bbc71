/*
 * Computes an exponential ease-out and wraps it as a custom QEasingCurve through a plain function
 * pointer.
 */
#include "easing.h"

#include <cmath>

namespace teesky {

double pennerExpoOut(double progress)
{
    // The formula alone would stop at 1 - 1/1024, about 0.99902.
    if (progress >= 1)
        return 1;
    return 1 - std::pow(2.0, -10 * progress);
}

namespace {
qreal curve(qreal progress)
{
    return pennerExpoOut(progress);
}
} // namespace

QEasingCurve pennerExpoOutCurve()
{
    QEasingCurve c;
    c.setCustomType(&curve);
    return c;
}

} // namespace teesky
