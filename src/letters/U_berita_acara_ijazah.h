#pragma once
#include "Form.h"
#include "Report.h"

class DBGrid;
class ReportBand;
class ReportElement;

// Hand-over record of the diploma and transcript: a student grid with a
// name search; the pop-up menu prints the receipt for the selected student.
class Tfrmberitaacaraijazah : public TForm {
    Q_OBJECT
public:
    explicit Tfrmberitaacaraijazah(QWidget* parent = nullptr);

    QLabel* xpPanel1;
    QCheckBox* ckmi;
    QCheckBox* ckti;
    QGroupBox* GroupBox1;
    QCheckBox* cknama;
    QLineEdit* edcarinama;
    DBGrid* DBGrid2;
    QPushButton* xpBitBtn5;
    QMenu* PopupMenu1;
    QAction* CETAKBERITAACARA1;

    Report* QuickRep2;
    ReportBand* DetailBand1;
    ReportElement* lbjurusan;
    ReportElement* QRDBText1;   // Nm_mhs
    ReportElement* QRDBText2;   // NIM
    ReportElement* QRDBText3;   // Nm_mhs under the signature

public slots:
    void ckmiClick();
    void cktiClick();
    void edcarinamaChange();
    void xpBitBtn5Click();
    void CETAKBERITAACARA1Click();
    void QuickRep2BeforePrint();

private:
    void buildRecord();
    ReportRows m_student;   // the student of the last print (DiplomaStudentService)
    bool m_diplomaProgramme = false;   // "Manajemen Informatika" ticked at the last print
};
