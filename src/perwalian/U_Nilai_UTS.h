#pragma once
#include "GradeSheetForm.h"

// The midterm sheet: the first choice of a course for an academic year
// prepares one empty midterm row for every student who planned the course
// (or registered for it in the short semester); the rows are then kept in an
// editable grid.
class Tfrmnilaiuts : public GradeSheetForm {
    Q_OBJECT
public:
    explicit Tfrmnilaiuts(QWidget* parent = nullptr);

public slots:
    void FormActivate() override;
    void cbmatakuliahClick() override;
    void cknimClick() override;

protected:
    void querySheet(const Condition& c) override { QueryMidtermSheet(c); }

private:
    void QueryMidtermSheet(const Condition& c);
};
