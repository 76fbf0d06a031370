#pragma once
#include "Condition.h"
#include "Form.h"

#include <QString>

class DBGrid;

// The study plan search: stored plan rows with the student's and the
// course's names, by student, semester, academic year and programme, or by
// course name. It writes nothing.
class Tfrmcarifrs : public TForm {
    Q_OBJECT
public:
    explicit Tfrmcarifrs(QWidget* parent = nullptr);

    QLabel* xpPanel1;
    QGroupBox* gbpencarian;   // "Pencarian Data"
    QLineEdit* ednpm;
    QComboBox* cbsemester;
    QLineEdit* edtahun1;
    QLineEdit* edtahun2;
    QCheckBox* ckmanajemen;
    QCheckBox* ckteknik;
    QPushButton* xpButton1;   // "Cari"
    QPushButton* xpButton2;   // "Close"
    QGroupBox* gbmatakuliah;   // "Berdasarkan Nama Matakuliah"
    QComboBox* cbmatakuliah;
    DBGrid* DBGrid2;

    // The programme chosen with the programme boxes (empty until one is clicked).
    QString Programme;

public slots:
    void FormActivate() override;
    void FormClose() override;
    void ckmanajemenClick();
    void ckteknikClick();
    void xpButton1Click();
    void xpButton2Click();
    void cbmatakuliahClick();
    void edtahun1Change();

private:
    void QueryPlanSearch(const Condition& c);
};
