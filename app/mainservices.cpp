/*
 * Hands sizing, storage and temperature calls to the member objects that do the work, and adds the
 * steps that involve several of them. Labels that show a temperature are registered first with
 * their Celsius value; a later pass gives the registry the current scale, so switching scales
 * needs no new screen.
 */
#include "main.h"

#include "app/core/backgroundart.h"
#include "app/core/backgroundlayer.h"
#include "app/core/tracker.h"

// The services the screens reach through the root: metrics and alignment,
// colour schemes and backgrounds, the local store and the temperature scale.

namespace teesky {

int main::stagePercentage(Axis axis, double percentage) const
{
    return m_metrics.stagePercentage(axis, percentage);
}

double main::dpToPixels(double dp, Axis axis) const
{
    return m_metrics.dpToPixels(dp, axis);
}

int main::mmToPixels(double mm, Axis axis) const
{
    return m_metrics.mmToPixels(mm, axis);
}

void main::alignObjectHor(QWidget *object, const QString &where, double scale) const
{
    m_metrics.alignObjectHor(object, where, scale);
}

void main::alignObjectVert(QWidget *object, const QString &where, double scale) const
{
    m_metrics.alignObjectVert(object, where, scale);
}

void main::setBackground(bool blurred, int index)
{
    const ColorScheme &scheme = BackgroundArt::usesDarkScheme(index) ? m_darkScheme : m_lightScheme;
    m_colorScheme = objCopy(scheme);
    // Without a container the colour scheme has still been replaced above; just the picture and
    // the background height are skipped.
    if (!m_bgContainer)
        return;
    m_bgContainer->setBackground(blurred, index, scheme.alpha);
    // Read after setBackground, so the metrics get the height that goes with the new index.
    m_metrics.setBackgroundHeight(m_bgContainer->layerHeight());
}

bool main::saveLocalItem(const QString &key, const QJsonValue &value)
{
    return m_store->saveLocalItem(key, value);
}

QJsonValue main::loadLocalItem(const QString &key) const
{
    return m_store->loadLocalItem(key);
}

bool main::checkLocalItem(const QString &key) const
{
    return m_store->checkLocalItem(key);
}

void main::storeTemperatureField(QLabel *field, double celsius)
{
    m_registry.storeTemperatureField(field, celsius);
}

void main::procesTemperatures(QWidget *)
{
    showLoadbar();
    m_registry.apply(m_tempScale);
    // Runs after the registry pass: PendingForecastScreen answers this call with allDone, by which
    // time its temperatures should be filled in.
    if (m_courseForecast)
        m_courseForecast->splitBitmap();
    hideLoadbar();
}

void main::toggleTempScale()
{
    m_tracker->trackEvent(QStringLiteral("Golf"), QStringLiteral("Help"), QStringLiteral("Toggle TempScale"));
    // Any value other than Celsius turns into Celsius. The new scale is set before it is saved and
    // applied, as both steps read the member.
    m_tempScale = m_tempScale == TemperatureScale::Celsius ? TemperatureScale::Fahrenheit : TemperatureScale::Celsius;
    saveLocalItem(QStringLiteral("tempScale"), temperatureScaleText(m_tempScale));
    procesTemperatures();
}

} // namespace teesky
