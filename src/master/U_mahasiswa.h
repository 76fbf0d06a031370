#pragma once
#include "RecordForm.h"
#include "RecordBinder.h"

#include <QColor>

class DBGrid;

// The student window: keeps the table mahasiswa through the shared dataset
// Qmahasiswa, colours the list by study status and shows the students'
// photographs from the folder named in "DirPhoto.txt".
class Tfrmmahasiswa : public RecordForm {
    Q_OBJECT
public:
    explicit Tfrmmahasiswa(QWidget* parent = nullptr);

    QLineEdit* ednim;
    QLineEdit* ednama;
    QLineEdit* edtempat;
    QDateEdit* edtgl;
    QCheckBox* cklaki;
    QCheckBox* ckperempuan;
    QPlainTextEdit* edalamatmhs;
    QLineEdit* edteleponmhs;
    QLineEdit* edasal;
    QLineEdit* ednmortu;
    QPlainTextEdit* edalamatortu;
    QLineEdit* edpekerjaan;
    QLineEdit* edteleponortu;
    QCheckBox* ckaktif;
    QCheckBox* cklulus;
    QCheckBox* ckcuti;
    QCheckBox* ckkeluar;
    QPushButton* xpBitBtn6;
    QPushButton* xpBitBtn7;
    DBGrid* DBGrid1;
    QCheckBox* xpCheckBox1;
    QCheckBox* xpCheckBox2;
    QLabel* Image1;

    // The photograph folder of this window.
    QString photoFolder() const { return m_photoFolder; }
    // The file holding a student's photograph, or empty text when there is none.
    QString photoFile(const QString& nim) const;

public slots:
    void FormActivate() override;
    void FormClose() override;
    void ednimKeyPress(QChar& Key);
    void ednamaKeyPress(QChar& Key);
    void xpBitBtn1Click();
    void xpBitBtn2Click();
    void xpBitBtn3Click();
    void xpBitBtn4Click();
    void xpBitBtn5Click();
    void xpBitBtn6Click();
    void xpBitBtn7Click();
    void DBGrid1CellClick();
    QColor DBGrid1DrawColumnCell(int row);
    void xpCheckBox1Click();
    void xpCheckBox2Click();
    void edcarinamaChange();
    void cklakiClick();
    void ckperempuanClick();
    void ckaktifClick();
    void cklulusClick();
    void ckcutiClick();
    void ckkeluarClick();

private:
    bool SaveNewStudent();
    void SaveEditedStudent();
    void ShowStudent();
    void ClearStudentFields();
    QString ReadPhotoFolder();
    QWidget* makeStudentData();
    QWidget* makeParentsAndSearch();
    QWidget* makePhoto();
    void makeButtonsAndGrid(QVBoxLayout* top);
    void declareFields();

    QString m_photoFolder;
    RecordBinder m_fields;   // the student's fields, and the student shown
};
