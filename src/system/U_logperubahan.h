#pragma once
#include "Form.h"

class DBGrid;
class Dataset;

// The change log of grades, midterm grades, students, plans and
// short-semester registrations, for the administrator: read only, filtered
// by table, key, user and period, newest first.
class Tfrmlogperubahan : public TForm {
    Q_OBJECT
public:
    explicit Tfrmlogperubahan(QWidget* parent = nullptr);

    QComboBox* cbtabel;
    QLineEdit* edkunci;
    QLineEdit* edpengguna;
    QDateEdit* dtdari;
    QDateEdit* dtsampai;
    QPushButton* xpBitBtn1;   // "Tampilkan"
    QPushButton* xpBitBtn5;   // "Close"
    DBGrid* DBGrid1;
    Dataset* Qlog;

public slots:
    void FormActivate() override;
    void FormClose() override;
    void xpBitBtn1Click();
    void xpBitBtn5Click();
};
