#pragma once
#include "Form.h"

#include <QString>

class DBGrid;

// The make-up exam list: per course, the students who missed a midterm or
// final exam (tb_list_susulan). Lists, searches, adds and deletes entries;
// prints nothing.
class Tfrmlistsusulan : public TForm {
    Q_OBJECT
public:
    explicit Tfrmlistsusulan(QWidget* parent = nullptr);

    QLabel* xpPanel1;
    QLabel* lbketerangan;
    QLineEdit* edthn1;
    QLineEdit* edthn2;
    QCheckBox* ckti;
    QCheckBox* ckmi;
    QCheckBox* ckuts;
    QCheckBox* ckuas;
    QCheckBox* ckganjil;
    QCheckBox* ckgenap;
    QCheckBox* ckreguler;
    QCheckBox* ckkaryawan;
    QComboBox* cbmatakuliah;
    QComboBox* cbnim;
    QPushButton* xpBitBtn1;
    QPushButton* xpBitBtn3;
    QPushButton* xpBitBtn4;
    QPushButton* xpBitBtn5;
    QGroupBox* GroupBox1;
    QCheckBox* ckno;
    QCheckBox* cknama;
    QLineEdit* edcarinama;
    DBGrid* DBGrid2;
    QMenu* PopupMenu1;
    QAction* HapusData1;

public slots:
    void FormActivate() override;
    void FormClose() override;
    void edthn1Change();
    void cktiClick();
    void ckmiClick();
    void ckutsClick();
    void ckuasClick();
    void ckganjilClick();
    void ckgenapClick();
    void ckregulerClick();
    void ckkaryawanClick();
    void xpBitBtn1Click();
    void xpBitBtn3Click();
    void xpBitBtn4Click();
    void xpBitBtn5Click();
    void DBGrid2CellClick();
    void cknoClick();
    void cknamaClick();
    void edcarinamaChange();
    void HapusData1Click();

private:
    void ConnectHandlers();
    // Lists the entries; the entry last shown is forgotten, so "Delete" is off.
    void ListEntries(const class Condition& c);
    void ListCourses(const QString& jurusan);
    void DeleteEntry(const QString& nim, const QString& tahun, const QString& ujian, const QString& kode);
    struct Key {
        QString nim, tahun, ujian, kode;
    };
    Key m_shown;   // the entry last shown by a grid click
};
