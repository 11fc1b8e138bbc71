/*
 * Reads the extract three times, because relations name their ways by id and ways name their nodes
 * by id. Pass 1 fills the place index and lists the ways that golf relations use, pass 2 turns
 * course outlines into a sorted list of node ids, and pass 3 stores just those nodes' positions.
 * In pass 3 CourseHandler sends course nodes straight to CourseBuilder, but holds ways and
 * relations as pending until the multipolygon manager delivers their area. CourseBuilder passes a
 * RawCourse to the sink; what is still pending at the end is reported as skipped.
 */
#include "osmcoursereader.h"

#include "importreport.h"
#include "placeindex.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>

#include <osmium/area/assembler.hpp>
#include <osmium/area/multipolygon_manager.hpp>
#include <osmium/handler.hpp>
#include <osmium/io/any_input.hpp>
#include <osmium/osm/area.hpp>
#include <osmium/tags/tags_filter.hpp>
#include <osmium/visitor.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace teesky::server {

namespace {

using Id = osmium::object_id_type;

// The value must match exactly, case included; a missing key gives false.
bool is(const osmium::TagList &tags, const char *key, const char *value)
{
    const char *v = tags.get_value_by_key(key);
    return v && std::strcmp(v, value) == 0;
}

bool isGolfCourse(const osmium::TagList &tags)
{
    return is(tags, "leisure", "golf_course");
}

QByteArray tag(const osmium::TagList &tags, const char *key)
{
    // A missing key and an empty value both come back empty, so callers need just isEmpty().
    const char *v = tags.get_value_by_key(key);
    return v ? QByteArray(v) : QByteArray();
}

QByteArray firstTag(const osmium::TagList &tags, std::initializer_list<const char *> keys)
{
    for (const char *key : keys) {
        // Trimmed before the test, so a value of blanks falls through to the next key.
        const QByteArray v = tag(tags, key).trimmed();
        if (!v.isEmpty())
            return v;
    }
    return {};
}

// The course's kind as a golfer types it, from golf:course, golf_course,
// golf:type or golf.
QByteArray courseKind(const osmium::TagList &tags)
{
    // Kinds from all four keys add up, in the order of the patterns below for each key.
    // "par3;links" gives "links par 3".
    QByteArray kinds;
    for (const char *key : {"golf:course", "golf_course", "golf:type", "golf"}) {
        QByteArray v = tag(tags, key).toLower();
        // Brings spellings together before matching: "Pitch_and-Putt", already lower case here,
        // becomes "pitch and putt".
        v.replace('_', ' ').replace('-', ' ');
        for (const auto &[pattern, word] : {std::pair{"links", "links"},
                                            std::pair{"pitch and putt", "pitch and putt"},
                                            std::pair{"pitch & putt", "pitch and putt"},
                                            std::pair{"par 3", "par 3"}, std::pair{"par3", "par 3"},
                                            std::pair{"executive", "executive"}}) {
            // Two patterns can lead to the same word, and two keys can repeat it; the second test
            // keeps it from being added twice.
            if (v.contains(pattern) && !kinds.contains(word))
                kinds += (kinds.isEmpty() ? "" : " ") + QByteArray(word);
        }
    }
    return kinds;
}

// Point-in-area by crossings, over every ring (outer and inner).
struct Rings
{
    std::vector<std::vector<std::pair<double, double>>> rings;  // (lon, lat)

    bool contains(double x, double y) const
    {
        // Each crossing to the right of the point flips the answer, so a point in a hole crosses
        // an outer and an inner ring and ends up outside.
        bool inside = false;
        for (const auto &ring : rings) {
            // j trails i by one and starts at the last point, which closes the ring. An empty ring
            // makes j wrap round, but the loop then does not run.
            for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
                const auto [xi, yi] = ring[i];
                const auto [xj, yj] = ring[j];
                // The first test holds just for edges with one end above y and the other not, so
                // yj - yi cannot be zero in the division. Level edges are passed over.
                if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
                    inside = !inside;
            }
        }
        return inside;
    }

    // Area-weighted centroid; holes count negative.
    bool centroid(double *x, double *y) const
    {
        double a = 0, cx = 0, cy = 0;
        for (const auto &ring : rings) {
            double ra = 0, rx = 0, ry = 0;
            for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
                const auto [xi, yi] = ring[i];
                const auto [xj, yj] = ring[j];
                // Twice the signed area of the triangle made by this edge and the origin. The sum
                // `a` is therefore twice the area, and the centroid's usual divisor of six areas
                // becomes 3 * a. A unit square at the origin has a = 2 and cx = 3, so x = 3 / 6 =
                // 0.5.
                const double cross = xj * yi - xi * yj;
                ra += cross;
                rx += (xi + xj) * cross;
                ry += (yi + yj) * cross;
            }
            // Holes wind the other way than their outer ring, so signed sums add up.
            a += ra;
            cx += rx;
            cy += ry;
        }
        // An outline with practically no area would divide by zero; x and y stay as they were.
        if (std::abs(a) < 1e-18)
            return false;
        *x = cx / (3 * a);
        *y = cy / (3 * a);
        return true;
    }

    // The middle of the widest inside stretch of a horizontal line through
    // the area, trying a few heights.
    bool pointOnSurface(double *x, double *y) const
    {
        double minY = 1e9, maxY = -1e9;
        for (const auto &ring : rings)
            for (const auto &[px, py] : ring)
                minY = std::min(minY, py), maxY = std::max(maxY, py);
        // The middle height comes first, then quarters, then eighths. A further height is tried
        // when a line finds no stretch of any width.
        for (const double f : {0.5, 0.25, 0.75, 0.125, 0.375, 0.625, 0.875}) {
            const double ly = minY + (maxY - minY) * f;
            std::vector<double> xs;
            for (const auto &ring : rings) {
                for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
                    const auto [xi, yi] = ring[i];
                    const auto [xj, yj] = ring[j];
                    if ((yi > ly) != (yj > ly))
                        xs.push_back((xj - xi) * (ly - yi) / (yj - yi) + xi);
                }
            }
            // Once sorted, crossings pair up as entry and exit, which is why the loop below steps
            // by two. Crossings at 0, 4, 6 and 7 give the stretches 0 to 4 and 6 to 7; the first
            // is wider, so x = 2.
            std::sort(xs.begin(), xs.end());
            double best = 0;
            for (size_t i = 0; i + 1 < xs.size(); i += 2) {
                if (xs[i + 1] - xs[i] > best) {
                    best = xs[i + 1] - xs[i];
                    *x = (xs[i] + xs[i + 1]) / 2;
                    *y = ly;
                }
            }
            if (best > 0)
                return true;
        }
        // Reached by an outline without height, for example: each line tried lies on it and
        // crosses no edge.
        return false;
    }
};

// First pass: named places, and the ways that golf relations are made of.
class PlacesHandler : public osmium::handler::Handler
{
public:
    PlacesHandler(PlaceIndex *places, std::vector<Id> *memberWays) : m_places(places), m_memberWays(memberWays) {}

    void node(const osmium::Node &node)
    {
        const char *place = node.tags().get_value_by_key("place");
        // The location is tested here because lat() and lon() throw on an invalid one, which would
        // end the whole import.
        if (!place || !node.location().valid())
            return;
        // strcmp gives non-zero for a difference, so this returns when the value is none of the
        // four.
        if (std::strcmp(place, "city") && std::strcmp(place, "town") && std::strcmp(place, "village")
            && std::strcmp(place, "hamlet"))
            return;
        // A place without a name is passed on as an empty text, which PlaceIndex::add() drops.
        m_places->add(node.location().lat(), node.location().lon(), tag(node.tags(), "name"));
    }

    void relation(const osmium::Relation &relation)
    {
        // Driving ranges pass this test too. They cost a few extra node positions, and
        // CourseHandler turns them away in the third pass.
        if (!isGolfCourse(relation.tags()))
            return;
        for (const auto &member : relation.members())
            if (member.type() == osmium::item_type::way)
                m_memberWays->push_back(member.ref());
    }

private:
    PlaceIndex *m_places;
    std::vector<Id> *m_memberWays;
};

// Second pass: the nodes that golf ways use.
class NeededNodesHandler : public osmium::handler::Handler
{
public:
    NeededNodesHandler(const std::vector<Id> *memberWays, std::vector<Id> *nodes) : m_memberWays(memberWays), m_nodes(nodes) {}

    void way(const osmium::Way &way)
    {
        // A relation's outline ways often carry no golf tag themselves, so their ids are looked up
        // as well. The binary search needs m_memberWays sorted, which read() does between the
        // passes.
        if (!isGolfCourse(way.tags()) && !std::binary_search(m_memberWays->begin(), m_memberWays->end(), way.id()))
            return;
        for (const auto &ref : way.nodes())
            m_nodes->push_back(ref.ref());
    }

private:
    const std::vector<Id> *m_memberWays;
    std::vector<Id> *m_nodes;
};

// Third pass, first in line: keeps the needed nodes' locations and gives
// them to the ways.
class LocationsHandler : public osmium::handler::Handler
{
public:
    // The two vectors run in parallel: m_locations[i] belongs to the id (*m_nodes)[i]. The id list
    // must be sorted, free of duplicates and unchanged from here on. With ids 5, 9 and 12, node 9
    // is stored at index 1.
    explicit LocationsHandler(const std::vector<Id> *nodes) : m_nodes(nodes), m_locations(nodes->size()) {}

    void node(const osmium::Node &node)
    {
        const auto it = std::lower_bound(m_nodes->begin(), m_nodes->end(), node.id());
        if (it != m_nodes->end() && *it == node.id())
            m_locations[size_t(it - m_nodes->begin())] = node.location();
    }

    // Takes the way by non-const reference to write into the buffer itself, so the handlers after
    // this one see the positions. Nodes must come before ways in the file; a node that was not
    // read leaves an undefined location.
    void way(osmium::Way &way)
    {
        for (auto &ref : way.nodes()) {
            const auto it = std::lower_bound(m_nodes->begin(), m_nodes->end(), ref.ref());
            if (it != m_nodes->end() && *it == ref.ref())
                ref.set_location(m_locations[size_t(it - m_nodes->begin())]);
        }
    }

private:
    const std::vector<Id> *m_nodes;
    std::vector<osmium::Location> m_locations;
};

// Decides what counts as a course and fills the record for the sink. A record is counted as read
// where its fate is settled, not where it is first seen, so a way waiting for its area is not
// counted twice. The pointers are borrowed from read() and must outlive the builder.
class CourseBuilder
{
public:
    CourseBuilder(const QString &file, const QByteArray &language, const PlaceIndex *places,
                  const OsmCourseReader::Sink *sink, ImportReport *report, const OsmCourseReader::Progress *progress)
        : m_file(file), m_language(language), m_places(places), m_sink(sink), m_report(report), m_progress(progress)
    {
        m_clock.start();
    }

    QString origin(const char *type, Id id) const
    {
        return m_file + u' ' + QString::fromLatin1(type) + u'/' + QString::number(id);
    }

    static bool isPlainCourse(const osmium::TagList &tags)
    {
        // The same decision as isCourse() but without touching the report: area() needs it for
        // objects that way() or relation() reports on.
        return isGolfCourse(tags) && !is(tags, "golf", "driving_range") && !is(tags, "golf:course", "driving_range");
    }

    void notArea(Id id)
    {
        m_report->countRead();
        m_report->skip(origin("way", id), QStringLiteral("no position"), QStringLiteral("way not closed"));
    }

    // False: not a course (said in the report).
    bool isCourse(const osmium::TagList &tags, const QString &origin)
    {
        // Comes before the golf course test, which would otherwise drop miniature golf without a
        // line in the report.
        if (is(tags, "leisure", "miniature_golf")) {
            m_report->countRead();
            m_report->skip(origin, QStringLiteral("miniature golf"));
            return false;
        }
        // Unrelated objects are neither counted nor reported, so the read count is not the number
        // of objects in the file.
        if (!isGolfCourse(tags))
            return false;
        if (is(tags, "golf", "driving_range") || is(tags, "golf:course", "driving_range")) {
            m_report->countRead();
            m_report->skip(origin, QStringLiteral("driving range"));
            return false;
        }
        return true;
    }

    // Passes a course on even when it has no name or no position. Without a position lat and lon
    // mean nothing, and the receiver must go by hasPosition.
    void addCourse(const osmium::TagList &tags, const char *type, Id id, bool hasPosition, double lat, double lon)
    {
        RawCourse raw;
        raw.origin = origin(type, id);
        raw.sourceKey = QString::fromLatin1(type) + u'/' + QString::number(id);
        m_report->countRead();
        // With the language "de" this looks up "name:de"; an absent or blank value falls back to
        // the plain name below.
        if (!m_language.isEmpty())
            raw.name = tag(tags, QByteArray("name:" + m_language).constData()).trimmed();
        if (raw.name.isEmpty())
            raw.name = tag(tags, "name").trimmed();
        raw.hasPosition = hasPosition;
        raw.lat = lat;
        raw.lon = lon;
        raw.town = firstTag(tags, {"addr:city", "addr:town", "addr:village", "addr:place"});
        // The place index is asked just when the tags name no town, and needs a real position to
        // search from.
        if (raw.town.isEmpty() && hasPosition)
            raw.town = m_places->nearest(lat, lon);
        raw.region = firstTag(tags, {"addr:state", "addr:province", "is_in:state"});
        raw.country = tag(tags, "addr:country").trimmed();
        const QByteArray street = QByteArray(tag(tags, "addr:street") + ' ' + tag(tags, "addr:housenumber")).trimmed();
        // Built from the tags again rather than from raw.town, so a town guessed from the nearest
        // place does not end up in the address.
        const QByteArray place = QByteArray(tag(tags, "addr:postcode") + ' '
                                  + firstTag(tags, {"addr:city", "addr:town", "addr:village", "addr:place"})).trimmed();
        // The comma is put in when both halves exist. "Main Street 5" and "12345 Town" give "Main
        // Street 5, 12345 Town"; with one half empty the other stands alone.
        raw.address = street.isEmpty() || place.isEmpty() ? QByteArray(street + place) : QByteArray(street + ", " + place);
        // A tag can list several numbers separated by semicolons; the first is kept.
        raw.phone = firstTag(tags, {"phone", "contact:phone"}).split(';').value(0).trimmed();
        raw.homepage = firstTag(tags, {"website", "contact:website", "url"});
        QByteArrayList words;
        for (const char *key : {"alt_name", "old_name", "short_name", "operator"}) {
            QByteArray v = tag(tags, key);
            if (!v.isEmpty())
                words << v.replace(';', ' ');
        }
        const QByteArray holes = tag(tags, "holes").trimmed();
        // A bare "18" becomes "18 holes", while "18 holes" stays as it is.
        if (!holes.isEmpty())
            words << (holes.contains("hole") ? holes : holes + " holes");
        const QByteArray kind = courseKind(tags);
        if (!kind.isEmpty())
            words << kind;
        raw.keywords = words.join(' ');
        raw.timezone = tag(tags, "timezone").trimmed();
        (*m_sink)(raw);
        ++m_courses;
        // An unset std::function tests false, so no progress is sent. The time is looked at just
        // when a course arrives, so a long stretch without courses sends no message.
        if (*m_progress && (m_courses % 10000 == 0 || m_clock.elapsed() > 3000)) {
            (*m_progress)(QString::number(m_courses) + QStringLiteral(" courses read"));
            m_clock.restart();
        }
    }

private:
    QString m_file;
    QByteArray m_language;
    const PlaceIndex *m_places;
    const OsmCourseReader::Sink *m_sink;
    ImportReport *m_report;
    const OsmCourseReader::Progress *m_progress;
    QElapsedTimer m_clock;
    qint64 m_courses = 0;
};

// Ties a tagged way or relation to the area built from it. read() applies this handler twice over:
// to the file's own objects, and to the buffers of finished areas.
class CourseHandler : public osmium::handler::Handler
{
public:
    explicit CourseHandler(CourseBuilder *builder) : m_builder(builder) {}

    void node(const osmium::Node &node)
    {
        // The tag test comes first because most nodes have none, and it spares them the origin
        // text. isCourse() writes to the report, so it should run once per object.
        if (node.tags().empty() || !m_builder->isCourse(node.tags(), m_builder->origin("node", node.id())))
            return;
        // lat() and lon() throw on an invalid location, hence the zeros in that case.
        const bool valid = node.location().valid();
        m_builder->addCourse(node.tags(), "node", node.id(), valid, valid ? node.location().lat() : 0,
                        valid ? node.location().lon() : 0);
    }

    void way(const osmium::Way &way)
    {
        if (way.tags().empty() || !m_builder->isCourse(way.tags(), m_builder->origin("way", way.id())))
            return;
        // A closed way repeats its first node at the end, so the smallest outline, a triangle, has
        // four entries.
        if (!way.is_closed() || way.nodes().size() < 4) {
            // Not an area: a course is a node, a closed way or a relation.
            m_builder->notArea(way.id());
            return;
        }
        // Waits for area(), which takes the id out again; an id left here at the end is reported
        // as an incomplete outline.
        m_pendingWays.insert(way.id());
    }

    void relation(const osmium::Relation &relation)
    {
        if (relation.tags().empty() || !m_builder->isCourse(relation.tags(), m_builder->origin("relation", relation.id())))
            return;
        // Without this test a relation whose area came first would stay pending and be reported as
        // skipped although it was imported.
        if (!m_doneRelations.contains(relation.id()))
            m_pendingRelations.insert(relation.id());
    }

    void area(const osmium::Area &area)
    {
        const bool fromWay = area.from_way();
        // Areas have a numbering of their own; orig_id() gives back the way or relation id that
        // the sets hold.
        const Id id = area.orig_id();
        if (!CourseBuilder::isPlainCourse(area.tags()))
            return;
        if (fromWay && !m_pendingWays.remove(id))
            return;  // a way that is also its relation's outline
        if (!fromWay) {
            // A relation's area can come before the relation itself is read.
            if (m_doneRelations.contains(id))
                return;
            m_doneRelations.insert(id);
            m_pendingRelations.remove(id);
        }
        Rings rings;
        // Outer and inner rings go into one flat list. Neither the crossing count nor the signed
        // sums need to know which outer ring a hole belongs to.
        for (const auto &outer : area.outer_rings()) {
            rings.rings.emplace_back();
            for (const auto &ref : outer)
                rings.rings.back().emplace_back(ref.location().lon(), ref.location().lat());
            for (const auto &inner : area.inner_rings(outer)) {
                rings.rings.emplace_back();
                for (const auto &ref : inner)
                    rings.rings.back().emplace_back(ref.location().lon(), ref.location().lat());
            }
        }
        double x = 0, y = 0;
        // The centroid of a crescent, or of an area around a large hole, can lie outside it; then
        // a point that is surely inside is looked for instead.
        bool found = !rings.rings.empty() && rings.centroid(&x, &y) && rings.contains(x, y);
        if (!found && !rings.rings.empty())
            found = rings.pointOnSurface(&x, &y);
        // x is the longitude and y the latitude, so they change places here.
        m_builder->addCourse(area.tags(), fromWay ? "way" : "relation", id, found, y, x);
    }

    // Public because read() collects the pending ids after the last pass.
    QSet<Id> m_pendingWays;
    QSet<Id> m_pendingRelations;
    QSet<Id> m_doneRelations;

private:
    CourseBuilder *m_builder;
};

} // namespace

// Exceptions from the library, and standard ones thrown by the sink, end up in `error`. Courses
// given to the sink before a failure are not taken back, and the pending outlines are then not
// reported.
bool OsmCourseReader::read(const QString &path, const Sink &sink, ImportReport *report, QString *error)
{
    const QString label = QFileInfo(path).fileName();
    try {
        const osmium::io::File file(QFile::encodeName(path).toStdString());
        // Nothing matches by default; the one rule lets golf courses through, so no other
        // multipolygons are assembled.
        osmium::TagsFilter filter(false);
        filter.add_rule(true, "leisure", "golf_course");
        osmium::area::Assembler::config_type config;
        osmium::area::MultipolygonManager<osmium::area::Assembler> areas(config, filter);

        const auto say = [this](const QString &message) {
            if (m_progress)
                m_progress(message);
        };
        PlaceIndex places;
        std::vector<Id> memberWays;
        say(QStringLiteral("pass 1 of 3: places and relations"));
        {
            osmium::io::Reader reader(file, osmium::osm_entity_bits::node | osmium::osm_entity_bits::relation);
            PlacesHandler handler(&places, &memberWays);
            // One read serves both: the handler collects places and member ways while the manager
            // notes the relations it will assemble.
            osmium::apply(reader, handler, areas);
            // Closing by hand lets a late read error throw here; the destructor would swallow it.
            reader.close();
        }
        // Must follow the first pass and precede the third, in which the manager looks up members
        // by id.
        areas.prepare_for_lookup();
        std::sort(memberWays.begin(), memberWays.end());

        say(QString::number(places.size()) + QStringLiteral(" places; pass 2 of 3: course outlines"));
        std::vector<Id> nodes;
        {
            osmium::io::Reader reader(file, osmium::osm_entity_bits::way);
            NeededNodesHandler handler(&memberWays, &nodes);
            osmium::apply(reader, handler);
            reader.close();
        }
        std::sort(nodes.begin(), nodes.end());
        // unique() drops equal neighbours, so the sort must come first. A closed way lists its
        // first node twice, and neighbouring ways share nodes: 7, 3, 7 becomes 3, 7.
        nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());

        say(QStringLiteral("pass 3 of 3: courses"));
        CourseBuilder builder(label, m_language, &places, &sink, report, &m_progress);
        CourseHandler courses(&builder);
        {
            osmium::io::Reader reader(file, osmium::osm_entity_bits::nwr);
            LocationsHandler locations(&nodes);
            // The order matters: locations are filled in first, then courses marks ways as
            // pending, then the manager assembles areas from the positions. Finished areas come
            // back through the lambda. The last ones are flushed before apply() returns, so the
            // pending sets are final after it.
            osmium::apply(reader, locations, courses, areas.handler([&courses](osmium::memory::Buffer &&buffer) {
                osmium::apply(buffer, courses);
            }));
            reader.close();
        }
        // Outlines that made no area: their nodes or member ways are
        // missing from the extract, or the rings do not close.
        QList<Id> ways(courses.m_pendingWays.begin(), courses.m_pendingWays.end());
        QList<Id> relations(courses.m_pendingRelations.begin(), courses.m_pendingRelations.end());
        // A QSet has no fixed order; sorting makes the report lines come out the same on each run.
        std::sort(ways.begin(), ways.end());
        std::sort(relations.begin(), relations.end());
        for (const Id id : ways) {
            report->countRead();
            report->skip(builder.origin("way", id), QStringLiteral("no position"), QStringLiteral("outline incomplete"));
        }
        for (const Id id : relations) {
            report->countRead();
            report->skip(builder.origin("relation", id), QStringLiteral("no position"), QStringLiteral("outline incomplete"));
        }
    } catch (const std::exception &e) {
        *error = label + QStringLiteral(": ") + QString::fromLocal8Bit(e.what());
        return false;
    }
    return true;
}

} // namespace teesky::server
