#pragma once
#include "RecordBinder.h"
#include "RecordForm.h"

#include <QChar>
#include <QString>

class Dataset;
class DBGrid;

// The course catalogue window: one course per row of its table, entered in
// the boxes above the grid. The regular catalogue (Tfrmmatakuliah), the
// employee-class catalogue (Tfrmmatakuliahkaryawan) and the evening-class
// catalogue (Tfrmmatakuliahmalam) share this window and its handlers; each
// catalogue says which table it keeps and where its rules differ.
class TCourseCatalogueForm : public RecordForm {
    Q_OBJECT
public:
    // Hidden mode box: "Reguler" for the regular semesters, anything else for
    // the short semesters. The opener sets it before showing the window.
    QLineEdit* Edit1 = nullptr;

    QLineEdit* edkode = nullptr;
    QLineEdit* ednama = nullptr;
    QLineEdit* edenglish = nullptr;
    QLineEdit* edsks = nullptr;
    QComboBox* cbdosen = nullptr;
    QComboBox* cbsemester = nullptr;
    QComboBox* cbjurusan = nullptr;
    QCheckBox* cksp1 = nullptr;
    QCheckBox* cksp2 = nullptr;
    QCheckBox* ckteori = nullptr;
    QCheckBox* ckpraktek = nullptr;
    QCheckBox* ckkaryawan = nullptr;   // none in the employee-class catalogue
    QCheckBox* ckreguler = nullptr;   // none in the employee-class catalogue
    QCheckBox* xpCheckBox1 = nullptr;   // search by code
    QCheckBox* xpCheckBox2 = nullptr;   // search by name
    DBGrid* DBGrid2 = nullptr;

    // The dataset the window lists and writes.
    Dataset* dataset() const { return m_ds; }

    // A credit text as a number; false when it is not one.
    static bool ParseCredits(const QString& text, double* value);

public slots:
    void FormActivate() override;
    void FormClose() override;

    void edkodeKeyPress(QChar& Key);
    void xpBitBtn1Click();
    void xpBitBtn2Click();
    void xpBitBtn3Click();
    void xpBitBtn4Click();
    void xpCheckBox1Click();
    void xpCheckBox2Click();
    void edcarinamaChange();

protected:
    enum class Kind { Regular, Employee, Evening };
    TCourseCatalogueForm(Kind kind, const QString& name, Dataset* ds, const QString& table, const QString& firstLine,
                         QWidget* parent);

    // Runs the listing: the catalogue's select list, "where 1=1" and, when
    // given, the name filter.
    void QueryListing(const QString& nameFilter = QString());
    void ShowCourse();
    void ClearEntry();
    void FillLecturers();
    void ApplyMode();
    // The class boxes ticked for a row's class, and the class they write.
    void SetClassBoxesFromRow(const QString& kelas);
    QString ClassOfBoxes() const;
    // Drops backspace, digits and letters typed into a pick-only combo box.
    static void DropPickOnlyKey(QChar& Key);
    void GridClicked();
    // The short-semester boxes, and the theory/practice pair, of the regular
    // and employee-class catalogues.
    void ShortSemesterChecked(QCheckBox* box, QCheckBox* other);

    const Kind m_kind;

private:
    void buildUi();
    void declareFields();
    // False, with the message, when the credits typed are no number.
    bool CreditsTyped();
    Dataset* m_ds;
    QString m_table;
    QString m_firstLine;
    RecordBinder m_fields;   // the course's fields
};

// The regular catalogue, table mata_kuliah, in regular or short-semester mode.
class Tfrmmatakuliah : public TCourseCatalogueForm {
    Q_OBJECT
public:
    explicit Tfrmmatakuliah(QWidget* parent = nullptr);

public slots:
    void cbdosenKeyPress(QChar& Key);
    void cbsemesterKeyPress(QChar& Key);
    void cbjurusanKeyPress(QChar& Key);
    void cksp1Click();
    void cksp2Click();
    void ckteoriClick();
    void ckpraktekClick();
    void ckkaryawanClick();
    void ckregulerClick();
    void DBGrid1CellClick();
};
