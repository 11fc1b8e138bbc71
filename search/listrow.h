#pragma once

#include <QList>
#include <QString>

namespace teesky {

// One line of a list: the text shown and the course ID it picks (empty for
// a row that picks nothing).
struct ListRow
{
    QString label;
    QString data;

    bool operator==(const ListRow &) const = default;
};

} // namespace teesky
