#include "documentreading.h"

#include "forecastlog.h"
#include "readertext.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>

namespace teesky {

using namespace readertext;

namespace {

// The element table by name length and first letter: the one candidate of
// each, so that a name from the parser costs one comparison. A slot that two
// names share falls back to a walk over the table.
constexpr std::size_t kNoElement = kPointElementNames.size();
constexpr std::size_t kSeveral = kNoElement + 1;
constexpr std::size_t kLengths = 32;

constexpr std::size_t slotOf(std::size_t length, char first)
{
    return (length % kLengths) * 32 + (static_cast<unsigned char>(first) & 31);
}

constexpr std::array<std::uint8_t, kLengths * 32> candidateTable()
{
    std::array<std::uint8_t, kLengths * 32> table{};
    table.fill(std::uint8_t(kNoElement));
    for (std::size_t i = 0; i < kPointElementNames.size(); ++i) {
        const std::size_t length = std::char_traits<char>::length(kPointElementNames[i]);
        if (length >= kLengths)
            throw "element names are shorter than kLengths";
        auto &slot = table[slotOf(length, kPointElementNames[i][0])];
        slot = std::uint8_t(slot == kNoElement ? i : kSeveral);
    }
    return table;
}
constexpr auto kCandidates = candidateTable();
static_assert(kSeveral < 256);

// The index of the point element of that name, or kNoElement.
std::size_t elementNamed(const char *name)
{
    const std::size_t n = std::strlen(name);
    const std::size_t candidate = n < kLengths ? kCandidates[slotOf(n, name[0])] : kNoElement;
    if (candidate == kNoElement)
        return kNoElement;
    if (candidate != kSeveral)
        return std::memcmp(kPointElementNames[candidate], name, n + 1) == 0 ? candidate : kNoElement;
    for (std::size_t i = 0; i < kPointElementNames.size(); ++i) {
        if (std::strcmp(kPointElementNames[i], name) == 0)
            return i;
    }
    return kNoElement;
}

constexpr std::size_t kPrecipitation = std::size_t(PointElement::Precipitation);
constexpr std::size_t kTemperature = std::size_t(PointElement::Temperature);
constexpr std::size_t kWindSpeed = std::size_t(PointElement::WindSpeed);

// The one attribute a point element is read from, when it is not every
// attribute with a digit.
const char *onlyAttribute(std::size_t element)
{
    return element == kWindSpeed ? "beaufort" : nullptr;
}

pugi::xml_node firstElement(const pugi::xml_node &parent)
{
    pugi::xml_node n = parent.first_child();
    while (n && n.type() != pugi::node_element)
        n = n.next_sibling();
    return n;
}

pugi::xml_node nextElement(pugi::xml_node n)
{
    n = n.next_sibling();
    while (n && n.type() != pugi::node_element)
        n = n.next_sibling();
    return n;
}

// The stamp's reading as if it were UTC, in milliseconds since the epoch.
qint64 naiveMs(const std::array<int, 5> &f)
{
    // Days from 1970-01-01 of a proleptic Gregorian date.
    const int y = f[1] <= 2 ? f[0] - 1 : f[0];
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (f[1] + (f[1] > 2 ? -3 : 9)) + 2) / 5 + f[2] - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const qint64 days = qint64(era) * 146097 + doe - 719468;
    return ((days * 24 + f[3]) * 60 + f[4]) * 60000;
}

// The zone's offset from UTC at an instant, in milliseconds.
std::optional<qint64> zoneOffset(qint64 ms)
{
    const std::time_t t = std::time_t(ms / 1000);
    std::tm local{};
    if (!localtime_r(&t, &local))
        return std::nullopt;
    return qint64(local.tm_gmtoff) * 1000;
}

} // namespace

// Offsets are sampled at most kStep apart; two changes of offset are never
// that close, so the offset between two equal samples is theirs too.
bool DocumentReading::OffsetSpan::covers(qint64 ms, qint64 offset)
{
    constexpr qint64 kStep = 3 * 3600000;
    // A repeated or skipped hour lies within three hours of a change, so an
    // instant that far inside the span reads as itself.
    constexpr qint64 kMargin = 3 * 3600000;
    // A span is walked out to stamps a few days away, not further.
    constexpr qint64 kReach = 3 * 24 * 3600000;
    if (!valid || this->offset != offset || ms < from - kReach || ms > to + kReach) {
        const std::optional<qint64> here = zoneOffset(ms);
        if (!here || *here != offset)
            return false;
        valid = true;
        this->offset = offset;
        from = to = ms;
    }
    while (to < ms + kMargin) {
        const std::optional<qint64> next = zoneOffset(to + kStep);
        if (!next || *next != offset)
            return false;
        to += kStep;
    }
    while (from > ms - kMargin) {
        const std::optional<qint64> next = zoneOffset(from - kStep);
        if (!next || *next != offset)
            return false;
        from -= kStep;
    }
    return true;
}

const QString &DocumentReading::TextCache::text(const char *bytes)
{
    // Texts of one to eight bytes are their own key; the rest are made anew.
    std::uint64_t key = 0;
    std::size_t n = 0;
    for (; n < 8 && bytes[n]; ++n)
        key |= std::uint64_t(static_cast<unsigned char>(bytes[n])) << (8 * n);
    if (n == 0 || bytes[n]) {
        m_long = QString::fromUtf8(bytes);
        return m_long;
    }
    const std::size_t slot = std::size_t((key * 0x9E3779B97F4A7C15ull) >> 53) % kSlots;
    if (m_keys[slot] != key) {
        m_keys[slot] = key;
        m_texts[slot] = QString::fromUtf8(bytes, qsizetype(n));
    }
    return m_texts[slot];
}

void DocumentReading::passOver(std::size_t element, const char *text)
{
    // One line per document is enough to tell what happened.
    if (m_passedOver++ == 0)
        qCDebug(lcForecast).noquote() << "Forecast value outside physical bounds taken as missing:"
                                      << kPointElementNames[element] << QString::fromUtf8(text).left(40);
}

bool DocumentReading::reject(const QString &reason)
{
    m_error = reason;
    // Nothing of a document that is turned away is kept.
    d = {};
    m_temperatures.clear();
    m_winds.clear();
    qCDebug(lcForecast) << "Forecast document rejected:" << reason;
    return false;
}

bool DocumentReading::locateProduct(const QByteArray &document)
{
    tzset(); // the zone that the quick stamps read is the one that full readings see
    const pugi::xml_parse_result parsed =
        m_doc.load_buffer(document.constData(), size_t(document.size()), pugi::parse_default, pugi::encoding_auto);
    if (!parsed)
        return reject(QStringLiteral("not XML: %1 at offset %2").arg(QLatin1String(parsed.description())).arg(parsed.offset));
    const pugi::xml_node root = m_doc.document_element();
    const pugi::xml_node first = root ? firstElement(root) : pugi::xml_node();
    m_product = first ? nextElement(first) : pugi::xml_node();
    if (!m_product)
        return reject(QStringLiteral("the root has fewer than two child elements"));
    return true;
}

const DocumentReading::Read *DocumentReading::stampOf(const char *text)
{
    const auto fields = findStamp(text, qsizetype(std::strlen(text)));
    if (!fields)
        return nullptr;
    const auto &f = *fields;
    // Year, month, day, hour, minute: at most 9999, 99, 99, 99, 99.
    const std::uint64_t key = ((((std::uint64_t(f[0]) * 100 + std::uint64_t(f[1])) * 100 + std::uint64_t(f[2])) * 100
                                + std::uint64_t(f[3]))
                               * 100)
                              + std::uint64_t(f[4]);
    const auto [it, made] = m_stamps.try_emplace(key);
    if (!made)
        return &it->second;
    Read &r = it->second;
    r.impossible = impossibleStamp(f);
    Stamp &s = r.stamp;
    if (!r.impossible.isEmpty())
        return &r;
    const qint64 naive = naiveMs(f);
    if (f[3] < 24 && m_offset && m_span.covers(naive - *m_offset, *m_offset)) {
        // The zone's offset holds here and for hours on either side: the
        // reading is neither skipped nor repeated, and is that instant.
        s.ms = naive - *m_offset;
        s.time = QDateTime::fromMSecsSinceEpoch(s.ms, Qt::LocalTime);
        s.day = f[2];
        s.month0 = f[1] - 1;
        s.hour = f[3];
        return &r;
    }
    s.time = localClock(f);
    s.ms = s.time.toMSecsSinceEpoch();
    if (s.time.time().hour() == f[3] && s.time.time().minute() == f[4]) {
        s.day = f[2];
        s.month0 = f[1] - 1;
        s.hour = f[3];
        if (s.time.date() == QDate(f[0], f[1], f[2]))
            m_offset = naive - s.ms;
    } else { // moved out of a daylight-saving gap, or 24:00
        s.skipped = f[3] < 24;
        s.day = s.time.date().day();
        s.month0 = s.time.date().month() - 1;
        s.hour = s.time.time().hour();
    }
    return &r;
}

// Checks every entry once and reads its stamps. The same walk does pass 1
// and takes the point values, which depend on no other entry; periods (and
// the rare point entry with precipitation, whose values interleave with
// the periods' amounts) are kept for pass 2.
bool DocumentReading::readEntries()
{
    QString firstDropped;
    int index = 0;
    std::vector<Entry> entries;
    for (pugi::xml_node node = firstElement(m_product); node; node = nextElement(node), ++index) {
        const pugi::xml_attribute from = node.attribute("from");
        const pugi::xml_attribute to = node.attribute("to");
        if (!from || !to)
            return reject(QStringLiteral("entry %1 has no from or to").arg(index + 1));
        const pugi::xml_node location = node.child("location");
        if (!location)
            return reject(QStringLiteral("entry %1 has no location").arg(index + 1));
        const bool point = std::strcmp(from.value(), to.value()) == 0;
        const Read *readFrom = stampOf(from.value());
        const Read *readTo = point ? readFrom : stampOf(to.value());
        if (!readFrom || !readTo)
            return reject(QStringLiteral("entry %1 has a time stamp without the date pattern").arg(index + 1));
        const Read *bad = !readFrom->impossible.isEmpty() ? readFrom : !readTo->impossible.isEmpty() ? readTo : nullptr;
        if (bad) {
            const QString why = QStringLiteral("entry %1 has the impossible time stamp \"%2\": %3")
                                    .arg(index + 1)
                                    .arg(QString::fromUtf8(bad == readFrom ? from.value() : to.value()).left(80),
                                         bad->impossible);
            qCDebug(lcForecast).noquote() << "Forecast entry dropped:" << why;
            if (firstDropped.isEmpty())
                firstDropped = why;
            continue;
        }
        // An entry from a reading that names no instant (the hour the clocks
        // skip) stands on the next real reading's instant: a period would
        // have the wrong length (or none), a point would share its time with
        // the next hour's. Such an entry is left out, and costs only its own
        // hour; a lone point in the gap stays, moved on.
        if (readFrom->stamp.skipped && (!point || pointFollowsAt(node, readFrom->stamp.ms))) {
            qCDebug(lcForecast).noquote() << "Forecast entry" << index + 1 << "from a skipped clock reading left out:"
                                          << QString::fromUtf8(from.value()).left(40);
            continue;
        }
        ++m_entryCount;
        Entry e;
        e.node = node;
        e.location = location;
        e.from = &readFrom->stamp;
        e.to = &readTo->stamp;
        e.point = point;
        entries.push_back(e);
    }
    if (m_entryCount == 0 && !firstDropped.isEmpty())
        return reject(QStringLiteral("no entry has a real time stamp; %1").arg(firstDropped));
    // Documents come with their points in time order, each followed by
    // periods (ending with it, or starting with it); a document whose points
    // go back in time is put in order of the entries' ends first, entries
    // that end together keeping theirs. Periods are not checked: where they
    // stand between the points is part of how the document is read.
    auto byEnd = [](const Entry &a, const Entry &b) { return a.to->ms < b.to->ms; };
    const bool pointsInOrder = [&entries] {
        const qint64 *last = nullptr;
        for (const Entry &e : entries) {
            if (!e.point)
                continue;
            if (last && e.to->ms < *last)
                return false;
            last = &e.to->ms;
        }
        return true;
    }();
    if (!pointsInOrder) {
        qCDebug(lcForecast) << "Forecast entries out of order: sorted by time";
        std::stable_sort(entries.begin(), entries.end(), byEnd);
    }
    if (const QString far = farFromClock(entries); !far.isEmpty())
        return reject(far);
    for (const Entry &e : entries) {
        const bool point = e.point;
        const int precipitations = point ? readPoint(e) : countPrecipitations(e);
        if (precipitations > 0)
            countDuration(e, precipitations);
        if (!point || precipitations > 0)
            m_later.push_back(e);
        if (point) {
            d.dates.append(e.from->time);
            d.pointReadings.append(m_readings);
            if (e.from->hour >= 12 && d.dayForecastPositions.size() < 5 && e.from->day != m_lastPositionDay) {
                d.dayForecastPositions.append(int(d.dates.size()));
                m_lastPositionDay = e.from->day;
            }
        }
    }
    return true;
}

QString DocumentReading::farFromClock(const std::vector<Entry> &entries) const
{
    if (!m_clock.isValid() || entries.empty())
        return {};
    constexpr qint64 kYearMs = 366LL * 24 * 3600 * 1000;
    const qint64 now = m_clock.toMSecsSinceEpoch();
    for (const Entry &e : entries) {
        if (std::llabs(e.from->ms - now) <= kYearMs || std::llabs(e.to->ms - now) <= kYearMs)
            return {};
    }
    return QStringLiteral("every time stamp is more than a year from the device's clock (%1, the first %2)")
        .arg(m_clock.toString(Qt::ISODate), entries.front().from->time.toString(Qt::ISODate));
}

// Whether one of the next point entries stands at this instant.
bool DocumentReading::pointFollowsAt(pugi::xml_node node, qint64 ms)
{
    constexpr int kLookAhead = 64; // entries: an hour's points and periods
    int seen = 0;
    for (pugi::xml_node n = nextElement(node); n && seen < kLookAhead; n = nextElement(n), ++seen) {
        const char *from = n.attribute("from").value();
        if (std::strcmp(from, n.attribute("to").value()) != 0)
            continue;
        const Read *r = stampOf(from);
        if (r && r->impossible.isEmpty() && r->stamp.ms == ms)
            return true;
    }
    return false;
}

// The entry's values are the children of all its location children, in
// document order.
template <typename F>
void DocumentReading::forEachValue(const Entry &e, F &&f)
{
    for (pugi::xml_node location = e.location; location; location = location.next_sibling("location")) {
        for (pugi::xml_node value = location.first_child(); value; value = value.next_sibling()) {
            if (value.type() == pugi::node_element)
                f(value);
        }
    }
}

int DocumentReading::countPrecipitations(const Entry &e)
{
    int n = 0;
    forEachValue(e, [&n](const pugi::xml_node &value) { n += elementNamed(value.name()) == kPrecipitation; });
    return n;
}

// Pass 1's count of precipitation elements by the duration of their entry.
void DocumentReading::countDuration(const Entry &e, int precipitations)
{
    const double hours = double(e.to->ms - e.from->ms) / double(ForecastReader::millisecondsPerHour);
    for (int k = 0; k < precipitations; ++k)
        m_durations.append(hours);
    if (!m_lastGap || hours != m_lastHours) {
        m_lastGap = &d.forecastGaps[hours];
        m_lastHours = hours;
    }
    *m_lastGap += precipitations;
}

// Pass 2 for a point entry, but for its precipitation values: those wait
// for pass 2 proper. Returns the number of its precipitation elements.
int DocumentReading::readPoint(const Entry &e)
{
    int precipitations = 0;
    m_readings = {};
    forEachValue(e, [&](const pugi::xml_node &value) {
        const std::size_t element = elementNamed(value.name());
        if (element == kNoElement)
            return;
        if (element == kPrecipitation) {
            ++precipitations;
            return;
        }
        const char *only = onlyAttribute(element);
        for (pugi::xml_attribute a = value.first_attribute(); a; a = a.next_attribute()) {
            const char *text = a.value();
            if (!hasDigitC(text) || (only && std::strcmp(a.name(), only) != 0))
                continue;
            if (!isPhysical(PointElement(element), boundedNumber(text))) {
                passOver(element, text);
                continue;
            }
            const QString &value = m_texts.text(text);
            d.list(PointElement(element)).append(value);
            save(*e.from, value, element);
            keepReading(element, value);
            if (element == kTemperature)
                m_temperatures.append(attributeNumber(text));
            else if (element == kWindSpeed)
                m_winds.append(attributeNumber(text));
        }
    });
    return precipitations;
}

// The point's first value of each element the hourly grade reads.
void DocumentReading::keepReading(std::size_t element, const QString &text)
{
    double *slot = nullptr;
    switch (PointElement(element)) {
    case PointElement::Temperature: slot = &m_readings.temperature; break;
    case PointElement::WindSpeed: slot = &m_readings.windSpeed; break;
    case PointElement::WindGust: slot = &m_readings.windGust; break;
    case PointElement::Fog: slot = &m_readings.fog; break;
    case PointElement::Cloudiness: slot = &m_readings.cloudiness; break;
    default: return;
    }
    if (std::isnan(*slot))
        *slot = textToNumber(text);
}

// The end of pass 1: the distinct durations in order.
void DocumentReading::readDurations()
{
    d.gapNo = ForecastReader::removeDuplicates(m_durations);
}

void DocumentReading::save(const Stamp &at, const QString &text, std::size_t element)
{
    if (at.day != m_cachedDay || at.month0 != m_cachedMonth) {
        // A day's lists start as large as the last day's were.
        for (std::size_t i = 0; i < m_dayLists.size(); ++i) {
            if (m_dayLists[i])
                m_lastDaySizes[i] = m_dayLists[i]->size();
        }
        m_cachedDay = at.day;
        m_cachedMonth = at.month0;
        m_dayValues = &d.valuesPerDate[ForecastReader::textDayKey(at.day, at.month0)];
        m_dayLists.fill(nullptr);
    }
    QStringList *&list = m_dayLists[element];
    if (!list) {
        list = &(*m_dayValues)[elementKey(PointElement(element))];
        if (list->isEmpty())
            list->reserve(m_lastDaySizes[element]);
    }
    list->append(text);
}

// Pass 2: the periods, and the precipitation values of point entries.
void DocumentReading::readValues()
{
    std::optional<double> matchedGap;
    std::vector<int> gapCounts;
    gapCounts.reserve(size_t(d.gapNo.size()));
    for (double gap : std::as_const(d.gapNo))
        gapCounts.push_back(d.forecastGaps.value(gap));
    size_t nextGap = 0;
    for (const Entry &e : m_later) {
        if (e.point) {
            readPointPrecipitation(e);
            continue;
        }
        const double hours = double(e.to->ms - e.from->ms) / double(ForecastReader::millisecondsPerHour);
        // The first duration (in gapNo order) whose count exceeds count. count
        // only grows, so a duration that fails once fails for good, and the
        // first one that qualifies only moves on: one walk over gapNo serves
        // the whole pass.
        while (nextGap < gapCounts.size() && gapCounts[nextGap] <= m_count)
            ++nextGap;
        if (nextGap < gapCounts.size())
            matchedGap = d.gapNo[qsizetype(nextGap)];
        if (!matchedGap || hours != *matchedGap)
            continue;
        readPeriodValues(e);
    }
}

void DocumentReading::readPointPrecipitation(const Entry &e)
{
    forEachValue(e, [&](const pugi::xml_node &value) {
        if (elementNamed(value.name()) != kPrecipitation)
            return;
        for (pugi::xml_attribute a = value.first_attribute(); a; a = a.next_attribute()) {
            if (!hasDigitC(a.value()))
                continue;
            if (!isPhysical(PointElement::Precipitation, boundedNumber(a.value()))) {
                passOver(kPrecipitation, a.value());
                continue;
            }
            const QString &text = m_texts.text(a.value());
            d.precipitation.append(text);
            save(*e.from, text, kPrecipitation);
        }
    });
}

void DocumentReading::readPeriodValues(const Entry &e)
{
    forEachValue(e, [&](const pugi::xml_node &value) {
        const char *name = value.name();
        const bool precipitation = elementNamed(name) == kPrecipitation;
        const bool symbol = !precipitation && std::strcmp(name, "symbol") == 0;
        if (symbol) {
            for (pugi::xml_attribute a = value.attribute("number"); a; a = a.next_attribute()) {
                if (std::strcmp(a.name(), "number") != 0)
                    continue;
                const QString &number = m_texts.text(a.value());
                d.forecastSymbols.append(number);
                auto &bySymbol = d.forecastSymbolsByDate;
                if (bySymbol.isEmpty() || bySymbol.lastKey() < e.from->ms)
                    bySymbol.insert(bySymbol.cend(), e.from->ms, number); // starts mostly rise
                else
                    bySymbol.insert(e.from->ms, number);
            }
        }
        if (!(m_previousFromTime < e.from->ms) || !(symbol || precipitation))
            return;
        for (pugi::xml_attribute a = value.first_attribute(); a; a = a.next_attribute()) {
            if (symbol && std::strcmp(a.name(), "number") == 0) {
                d.forecastSymbols.append(m_texts.text(a.value()));
            } else if (precipitation && std::strcmp(a.name(), "value") == 0 && isAmountC(a.value())) {
                const double hours = double(e.to->ms - e.from->ms) / double(ForecastReader::millisecondsPerHour);
                if (!isPhysicalAmount(boundedNumber(a.value()), hours)) {
                    passOver(kPrecipitation, a.value());
                    continue;
                }
                d.datesPositions[ForecastReader::numericDayKey(e.from->day, e.from->month0)].append(m_count);
                const QString &amount = m_texts.text(a.value());
                d.precipitation.append(amount);
                save(*e.from, amount, kPrecipitation);
                d.precipDates.append(e.from->time);
                m_previousFromTime = e.from->ms;
                ++m_count;
            }
        }
    });
}

} // namespace teesky
