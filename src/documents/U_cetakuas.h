#pragma once
#include <QWidget>

class Dataset;
class Report;
class ReportElement;
class Tfrmmenuabsensiuts;

// Report form of the final exam attendance-and-grade lists ("DAFTAR
// KEHADIRAN & NILAI UAS"): QuickRep1 for a semester course (on QFRS),
// QuickRep2 for a short-semester course (on QSP).
class Tfrmcetakuas : public QWidget {
    Q_OBJECT
public:
    explicit Tfrmcetakuas(Tfrmmenuabsensiuts* owner);

    Report* QuickRep1;
    Report* QuickRep2;

public slots:
    void QuickRep1BeforePrint();

private:
    Report* build(const QString& name, Dataset* ds, const QStringList& marks);
    Tfrmmenuabsensiuts* m_owner;
};
