#pragma once

#include "importedcourse.h"

#include <QList>
#include <QString>

namespace teesky::server {

// What one dataset import changed.
struct DatasetCounts
{
    qint64 imported = 0;  // new to the store
    qint64 updated = 0;   // known by their source key, fields changed
    qint64 unchanged = 0;
    qint64 delisted = 0;  // left the dataset: still answerable by ID, off the list
};

// The courses of the service, on SQLite or PostgreSQL. (The store's other
// operations, for the endpoints and suggestions, sit beside this one.)
class CourseStore
{
public:
    virtual ~CourseStore() = default;

    // Makes `courses` the whole of `dataset`, in one transaction: a course
    // keeps its ID across imports by its source key; other datasets are
    // untouched. On failure nothing changed.
    virtual bool replaceDataset(const QString &dataset, const QList<ImportedCourse> &courses,
                                DatasetCounts *counts, QString *error) = 0;
};

} // namespace teesky::server
