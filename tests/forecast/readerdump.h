/*
 * Turns a finished reading into text, so that two readings can be compared as plain strings. Small
 * lambdas write date-times, numbers and string lists in one "name = value" form, and the function
 * then walks the result in a fixed order. Lists and maps get a size line first, so a missing value
 * shows even where the remaining ones agree.
 */
#pragma once

// Everything a reading leaves behind, one line per value: every list of
// ForecastData (the point lists over the whole element table), both chart
// series, the reader's duration tables and the error. Two readers that give
// the same text gave the same results.
#include "forecast/forecastreader.h"

#include <QByteArray>

namespace teesky::test {

// referenceReading fills neither chart series, so its dump can match that of a reader with filled
// charts only when charts is false.
inline QByteArray readerDump(const ForecastData &d, bool read, const QString &error, bool charts = true)
{
    QByteArray out;
    auto line = [&out](const QByteArray &name, const QByteArray &value) { out += name + " = " + value + '\n'; };
    // The instant, the time spec and the validity are written beside the clock text, because two
    // date-times can show the same clock reading and still differ in one of these.
    auto time = [](const QDateTime &t) -> QByteArray {
        return t.toString(Qt::ISODateWithMs).toUtf8() + " ms=" + QByteArray::number(t.toMSecsSinceEpoch())
               + " timeSpec=" + QByteArray::number(int(t.timeSpec())) + " valid=" + QByteArray::number(t.isValid());
    };
    // Seventeen significant digits are enough to tell any two different doubles apart, so a
    // difference in the last bit is not rounded away.
    auto number = [](double v) -> QByteArray { return QByteArray::number(v, 'g', 17); };
    auto quoted = [](const QString &s) -> QByteArray { return '"' + s.toUtf8() + '"'; };
    auto texts = [&](const QByteArray &name, const QStringList &list) {
        line(name + ".size", QByteArray::number(list.size()));
        for (qsizetype i = 0; i < list.size(); ++i)
            line(name + '[' + QByteArray::number(i) + ']', quoted(list[i]));
    };
    auto times = [&](const QByteArray &name, const QList<QDateTime> &list) {
        line(name + ".size", QByteArray::number(list.size()));
        for (qsizetype i = 0; i < list.size(); ++i)
            line(name + '[' + QByteArray::number(i) + ']', time(list[i]));
    };
    auto numbers = [&](const QByteArray &name, const QList<double> &list) {
        line(name + ".size", QByteArray::number(list.size()));
        for (qsizetype i = 0; i < list.size(); ++i)
            line(name + '[' + QByteArray::number(i) + ']', number(list[i]));
    };

    line("read", read ? "true" : "false");
    line("error", quoted(error));
    times("dates", d.dates);
    // The index is cast to PointElement, so the name table must keep the order of the enum, or a
    // list is printed under another element's name.
    for (size_t e = 0; e < kPointElementNames.size(); ++e)
        texts(kPointElementNames[e], d.list(PointElement(e)));
    times("precipDates", d.precipDates);
    texts("forecastSymbols", d.forecastSymbols);
    line("forecastSymbolsByDate.size", QByteArray::number(d.forecastSymbolsByDate.size()));
    for (auto it = d.forecastSymbolsByDate.cbegin(); it != d.forecastSymbolsByDate.cend(); ++it)
        line("forecastSymbolsByDate[" + QByteArray::number(it.key()) + ']', quoted(it.value()));
    line("dayForecastPositions.size", QByteArray::number(d.dayForecastPositions.size()));
    for (qsizetype i = 0; i < d.dayForecastPositions.size(); ++i)
        line("dayForecastPositions[" + QByteArray::number(i) + ']', QByteArray::number(d.dayForecastPositions[i]));
    line("datesPositions.size", QByteArray::number(d.datesPositions.size()));
    for (auto it = d.datesPositions.cbegin(); it != d.datesPositions.cend(); ++it) {
        QByteArray ordinals;
        // The ordinals of one day share a line in stored order: 1, 2 and 3 give " 1 2 3", so a
        // changed order shows as well.
        for (int p : it.value())
            ordinals += ' ' + QByteArray::number(p);
        line("datesPositions[" + QByteArray::number(it.key()) + ']', ordinals);
    }
    line("valuesPerDate.size", QByteArray::number(d.valuesPerDate.size()));
    for (auto day = d.valuesPerDate.cbegin(); day != d.valuesPerDate.cend(); ++day) {
        line("valuesPerDate[" + day.key().toUtf8() + "].size", QByteArray::number(day.value().size()));
        for (auto el = day.value().cbegin(); el != day.value().cend(); ++el)
            texts("valuesPerDate[" + day.key().toUtf8() + "][" + el.key().toUtf8() + ']', el.value());
    }
    if (charts) {
        numbers("graphTempArr", d.graphTempArr);
        numbers("graphWindArr", d.graphWindArr);
    }
    line("forecastGaps.size", QByteArray::number(d.forecastGaps.size()));
    // The key is a duration in hours held as a double, hence number() for the key and a plain
    // integer for how often it occurred.
    for (auto it = d.forecastGaps.cbegin(); it != d.forecastGaps.cend(); ++it)
        line("forecastGaps[" + number(it.key()) + ']', QByteArray::number(it.value()));
    numbers("gapNo", d.gapNo);
    return out;
}

} // namespace teesky::test
