#pragma once

#include <QJsonValue>

#include <QLabel>
#include <QList>
#include <QPointer>
#include <QString>

namespace teesky {

enum class TemperatureScale { Celsius, Fahrenheit };

// The scale's stored form: "C" is Celsius, every other text Fahrenheit.
TemperatureScale temperatureScaleFromText(QStringView text);
// The scale of a stored `tempScale`: Celsius without the key; with it, only
// the text "C" is Celsius and every other value (null, 5, "c") Fahrenheit.
TemperatureScale temperatureScaleFromStored(bool present, const QJsonValue &value);
QString temperatureScaleText(TemperatureScale scale); // "C" or "F"

// Text fields that show a temperature, each with its value in °C, written
// in the chosen scale whenever the scale is applied. A field destroyed in
// the meantime is passed over.
class TemperatureRegistry
{
public:
    // A field with this property set true keeps its size when rewritten.
    static constexpr const char *kFixedBox = "teeskyFixedBox";

    void storeTemperatureField(QLabel *field, double celsius);
    void clear() { m_fields.clear(); }
    qsizetype size() const { return m_fields.size(); }

    // Writes every living field in the scale.
    void apply(TemperatureScale scale) const;

    // "21°C", "69.8°F", "-3.2°C".
    static QString text(double celsius, TemperatureScale scale);

private:
    struct Entry
    {
        double celsius;
        QPointer<QLabel> field;
    };
    QList<Entry> m_fields;
};

} // namespace teesky
