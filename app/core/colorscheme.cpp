#include "colorscheme.h"

#include <cmath>

#include "deeptrace.h"
#include "screenmetrics.h"

#include <QFontDatabase>
#include <QStandardPaths>
#include <QSaveFile>
#include <QFileInfo>
#include <QFile>
#include <QDir>

#include <algorithm>
#include <cmath>

namespace teesky {

int phoneTextPixels(double dpi)
{
    return int(std::ceil(dpi * 21.0 / 320.0 - 1e-9));
}

ColorScheme ColorScheme::light(const ScreenMetrics &m)
{
    const bool dense = m.dpi() > 321;
    const bool large = m.screenInches() > 6;
    ColorScheme s;
    s.alpha = 0.2;
    s.searchHeaderColor = 0xFFFFFF;
    s.searchHeaderFont = dense ? Faces::light : Faces::thin;
    // On a screen wider than tall the sizes are percentages of its shorter
    // side, the width it would have upright: text of the long side's
    // percentages would crowd the screen's few rows out.
    const QSize stage = m.stage();
    const auto size = [&](double percent) {
        return stage.width() > stage.height() ? int(std::trunc(stage.height() / 100.0 * percent))
                                              : m.stagePercentage(Axis::X, percent);
    };
    // Over 6 inches the strip's share of the width is halved, which on a
    // tall or low-density phone would give text too small to read.
    s.smallTextSize = std::max(size(large ? 1.5 : 3), phoneTextPixels(m.dpi()));
    s.mediumTextSize = size(large ? 3 : 4);
    s.largeTextSize = size(large ? 4 : 5);
    s.lightFont = dense ? Faces::thin : Faces::light;
    s.heavyFont = dense ? Faces::light : Faces::regular;
    return s;
}

ColorScheme ColorScheme::dark(const ColorScheme &light)
{
    ColorScheme s = light; // text sizes and the light and heavy fonts come from the light one
    s.alpha = 0.3;
    s.searchHeaderColor = 0x898989;
    s.searchHeaderFont = Faces::regular;
    return s;
}

bool registerAppFonts()
{
#ifdef TEESKY_ROBOTO_DIR
    // Package builds: the fonts come from Debian's font packages, mapped from
    // their files as needed.
    bool all = true;
    for (const char *face : {"Thin", "Light", "Regular"}) {
        const QString file = QStringLiteral(TEESKY_ROBOTO_DIR "/Roboto-%1.ttf").arg(QLatin1String(face));
        if (QFontDatabase::addApplicationFont(file) < 0) {
            qCWarning(lcApp) << "Could not register font" << file;
            all = false;
        }
    }
    if (QFontDatabase::addApplicationFont(QStringLiteral(TEESKY_EMOJI_FONT)) < 0)
        qCWarning(lcApp) << "Could not register the emoji font";
    return all;
#else
    bool all = true;
    for (const char *file : {":/fonts/Roboto-Thin.ttf", ":/fonts/Roboto-Light.ttf", ":/fonts/Roboto-Regular.ttf"}) {
        if (QFontDatabase::addApplicationFont(QLatin1String(file)) < 0) {
            qCWarning(lcApp) << "Could not register font" << file;
            all = false;
        }
    }
    // The emoji face only fills in symbols the text faces lack. It is large
    // (10 MB), so it is registered from a file copy: a font registered from
    // the resources is read into memory whole, a file is mapped as needed.
    const QString emoji = QStringLiteral(":/fonts/NotoColorEmoji.ttf");
    const QString cacheDir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString copy = QDir(cacheDir).filePath(QStringLiteral("NotoColorEmoji.ttf"));
    if (QFileInfo(copy).size() != QFileInfo(emoji).size()) {
        QFile source(emoji);
        QSaveFile target(copy);
        if (!QDir().mkpath(cacheDir) || !source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly)
            || target.write(source.readAll()) != source.size() || !target.commit())
            qCDebug(lcApp) << "Could not keep a copy of the emoji font in" << cacheDir;
    }
    const bool fromCopy = QFileInfo(copy).size() == QFileInfo(emoji).size();
    if (QFontDatabase::addApplicationFont(fromCopy ? copy : emoji) < 0)
        qCWarning(lcApp) << "Could not register the emoji font";
    return all;
#endif
}

} // namespace teesky
