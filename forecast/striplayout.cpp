/*
 * Turns the forecast's parallel lists of amounts and dates into the strip's blocks, and works out
 * their sizes, colours and texts. The functions keep no state. The width from blockWidth is meant
 * to be handed to blocks, which places each block at its index times that width.
 */
#include "striplayout.h"

#include "app/core/numbers.h"
#include "daysummary.h"
#include "forecastreader.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace teesky {

double StripLayout::blockWidth(int tenPercentOfWidth, qsizetype amounts)
{
    const double width = tenPercentOfWidth;
    // With 108 pixels wanted and 76 amounts, 77 blocks would take 8316, so each becomes 8150 / 77,
    // about 105.8.
    if (width * double(amounts + 1) > kMaxWidth)
        return kMaxWidth / double(amounts + 1);
    return width;
}

double StripLayout::barHeight(double amount, double gaugeHeight)
{
    // Written as a negation so that NaN gives no bar either. In a gauge of 200, 5 mm gives 50;
    // from 20 mm on the bar stays at full height.
    if (!(amount > 0))
        return 0;
    return std::min(amount * gaugeHeight / kGaugeFull, gaugeHeight);
}

QRgb StripLayout::barColor(double amount)
{
    if (amount < 2.5)
        return 0x33B5E5;
    if (amount < 10)
        return 0x9933CC;
    if (amount < 14)
        return 0xFF8800;
    return 0xCC0000;
}

QString StripLayout::amountLabel(double amount)
{
    if (!(amount > 0))
        return {};
    return numberText(amount) + QStringLiteral("\nmm");
}

QString StripLayout::hourLabel(const QDateTime &start)
{
    // The panels' form, "09:00", for every time the screen shows.
    return start.time().toString(QStringLiteral("HH")) + QStringLiteral(":00");
}

QString StripLayout::dayLabel(int index, const QDateTime &start)
{
    if (index == 0)
        //: The first day of the forecast strip
        return QCoreApplication::translate("teesky::StripLayout", "Today");
    const QDate d = start.date();
    // Qt numbers Monday 1 to Sunday 7; the remainder turns Sunday into 0, the first name.
    return dayNamesFULL().at(d.dayOfWeek() % 7) + QLatin1Char(' ') + QString::number(d.day()) + QLatin1Char('-')
        + QString::number(d.month());
}

QList<StripBlock> StripLayout::blocks(const ForecastData &data, double blockWidth)
{
    QList<StripBlock> out;
    // The shorter list sets the limit. Empty lists give -1, and the loop does not run.
    const qsizetype count = std::min(data.precipitation.size(), data.precipDates.size()) - 1;
    for (qsizetype i = 0; i < count; ++i) {
        StripBlock b;
        b.index = int(i);
        b.x = double(i) * blockWidth;
        b.amountText = data.precipitation.at(i);
        b.amount = textToNumber(b.amountText);
        b.start = data.precipDates.at(i);
        b.newDay = i == 0 || b.start.date().day() != out.last().start.date().day();
        b.symbol = data.forecastSymbolsByDate.value(b.start.toMSecsSinceEpoch());
        out.append(b);
    }
    return out;
}

} // namespace teesky
