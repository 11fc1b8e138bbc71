/*
 * Builds forecast XML as byte strings from the inside out: value elements go into entry() or
 * point(), and the joined entries go into document(). Nothing is escaped or checked, so a test can
 * pass in odd values too.
 */
#pragma once

// Small forecast documents built in code, for table-driven reader tests.
#include <QByteArray>
#include <QDateTime>
#include <QList>

namespace teesky::test {

inline QByteArray stamp(const QDateTime &t)
{
    // The Z is a quoted literal and no zone is converted, so 08:00 from local() is written as
    // 08:00:00Z with its clock digits unchanged.
    return t.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'")).toLatin1();
}

inline QByteArray entry(const QDateTime &from, const QDateTime &to, const QByteArray &values)
{
    return "<time from=\"" + stamp(from) + "\" to=\"" + stamp(to) + "\"><location>" + values + "</location></time>\n";
}

inline QByteArray point(const QDateTime &at, const QByteArray &values)
{
    return entry(at, at, values);
}

inline QByteArray temperature(double v)
{
    return "<temperature id=\"TTT\" unit=\"celsius\" value=\"" + QByteArray::number(v, 'f', 1) + "\"/>";
}

inline QByteArray precip(const QByteArray &value)
{
    return "<precipitation unit=\"mm\" value=\"" + value + "\"/>";
}

inline QByteArray symbol(int n)
{
    return "<symbol id=\"S\" number=\"" + QByteArray::number(n) + "\"/>";
}

inline QByteArray document(const QByteArray &entries)
{
    return "<?xml version=\"1.0\"?><weatherdata><meta/><product>\n" + entries + "</product></weatherdata>";
}

inline QDateTime local(int month, int day, int hour)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, 0), Qt::LocalTime);
}

} // namespace teesky::test
