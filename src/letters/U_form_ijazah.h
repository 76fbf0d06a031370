#pragma once
#include "DiplomaStudentForm.h"

class ReportElement;

// Diploma collection form: a student grid with a name search; the pop-up
// menu prints the requirement checklist for the selected student.
class Tfrmsyaratijazah : public DiplomaStudentForm {
    Q_OBJECT
public:
    explicit Tfrmsyaratijazah(QWidget* parent = nullptr);

    QAction* CetakFormulir1;

    Report* QuickRep1;
    ReportElement* QRDBText1;   // Nm_mhs
    ReportElement* QRDBText2;   // NIM

public slots:
    void CetakFormulir1Click();
    void QuickRep1BeforePrint();

private:
    void buildForm();
};
