#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QTimeZone>

#include <functional>
#include <optional>

namespace teesky::server {

// A forecast request as the endpoints hand it to a source: the position as
// asked, the course's zone (found from the store, else from the position)
// and its altitude where the store knows it.
struct ForecastQuery
{
    double lat = 0;
    double lon = 0;
    std::optional<double> altitude; // metres
    QTimeZone zone;
    QString latText; // the position as the request wrote it (plain decimals)
    QString lonText;
};

struct ForecastAnswer
{
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers; // Cache-Control, Expires, ETag, Age, Warning …
};

// Makes the forecast document (cacheForecast.php) and the UV list
// (getUVi.php). `done` is called exactly once, perhaps before the call
// returns, on the caller's thread.
class ForecastSource
{
public:
    using Done = std::function<void(ForecastAnswer)>;
    virtual ~ForecastSource() = default;
    virtual void document(const ForecastQuery &query, Done done) = 0;
    virtual void uvList(const ForecastQuery &query, Done done) = 0;
    // The credit the data asks for in every course detail ("Weather data: …"); empty: none.
    virtual QString credit() const { return {}; }
};

} // namespace teesky::server
