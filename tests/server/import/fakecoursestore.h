/*
 * Stands in for the course store in the import tests: a replace is logged, compared by source key
 * with the list held for that dataset, and then stored in its place. The counts are added to and
 * not reset, so a caller passes them in zeroed.
 */
#pragma once

#include "store/coursestore.h"

#include <QHash>
#include <QSet>

// Keeps datasets in memory and remembers every call; can be told to refuse.
class FakeCourseStore : public teesky::server::CourseStore
{
public:
    bool replaceDataset(const QString &dataset, const QList<teesky::server::ImportedCourse> &courses,
                        teesky::server::DatasetCounts *counts, QString *error) override
    {
        // Logged before the refusal, so a refused call still shows in calls while datasets and
        // counts stay as they were.
        calls << dataset;
        if (refuse) {
            *error = QStringLiteral("disk full");
            return false;
        }
        QHash<QString, teesky::server::ImportedCourse> before;
        for (const auto &c : datasets.value(dataset))
            before.insert(c.sourceKey, c);
        QSet<QString> now;
        for (const auto &c : courses) {
            now.insert(c.sourceKey);
            if (!before.contains(c.sourceKey))
                ++counts->imported;
            else if (before[c.sourceKey].coursename != c.coursename || before[c.sourceKey].lat != c.lat)
                ++counts->updated;
            else
                ++counts->unchanged;
        }
        // With A and B held and B and C coming in, C was counted as imported above and A is
        // delisted here.
        for (auto it = before.begin(); it != before.end(); ++it)
            counts->delisted += !now.contains(it.key());
        datasets.insert(dataset, courses);
        return true;
    }

    QHash<QString, QList<teesky::server::ImportedCourse>> datasets;
    QStringList calls;
    bool refuse = false;
};
