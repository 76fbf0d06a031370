/*
 * Declares the recapitulation window: public pointers to its year and count boxes, paired check
 * boxes, search boxes, refresh button and grid; the slots the constructor wires; and a private
 * RecordBinder tying the boxes to the row's columns, with a Clear that resets them.
 */
#pragma once
#include "RecordBinder.h"
#include "RecordForm.h"

class DBGrid;

// The student recapitulation: yearly head counts typed by the academic
// office, kept in tb_rekap_mhs.
class Tfrmrekapmahasiswa : public RecordForm {
    Q_OBJECT
public:
    explicit Tfrmrekapmahasiswa(QWidget* parent = nullptr);

    QLineEdit* edtahun1;
    QLineEdit* edtahun2;
    QLineEdit* edawal;
    QLineEdit* edaktif;
    QLineEdit* edcuti;
    QLineEdit* edkeluar;
    QLineEdit* edlulus;
    QCheckBox* ckmi;
    QCheckBox* ckti;
    QCheckBox* ckreguler;
    QCheckBox* cknonreguler;
    QCheckBox* cktransfer;
    QCheckBox* cknontransfer;
    // Created disabled by the constructor, as is the search group holding ckkode and cknama.
    QPushButton* xpBitBtn7;
    QCheckBox* ckkode;
    QCheckBox* cknama;
    DBGrid* DBGrid1;

public slots:
    void FormActivate() override;
    void edtahun1Change();
    void ckmiClick();
    void cktiClick();
    void ckregulerClick();
    void cknonregulerClick();
    void cktransferClick();
    void cknontransferClick();
    void xpBitBtn1Click();
    void xpBitBtn3Click();
    void xpBitBtn5Click();
    void DBGrid1CellClick();

private:
    void Clear();
    RecordBinder m_fields;   // the count's fields
};
