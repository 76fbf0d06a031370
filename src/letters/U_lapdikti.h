#pragma once
#include "Condition.h"
#include "Form.h"

#include <QString>

class DBGrid;
class Tfrmprintdikti;

// Student report for the ministry: the active and non-active students of a
// programme and term, collected in the working table tempmahasiswa (emptied
// only when the window is activated), and the intake-year head count in
// temp_hitung_siswa.
class Tfrmlapdikti : public TForm {
    Q_OBJECT
public:
    explicit Tfrmlapdikti(QWidget* parent = nullptr);

    QLabel* xpPanel1;
    QCheckBox* ckgenap;
    QCheckBox* ckganjil;
    QComboBox* edjurusan;
    QLineEdit* edth1;
    QLineEdit* edth2;
    QLineEdit* edangkatan;
    QLineEdit* edangkatan2;
    QPushButton* Button1;
    QPushButton* Button2;
    QRadioButton* rbaktif;
    QRadioButton* rbnon;
    QRadioButton* rbcuti;
    QRadioButton* rbdo;
    DBGrid* DBGrid1;
    QPushButton* xpButton1;

    // Handed to the report: title, the counts of the last list built, the
    // chosen parity and programme code.
    QString judul;
    int jmlLaki = 0;
    int jmlPerempuan = 0;
    QString semester;
    QString kodeJurusan = QStringLiteral("32");

    Tfrmprintdikti* frmprintdikti = nullptr;

public slots:
    void FormActivate() override;
    void FormClose() override;
    void ckgenapClick();
    void ckganjilClick();
    void edjurusanChange();
    void edth1Change();
    void rbaktifClick();
    void rbnonClick();
    void rbcutiClick();
    void Button1Click();
    void Button2Click();
    void xpButton1Click();

private:
    QString tahunAkademik() const;
    // Lists the study plans of the term (the plan listing the runs use).
    void ListPlans(const QString& parity);
    // Adds the listed plans' students not yet in the working table
    // (optionally only numbers beginning with `prefix`); counts them.
    void AddActive(const QString& prefix);
    void Preview(const QString& title);

    Condition m_planFilter;   // condition of the study-plan listing last loaded
    Condition m_studentFilter;   // condition of the student listing shown
};
