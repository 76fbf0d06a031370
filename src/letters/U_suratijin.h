#pragma once
#include "Form.h"
#include "PermissionLetterService.h"

#include <QString>

class ReportBand;
class ReportElement;

// Exam permission letters: records one letter per student, exam type and
// academic year in surat_ijin and previews it, two copies side by side on
// one Legal sheet ("Untuk Mahasiswa", "Untuk Jurusan").
class Tfrmsuratijin : public TForm {
    Q_OBJECT
public:
    explicit Tfrmsuratijin(QWidget* parent = nullptr);

    QLabel* xpPanel1;
    QCheckBox* ckuts;
    QCheckBox* ckuas;
    QComboBox* cbsem;
    QCheckBox* ckteknik;
    QCheckBox* ckmanajemen;
    QComboBox* cbnim;
    QComboBox* cbtingkat;
    QComboBox* cbsemester;
    QLineEdit* edtahun1;
    QLineEdit* edtahun2;
    QPushButton* xpBitBtn1;
    QPushButton* xpBitBtn3;

    // The letter to print: the student's letter row
    // (PermissionLetterService::Letter) and what the window chose.
    void setLetter(const ReportRows& letter, const PermissionLetterChoice& choice)
    {
        m_letter = letter;
        m_choice = choice;
    }

    // The letter: one detail band with the two copies.
    Report* QuickRep1;
    ReportBand* DetailBand1;
    // Per copy (index 0 left, 1 right): the bound fields and the texts the
    // preparation step sets.
    struct Copy {
        ReportElement* nama;   // Nm_mhs
        ReportElement* nim;   // NIM
        ReportElement* tingkat;   // Tingkat
        ReportElement* semester;   // Semester
        ReportElement* jurusan;   // Jurusan
        ReportElement* ujian;   // Ujian
        ReportElement* periode;   // parity and academic year
        ReportElement* issuerName;
        ReportElement* issuerPosition;
        ReportElement* signPosition;
        ReportElement* signName;
    };
    Copy copies[2];

    // Window state: the chosen exam type and programme, with their flags.
    QString ujian;
    bool ujianChosen = false;
    QString jurusan;
    bool jurusanChosen = false;

public slots:
    void FormActivate() override;
    void FormClose() override;
    void ckutsClick();
    void ckuasClick();
    void ckteknikClick();
    void ckmanajemenClick();
    void edtahun1Change();
    void xpBitBtn1Click();
    void xpBitBtn3Click();
    void QuickRep1BeforePrint();

private:
    void buildLetter();
    void buildCopy(int index, double x0, double w);
    ReportRows m_letter;
    PermissionLetterChoice m_choice;
};
