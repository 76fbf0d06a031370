#pragma once
#include "Condition.h"
#include "RecordForm.h"

#include <QString>

class DBGrid;

// Short-semester registration (SP): the short-semester courses of the
// student's programme ticked for one academic year, one sp row per course.
// A registration is replaced through the edit panel, never deleted here.
//
// Each list item carries its course's code (SpItemCode): a short-semester
// course often has the name of its regular course, and the row is stored
// under the code that was listed.
class Tfrmsp : public RecordForm {
    Q_OBJECT
public:
    explicit Tfrmsp(QWidget* parent = nullptr);

    static constexpr int SpItemCode = Qt::UserRole;

    QCheckBox* ckreguler;
    QCheckBox* ckkaryawan;
    QComboBox* cbjurusan;
    QLineEdit* edkdjurusan;
    QLineEdit* ednim;
    QLineEdit* ednama;
    QLineEdit* edth1;
    QLineEdit* edth2;
    QListWidget* list1;
    QListWidget* list2;
    QPushButton* xpButton1;
    QPushButton* xpButton2;
    QLineEdit* edcarinim;
    DBGrid* DBGrid2;

    QFrame* pnedit;
    QLineEdit* ednim2;
    QLineEdit* ednm;
    QLineEdit* edtahun1;
    QLineEdit* edtahun2;
    QPushButton* xpBitBtn7;
    QPushButton* xpBitBtn8;

public slots:
    void FormActivate() override;
    void FormClose() override;
    void cbjurusanChange();
    void ckregulerClick();
    void ckkaryawanClick();
    void ednimKeyPress(QChar& Key);
    void ednimKeyDown();
    void edth1Change();
    void edtahun1Change();
    void xpButton1Click();
    void xpButton2Click();
    void xpBitBtn1Click();   // Save / Save Kembali
    void xpBitBtn2Click();   // Edit
    void xpBitBtn3Click();   // List All Data SP
    void ednim2KeyDown();
    void xpBitBtn7Click();   // panel OK
    void xpBitBtn8Click();   // panel Cancel
    void edcarinimChange();
    void edcarinamaChange();

private:
    QGroupBox* makeEntryBox(QWidget* body);
    QGroupBox* makeCourseLists(QWidget* body);
    QGroupBox* makeSearchBox(QWidget* body);
    void makeEditPanel();
    void connectHandlers();

    void FillSpLists();
    void SaveSpRows();
    void DeleteSpRegistration();
    void EnableEntryArea(bool on);
    void ClearSpEntry();
    void classClicked(QCheckBox* box);
    void SetProgrammeCode();
    bool revising() const;
    QString spNim() const;
    QString spYear() const;
};
