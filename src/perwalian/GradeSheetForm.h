#pragma once
#include "Condition.h"
#include "Lookup.h"
#include "RecordForm.h"

#include <QComboBox>

class Dataset;
class SheetGrid;

// What the final grade sheet and the midterm sheet share: the programme
// boxes, the academic year, the course list, the group "Cari Data", the
// button "Selesai" and the grade grid. Each sheet queries its own table and
// prepares its own rows.
class GradeSheetForm : public RecordForm {
    Q_OBJECT
public:
    GradeSheetForm(const QString& name, const QString& title, QWidget* parent = nullptr);

    QCheckBox* ckteknik;
    QCheckBox* ckmanajemen;
    QLineEdit* edth1;
    QLineEdit* edth2;
    QComboBox* cbmatakuliah;
    QGroupBox* gbcari;
    QCheckBox* cknim;
    QCheckBox* cknama;
    QComboBox* cbcarimatakuliah;
    SheetGrid* DBGrid1;

    // The programme whose courses are listed and whose students are prepared.
    QString currentProgramme() const { return m_programme; }

public slots:
    void FormClose() override;
    void ckteknikClick();
    void ckmanajemenClick();
    void edth1Change();
    void cknamaClick();
    void cbcarimatakuliahClick();
    void xpBitBtn1Click();
    void cbmatakuliahKeyPress(QChar& Key);
    void cbcarimatakuliahKeyPress(QChar& Key);
    virtual void cbmatakuliahClick() = 0;
    virtual void cknimClick() = 0;

protected:
    // Reopens the sheet's dataset with its select list and the condition.
    virtual void querySheet(const Condition& c) = 0;

    // The course code of the chosen course item (the text before " | ").
    QString chosenCode() const;
    // The sheet of the chosen course in the academic year typed.
    struct Sheet {
        QString code;
        QString year;
        KeyValues key() const;   // Kd_matakuliah and Thn_akademik
        Condition rows() const;   // its rows (alias n), in NIM order
    };
    // The sheet chosen, once the programme is taken from the boxes.
    Sheet chooseSheet();
    // Asks a NIM ("PENCARIAN DATA NILAI MAHASISWA") and lists that student's rows of the chosen
    // course; returns the NIM typed (empty when the box was cancelled).
    QString listAskedStudent();
    // First year "/" second year, as typed.
    QString academicYearText() const;
    // The programme of the ticked box: Teknik Informatika when ckteknik is
    // ticked, else Manajemen Informatika.
    void takeProgrammeFromBoxes();
    // The course's parity decides where its students come from: "Ganjil" or
    // "Genap" from the study plans, anything else from the short semester.
    static bool isRegularCourse(const QString& code);
    // One empty row of `table` (penilaian or tb_nilai_uts) for every student
    // who planned the course in the year (or, for a course without parity,
    // registered it for the short semester) and has none yet: one statement,
    // one row per student even when the student has several plan rows (the
    // first one's values). Short-semester rows have no semester.
    void PrefillSheet(const QString& table, const QString& code, const QString& year);
    void FillCourseCombos();

private:
    void programmeBoxClicked(QCheckBox* clicked, QCheckBox* other, const QString& programme);
    QString m_programme;
};
