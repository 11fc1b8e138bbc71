#pragma once

#include <QDateTime>
#include <QList>
#include <QRgb>
#include <QString>

namespace teesky {

struct ForecastData;

// One block of the precipitation strip: one kept period.
struct StripBlock
{
    int index = 0;
    double x = 0;
    double amount = 0;    // millimetres
    QString amountText;   // the amount as the document wrote it
    QDateTime start;
    bool newDay = false;
    QString symbol;       // empty when none was recorded for the start
};

// The geometry and texts of the strip, worked out without any widget.
class StripLayout
{
public:
    static constexpr double kMaxWidth = 8150;
    static constexpr double kGaugeFull = 20; // millimetres that fill the gauge

    // N kept amounts give N - 1 blocks of 10 % of the screen width (in whole
    // pixels), narrower when (N + 1) blocks would pass the width cap.
    static double blockWidth(int tenPercentOfWidth, qsizetype amounts);
    static double barHeight(double amount, double gaugeHeight);
    static QRgb barColor(double amount);
    // "1\nmm", "0.25\nmm"; empty for 0 and below.
    static QString amountLabel(double amount);
    static QString hourLabel(const QDateTime &start); // "07:00"
    // "Today" for block 0, else "Wednesday 21-5".
    static QString dayLabel(int index, const QDateTime &start);

    static QList<StripBlock> blocks(const ForecastData &data, double blockWidth);
};

} // namespace teesky
