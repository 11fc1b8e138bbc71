/*
 * Turns a forecast document into ForecastData and derives the chart series from it.
 * processForecast clears the old result and drives a DocumentReading through its steps, stopping
 * with an error text if the product or its entries do not fit. The chart builders run after that,
 * since they need the dates and value lists it filled. The small static helpers make the day keys
 * and judge the texts.
 */
#include "forecastreader.h"

#include "app/core/numbers.h"
#include "documentreading.h"
#include "readertext.h"

#include <algorithm>
#include <array>
#include <unordered_set>

namespace teesky {

using namespace readertext;

namespace {
// ForecastData's list of each point element, in the order of the element table.
constexpr std::array<QStringList ForecastData::*, kPointElementNames.size()> kPointLists = {
    &ForecastData::temperature, &ForecastData::windDirection, &ForecastData::windSpeed,
    &ForecastData::humidity,    &ForecastData::pressure,      &ForecastData::cloudiness,
    &ForecastData::fog,         &ForecastData::lowClouds,     &ForecastData::mediumClouds,
    &ForecastData::highClouds,  &ForecastData::dewpointTemperature, &ForecastData::precipitation,
    &ForecastData::windGust};
} // namespace

QStringList &ForecastData::list(PointElement element)
{
    // The element's enum value is the index, so kPointLists must keep the order of PointElement; a
    // swapped pair would compile and mix up two lists.
    return this->*kPointLists[size_t(element)];
}

const QStringList &ForecastData::list(PointElement element) const
{
    return this->*kPointLists[size_t(element)];
}

QStringList *ForecastData::pointList(QStringView element)
{
    // Casting const away is sound because this overload runs only on a non-const object.
    return const_cast<QStringList *>(std::as_const(*this).pointList(element));
}

const QStringList *ForecastData::pointList(QStringView name) const
{
    const std::optional<PointElement> element = pointElementNamed(name);
    return element ? &list(*element) : nullptr;
}

QDateTime ForecastReader::parseDateString(QStringView text)
{
    const auto fields = findStamp(text.utf16(), text.size());
    return fields ? localClock(*fields) : QDateTime();
}

// Sorts by text, not by size: {6, 1, 12, 6} becomes {1, 12, 6}, since "12" comes before "6". The
// list is changed in place and returned by reference.
QList<double> &ForecastReader::removeDuplicates(QList<double> &list)
{
    // Equal numbers have equal shortest texts, so each distinct value needs
    // its text only once; the first of equal values stays.
    std::unordered_set<double> seen;
    QList<std::pair<QString, double>> keyed;
    for (double v : std::as_const(list)) {
        if (seen.insert(v).second)
            keyed.append({numberText(v), v});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    list.clear();
    // Sorting has put equal texts side by side, so comparing with the one before finds them all.
    // This also catches repeated NaN values, which the set lets through because NaN never equals
    // itself.
    for (qsizetype i = 0; i < keyed.size(); ++i) {
        if (i == 0 || keyed[i].first != keyed[i - 1].first)
            list.append(keyed[i].second);
    }
    return list;
}

QString ForecastReader::textDayKey(int day, int month0)
{
    return QString::number(day) + QLatin1Char('-') + QString::number(month0);
}

QString ForecastReader::textDayKey(const QDateTime &time)
{
    const QDate d = time.date();
    // QDate counts months from 1 and the keys from 0, hence the minus one.
    return textDayKey(d.day(), d.month() - 1);
}

int ForecastReader::numericDayKey(const QDateTime &time)
{
    const QDate d = time.date();
    return numericDayKey(d.day(), d.month() - 1);
}

bool ForecastReader::hasDigit(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return digit(c.unicode()); });
}

bool ForecastReader::isAmount(QStringView text)
{
    // One character per surrogate pair; a lone surrogate counts as one.
    qsizetype i = 0;
    // Hands out the text one code point at a time and nullopt at its end, the form amountIn reads
    // from.
    auto next = [&]() -> std::optional<char32_t> {
        if (i >= text.size())
            return std::nullopt;
        const QChar c = text[i++];
        if (c.isHighSurrogate() && i < text.size() && text[i].isLowSurrogate())
            return QChar::surrogateToUcs4(c, text[i++]);
        return char32_t(c.unicode());
    };
    return amountIn(next);
}

void ForecastReader::saveToDateArray(const QDateTime &time, const QString &value, const QString &elementName)
{
    // Both lookups create what is missing, so the first value of a day or element needs no
    // preparation. Values keep the order of the calls.
    m_data.valuesPerDate[textDayKey(time)][elementName].append(value);
}

QDateTime ForecastReader::deviceClock()
{
    const QByteArray pinned = qgetenv("TEESKY_NOW");
    if (!pinned.isEmpty()) {
        // A pinned text that is no ISO time is ignored and the real clock is used.
        const QDateTime t = QDateTime::fromString(QString::fromLatin1(pinned), Qt::ISODate);
        if (t.isValid())
            return t;
    }
    return QDateTime::currentDateTime();
}

bool ForecastReader::processForecast(const QByteArray &document)
{
    // Everything from an earlier document goes first, so that a rejected one cannot show old
    // values. The clock stays, as it is set once for the reader and not per document.
    m_data = {};
    m_error.clear();
    m_temperatureValues.clear();
    m_windValues.clear();
    DocumentReading reading(m_data, m_temperatureValues, m_windValues);
    reading.setClock(m_clock);
    // The order matters: entries are read only if the product was found, and the first step that
    // fails supplies the reason.
    if (!reading.locateProduct(document) || !reading.readEntries()) {
        m_error = reading.error();
        return false;
    }
    reading.readDurations();
    reading.readValues();
    return true;
}

namespace {

// Leading elements that share the first one's day of month, minus one.
qsizetype sameFirstDay(const QList<QDateTime> &times)
{
    // Days 21, 21, 21, 22 give 2. An empty list or a single time gives 0.
    qsizetype n = 0;
    while (n + 1 < times.size() && times[n].date().day() == times[n + 1].date().day())
        ++n;
    return n;
}

QList<double> chartSeries(QList<double> series, const ForecastData &d)
{
    // Moves the series right by as many places as the precipitation times have more entries on
    // their first day than the point times. With five against three the shift is 4 - 2 = 2, and
    // {10, 11, 12, 13} becomes {10, 10, 10, 11}; the last value is then dropped, leaving {10, 10,
    // 10}. A negative shift moves nothing.
    const qsizetype shift = sameFirstDay(d.precipDates) - sameFirstDay(d.dates);
    for (qsizetype i = 0; i < shift && !series.isEmpty(); ++i) {
        series.prepend(series.first());
        series.removeLast();
    }
    if (!series.isEmpty())
        series.removeLast();
    return series;
}

QList<double> numbersOf(const QStringList &texts)
{
    QList<double> values;
    values.reserve(texts.size());
    for (const QString &text : texts)
        values.append(textToNumber(text));
    return values;
}

} // namespace

// The numbers of pass 2 serve while the text lists are as the reader left them.
void ForecastReader::buildTemperatureArray()
{
    // The numbers are reused only if there is one for each text; a list that has grown or shrunk
    // since reading is converted again.
    const bool fresh = m_temperatureValues.size() == m_data.temperature.size();
    m_data.graphTempArr = chartSeries(fresh ? m_temperatureValues : numbersOf(m_data.temperature), m_data);
}

void ForecastReader::buildWindArray()
{
    const bool fresh = m_windValues.size() == m_data.windSpeed.size();
    m_data.graphWindArr = chartSeries(fresh ? m_windValues : numbersOf(m_data.windSpeed), m_data);
}

} // namespace teesky
