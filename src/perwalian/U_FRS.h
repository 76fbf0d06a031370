#pragma once
#include "Condition.h"
#include "RecordForm.h"

#include <QDate>
#include <QString>

class DBGrid;

// The study plan window (FRS): a student's courses for one semester of one
// academic year, ticked in four package lists built from the regular
// catalogue and stored as one frs row per course. The same window revises a
// stored plan (Edit, PRS) and deletes one through its edit panel.
//
// Each list item carries its course's code and credits (PlanItemCode,
// PlanItemCredits), so that a course is stored under the code it was listed
// with even when another course of the catalogue has the same name.
class TfrmFRS : public RecordForm {
    Q_OBJECT
public:
    explicit TfrmFRS(QWidget* parent = nullptr);

    static constexpr int PlanItemCode = Qt::UserRole;
    static constexpr int PlanItemCredits = Qt::UserRole + 1;

    // ---- header
    QCheckBox* ckreguler;
    QCheckBox* ckkaryawan;
    QComboBox* cbjurusan;
    QLineEdit* edth1;
    QLineEdit* edth2;
    QComboBox* cbsemester;
    QDateEdit* edtanggal;
    QLineEdit* edkdjurusan;
    QLineEdit* ednim;
    QLineEdit* ednama;
    QComboBox* cbberjalan;

    // ---- packages
    QPushButton* xpButton1;
    QPushButton* xpButton2;
    QPushButton* xpButton3;
    QPushButton* xpButton4;
    QListWidget* list1;
    QListWidget* list2;
    QListWidget* list3;
    QListWidget* list4;
    QLineEdit* edjum1;
    QLineEdit* edjum2;
    QLineEdit* edjum3;
    QLineEdit* edjum4;
    QLineEdit* edjumsks;
    QLineEdit* edjumkuliah;

    QPushButton* xpBitBtn6;   // "PRS"
    DBGrid* DBGrid2;

    // ---- edit panel
    QFrame* paneledit;
    QLabel* lbtitle;
    QLineEdit* ednim2;
    QLineEdit* edtahun1;
    QLineEdit* edtahun2;
    QCheckBox* ckganjil;
    QCheckBox* ckgenap;
    QCheckBox* ckmanajemen;
    QCheckBox* ckteknik;
    QComboBox* cbsem;
    QPushButton* xpBitBtn7;   // "OK"
    QPushButton* xpBitBtn8;   // "Cancel"

    // ---- window state
    int EntryMode = 1;   // 1: new plan; 2: revision of a loaded plan
    // The key of the plan loaded for revision (NIM, semester number, year):
    // the only plan a revision deletes and writes. Empty in new-plan mode.
    QString LoadedNim;
    QString LoadedSemester;
    QString LoadedYear;
    QString PanelParity;
    QString PanelProgramme;

    // True for the restricted student account (and any right other than
    // "Admin" or "User"): the window then works on the student's own NIM only.
    bool clientAccess() const;

public slots:
    void FormActivate() override;
    void FormClose() override;

    void ednimKeyPress(QChar& Key);
    void edth1Change();
    void edtahun1Change();
    void edth1KeyPress(QChar& Key);
    void edth1KeyDown();
    void cbsemesterKeyPress(QChar& Key);
    void cbberjalanKeyPress(QChar& Key);
    void cbjurusanChange();
    void ckregulerClick();
    void ckkaryawanClick();
    void cbsemesterClick();
    void cbberjalanClick();
    void list1Click();
    void list2Click();
    void list3Click();
    void list4Click();
    void xpButton1Click();
    void xpButton2Click();
    void xpButton3Click();
    void xpButton4Click();

    void xpBitBtn1Click();   // Save / Save Kembali
    void xpBitBtn2Click();   // Edit
    void xpBitBtn3Click();   // Cancel
    void xpBitBtn4Click();   // Delete
    void xpBitBtn5Click();   // Close
    void xpBitBtn6Click();   // PRS / FRS

    void ckganjilClick();
    void ckgenapClick();
    void ckmanajemenClick();
    void ckteknikClick();
    void xpBitBtn7Click();   // panel OK
    void xpBitBtn8Click();   // panel Cancel

private:
    QGroupBox* makePlanBox(QWidget* body);
    QGroupBox* makeStudentBox(QWidget* body);
    QGroupBox* makePackageLists(QWidget* body);
    QHBoxLayout* makeTotalsRow();
    void makeEditPanel();
    void connectHandlers();

    void QueryCourses(const Condition& c);
    void QueryPlans(const Condition& c);
    void InsertPlanRow(const QString& nim, const QString& code, const QString& semester, const QString& year,
                       const QString& totalCredits, const QString& courseCount, const QString& programme,
                       const QString& parity, const QDate& date);
    int SavePlanRows(const QString& nim, const QString& semester, const QString& year);
    void FillPackageLists();
    bool LoadPlanForRevision();
    void MarkStudentActive(const QString& nim);
    void SumPackageCredits(int list);
    void RecountTotals();
    void ClearWorkArea();
    void DeletePlan(const QString& nim, const QString& semester, const QString& year);

    void listClicked(int list);
    void packageClicked(int list);
    void classClicked(QCheckBox* box);
    void SetProgrammeCode(bool regulerClickedOff);
    void SetPackageCaptions(const QString& parity);
    void LockPlanKey(bool locked);
    void ClearHeader();
    void FinishEntry();
    void StartNewPlan();
    void showPanel(const QString& title);
    QListWidget* listAt(int i) const;
    QLineEdit* sumAt(int i) const;
    QPushButton* packageAt(int i) const;
    QString planNim() const;
    QString planYear() const;
    double creditsOf(int list) const;
    QString userName() const;
};
