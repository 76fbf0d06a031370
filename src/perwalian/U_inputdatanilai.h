#pragma once
#include "Form.h"

#include <QString>

// The single grade entry: one student, one course, one letter, appended as
// a new grade row of the academic year typed.
class Tfrminputdatanilai : public TForm {
    Q_OBJECT
public:
    explicit Tfrminputdatanilai(QWidget* parent = nullptr);

    QLineEdit* edth1;
    QLineEdit* edth2;
    QComboBox* cbnim;
    QComboBox* cbmatakuliah;
    QLineEdit* ednilai;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

public slots:
    void FormActivate() override;
    void FormClose() override;
    void edth1Change();
    void edth1KeyPress(QChar& Key);
    void cbnimChange();
    void cbnimClick();
    void ednilaiKeyPress(QChar& Key);
    void BitBtn1Click();
    void BitBtn2Click();

private:
    void FillCoursesForStudent();
    // False when nothing was written (the student already has a grade for the course).
    bool AppendGrade();
    QString m_filledProgramme;
};
