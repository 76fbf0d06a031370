#pragma once
#include <QWidget>

class Report;
class ReportElement;
class Tfrmmenuhadirdosen;

// Report form of the lecturer teaching-attendance form: one sheet per
// course row of the course dataset, with fourteen empty meeting rows to be
// filled in by hand.
class Tfrmhadirdosen : public QWidget {
    Q_OBJECT
public:
    explicit Tfrmhadirdosen(Tfrmmenuhadirdosen* owner);

    Report* QuickRep1;
    ReportElement* lbth1;
    ReportElement* lbth2;

    static constexpr int Meetings = 14;

public slots:
    void QuickRep1BeforePrint();

private:
    Tfrmmenuhadirdosen* m_owner;
};
