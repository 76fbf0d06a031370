#pragma once
#include "GradeSheetForm.h"

// The final grade sheet: the grades of one course and academic year in a
// grid whose only editable column is the grade letter; choosing a course
// that already has a grade in that year prepares the empty grade rows of
// every other student who planned it (or registered for it in the short
// semester).
class Tfrmnilai : public GradeSheetForm {
    Q_OBJECT
public:
    explicit Tfrmnilai(QWidget* parent = nullptr);

    // The sheet's own dataset (grades joined to students and courses).
    Dataset* Qnilai;

    // The letters a grade may hold.
    static bool IsGradeLetter(const QString& text);

public slots:
    void FormActivate() override;
    void cbmatakuliahClick() override;
    void cknimClick() override;
    void DBGrid1KeyPress(QChar& Key);

protected:
    void querySheet(const Condition& c) override { QueryGradeSheet(c); }

private:
    void QueryGradeSheet(const Condition& c);
};
