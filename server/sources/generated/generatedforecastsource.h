#pragma once

#include "server/sources/forecastsource.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace teesky::server {

// Generated forecast documents and UV lists, or documents pinned in a folder
// (forecast[-LAT,LON].xml, uv[-LAT,LON].json). Answers at once.
class GeneratedForecastSource : public ForecastSource
{
public:
    using Clock = std::function<QDateTime()>;
    static constexpr int kUvDays = 9;

    GeneratedForecastSource(QString pinnedDir, Clock now) : m_pinnedDir(std::move(pinnedDir)), m_now(std::move(now)) {}

    void document(const ForecastQuery &query, Done done) override;
    void uvList(const ForecastQuery &query, Done done) override;

private:
    QByteArray pinnedFile(const QString &stem, const ForecastQuery &query, const char *suffix) const;

    QString m_pinnedDir;
    Clock m_now;
};

} // namespace teesky::server
