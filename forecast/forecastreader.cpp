#include "forecastreader.h"

#include "app/core/numbers.h"
#include "forecastlog.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace teesky {

namespace {

struct Stamp
{
    QDateTime time;
    qint64 ms = 0;
    int day = 0;
    int month0 = 0;
    int hour = 0;
};

template <typename Ch>
bool digit(Ch c)
{
    return c >= Ch('0') && c <= Ch('9');
}

// The digits of the first "YYYY-MM-DDTHH:MM:SSZ" in s: year, month, day,
// hour, minute. Seconds are matched and ignored.
template <typename Ch>
std::optional<std::array<int, 5>> findStamp(const Ch *s, qsizetype n)
{
    static constexpr char shape[] = "dddd-dd-ddTdd:dd:ddZ";
    constexpr qsizetype len = sizeof(shape) - 1;
    for (qsizetype i = 0; i + len <= n; ++i) {
        bool ok = true;
        for (qsizetype k = 0; k < len && ok; ++k)
            ok = shape[k] == 'd' ? digit(s[i + k]) : s[i + k] == Ch(shape[k]);
        if (!ok)
            continue;
        auto num = [&](qsizetype at, int width) {
            int v = 0;
            for (int k = 0; k < width; ++k)
                v = v * 10 + int(s[i + at + k] - Ch('0'));
            return v;
        };
        return std::array<int, 5>{num(0, 4), num(5, 2), num(8, 2), num(11, 2), num(14, 2)};
    }
    return std::nullopt;
}

// What is wrong with a stamp that fits the pattern but is no clock reading,
// or an empty text when it is one. 24:00 is the end of a day, so it passes.
QString impossibleStamp(const std::array<int, 5> &f)
{
    if (f[1] < 1 || f[1] > 12)
        return QStringLiteral("there is no month %1").arg(f[1]);
    if (!QDate::isValid(f[0], f[1], f[2]))
        return QStringLiteral("month %1 of %2 has no day %3").arg(f[1]).arg(f[0]).arg(f[2]);
    if (f[3] == 24 && f[4] == 0)
        return {};
    if (f[3] > 23)
        return QStringLiteral("there is no hour %1").arg(f[3]);
    if (f[4] > 59)
        return QStringLiteral("there is no minute %1").arg(f[4]);
    return {};
}

QDateTime localClock(const std::array<int, 5> &f)
{
    if (!impossibleStamp(f).isEmpty())
        return {};
    QDate date(f[0], f[1], f[2]);
    QTime time(f[3], f[4]);
    if (f[3] == 24) { // the end of a day is the start of the next
        date = date.addDays(1);
        time = QTime(0, 0);
    }
    QDateTime local(date, time, Qt::LocalTime);
    if (!local.isValid()) {
        // A reading in the hour that a daylight-saving change skips is taken
        // as the same reading an hour later, as the clock showed it.
        const QDateTime naive(date, time, Qt::UTC);
        const QDateTime later = naive.addSecs(3600);
        local = QDateTime(later.date(), later.time(), Qt::LocalTime);
    }
    return local;
}

bool hasDigitC(const char *s)
{
    for (; *s; ++s) {
        if (digit(*s))
            return true;
    }
    return false;
}

// "[0-9]+.[0-9]" found anywhere: a digit, any one character but a line
// break, a digit. Characters are code points, so "." spans a whole UTF-8
// sequence or surrogate pair. Line breaks as in script patterns: LF, CR,
// U+2028 and U+2029.
bool lineBreak(char32_t c)
{
    return c == U'\n' || c == U'\r' || c == 0x2028 || c == 0x2029;
}

template <typename Next>
bool amountIn(Next &&next)
{
    // The last two characters: whether the one before is a digit, and the
    // latest one.
    bool digitBefore = false;
    std::optional<char32_t> last;
    while (const auto c = next()) {
        if (digitBefore && digit(*c))
            return true;
        digitBefore = last && digit(*last) && !lineBreak(*c);
        last = c;
    }
    return false;
}

bool isAmountC(const char *s)
{
    // One character per UTF-8 sequence; a stray byte counts as one.
    auto next = [&s]() -> std::optional<char32_t> {
        const auto lead = static_cast<unsigned char>(*s);
        if (!lead)
            return std::nullopt;
        ++s;
        if (lead < 0x80)
            return char32_t(lead);
        const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        char32_t c = lead & (0x3F >> more);
        for (int k = 0; k < more && (static_cast<unsigned char>(*s) & 0xC0) == 0x80; ++k)
            c = (c << 6) | (static_cast<unsigned char>(*s++) & 0x3F);
        return c;
    };
    return amountIn(next);
}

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

// The twelve point elements, in the order of ForecastData's lists.
constexpr const char *kPointElements[] = {"temperature", "windDirection", "windSpeed", "humidity",
                                          "pressure", "cloudiness", "fog", "lowClouds", "mediumClouds",
                                          "highClouds", "dewpointTemperature", "precipitation"};
constexpr int kWindSpeed = 2;
constexpr int kPrecipitation = 11;

int pointElementIndex(const char *name)
{
    // One comparison per element: the first letter picks the candidates.
    auto is = [name](int i) { return std::strcmp(name, kPointElements[i]) == 0 ? i : -1; };
    switch (name[0]) {
    case 't': return is(0);
    case 'w': return name[4] == 'D' ? is(1) : is(2);
    case 'h': return name[1] == 'u' ? is(3) : is(9);
    case 'p': return name[1] == 'r' && name[2] == 'e' && name[3] == 's' ? is(4) : is(11);
    case 'c': return is(5);
    case 'f': return is(6);
    case 'l': return is(7);
    case 'm': return is(8);
    case 'd': return is(10);
    default: return -1;
    }
}

QStringList *pointListAt(ForecastData &d, int index)
{
    QStringList *lists[] = {&d.temperature, &d.windDirection, &d.windSpeed, &d.humidity, &d.pressure,
                            &d.cloudiness, &d.fog, &d.lowClouds, &d.mediumClouds, &d.highClouds,
                            &d.dewpointTemperature, &d.precipitation};
    return lists[index];
}

const QString &pointElementName(int index)
{
    static const QList<QString> names = [] {
        QList<QString> n;
        for (const char *name : kPointElements)
            n.append(QString::fromLatin1(name));
        return n;
    }();
    return names[index];
}

// Numbers read straight from the attribute bytes; a text that is not a plain
// number takes the general path.
double attributeNumber(const char *text)
{
    const char *begin = text;
    while (*begin == ' ')
        ++begin;
    const char *end = begin + std::strlen(begin);
    while (end > begin && end[-1] == ' ')
        --end;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec == std::errc() && ptr == end)
        return value;
    return textToNumber(QString::fromUtf8(text));
}

struct Entry
{
    pugi::xml_node node;
    const Stamp *from = nullptr;
    const Stamp *to = nullptr;
    bool point = false;
};

} // namespace

QStringList *ForecastData::pointList(QStringView element)
{
    return const_cast<QStringList *>(std::as_const(*this).pointList(element));
}

const QStringList *ForecastData::pointList(QStringView e) const
{
    if (e == u"temperature") return &temperature;
    if (e == u"windDirection") return &windDirection;
    if (e == u"windSpeed") return &windSpeed;
    if (e == u"humidity") return &humidity;
    if (e == u"pressure") return &pressure;
    if (e == u"cloudiness") return &cloudiness;
    if (e == u"fog") return &fog;
    if (e == u"lowClouds") return &lowClouds;
    if (e == u"mediumClouds") return &mediumClouds;
    if (e == u"highClouds") return &highClouds;
    if (e == u"dewpointTemperature") return &dewpointTemperature;
    if (e == u"precipitation") return &precipitation;
    return nullptr;
}

QDateTime ForecastReader::parseDateString(QStringView text)
{
    const auto fields = findStamp(text.utf16(), text.size());
    return fields ? localClock(*fields) : QDateTime();
}

QList<double> &ForecastReader::removeDuplicates(QList<double> &list)
{
    // Equal numbers have equal shortest texts, so each distinct value needs
    // its text only once; the first of equal values stays.
    std::unordered_set<double> seen;
    QList<std::pair<QString, double>> keyed;
    for (double v : std::as_const(list)) {
        if (seen.insert(v).second)
            keyed.append({numberText(v), v});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    list.clear();
    for (qsizetype i = 0; i < keyed.size(); ++i) {
        if (i == 0 || keyed[i].first != keyed[i - 1].first)
            list.append(keyed[i].second);
    }
    return list;
}

QString ForecastReader::textDayKey(const QDateTime &time)
{
    const QDate d = time.date();
    return QString::number(d.day()) + QLatin1Char('-') + QString::number(d.month() - 1);
}

int ForecastReader::numericDayKey(const QDateTime &time)
{
    const QDate d = time.date();
    return d.day() + d.month() - 1;
}

bool ForecastReader::hasDigit(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return digit(c.unicode()); });
}

bool ForecastReader::isAmount(QStringView text)
{
    // One character per surrogate pair; a lone surrogate counts as one.
    qsizetype i = 0;
    auto next = [&]() -> std::optional<char32_t> {
        if (i >= text.size())
            return std::nullopt;
        const QChar c = text[i++];
        if (c.isHighSurrogate() && i < text.size() && text[i].isLowSurrogate())
            return QChar::surrogateToUcs4(c, text[i++]);
        return char32_t(c.unicode());
    };
    return amountIn(next);
}

void ForecastReader::saveToDateArray(const QDateTime &time, const QString &value, const QString &elementName)
{
    m_data.valuesPerDate[textDayKey(time)][elementName].append(value);
}

bool ForecastReader::processForecast(const QByteArray &document)
{
    m_data = {};
    m_error.clear();
    m_temperatureValues.clear();
    m_windValues.clear();
    auto reject = [this](const QString &reason) {
        m_error = reason;
        qCDebug(lcForecast) << "Forecast document rejected:" << reason;
        return false;
    };

    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(document.constData(), size_t(document.size()), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed)
        return reject(QStringLiteral("not XML: %1 at offset %2").arg(QLatin1String(parsed.description())).arg(parsed.offset));
    const pugi::xml_node root = doc.document_element();
    const pugi::xml_node first = root ? firstElement(root) : pugi::xml_node();
    const pugi::xml_node product = first ? nextElement(first) : pugi::xml_node();
    if (!product)
        return reject(QStringLiteral("the root has fewer than two child elements"));

    // Check every entry once and read its stamps; many entries share a stamp.
    // A stamp that fits the pattern but names no real clock reading (31
    // April, hour 25) is kept with what is wrong with it.
    struct Read
    {
        Stamp stamp;
        QString impossible;
    };
    std::unordered_map<std::string_view, Read> stamps;
    auto stampOf = [&](const char *text) -> const Read * {
        const std::string_view key(text);
        auto it = stamps.find(key);
        if (it != stamps.end())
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
        return &stamps.emplace(key, std::move(r)).first->second;
    };

    std::vector<Entry> entries;
    QString firstDropped;
    int index = 0;
    for (pugi::xml_node node = firstElement(product); node; node = nextElement(node), ++index) {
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
        entries.push_back(e);
    }
    if (entries.empty() && !firstDropped.isEmpty())
        return reject(QStringLiteral("no entry has a real time stamp; %1").arg(firstDropped));

    ForecastData &d = m_data;

    // Pass 1: durations of precipitation elements, point times, day positions.
    QList<double> durations;
    int lastPositionDay = -1;
    for (const Entry &e : entries) {
        const double hours = double(e.to->ms - e.from->ms) / double(millisecondsPerHour);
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
    d.gapNo = removeDuplicates(durations);

    // The day maps are looked up once per day, and each element's list of a
    // day once, not once per value.
    int cachedDay = -1, cachedMonth = -1;
    QMap<QString, QStringList> *dayValues = nullptr;
    std::array<QStringList *, std::size(kPointElements)> dayLists{};
    auto save = [&](const Stamp &at, const QString &text, int element) {
        if (at.day != cachedDay || at.month0 != cachedMonth) {
            cachedDay = at.day;
            cachedMonth = at.month0;
            dayValues = &d.valuesPerDate[QString::number(at.day) + QLatin1Char('-') + QString::number(at.month0)];
            dayLists.fill(nullptr);
        }
        QStringList *&list = dayLists[size_t(element)];
        if (!list)
            list = &(*dayValues)[pointElementName(element)];
        list->append(text);
    };

    // Pass 2: values.
    int count = 1;
    qint64 previousFromTime = 0;
    std::optional<double> matchedGap;
    std::vector<int> gapCounts;
    gapCounts.reserve(size_t(d.gapNo.size()));
    for (double gap : std::as_const(d.gapNo))
        gapCounts.push_back(d.forecastGaps.value(gap));
    size_t nextGap = 0;
    for (const Entry &e : entries) {
        if (e.point) {
            forEachValue(e.node, [&](const pugi::xml_node &value) {
                const int element = pointElementIndex(value.name());
                if (element < 0)
                    return;
                QStringList *list = pointListAt(d, element);
                for (pugi::xml_attribute a = value.first_attribute(); a; a = a.next_attribute()) {
                    if (!hasDigitC(a.value()) || (element == kWindSpeed && std::strcmp(a.name(), "beaufort") != 0))
                        continue;
                    const QString text = QString::fromUtf8(a.value());
                    list->append(text);
                    save(*e.from, text, element);
                    if (element == 0)
                        m_temperatureValues.append(attributeNumber(a.value()));
                    else if (element == kWindSpeed)
                        m_windValues.append(attributeNumber(a.value()));
                }
            });
            continue;
        }

        const double hours = double(e.to->ms - e.from->ms) / double(millisecondsPerHour);
        // The first duration (in gapNo order) whose count exceeds count. count
        // only grows, so a duration that fails once fails for good, and the
        // first one that qualifies only moves on: one walk over gapNo serves
        // the whole pass.
        while (nextGap < gapCounts.size() && gapCounts[nextGap] <= count)
            ++nextGap;
        if (nextGap < gapCounts.size())
            matchedGap = d.gapNo[qsizetype(nextGap)];
        if (!matchedGap || hours != *matchedGap)
            continue;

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
            if (!(previousFromTime < e.from->ms) || !(symbol || precipitation))
                return;
            for (pugi::xml_attribute a = value.first_attribute(); a; a = a.next_attribute()) {
                if (symbol && std::strcmp(a.name(), "number") == 0) {
                    d.forecastSymbols.append(QString::fromUtf8(a.value()));
                } else if (precipitation && std::strcmp(a.name(), "value") == 0 && isAmountC(a.value())) {
                    d.datesPositions[e.from->day + e.from->month0].append(count);
                    const QString amount = QString::fromUtf8(a.value());
                    d.precipitation.append(amount);
                    save(*e.from, amount, kPrecipitation);
                    d.precipDates.append(e.from->time);
                    previousFromTime = e.from->ms;
                    ++count;
                }
            }
        });
    }
    return true;
}

namespace {

// Leading elements that share the first one's day of month, minus one.
qsizetype sameFirstDay(const QList<QDateTime> &times)
{
    qsizetype n = 0;
    while (n + 1 < times.size() && times[n].date().day() == times[n + 1].date().day())
        ++n;
    return n;
}

QList<double> chartSeries(QList<double> series, const ForecastData &d)
{
    const qsizetype shift = sameFirstDay(d.precipDates) - sameFirstDay(d.dates);
    for (qsizetype i = 0; i < shift && !series.isEmpty(); ++i) {
        series.prepend(series.first());
        series.removeLast();
    }
    if (!series.isEmpty())
        series.removeLast();
    return series;
}

QList<double> numbersOf(const QStringList &texts)
{
    QList<double> values;
    values.reserve(texts.size());
    for (const QString &text : texts)
        values.append(textToNumber(text));
    return values;
}

} // namespace

// The numbers of pass 2 serve while the text lists are as the reader left them.
void ForecastReader::buildTemperatureArray()
{
    const bool fresh = m_temperatureValues.size() == m_data.temperature.size();
    m_data.graphTempArr = chartSeries(fresh ? m_temperatureValues : numbersOf(m_data.temperature), m_data);
}

void ForecastReader::buildWindArray()
{
    const bool fresh = m_windValues.size() == m_data.windSpeed.size();
    m_data.graphWindArr = chartSeries(fresh ? m_windValues : numbersOf(m_data.windSpeed), m_data);
}

} // namespace teesky
