#pragma once
#include "ExamCardService.h"

#include <QImage>
#include <QWidget>

class Dataset;
class Report;
class ReportElement;

// The exam card ("KARTU TANDA PESERTA UJIAN") laid out on a report: the
// student once at the top, every course of the plan once beneath, the total
// credits and the signature at the bottom. Both the semester card and the
// short-semester card use it.
struct ExamCardLayout {
    ReportElement* lbsks = nullptr;   // total credits
    QList<ReportElement*> fields;   // the data-bound texts, bound before printing
};
// Builds the card on `report` over `ds` (null: the rows the report is given):
// the title band carries the first row's student, the detail band one row
// per course.
ExamCardLayout BuildExamCard(Report* report, Dataset* ds, bool shortSemester);
// Binds the card's data fields to the dataset (null: the report's rows).
void BindExamCard(const ExamCardLayout& card, Dataset* ds);
// The official's signature, drawn by the program.
QImage SignaturePicture();

// Report form of the semester exam card; the selection window makes one
// per preview.
class Tfrmkartumahasiswa : public QWidget {
    Q_OBJECT
public:
    explicit Tfrmkartumahasiswa(QWidget* owner);

    void setCard(const ExamCard& card) { m_data = card; }

    Report* QuickRep1;
    ReportElement* lbsks;

public slots:
    void QuickRep1BeforePrint();

private:
    ExamCardLayout m_card;
    ExamCard m_data;
};
