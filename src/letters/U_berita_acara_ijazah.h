#pragma once
#include "DiplomaStudentForm.h"

class ReportElement;

// Hand-over record of the diploma and transcript: a student grid with a
// name search; the pop-up menu prints the receipt for the selected student.
class Tfrmberitaacaraijazah : public DiplomaStudentForm {
    Q_OBJECT
public:
    explicit Tfrmberitaacaraijazah(QWidget* parent = nullptr);

    QCheckBox* ckmi;
    QCheckBox* ckti;
    QAction* CETAKBERITAACARA1;

    Report* QuickRep2;
    ReportElement* lbjurusan;
    ReportElement* QRDBText1;   // Nm_mhs
    ReportElement* QRDBText2;   // NIM
    ReportElement* QRDBText3;   // Nm_mhs under the signature

public slots:
    void ckmiClick();
    void cktiClick();
    void CETAKBERITAACARA1Click();
    void QuickRep2BeforePrint();

private:
    void buildRecord();
    bool m_diplomaProgramme = false;   // "Manajemen Informatika" ticked at the last print
};
