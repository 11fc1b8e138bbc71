/*
 * Trims a stored forecast document to the entries that start in the current hour or later. Times
 * are compared as bare clock readings that all carry the UTC label, so the caller must pass the
 * course's clock, as courseClockNow() returns it.
 */
#include "keptforecast.h"

#include "forecastlog.h"

#include <QTimeZone>

#include <pugixml.hpp>

#include <cstring>
#include <sstream>

namespace teesky {

namespace {

pugi::xml_node elementFrom(pugi::xml_node n)
{
    // Steps over text and other non-element nodes; a null node comes back when no element is left.
    while (n && n.type() != pugi::node_element)
        n = n.next_sibling();
    return n;
}

// A stamp's clock reading, seconds and zone letter left aside.
QDateTime readingOf(const char *text)
{
    const QString s = QString::fromLatin1(text).left(16);
    const QDateTime t = QDateTime::fromString(s, QStringLiteral("yyyy-MM-ddTHH:mm"));
    return t.isValid() ? QDateTime(t.date(), t.time(), Qt::UTC) : QDateTime();
}

} // namespace

QDateTime courseClockNow(const QTimeZone &zone, const QDateTime &now)
{
    // An invalid zone falls back to the device's own. At 10:00 UTC, a zone two hours ahead gives
    // 12:00, relabelled as UTC without converting.
    const QDateTime there = zone.isValid() ? now.toTimeZone(zone) : now.toLocalTime();
    return QDateTime(there.date(), there.time(), Qt::UTC);
}

QByteArray forecastFromNow(const QByteArray &document, const QDateTime &clockNow)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(document.constData(), size_t(document.size()), pugi::parse_default, pugi::encoding_utf8))
        return document;
    const pugi::xml_node root = doc.document_element();
    const pugi::xml_node first = root ? elementFrom(root.first_child()) : pugi::xml_node();
    pugi::xml_node product = first ? elementFrom(first.next_sibling()) : pugi::xml_node();
    if (!product)
        return document;
    // At 14:37 the limit is 14:00: an entry from 14:00 stays, one from 13:00 goes, whatever its
    // end.
    const QDateTime hour(clockNow.date(), QTime(clockNow.time().hour(), 0), Qt::UTC);
    int points = 0, dropped = 0;
    for (pugi::xml_node e = elementFrom(product.first_child()); e;) {
        // Taken before the removal, which makes e unusable.
        const pugi::xml_node next = elementFrom(e.next_sibling());
        const QDateTime from = readingOf(e.attribute("from").value());
        const bool point = std::strcmp(e.attribute("from").value(), e.attribute("to").value()) == 0;
        // An entry whose start cannot be read is kept.
        if (from.isValid() && from < hour) {
            product.remove_child(e);
            ++dropped;
        } else if (point) {
            ++points;
        }
        e = next;
    }
    qCDebug(lcForecast) << "Kept forecast at" << hour.toString(QStringLiteral("yyyy-MM-dd HH:mm")) << ":" << dropped
                        << "past entries left out," << points << "points left";
    // Periods alone are not enough: without a point the result is empty, even if nothing was
    // dropped.
    if (points == 0)
        return {};
    if (dropped == 0)
        return document;
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw);
    const std::string text = out.str();
    return QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace teesky
