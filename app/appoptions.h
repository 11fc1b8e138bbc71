#pragma once

#include "app/core/appsettings.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

namespace teesky {

// The program's options, read before any window exists, so that a wrong
// value ends the program with its reason (exit 2) on a machine without a
// display as well.
QList<QCommandLineOption> appOptions();

struct ReadOptions
{
    AppSettings settings;
    bool benchReport = false;
    QString language;           // --lang; empty: from the system's UI languages
    bool helpOrVersion = false; // left to QCommandLineParser::process
    QString error;              // empty when every option holds
};
ReadOptions readAppOptions(const QStringList &arguments, AppSettings settings);

// The 1-based row of --pick: a whole number from 1 to kMaxPick.
constexpr int kMaxPick = 1000;
QString readPick(const QString &text, int *row);
// LAT,LON in decimal degrees, each a finite number within range.
QString readPosition(const QString &text, double *lat, double *lon);

} // namespace teesky
