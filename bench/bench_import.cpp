// Import rate and peak memory for a synthetic 100,000-course extract written
// here with libosmium (half closed ways, half nodes, among villages, with
// 3 million other nodes and 300,000 other ways that an import passes over;
// argument 1 sets the number of other nodes),
// and time zone lookups per second.
#include "benchutil.h"
#include "import/importcommand.h"
#include "import/timezonefinder.h"
#include "store/coursestore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <osmium/builder/attr.hpp>
#include <osmium/io/any_output.hpp>
#include <osmium/memory/buffer.hpp>

#include <sys/resource.h>

using namespace teesky::server;

namespace {

// Runs the import command on a generated extract, with a store that keeps just the number of
// courses, so that no database work enters the figures. The extract is written with nodes before
// ways and rising ids, and the ways find their nodes by repeating the id steps of the node loop.
// The zone data is loaded once, before the import clock starts, and then serves both the import
// and the separate lookup timing. Peak memory is a figure of the whole process, so it is read
// before and after the import.
class CountingStore : public CourseStore
{
public:
    // Sets the imported count and reports success. The other counts and the error text stay as the
    // caller left them, and counts must point to an object.
    bool replaceDataset(const QString &, const QList<ImportedCourse> &courses, DatasetCounts *counts, QString *) override
    {
        counts->imported = courses.size();
        return true;
    }
};

// Linux gives ru_maxrss in kilobytes, hence the division by 1024. It is the highest value since
// the process began and does not go down when memory is freed.
double peakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

void writeExtract(const QString &path, int courses, int fillerNodes)
{
    using namespace osmium::builder::attr;
    osmium::io::Header header;
    osmium::io::Writer writer(QFile::encodeName(path).toStdString(), header, osmium::io::overwrite::allow);
    // A fixed seed makes the same places on each run, so that figures can be compared.
    QRandomGenerator random(42);
    // The writer takes the buffer over, so a new one has to be in place before the next object is
    // added. Callers flush above 900,000 bytes, short of the 1,048,576 a buffer starts with;
    // auto_grow covers an object that goes past the end.
    const auto flush = [&](osmium::memory::Buffer &buffer) {
        writer(std::move(buffer));
        buffer = osmium::memory::Buffer(1 << 20, osmium::memory::Buffer::auto_grow::yes);
    };
    osmium::memory::Buffer buffer(1 << 20, osmium::memory::Buffer::auto_grow::yes);
    // Latitude comes first in these pairs, from 35 to 60, then longitude, from -10 to 30.
    // _location takes longitude first.
    std::vector<std::pair<double, double>> centres(static_cast<size_t>(courses));
    osmium::object_id_type nodeId = 1;
    // Villages first, one per 20 courses, then the courses' nodes.
    for (int i = 0; i < courses; ++i)
        centres[size_t(i)] = {35 + random.generateDouble() * 25, -10 + random.generateDouble() * 40};
    for (int i = 0; i < courses; i += 20) {
        const std::string name = "Village " + std::to_string(i);
        osmium::builder::add_node(buffer, _id(nodeId++), _version(1),
                                  _location(centres[size_t(i)].second + 0.02, centres[size_t(i)].first + 0.02),
                                  _tag("place", "village"), _tag("name", name));
    }
    // With 100,000 courses there are 5,000 villages, so this is 5001. The way loop starts from it
    // again.
    const osmium::object_id_type firstWayNode = nodeId;
    for (int i = 0; i < courses; ++i) {
        const auto [lat, lon] = centres[size_t(i)];
        const std::string name = "Golf Club " + std::to_string(i);
        // Odd courses are one tagged node. Even ones get eight untagged nodes here, and their tags
        // go on the way written later.
        if (i % 2) {
            osmium::builder::add_node(buffer, _id(nodeId++), _version(1), _location(lon, lat),
                                      _tag("leisure", "golf_course"), _tag("name", name), _tag("holes", "18"),
                                      _tag("website", "https://golf.example/" + std::to_string(i)));
        } else {
            // Eight points, 45 degrees apart, on an ellipse around the centre: k = 0 lies 0.005
            // degrees east of it and k = 2 lies 0.004 degrees north.
            for (int k = 0; k < 8; ++k) {
                const double a = k * M_PI / 4;
                osmium::builder::add_node(buffer, _id(nodeId++), _version(1),
                                          _location(lon + 0.005 * std::cos(a), lat + 0.004 * std::sin(a)));
            }
        }
        if (buffer.committed() > 900000)
            flush(buffer);
    }
    flush(buffer);
    // Other data: untagged nodes and roads over them.
    const osmium::object_id_type firstFiller = nodeId;
    for (int i = 0; i < fillerNodes; ++i) {
        osmium::builder::add_node(buffer, _id(nodeId++), _version(1),
                                  _location(-10 + random.generateDouble() * 40, 35 + random.generateDouble() * 25));
        if (buffer.committed() > 900000)
            flush(buffer);
    }
    flush(buffer);
    // Walks the ids exactly as the node loop gave them out, one for an odd course and eight for an
    // even one. A change to either loop needs the same change in the other, or the ways point at
    // the wrong nodes.
    osmium::object_id_type wayNode = firstWayNode;
    for (int i = 0; i < courses; ++i) {
        if (i % 2) {
            ++wayNode;
            continue;
        }
        const std::string name = "Golf Park " + std::to_string(i);
        std::vector<osmium::object_id_type> refs;
        for (int k = 0; k < 8; ++k)
            refs.push_back(wayNode + k);
        // Repeating the first node closes the way: course 0 has 5001 to 5008 and then 5001 again.
        refs.push_back(wayNode);
        wayNode += 8;
        osmium::builder::add_way(buffer, _id(i + 1), _version(1), _nodes(refs), _tag("leisure", "golf_course"),
                                 _tag("name", name), _tag("phone", "+49 89 123456"));
        if (buffer.committed() > 900000)
            flush(buffer);
    }
    for (int i = 0; i < fillerNodes / 10; ++i) {
        std::vector<osmium::object_id_type> refs;
        for (int k = 0; k < 10; ++k)
            refs.push_back(firstFiller + i * 10 + k);
        // Course ways use ids up to the number of courses, so these start one above it and ids
        // keep rising without a clash.
        osmium::builder::add_way(buffer, _id(courses + 1 + i), _version(1), _nodes(refs), _tag("highway", "residential"));
        if (buffer.committed() > 900000)
            flush(buffer);
    }
    flush(buffer);
    // Writes out what is left and throws if that fails, so the file is complete before its size is
    // read or it is imported.
    writer.close();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int courses = 100000;
    // Other nodes (argument 1, default 3,000,000): memory should not follow them.
    const int fillerNodes = argc > 1 ? QByteArray(argv[1]).toInt() : 3000000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("synthetic.osm.pbf"));
    writeExtract(path, courses, fillerNodes);
    // Writing the extract has already set a peak. An import that stays below it leaves the later
    // figure unchanged.
    const double rssBefore = peakRssMb();

    CountingStore store;
    ImportOptions options;
    options.country = QStringLiteral("DE");
    TimezoneFinder zones;
    QString error;
    if (!zones.load(QStringLiteral(TEESKY_TZDATA), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // The options hold a pointer, so zones has to outlive the import.
    options.timezones = &zones;
    QString sink;
    QTextStream out(&sink), err(&sink);
    QElapsedTimer clock;
    clock.start();
    if (importCommand(store, {path}, options, out, err) != 0) {
        std::fprintf(stderr, "%s\n", qPrintable(sink));
        return 1;
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    std::printf("extract: %d courses among %d other nodes and %d other ways, %.1f MB on disk\n", courses, fillerNodes,
                fillerNodes / 10, QFileInfo(path).size() / 1e6);
    // Takes the last three pieces between line breaks. When the text ends in a line break the last
    // piece is empty, so this prints the final two lines.
    std::printf("%s", qPrintable(sink.section(u'\n', -3)));
    std::printf("import rate: %.0f courses/s (%.2f s, time zones included)\n", courses / seconds, seconds);
    std::printf("import peak RSS: %.1f MB (%.1f MB before the import)\n", peakRssMb(), rssBefore);

    // Lookups spread over land and sea, Europe to the Americas.
    QRandomGenerator random(7);
    // The points are made before the timing, so drawing random numbers is not counted.
    std::vector<std::pair<double, double>> points(1000000);
    for (auto &p : points)
        p = {-55 + random.generateDouble() * 125, -170 + random.generateDouble() * 340};
    // Adding up the hits uses the result of the lookups, and a total of zero makes the program
    // return 1.
    qint64 found = 0;
    const double ms = teesky::bench::medianMs(3, [&] {
        for (const auto &[lat, lon] : points)
            found += !zones.zoneAt(lat, lon).isEmpty();
    });
    // A million points in 500 ms would print 2,000,000 lookups a second.
    std::printf("tz lookups: %.0f lookups/s (one thread)\n", points.size() / (ms / 1000));
    return found > 0 ? 0 : 1;
}
