/*
 * Keeps each label together with its value in °C and rewrites the label's text from that value
 * whenever a scale is applied, so switching back and forth adds no rounding error. The free
 * functions translate between the scale and its stored text.
 */
#include "temperatureregistry.h"

#include <QCoreApplication>
#include <cmath>

#include "numbers.h"

namespace teesky {

TemperatureScale temperatureScaleFromStored(bool present, const QJsonValue &value)
{
    if (!present)
        return TemperatureScale::Celsius;
    return value.isString() && value.toString() == QLatin1String("C") ? TemperatureScale::Celsius
                                                                      : TemperatureScale::Fahrenheit;
}

TemperatureScale temperatureScaleFromText(QStringView text)
{
    return text == QLatin1String("C") ? TemperatureScale::Celsius : TemperatureScale::Fahrenheit;
}

QString temperatureScaleText(TemperatureScale scale)
{
    return scale == TemperatureScale::Celsius ? QStringLiteral("C") : QStringLiteral("F");
}

void TemperatureRegistry::storeTemperatureField(QLabel *field, double celsius)
{
    // The label's text is not touched here; it changes at the next apply(). A label stored twice
    // is written twice there, and the later value wins.
    m_fields.append({celsius, field});
}

QString TemperatureRegistry::text(double celsius, TemperatureScale scale)
{
    if (!std::isfinite(celsius))
        return QCoreApplication::translate("teesky::Forecast", "N/A"); // never "inf°C"
    if (scale == TemperatureScale::Celsius)
        return numberText(round2(celsius, 1)) + QStringLiteral("°C");
    // Rounding comes after the conversion, so 21 gives 21 * 1.8 + 32 = 69.8.
    return numberText(round2(celsius * 1.8 + 32, 1)) + QStringLiteral("°F");
}

void TemperatureRegistry::apply(TemperatureScale scale) const
{
    for (const Entry &entry : m_fields) {
        if (!entry.field)
            continue;
        entry.field->setText(text(entry.celsius, scale));
        // Fields laid out in a box of their own keep it; others fit their text.
        if (!entry.field->property(kFixedBox).toBool())
            entry.field->adjustSize();
    }
}

} // namespace teesky
