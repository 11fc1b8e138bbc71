/*
 * Turns one read forecast into a JSON object: the reader's lists, a grade for each hour and up to
 * five day panels. The hours are graded once, and that result feeds both the hourly list and the
 * best tee time of each panel. A panel joins the k-th day position with the k-th UV entry and,
 * when given, the course's daylight. Small helpers give the values one form, with null for numbers
 * and clock times that are missing. The text version wraps the same object.
 */
#include "forecastdump.h"

#include "forecast/daysummary.h"
#include "forecast/hourlygrade.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace teesky {

namespace {

// JSON has no NaN or infinity, so both become null.
QJsonValue number(double v)
{
    return std::isfinite(v) ? QJsonValue(v) : QJsonValue(QJsonValue::Null);
}

QJsonArray texts(const QStringList &list)
{
    return QJsonArray::fromStringList(list);
}

// Writes each time in its own zone's clock, without offset or seconds. An invalid time becomes an
// empty string, so the entry keeps its place.
QJsonArray times(const QList<QDateTime> &list)
{
    QJsonArray out;
    for (const QDateTime &t : list)
        out.append(t.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm")));
    return out;
}

// Gaps stay in the list, so indexes still match the source: 12.5, NaN, 13 gives [12.5,null,13].
QJsonArray numbers(const QList<double> &list)
{
    QJsonArray out;
    for (double v : list)
        out.append(number(v));
    return out;
}

// Gives "#RRGGBB" in capitals; transparency is dropped.
QString colourText(const QColor &c)
{
    return c.name(QColor::HexRgb).toUpper();
}

// A time in its own zone's clock; null when there is none.
QJsonValue clock(const QDateTime &t)
{
    return t.isValid() ? QJsonValue(t.toString(QStringLiteral("HH:mm"))) : QJsonValue(QJsonValue::Null);
}

} // namespace

QJsonObject forecastDump(const ForecastData &d, const QList<UvEntry> &uv, double inches,
                         const std::optional<DayLights> &daylight)
{
    // Must stay above the array declared next, which has the same name as this function and hides
    // it from there on.
    const QList<HourGrade> hours = hourlyGrades(d);
    QJsonArray hourlyGrades;
    for (const HourGrade &h : hours) {
        hourlyGrades.append(QJsonObject{{QStringLiteral("from"), h.start.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm"))},
                                        {QStringLiteral("block"), h.block},
                                        {QStringLiteral("grade"), h.grade.rating}});
    }

    // JSON keys are text, so the numeric keys are converted. QJsonObject sorts them as text, which
    // puts "10" before "2".
    QJsonObject datesPositions;
    for (auto it = d.datesPositions.cbegin(); it != d.datesPositions.cend(); ++it) {
        QJsonArray ordinals;
        for (int p : it.value())
            ordinals.append(p);
        datesPositions.insert(QString::number(it.key()), ordinals);
    }
    // Two levels deep: day, then element, then that element's list of texts for the day.
    QJsonObject valuesPerDate;
    for (auto day = d.valuesPerDate.cbegin(); day != d.valuesPerDate.cend(); ++day) {
        QJsonObject elements;
        for (auto el = day.value().cbegin(); el != day.value().cend(); ++el)
            elements.insert(el.key(), texts(el.value()));
        valuesPerDate.insert(day.key(), elements);
    }
    QJsonArray positions;
    for (int p : d.dayForecastPositions)
        positions.append(p);

    // Five panels on screens larger than 6 inches, else three.
    const int panelCount = inches > 6 ? 5 : 3;
    // The panel count is also held to the number of day positions: 6 inches gives three panels,
    // 6.1 gives five, but with only four positions the loop stops after four.
    QJsonArray panels;
    for (int k = 0; k < panelCount && k < d.dayForecastPositions.size(); ++k) {
        // A UV list may be shorter than the panels. With two entries, the third panel (k = 2) gets
        // an entry with empty text and NaN instead of a read past the end.
        const UvEntry day = k < uv.size() ? uv.at(k) : UvEntry{QString(), std::nan("")};
        const DaySummary s = summarizeDay(d, panelPoint(d, d.dayForecastPositions.at(k)), day, daylight.value_or(DayLights{}));
        // The tee time is sought among the hours graded above, for the panel's own date.
        const QTime tee = bestTeeTime(hours, daylight.value_or(DayLights{}), s.date.date());
        QJsonObject panel{
            {QStringLiteral("pos"), s.pos},
            {QStringLiteral("day"), s.day},
            {QStringLiteral("temperature"), number(s.temperature)},
            {QStringLiteral("windForce"), s.windForce},
            {QStringLiteral("windDirection"), number(s.windDirection)},
            {QStringLiteral("humidity"), s.humidity},
            {QStringLiteral("cloudiness"), s.cloudiness},
            {QStringLiteral("dewpoint"), number(s.dewpoint)},
            {QStringLiteral("uv"), s.uv},
            {QStringLiteral("uvColor"), colourText(s.uvColor)},
            {QStringLiteral("ratingColor"), colourText(s.ratingColor)},
            {QStringLiteral("rating"), s.rating.rated ? QJsonValue(s.rating.rating) : QJsonValue()}, // null: not rated
            {QStringLiteral("P"), number(s.inputs.P)},
            {QStringLiteral("W"), number(s.inputs.W)},
            {QStringLiteral("F"), number(s.inputs.F)},
            {QStringLiteral("S"), number(s.inputs.S)},
            {QStringLiteral("T"), number(s.inputs.T)},
            {QStringLiteral("C"), number(s.inputs.C)},
            {QStringLiteral("gust"), number(s.gust)}, // m/s, null without
            {QStringLiteral("bestTeeTime"), tee.isValid() ? QJsonValue(tee.toString(QStringLiteral("HH:mm"))) : QJsonValue()},
        };
        // Without daylight the two keys are left out altogether. A key that is present but null
        // therefore means that daylight was given and has no such time that day.
        if (daylight) {
            panel.insert(QStringLiteral("sunrise"), clock(s.daylight.sunrise));
            panel.insert(QStringLiteral("sunset"), clock(s.daylight.sunset));
        }
        panels.append(panel);
    }

    // QJsonObject keeps its keys sorted, so the order of the entries here does not show in the
    // output. The blocks lie between neighbouring precipitation times: five times make four
    // blocks, and the max keeps an empty list at 0 where the subtraction gives -1.
    return QJsonObject{
        {QStringLiteral("dates"), times(d.dates)},
        {QStringLiteral("precipDates"), times(d.precipDates)},
        {QStringLiteral("dayForecastPositions"), positions},
        {elementKey(PointElement::Precipitation), texts(d.list(PointElement::Precipitation))},
        {QStringLiteral("forecastSymbols"), texts(d.forecastSymbols)},
        {QStringLiteral("datesPositions"), datesPositions},
        {QStringLiteral("valuesPerDate"), valuesPerDate},
        {elementKey(PointElement::Temperature), texts(d.list(PointElement::Temperature))},
        {elementKey(PointElement::WindSpeed), texts(d.list(PointElement::WindSpeed))},
        {elementKey(PointElement::WindDirection), texts(d.list(PointElement::WindDirection))},
        {elementKey(PointElement::Humidity), texts(d.list(PointElement::Humidity))},
        {elementKey(PointElement::Cloudiness), texts(d.list(PointElement::Cloudiness))},
        {elementKey(PointElement::Fog), texts(d.list(PointElement::Fog))},
        {elementKey(PointElement::DewpointTemperature), texts(d.list(PointElement::DewpointTemperature))},
        {QStringLiteral("graphTempArr"), numbers(d.graphTempArr)},
        {QStringLiteral("graphWindArr"), numbers(d.graphWindArr)},
        {QStringLiteral("blocks"), int(std::max<qsizetype>(0, d.precipDates.size() - 1))},
        {QStringLiteral("panels"), panels},
        {QStringLiteral("hourlyGrades"), hourlyGrades},
    };
}

// Compact JSON is a single line of UTF-8 with no line break at the end, so two dumps can be
// compared byte for byte.
QByteArray forecastDumpText(const ForecastData &d, const QList<UvEntry> &uv, double inches,
                            const std::optional<DayLights> &daylight)
{
    return QJsonDocument(forecastDump(d, uv, inches, daylight)).toJson(QJsonDocument::Compact);
}

} // namespace teesky
