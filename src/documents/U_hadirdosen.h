#pragma once
#include "Report.h"

#include <QWidget>

// Report form of the lecturer teaching-attendance form: one sheet per
// course row of the course dataset, with fourteen empty meeting rows to be
// filled in by hand.
class Tfrmhadirdosen : public QWidget {
    Q_OBJECT
public:
    explicit Tfrmhadirdosen(QWidget* owner);

    // The course rows (one sheet each) and the academic year's two halves.
    void setSheets(const ReportRows& courses, const QString& firstYear, const QString& secondYear);

    Report* QuickRep1;
    ReportElement* lbth1;
    ReportElement* lbth2;

    static constexpr int Meetings = 14;

public slots:
    void QuickRep1BeforePrint();

private:
    ReportRows m_courses;
    QString m_firstYear;
    QString m_secondYear;
};
