/*
 * Joins the course's credit lines into one small, greyed label and places it under the strip, so
 * the viewport must have its final geometry first.
 */
#include "datacredits.h"

#include "app/core/displaytext.h"
#include "app/core/root.h"
#include "courseforecast.h"
#include "kineticviewport.h"

#include <algorithm>

namespace teesky {

void placeDataCredits(courseForecast &screen)
{
    const QStringList &lines = screen.courseObj.attribution;
    if (lines.isEmpty() || !screen.horizontalViewport)
        return;
    Root *r = screen.root();
    QStringList shown;
    for (const QString &line : lines)
        shown.append(DisplayText::clean(line));
    TextFormat format = screen.PrecipFormat;
    // Three quarters of the strip's size in whole pixels, but at least 8: 14 gives 10, while 10
    // would give 7 and becomes 8.
    format.size = std::max(8, format.size * 3 / 4);
    // Quieter than the strip's texts: a third of the way to grey.
    auto toGrey = [](int c) { return c + (0x80 - c) / 3; };
    // Each channel moves on its own, so white's 255 becomes 213.
    format.color = qRgb(toGrey(qRed(format.color)), toGrey(qGreen(format.color)), toGrey(qBlue(format.color)));
    screen.dataCredits = textField(&screen, format, shown.join(QStringLiteral("  ·  ")));
    screen.dataCredits->setObjectName(QStringLiteral("dataCredits"));
    // Full stops separate the credits for a screen reader, in place of the drawn dots.
    screen.dataCredits->setAccessibleName(shown.join(QStringLiteral(". ")));
    // In the margin under the strip, the whole width of the screen.
    const int width = r->stagePercentage(Axis::X, 100);
    const int height = screen.dataCredits->sizeHint().height();
    const int below = screen.horizontalViewport->geometry().bottom() + 1;
    // Where the strip ends too near the screen's bottom, the line moves up over it to stay whole.
    screen.dataCredits->setGeometry(0, std::min(below, r->stagePercentage(Axis::Y, 100) - height), width, height);
    screen.dataCredits->show();
}

} // namespace teesky
