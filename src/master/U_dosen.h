/*
 * Declares the lecturer window. It holds public pointers to the widgets built in the constructor,
 * slots for the buttons, grid, searches, status boxes and honour-field keys, and a private
 * RecordBinder. The binder maps the widgets to columns of table dosen and is shared by the show,
 * clear and save paths.
 */
#pragma once
#include "RecordBinder.h"
#include "RecordForm.h"

#include <QComboBox>

class DBGrid;

// The lecturer window: keeps the table dosen through the shared dataset Qdosen.
class Tfrmdosen : public RecordForm {
    Q_OBJECT
public:
    explicit Tfrmdosen(QWidget* parent = nullptr);

    QLineEdit* edkode;
    QLineEdit* ednama;
    QCheckBox* cktetap;
    QCheckBox* cktidaktetap;
    QComboBox* cbjabatan;
    QLineEdit* edteori;
    QLineEdit* edpraktek;
    QComboBox* cbjafung;
    QComboBox* cbpendidikan;
    DBGrid* DBGrid2;
    QCheckBox* ckno;
    QCheckBox* cknama;

public slots:
    // Overrides the base form's activation hook, which re-queries the lecturer listing.
    void FormActivate() override;
    void xpBitBtn1Click();
    void xpBitBtn2Click();
    void xpBitBtn3Click();
    void xpBitBtn4Click();
    void DBGrid2CellClick();
    void cknoClick();
    void cknamaClick();
    void edcarinamaChange();
    void cktetapClick();
    void cktidaktetapClick();
    void edteoriKeyPress(QChar& Key);
    void edpraktekKeyPress(QChar& Key);

private:
    void ShowLecturer();
    void ClearLecturerFields();
    RecordBinder m_fields;   // the lecturer's fields
};
