#pragma once

#include "screens.h"

#include "forecast/daysummary.h"

class QLabel;

namespace teesky {

class main;

// A plain forecast: the course and its day summaries as text. It reads the
// document when added to the tree and signals allDone, or failed.
class PendingForecastScreen : public ForecastScreenBase
{
    Q_OBJECT
public:
    PendingForecastScreen(const QByteArray &document, const CourseDetail &course, const QList<UvEntry> &uv,
                          main *root);

    void splitBitmap() override { emit allDone(); }

protected:
    bool event(QEvent *event) override;

private:
    void build();

    QByteArray m_document;
    CourseDetail m_course;
    QList<UvEntry> m_uv;
    main *m_root;
    bool m_built = false;
};

} // namespace teesky
