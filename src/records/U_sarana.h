/*
 * Declares the facilities window: public pointers to each entry widget and the grid, shownCode for
 * the key of the item shown, the button, check-box, key and search slots the constructor wires,
 * and private helpers that save, show and clear an item through one RecordBinder that also
 * remembers which item is shown.
 */
#pragma once
#include "RecordBinder.h"
#include "RecordForm.h"

#include <QDateEdit>

class DBGrid;

// The facilities window: keeps the table sarana (equipment and infrastructure).
class Tfrmsarana : public RecordForm {
    Q_OBJECT
public:
    explicit Tfrmsarana(QWidget* parent = nullptr);

    QLineEdit* edkode;
    QLineEdit* ednama;
    QCheckBox* cksarana;
    QCheckBox* ckprasarana;
    QLineEdit* edjumlah;
    QDateEdit* tglbeli;
    QLineEdit* edsertifikat;
    QLineEdit* edluas;
    QCheckBox* cksd;
    QCheckBox* cksw;
    QCheckBox* ckterawat;
    QCheckBox* cktidakterawat;
    QLineEdit* edutilitas;
    QLineEdit* edharga;
    QLineEdit* edketerangan;
    QCheckBox* cknama;
    DBGrid* DBGrid1;

    // Empty while no item is shown; SaveEditedFacility does nothing in that case.
    QString shownCode() const { return m_fields.shownKey(); }

public slots:
    void FormActivate() override;
    void FormClose() override;
    void xpBitBtn1Click();
    void xpBitBtn2Click();
    void xpBitBtn3Click();
    void xpBitBtn4Click();
    void DBGrid1CellClick();
    void cksaranaClick();
    void ckprasaranaClick();
    void cksdClick();
    void ckswClick();
    void ckterawatClick();
    void cktidakterawatClick();
    void edjumlahKeyPress(QChar& Key);
    void edluasKeyPress(QChar& Key);
    void edutilitasKeyPress(QChar& Key);
    void edhargaKeyPress(QChar& Key);
    void edcarinamaChange();

private:
    void SaveNewFacility();
    void SaveEditedFacility();
    void ShowFacility();
    void ClearFacilityFields();
    void RefreshListing();
    RecordBinder m_fields;   // the item's fields, and the item shown
};
