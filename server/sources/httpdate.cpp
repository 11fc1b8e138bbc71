/*
 * Reads and writes the date forms of HTTP headers, using the C locale so that day and month names
 * are English on any system.
 */
#include "httpdate.h"

#include <QLocale>
#include <QTimeZone>

namespace teesky::server {

QDateTime parseHttpDate(const QByteArray &text)
{
    const QString value = QString::fromLatin1(text.trimmed());
    const QLocale c = QLocale::c();
    static const char *const forms[] = {
        "ddd, dd MMM yyyy HH:mm:ss 'GMT'", // IMF-fixdate
        "dddd, dd-MMM-yy HH:mm:ss 'GMT'",  // RFC 850
        "ddd MMM d HH:mm:ss yyyy",         // asctime
    };
    for (const char *form : forms) {
        // Collapsing repeated spaces lets the asctime form match, which pads one-digit days.
        QDateTime time = c.toDateTime(value.simplified(), QLatin1String(form));
        if (time.isValid()) {
            if (time.date().year() < 1970)
                time = time.addYears(100); // two-digit years of RFC 850
            // Relabels the clock reading as UTC without shifting it.
            time.setTimeZone(QTimeZone::utc());
            return time;
        }
    }
    return {};
}

QByteArray httpDate(const QDateTime &time)
{
    return QLocale::c().toString(time.toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'")).toLatin1();
}

} // namespace teesky::server
