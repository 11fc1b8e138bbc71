#pragma once

#include "forecast/comparerow.h"
#include "service/serviceendpoints.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class QNetworkAccessManager;

namespace teesky {

struct CourseDetail;
class ForecastCache;
class Loader;
class LoaderQueue;

// The forecasts behind a comparison of favourites: each row's forecast and
// UV list asked with the forecast screen's requests, all rows through one
// queue at the loader kit's connection limit. An answer that can be shown is
// kept as the forecast screen keeps it and gives the row its figures; a
// failure falls back on the kept copy, or gives the row its reason.
class CompareFlow : public QObject
{
    Q_OBJECT
public:
    // The loader kit's connection limit, as for every queue.
    static constexpr int kConnections = 10;

    // storageFolder: where the forecast screen keeps its forecasts.
    CompareFlow(QNetworkAccessManager *network, const ServiceEndpoints &endpoints, const QString &storageFolder,
                QObject *parent = nullptr, int maxConnections = kConnections);
    ~CompareFlow() override;

    // Asks for every row's forecast; rows asked before are dropped, their
    // answers never arrive.
    void start(const QList<CompareRow> &rows);
    // Asks for that one course again, unless it is still loading.
    void retry(const QString &courseId);

    const QList<CompareRow> &rows() const { return m_rows; }
    int maxConnections() const;

signals:
    void rowChanged(const teesky::CompareRow &row);
    // Every row is Ready or Failed.
    void allSettled();

private:
    struct Pending
    {
        QPointer<Loader> document;
        QPointer<Loader> uv;
    };

    // Rows whose documents go before their UV lists: Qt's connections to one host.
    static constexpr int kBatch = 6;

    // False when the row cannot be asked for (it is settled then).
    bool requestDocument(CompareRow &row);
    void requestUv(const QString &courseId);
    void answered(const QString &courseId);
    // The row from its kept copy; false when there is none with days left
    // (tooOld then says whether a copy was there).
    bool fromKept(CompareRow &row, const CourseDetail &course, bool *tooOld) const;
    void settle(const CompareRow &row);
    void checkSettled();
    CompareRow *rowOf(const QString &courseId);

    QNetworkAccessManager *m_network;
    ServiceEndpoints m_endpoints;
    std::unique_ptr<ForecastCache> m_cache;
    LoaderQueue *m_queue;
    QList<CompareRow> m_rows;
    QHash<QString, Pending> m_pending;
    bool m_settled = false;
    quint64 m_round = 0; // counts start()s
};

} // namespace teesky
