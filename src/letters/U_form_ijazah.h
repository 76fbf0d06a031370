#pragma once
#include "Form.h"
#include "Report.h"

class DBGrid;
class ReportBand;
class ReportElement;

// Diploma collection form: a student grid with a name search; the pop-up
// menu prints the requirement checklist for the selected student.
class Tfrmsyaratijazah : public TForm {
    Q_OBJECT
public:
    explicit Tfrmsyaratijazah(QWidget* parent = nullptr);

    QLabel* xpPanel1;
    QGroupBox* GroupBox1;
    QCheckBox* cknama;
    QLineEdit* edcarinama;
    DBGrid* DBGrid2;
    QPushButton* xpBitBtn5;
    QMenu* PopupMenu1;
    QAction* CetakFormulir1;

    Report* QuickRep1;
    ReportBand* DetailBand1;
    ReportElement* QRDBText1;   // Nm_mhs
    ReportElement* QRDBText2;   // NIM

public slots:
    void edcarinamaChange();
    void xpBitBtn5Click();
    void CetakFormulir1Click();
    void QuickRep1BeforePrint();

private:
    void buildForm();
    ReportRows m_student;   // the student of the last print (DiplomaStudentService)
};
