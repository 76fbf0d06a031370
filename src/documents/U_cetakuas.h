#pragma once
#include "ExamListService.h"

#include <QWidget>

class Dataset;
class Report;
class ReportElement;

// Report form of the final exam attendance-and-grade lists ("DAFTAR
// KEHADIRAN & NILAI UAS"): QuickRep1 for a semester course (on QFRS),
// QuickRep2 for a short-semester course (on QSP).
class Tfrmcetakuas : public QWidget {
    Q_OBJECT
public:
    explicit Tfrmcetakuas(QWidget* owner);

    // The course at the head of the list (the lecturer signs it).
    void setHeader(const ExamListHeader& header) { m_header = header; }

    Report* QuickRep1;
    Report* QuickRep2;

public slots:
    void QuickRep1BeforePrint();

private:
    Report* build(const QString& name, Dataset* ds, const QStringList& marks);
    ExamListHeader m_header;
};
