#pragma once
#include "Condition.h"
#include "Form.h"

class Tfrmprintmahasiswa;

// Selection window of the student lists: for one programme and intake year
// the active, non-active, on-leave or dropped-out students, or every active
// employee-class student. Each list is collected into the working table
// tempmahasiswa and previewed at once.
class Tfrmcetakmahasiswa : public TForm {
    Q_OBJECT
public:
    explicit Tfrmcetakmahasiswa(QWidget* parent = nullptr);

    QLabel* xpPanel1;
    QCheckBox* ckreguler;
    QCheckBox* ckkaryawan;
    QComboBox* edjurusan;
    QLineEdit* edtahun;
    QRadioButton* rbaktif;
    QRadioButton* rbnon;
    QRadioButton* rbcuti;
    QRadioButton* rbdo;
    QPushButton* xpButton1;
    QLineEdit* tglsistem;   // today as dd/mm/yyyy
    QLineEdit* edtitle;   // title of the list being printed

    Tfrmprintmahasiswa* frmprintmahasiswa = nullptr;

    // The cohort prefix: programme code ("11" Teknik Informatika, else "32")
    // and characters 3 and 4 of the intake year.
    QString cohortPrefix() const;

    // Collects a list into the working table (emptied first, filled with one
    // statement) and returns its title.
    enum List { Active, ActiveEmployee, NonActive, OnLeave, DropOut };
    QString CollectList(List list);

public slots:
    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void ckregulerClick();
    void ckkaryawanClick();
    void edjurusanChange();
    void edtahunKeyPress(QChar& Key);
    void rbaktifClick();
    void rbnonClick();
    void rbcutiClick();
    void rbdoClick();
    void xpButton1Click();

private:
    // Empties the working table and fills it with one statement: `select`
    // (which ends in a where clause) continued by `condition` and `tail`.
    // `anyone` false: the table is only emptied.
    void collect(const QString& select, const Condition& condition, const QString& tail = QString(),
                 bool anyone = true);
    Condition cohort(const QString& column) const;
    bool wholePrefix() const;
    void previewList(const QString& title);
};
