#pragma once

#include "hourlygrade.h"

#include <QWidget>

namespace teesky {

// A thin band under the strip's hours, in each graded hour's rating colour;
// hours without a grade leave it empty.
class GradeBand : public QWidget
{
    Q_OBJECT
public:
    GradeBand(const QList<HourGrade> &hours, double blockWidth, int width, int height, QWidget *parent);

    const QList<HourGrade> &hours() const { return m_hours; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QList<HourGrade> m_hours;
    double m_blockWidth;
};

} // namespace teesky
