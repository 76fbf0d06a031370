#pragma once
#include <QImage>
#include <QWidget>

class Dataset;
class Report;
class ReportElement;
class Tfrmmenucetakkartu;

// The exam card ("KARTU TANDA PESERTA UJIAN") laid out on a report: the
// student once at the top, every course of the plan once beneath, the total
// credits and the signature at the bottom. Both the semester card and the
// short-semester card use it.
struct ExamCardLayout {
    ReportElement* lbsks = nullptr;   // total credits
    QList<ReportElement*> fields;    // the data-bound texts, bound before printing
};
// Builds the card on `report` over `ds`: the title band carries the first
// row's student, the detail band one row per course.
ExamCardLayout BuildExamCard(Report* report, Dataset* ds, bool shortSemester);
// Binds the card's data fields to the dataset.
void BindExamCard(const ExamCardLayout& card, Dataset* ds);
// The official's signature, drawn by the program.
QImage SignaturePicture();

// Report form of the semester exam card; the selection window makes one
// per preview.
class Tfrmkartumahasiswa : public QWidget {
    Q_OBJECT
public:
    explicit Tfrmkartumahasiswa(Tfrmmenucetakkartu* owner);

    Report* QuickRep1;
    ReportElement* lbsks;

public slots:
    void QuickRep1BeforePrint();

private:
    Tfrmmenucetakkartu* m_owner;
    ExamCardLayout m_card;
};
