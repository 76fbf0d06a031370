#pragma once
#include "Form.h"
#include "Report.h"

#include <memory>

class DBGrid;
class ReportBand;
class SelectionPanel;
struct ReportFont;

// The two diploma windows (the collection form, the hand-over record): a student grid with a
// name search; the grid's pop-up menu prints the window's document for the selected student,
// read by DiplomaStudentService.
//
// The window adds its own rows to panel(), then addStudentPicker() lays the search, the grid,
// "Close" and the pop-up menu below them; addDocument() makes its page.
class DiplomaStudentForm : public TForm {
    Q_OBJECT
public:
    ~DiplomaStudentForm() override;

    QLabel* xpPanel1;
    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* cknama = nullptr;
    QLineEdit* edcarinama = nullptr;
    DBGrid* DBGrid2 = nullptr;
    QPushButton* xpBitBtn5 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    ReportBand* DetailBand1 = nullptr;

public slots:
    void edcarinamaChange();
    void xpBitBtn5Click();

protected:
    DiplomaStudentForm(const char* name, const QString& title, QWidget* parent);

    // The rows above the search, while the window is being made.
    SelectionPanel& panel() const { return *m_panel; }
    // The search (the box `cknama` captioned `searchCaption`), the grid listing the students,
    // "Close", and the grid's pop-up menu with its one command `printName` ("CETAK ...").
    // Returns that command, for the window to connect.
    QAction* addStudentPicker(const QString& searchCaption, const char* printName, const QString& printText);
    // The document `name`: a page of 215.9 x 165 mm with margins of 10 mm, printed even when empty,
    // in `font`, with one detail band `DetailBand1` of 140 mm.
    Report* addDocument(const char* name, const ReportFont& font);
    // Previews `document` for the student selected in the grid (listed alone and read for it).
    void previewSelected(Report* document);

    ReportRows m_student;   // the student of the last print (DiplomaStudentService)

private:
    std::unique_ptr<SelectionPanel> m_panel;
};
