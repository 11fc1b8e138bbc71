#include "documentreading.h"

#include "forecastlog.h"
#include "readertext.h"

#include <cstring>

namespace teesky {

using namespace readertext;

namespace {

bool named(const pugi::xml_node &node, const char *name)
{
    return std::strcmp(node.name(), name) == 0;
}

template <typename F>
void forEachValue(const pugi::xml_node &entry, F &&f)
{
    for (pugi::xml_node location = entry.child("location"); location; location = location.next_sibling("location")) {
        for (pugi::xml_node value = location.first_child(); value; value = value.next_sibling()) {
            if (value.type() == pugi::node_element)
                f(value);
        }
    }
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

} // namespace

bool DocumentReading::reject(const QString &reason)
{
    m_error = reason;
    qCDebug(lcForecast) << "Forecast document rejected:" << reason;
    return false;
}

bool DocumentReading::locateProduct(const QByteArray &document)
{
    const pugi::xml_parse_result parsed =
        m_doc.load_buffer(document.constData(), size_t(document.size()), pugi::parse_default, pugi::encoding_utf8);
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
    const std::string_view key(text);
    auto it = m_stamps.find(key);
    if (it != m_stamps.end())
        return &it->second;
    const auto fields = findStamp(text, qsizetype(key.size()));
    if (!fields)
        return nullptr;
    Read r;
    r.impossible = impossibleStamp(*fields);
    Stamp &s = r.stamp;
    if (r.impossible.isEmpty()) {
        s.time = localClock(*fields);
        s.ms = s.time.toMSecsSinceEpoch();
        if (s.time.time().hour() == (*fields)[3] && s.time.time().minute() == (*fields)[4]) {
            s.day = (*fields)[2];
            s.month0 = (*fields)[1] - 1;
            s.hour = (*fields)[3];
        } else { // moved out of a daylight-saving gap, or 24:00
            s.day = s.time.date().day();
            s.month0 = s.time.date().month() - 1;
            s.hour = s.time.time().hour();
        }
    }
    return &m_stamps.emplace(key, std::move(r)).first->second;
}

// Checks every entry once and reads its stamps.
bool DocumentReading::readEntries()
{
    QString firstDropped;
    int index = 0;
    for (pugi::xml_node node = firstElement(m_product); node; node = nextElement(node), ++index) {
        const pugi::xml_attribute from = node.attribute("from");
        const pugi::xml_attribute to = node.attribute("to");
        if (!from || !to)
            return reject(QStringLiteral("entry %1 has no from or to").arg(index + 1));
        if (!node.child("location"))
            return reject(QStringLiteral("entry %1 has no location").arg(index + 1));
        const Read *readFrom = stampOf(from.value());
        const Read *readTo = stampOf(to.value());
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
        Entry e;
        e.node = node;
        e.from = &readFrom->stamp;
        e.to = &readTo->stamp;
        e.point = std::strcmp(from.value(), to.value()) == 0;
        m_entries.push_back(e);
    }
    if (m_entries.empty() && !firstDropped.isEmpty())
        return reject(QStringLiteral("no entry has a real time stamp; %1").arg(firstDropped));
    return true;
}

// Pass 1: durations of precipitation elements, point times, day positions.
void DocumentReading::readDurations()
{
    QList<double> durations;
    int lastPositionDay = -1;
    for (const Entry &e : m_entries) {
        const double hours = double(e.to->ms - e.from->ms) / double(ForecastReader::millisecondsPerHour);
        forEachValue(e.node, [&](const pugi::xml_node &value) {
            if (named(value, "precipitation")) {
                durations.append(hours);
                d.forecastGaps[hours] += 1;
            }
        });
        if (!e.point)
            continue;
        d.dates.append(e.from->time);
        if (e.from->hour >= 12 && d.dayForecastPositions.size() < 5 && e.from->day != lastPositionDay) {
            d.dayForecastPositions.append(int(d.dates.size()));
            lastPositionDay = e.from->day;
        }
    }
    d.gapNo = ForecastReader::removeDuplicates(durations);
}

void DocumentReading::save(const Stamp &at, const QString &text, PointElement element)
{
    if (at.day != m_cachedDay || at.month0 != m_cachedMonth) {
        m_cachedDay = at.day;
        m_cachedMonth = at.month0;
        m_dayValues = &d.valuesPerDate[ForecastReader::textDayKey(at.day, at.month0)];
        m_dayLists.fill(nullptr);
    }
    QStringList *&list = m_dayLists[size_t(element)];
    if (!list)
        list = &(*m_dayValues)[elementKey(element)];
    list->append(text);
}

// Pass 2: values.
void DocumentReading::readValues()
{
    std::optional<double> matchedGap;
    std::vector<int> gapCounts;
    gapCounts.reserve(size_t(d.gapNo.size()));
    for (double gap : std::as_const(d.gapNo))
        gapCounts.push_back(d.forecastGaps.value(gap));
    size_t nextGap = 0;
    for (const Entry &e : m_entries) {
        if (e.point) {
            readPointValues(e);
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

void DocumentReading::readPointValues(const Entry &e)
{
    forEachValue(e.node, [&](const pugi::xml_node &value) {
        const std::optional<PointElement> element = pointElementNamed(value.name());
        if (!element)
            return;
        QStringList &list = d.list(*element);
        for (pugi::xml_attribute a = value.first_attribute(); a; a = a.next_attribute()) {
            if (!hasDigitC(a.value()) || (element == PointElement::WindSpeed && std::strcmp(a.name(), "beaufort") != 0))
                continue;
            const QString text = QString::fromUtf8(a.value());
            list.append(text);
            save(*e.from, text, *element);
            if (element == PointElement::Temperature)
                m_temperatures.append(attributeNumber(a.value()));
            else if (element == PointElement::WindSpeed)
                m_winds.append(attributeNumber(a.value()));
        }
    });
}

void DocumentReading::readPeriodValues(const Entry &e)
{
    forEachValue(e.node, [&](const pugi::xml_node &value) {
        const bool symbol = named(value, "symbol");
        const bool precipitation = named(value, "precipitation");
        if (symbol) {
            for (pugi::xml_attribute a = value.attribute("number"); a; a = a.next_attribute()) {
                if (std::strcmp(a.name(), "number") != 0)
                    continue;
                const QString number = QString::fromUtf8(a.value());
                d.forecastSymbols.append(number);
                d.forecastSymbolsByDate.insert(e.from->ms, number);
            }
        }
        if (!(m_previousFromTime < e.from->ms) || !(symbol || precipitation))
            return;
        for (pugi::xml_attribute a = value.first_attribute(); a; a = a.next_attribute()) {
            if (symbol && std::strcmp(a.name(), "number") == 0) {
                d.forecastSymbols.append(QString::fromUtf8(a.value()));
            } else if (precipitation && std::strcmp(a.name(), "value") == 0 && isAmountC(a.value())) {
                d.datesPositions[ForecastReader::numericDayKey(e.from->day, e.from->month0)].append(m_count);
                const QString amount = QString::fromUtf8(a.value());
                d.precipitation.append(amount);
                save(*e.from, amount, PointElement::Precipitation);
                d.precipDates.append(e.from->time);
                m_previousFromTime = e.from->ms;
                ++m_count;
            }
        }
    });
}

} // namespace teesky
