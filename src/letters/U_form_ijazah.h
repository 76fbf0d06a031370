#pragma once
#include "Form.h"

class DBGrid;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class Report;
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
};

namespace Letters {
// The shared steps of the two diploma windows.
// Binds the grid to the student dataset as the data module holds it.
void ShowStudentListing(DBGrid* grid);
// The name search: students whose name contains the text, or all.
void SearchStudentsByName(const QString& text);
// Re-lists the student dataset on the student selected in the grid (by
// its number) and returns that number.
QString ListSelectedStudent();
} // namespace Letters
