#include "forecastreader.h"

#include "app/numbers.h"
#include "forecastlog.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <unordered_map>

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

QDateTime localClock(const std::array<int, 5> &f)
{
    const QDate date(f[0], f[1], f[2]);
    const QTime time(f[3], f[4]);
    if (!date.isValid() || !time.isValid())
        return {};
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

bool isAmountC(const char *s)
{
    const size_t n = std::strlen(s);
    for (size_t i = 0; i + 2 < n; ++i) {
        if (digit(s[i]) && digit(s[i + 2]))
            return true;
    }
    return false;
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
    QList<std::pair<QString, double>> keyed;
    keyed.reserve(list.size());
    for (double v : std::as_const(list))
        keyed.append({numberText(v), v});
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
    for (qsizetype i = 0; i + 2 < text.size(); ++i) {
        if (digit(text[i].unicode()) && digit(text[i + 2].unicode()))
            return true;
    }
    return false;
}

void ForecastReader::saveToDateArray(const QDateTime &time, const QString &value, const QString &elementName)
{
    m_data.valuesPerDate[textDayKey(time)][elementName].append(value);
}

bool ForecastReader::processForecast(const QByteArray &document)
{
    m_data = {};
    m_error.clear();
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
    std::unordered_map<std::string_view, Stamp> stamps;
    auto stampOf = [&](const char *text) -> const Stamp * {
        const std::string_view key(text);
        auto it = stamps.find(key);
        if (it != stamps.end())
            return &it->second;
        const auto fields = findStamp(text, qsizetype(key.size()));
        if (!fields)
            return nullptr;
        Stamp s;
        s.time = localClock(*fields);
        if (!s.time.isValid())
            return nullptr;
        s.ms = s.time.toMSecsSinceEpoch();
        s.day = s.time.date().day();
        s.month0 = s.time.date().month() - 1;
        s.hour = s.time.time().hour();
        return &stamps.emplace(key, s).first->second;
    };

    std::vector<Entry> entries;
    int index = 0;
    for (pugi::xml_node node = firstElement(product); node; node = nextElement(node), ++index) {
        const pugi::xml_attribute from = node.attribute("from");
        const pugi::xml_attribute to = node.attribute("to");
        if (!from || !to)
            return reject(QStringLiteral("entry %1 has no from or to").arg(index + 1));
        if (!node.child("location"))
            return reject(QStringLiteral("entry %1 has no location").arg(index + 1));
        Entry e;
        e.node = node;
        e.from = stampOf(from.value());
        e.to = stampOf(to.value());
        if (!e.from || !e.to)
            return reject(QStringLiteral("entry %1 has a time stamp without the date pattern").arg(index + 1));
        e.point = std::strcmp(from.value(), to.value()) == 0;
        entries.push_back(e);
    }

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

    // The day maps are looked up once per day, not once per value.
    int cachedDay = -1, cachedMonth = -1;
    QMap<QString, QStringList> *dayValues = nullptr;
    auto save = [&](const Stamp &at, const QString &text, const QString &element) {
        if (at.day != cachedDay || at.month0 != cachedMonth) {
            cachedDay = at.day;
            cachedMonth = at.month0;
            dayValues = &d.valuesPerDate[QString::number(at.day) + QLatin1Char('-') + QString::number(at.month0)];
        }
        (*dayValues)[element].append(text);
    };
    static const QString kPrecipitation = QStringLiteral("precipitation");

    // Pass 2: values.
    int count = 1;
    qint64 previousFromTime = 0;
    std::optional<double> matchedGap;
    for (const Entry &e : entries) {
        if (e.point) {
            forEachValue(e.node, [&](const pugi::xml_node &value) {
                const QString element = QString::fromUtf8(value.name());
                QStringList *list = d.pointList(element);
                if (!list)
                    return;
                const bool wind = element == u"windSpeed";
                for (pugi::xml_attribute a = value.first_attribute(); a; a = a.next_attribute()) {
                    if (!hasDigitC(a.value()) || (wind && std::strcmp(a.name(), "beaufort") != 0))
                        continue;
                    const QString text = QString::fromUtf8(a.value());
                    list->append(text);
                    save(*e.from, text, element);
                }
            });
            continue;
        }

        const double hours = double(e.to->ms - e.from->ms) / double(millisecondsPerHour);
        for (double gap : std::as_const(d.gapNo)) {
            if (d.forecastGaps.value(gap) > count) {
                matchedGap = gap;
                break;
            }
        }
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

QList<double> chartSeries(const QStringList &source, const ForecastData &d)
{
    QList<double> series;
    series.reserve(source.size());
    for (const QString &text : source)
        series.append(textToNumber(text));
    const qsizetype shift = sameFirstDay(d.precipDates) - sameFirstDay(d.dates);
    for (qsizetype i = 0; i < shift && !series.isEmpty(); ++i) {
        series.prepend(series.first());
        series.removeLast();
    }
    if (!series.isEmpty())
        series.removeLast();
    return series;
}

} // namespace

void ForecastReader::buildTemperatureArray()
{
    m_data.graphTempArr = chartSeries(m_data.temperature, m_data);
}

void ForecastReader::buildWindArray()
{
    m_data.graphWindArr = chartSeries(m_data.windSpeed, m_data);
}

} // namespace teesky
