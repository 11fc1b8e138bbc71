/*
 * Reads a forecast document into ForecastData in one function, as the yardstick for the real
 * reader. The first walk checks the entries, resolves their stamps and drops or rejects bad ones.
 * Pass 1 collects the point dates and counts how often each period length carries precipitation,
 * and pass 2 uses those counts to choose the periods whose symbols and amounts are kept. Entry
 * order matters throughout, so sorting comes before both passes.
 */
#pragma once

#include <limits>

// The reader's rules in their plainest form, for differential tests: three
// walks over the document (entries and stamps, pass 1, pass 2), QString
// names, QMap look-ups and a full clock reading for every stamp. The reader
// must give exactly what this gives.
#include "forecast/forecastreader.h"
#include "forecast/readertext.h"

#include <pugixml.hpp>

#include <QHash>

#include <optional>

namespace teesky::test {

// When read is false, error holds the reason and data is empty; when it is true, error stays
// empty.
struct ReferenceResult
{
    bool read = false;
    QString error;
    ForecastData data;
};

inline ReferenceResult referenceReading(const QByteArray &document)
{
    using namespace readertext;
    ReferenceResult out;
    ForecastData &d = out.data;
    // The data is reset so that a rejected document leaves no half-filled lists behind, and the
    // result is returned so that callers can reject in one statement.
    auto reject = [&out](const QString &reason) {
        out.error = reason;
        out.data = {};
        return out;
    };
    // Text and comments between the tags are passed over, so positions such as top[1] count
    // elements only.
    auto elements = [](const pugi::xml_node &parent) {
        QList<pugi::xml_node> list;
        for (pugi::xml_node n = parent.first_child(); n; n = n.next_sibling()) {
            if (n.type() == pugi::node_element)
                list.append(n);
        }
        return list;
    };
    // An entry may hold several location elements; their children are joined in document order.
    auto values = [&elements](const pugi::xml_node &entry) {
        QList<pugi::xml_node> list;
        for (pugi::xml_node location = entry.child("location"); location; location = location.next_sibling("location"))
            list += elements(location);
        return list;
    };
    auto name = [](const pugi::xml_node &n) { return QString::fromUtf8(n.name()); };
    auto attrName = [](const pugi::xml_attribute &a) { return QString::fromUtf8(a.name()); };

    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(document.constData(), size_t(document.size()), pugi::parse_default, pugi::encoding_auto);
    if (!parsed)
        return reject(QStringLiteral("not XML: %1 at offset %2").arg(QLatin1String(parsed.description())).arg(parsed.offset));
    const pugi::xml_node root = doc.document_element();
    // A document without a root element gives an empty list here and so fails the same size check
    // as a root with one child. The second child is later taken as the product whatever its name
    // is.
    const QList<pugi::xml_node> top = root ? elements(root) : QList<pugi::xml_node>();
    if (top.size() < 2)
        return reject(QStringLiteral("the root has fewer than two child elements"));

    // day, month0 and hour are kept beside the time because they can come from the stamp's own
    // text instead of the resolved time. month0 counts from zero, so May is 4.
    struct Stamp
    {
        QDateTime time;
        int day = 0, month0 = 0, hour = 0;
        bool skipped = false; // a reading the zone skips
        qint64 ms() const { return time.toMSecsSinceEpoch(); }
    };
    struct Entry
    {
        pugi::xml_node node;
        Stamp from, to;
        bool point = false;
    };
    // A stamp as the device's clock shows it: day and hour of the reading,
    // or of where a skipped reading or 24:00 lands.
    auto stampOf = [](const std::array<int, 5> &f) {
        // The written hour and minute are compared with what localClock returned. For 24:00 they
        // cannot match, as hour() ends at 23, so the day and month come from the resolved time;
        // skipped still stays false because f[3] is not below 24.
        Stamp s;
        s.time = localClock(f);
        const bool same = s.time.time().hour() == f[3] && s.time.time().minute() == f[4];
        s.day = same ? f[2] : s.time.date().day();
        s.month0 = same ? f[1] - 1 : s.time.date().month() - 1;
        s.hour = same ? f[3] : s.time.time().hour();
        s.skipped = !same && f[3] < 24;
        return s;
    };
    // Each distinct stamp text is read once, in document order: the C
    // library settles a reading that the clock shows twice by its previous
    // call, so the order of readings is part of the result.
    QHash<QString, Stamp> stamps;
    // The key is the whole stamp text, so two spellings of one instant are read separately. The
    // result is a copy, which stays valid when a later insert moves the hash's contents.
    auto cachedStamp = [&stamps, &stampOf](const QString &text, const std::array<int, 5> &f) {
        auto it = stamps.find(text);
        if (it == stamps.end())
            it = stamps.insert(text, stampOf(f));
        return *it;
    };
    QList<Entry> entries;
    QString firstDropped;
    const QList<pugi::xml_node> product = elements(top[1]);
    for (qsizetype index = 0; index < product.size(); ++index) {
        const pugi::xml_node node = product[index];
        const pugi::xml_attribute from = node.attribute("from");
        const pugi::xml_attribute to = node.attribute("to");
        // A missing attribute, a missing location or a stamp without the pattern rejects the whole
        // document, whereas an impossible date further down only drops its entry. Messages count
        // entries from 1.
        if (!from || !to)
            return reject(QStringLiteral("entry %1 has no from or to").arg(index + 1));
        if (!node.child("location"))
            return reject(QStringLiteral("entry %1 has no location").arg(index + 1));
        const QString fromText = QString::fromUtf8(from.value());
        const QString toText = QString::fromUtf8(to.value());
        const auto fromFields = findStamp(fromText.utf16(), fromText.size());
        const auto toFields = findStamp(toText.utf16(), toText.size());
        if (!fromFields || !toFields)
            return reject(QStringLiteral("entry %1 has a time stamp without the date pattern").arg(index + 1));
        const QString fromWrong = impossibleStamp(*fromFields);
        const QString toWrong = impossibleStamp(*toFields);
        // An impossible stamp never reaches the clock, since that reading could influence later
        // ones. The empty Stamp put in its place is not used, because the entry is dropped just
        // below.
        const Stamp fromStamp = fromWrong.isEmpty() ? cachedStamp(fromText, *fromFields) : Stamp();
        const Stamp toStamp = toWrong.isEmpty() ? cachedStamp(toText, *toFields) : Stamp();
        if (!fromWrong.isEmpty() || !toWrong.isEmpty()) {
            const bool fromBad = !fromWrong.isEmpty();
            const QString why = QStringLiteral("entry %1 has the impossible time stamp \"%2\": %3")
                                    .arg(index + 1)
                                    .arg((fromBad ? fromText : toText).left(80), fromBad ? fromWrong : toWrong);
            // Only the first reason is kept, for the error given when no entry is left at the end.
            if (firstDropped.isEmpty())
                firstDropped = why;
            continue;
        }
        // An entry from a skipped reading is left out, but a lone point in
        // the gap: none of the next 64 entries is a point at its instant.
        if (fromStamp.skipped) {
            // The look-ahead goes through cachedStamp, so it may read a stamp before its own
            // entry's turn, and that is part of the reading order too. It stops at the first point
            // with the same instant: a skipped 02:30 that lands on 03:30 gives way to a later
            // point written as 03:30.
            bool follows = false;
            for (qsizetype k = index + 1; k < product.size() && k <= index + 64 && !follows; ++k) {
                const QString nextFrom = QString::fromUtf8(product[k].attribute("from").value());
                if (nextFrom != QString::fromUtf8(product[k].attribute("to").value()))
                    continue;
                const auto f = findStamp(nextFrom.utf16(), nextFrom.size());
                follows = f && impossibleStamp(*f).isEmpty() && cachedStamp(nextFrom, *f).ms() == fromStamp.ms();
            }
            if (fromText != toText || follows)
                continue;
        }
        // A point is recognised by equal stamp texts, not by equal instants, so a period whose two
        // different texts resolve to one instant is still a period.
        entries.append({node, fromStamp, toStamp, fromText == toText});
    }
    // A product without entries is not an error: with nothing dropped for an impossible stamp, the
    // reading succeeds with empty lists.
    if (entries.isEmpty() && !firstDropped.isEmpty())
        return reject(QStringLiteral("no entry has a real time stamp; %1").arg(firstDropped));
    // Points that go back in time: the document is read in order of ends.
    qint64 lastPoint = std::numeric_limits<qint64>::min();
    bool pointsInOrder = true;
    for (const Entry &e : entries) {
        if (!e.point)
            continue;
        // Equal ends count as in order. Periods are not looked at, so they alone never cause a
        // sort; once one is needed it moves them too, and its stability keeps entries with the
        // same end in document order.
        pointsInOrder = pointsInOrder && e.to.ms() >= lastPoint;
        lastPoint = e.to.ms();
    }
    if (!pointsInOrder)
        std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.to.ms() < b.to.ms(); });

    // Pass 1.
    QList<double> durations;
    int lastPositionDay = -1;
    for (const Entry &e : std::as_const(entries)) {
        const double hours = double(e.to.ms() - e.from.ms()) / double(ForecastReader::millisecondsPerHour);
        for (const pugi::xml_node &value : values(e.node)) {
            // Each precipitation element is counted, whether or not its amount is later accepted,
            // and also inside a point, where the duration is 0.
            if (name(value) == QLatin1String("precipitation")) {
                durations.append(hours);
                d.forecastGaps[hours] += 1;
            }
        }
        if (!e.point)
            continue;
        d.dates.append(e.from.time);
        // The position is taken after the append and so counts from 1: with points at 11:00, 12:00
        // and 13:00 the day gets position 2. A day gives one position, from its first point at
        // noon or later, and five is the limit.
        if (e.from.hour >= 12 && d.dayForecastPositions.size() < 5 && e.from.day != lastPositionDay) {
            d.dayForecastPositions.append(int(d.dates.size()));
            lastPositionDay = e.from.day;
        }
    }
    d.gapNo = ForecastReader::removeDuplicates(durations);

    // Pass 2.
    auto save = [&d](const Stamp &at, const QString &text, const QString &element) {
        d.valuesPerDate[ForecastReader::textDayKey(at.day, at.month0)][element].append(text);
    };
    // count is the ordinal of the next amount, starting at 1, so it is one more than the number of
    // amounts stored.
    int count = 1;
    qint64 previousFromTime = 0;
    // Declared outside the loop on purpose: when no duration has a count above the current
    // ordinal, the last match stays in force.
    std::optional<double> matchedGap;
    for (const Entry &e : std::as_const(entries)) {
        if (e.point) {
            for (const pugi::xml_node &value : values(e.node)) {
                const QString element = name(value);
                QStringList *list = d.pointList(element);
                if (!list)
                    continue;
                for (pugi::xml_attribute a = value.first_attribute(); a; a = a.next_attribute()) {
                    const QString text = QString::fromUtf8(a.value());
                    // Attributes without a digit, such as unit="celsius", are no values. Wind
                    // speed keeps only its beaufort attribute, so that mps does not add a second
                    // entry to the list.
                    if (!ForecastReader::hasDigit(text)
                        || (element == QLatin1String("windSpeed") && attrName(a) != QLatin1String("beaufort")))
                        continue;
                    if (!isPhysical(*pointElementNamed(element), boundedNumber(a.value())))
                        continue;
                    list->append(text);
                    save(e.from, text, element);
                }
            }
            continue;
        }
        const double hours = double(e.to.ms() - e.from.ms()) / double(ForecastReader::millisecondsPerHour);
        // The first duration whose count exceeds the ordinal wins. If gapNo holds 1 and 6 with
        // counts 3 and 4, ordinals 1 and 2 select one hour, ordinal 3 selects six hours, and from
        // ordinal 4 on the six hours stay.
        for (double gap : std::as_const(d.gapNo)) {
            if (d.forecastGaps.value(gap) > count) {
                matchedGap = gap;
                break;
            }
        }
        // Exact comparison of doubles works here because both sides come from the same division in
        // pass 1 and pass 2.
        if (!matchedGap || hours != *matchedGap)
            continue;
        for (const pugi::xml_node &value : values(e.node)) {
            const bool symbol = name(value) == QLatin1String("symbol");
            const bool precipitation = name(value) == QLatin1String("precipitation");
            // This part runs before the start time is checked. A symbol ahead of its entry's
            // accepted amount is therefore appended here and again below, while one after that
            // amount is appended once, so the order of elements shows in the result.
            if (symbol) {
                for (pugi::xml_attribute a = value.first_attribute(); a; a = a.next_attribute()) {
                    if (attrName(a) == QLatin1String("number")) {
                        d.forecastSymbols.append(QString::fromUtf8(a.value()));
                        d.forecastSymbolsByDate.insert(e.from.ms(), QString::fromUtf8(a.value()));
                    }
                }
            }
            // Only a start later than that of the last accepted amount passes, so a second
            // precipitation element for the same start adds nothing. The initial 0 also shuts out
            // starts at or before the 1970 epoch.
            if (!(previousFromTime < e.from.ms()))
                continue;
            for (pugi::xml_attribute a = value.first_attribute(); a; a = a.next_attribute()) {
                const QString text = QString::fromUtf8(a.value());
                if (symbol && attrName(a) == QLatin1String("number")) {
                    d.forecastSymbols.append(text);
                } else if (precipitation && attrName(a) == QLatin1String("value") && ForecastReader::isAmount(text)
                           && isPhysicalAmount(boundedNumber(a.value()), hours)) {
                    // The ordinal is stored before count goes up, and the day's ordinals, the
                    // amount, its text by date and its start must grow together, since the
                    // ordinals refer to positions in these lists.
                    d.datesPositions[ForecastReader::numericDayKey(e.from.day, e.from.month0)].append(count);
                    d.precipitation.append(text);
                    save(e.from, text, QStringLiteral("precipitation"));
                    d.precipDates.append(e.from.time);
                    previousFromTime = e.from.ms();
                    ++count;
                }
            }
        }
    }
    out.read = true;
    return out;
}

} // namespace teesky::test
