// The store's nearby query (growing boxes on the position index) at 40,000
// and 400,000 courses, against the same answer found by reading every course,
// and the store's import rate.
#include "benchutil.h"
#include "server/store/database.h"
#include "server/store/sqlcoursestore.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>

using namespace teesky;
using namespace teesky::server;

// Each size gets a database, courses and probe points of its own. Failing to open the database or
// to import ends the program with 1.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    for (const int count : {40000, 400000}) {
        // Declared before db and store: locals go in reverse order, so the folder is removed last.
        QTemporaryDir dir;
        QString error;
        auto db = Database::open(dir.filePath(QStringLiteral("bench.db")), &error);
        if (!db) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        SqlCourseStore store(*db);
        // The fixed seed repeats the same positions in every run. It starts anew for each size, so
        // the first 40,000 courses of the large set lie where those of the small set do.
        QRandomGenerator rng(1);
        QList<ImportedCourse> courses;
        courses.reserve(count);
        for (int i = 0; i < count; ++i) {
            ImportedCourse c;
            c.sourceKey = QStringLiteral("node/%1").arg(i);
            c.coursename = QStringLiteral("Course %1").arg(i);
            c.town = QStringLiteral("Town %1").arg(i % 977);
            // Spreads the courses evenly in degrees, latitude from -45 to 65 and longitude over
            // the whole circle.
            c.lat = -45 + rng.generateDouble() * 110;
            c.lon = -180 + rng.generateDouble() * 360;
            courses.append(c);
        }
        QElapsedTimer clock;
        // Started after the list is built, so the rate covers the import alone.
        clock.start();
        if (!store.replaceDataset(QStringLiteral("bench"), courses, nullptr, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        const double importMs = double(clock.nsecsElapsed()) / 1e6;
        // Milliseconds become seconds first: 400,000 courses in 2000 ms print as 200,000
        // courses/s.
        std::printf("store import, %d courses: %.0f courses/s\n", count, count / (importMs / 1000));

        QList<std::pair<double, double>> probes;
        for (int i = 0; i < 200; ++i)
            probes.append({-45 + rng.generateDouble() * 110, -180 + rng.generateDouble() * 360});
        qsizetype found = 0;
        // One timed run asks for all 200 probes, and the median is divided by their number: 100 ms
        // a run means 0.5 ms a query.
        const double indexed = bench::medianMs(5, [&] {
            for (const auto &[lat, lon] : probes)
                found += store.nearest(lat, lon, 50, 300, &error)->size();
        }) / probes.size();
        // Every course read and measured: what the index saves.
        const double scanned = bench::medianMs(3, [&] {
            // Ten probes are enough here, as each reads the whole table; the division by ten below
            // again gives the time of one query.
            for (int p = 0; p < 10; ++p) {
                QSqlQuery q(db->connection());
                // Rows are read once in order, so the query need not keep those already passed.
                q.setForwardOnly(true);
                q.exec(QStringLiteral("SELECT id, coursename, town, lat, lon FROM courses WHERE listed = 1"));
                std::vector<double> km;
                while (q.next())
                    km.push_back(greatCircleKm(probes[p].first, probes[p].second, q.value(3).toDouble(), q.value(4).toDouble()));
                // Only the nearest 50 are put in order. With fewer rows the smaller count is
                // taken, because the middle iterator must not pass the end.
                std::partial_sort(km.begin(), km.begin() + std::min<size_t>(50, km.size()), km.end());
                found += qsizetype(km.size() > 0);
            }
        }) / 10;
        const QByteArray name = "store nearby, " + QByteArray::number(count) + " courses, nearest 50 within 300 km";
        bench::report(name.constData(), indexed, "reading every course", scanned);
    }
    return 0;
}
