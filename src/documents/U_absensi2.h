#pragma once
#include <QWidget>

class Dataset;
class Report;
class ReportElement;

// Report form of the class attendance lists: five templates on Legal paper,
// landscape, one per kind of list. The selection window makes one per
// preview and shows the report it chose.
class Tfrmabsen : public QWidget {
    Q_OBJECT
public:
    explicit Tfrmabsen(QWidget* owner);

    Report* QuickRep1;   // regular class (and any class under "Transisi"), on QFRS
    Report* QuickRep2;   // short semester, regular class, on QSP
    Report* QuickRep3;   // short semester, employee and evening classes, on QSP
    Report* QuickRep4;   // employee class, on Qfrskaryawan
    Report* QuickRep5;   // evening and other classes, on Qfrsmalam

    // QuickRep1 .. QuickRep5 by number.
    Report* report(int number) const;

public slots:
    // Binds the data fields of every report to its own dataset.
    void QuickRep1BeforePrint();

private:
    Report* build(const QString& name, Dataset* ds, int meetings, bool keterangan, bool shortSemester,
                  bool semesterShown);
};
