#pragma once
#include "Report.h"

#include <QDate>
#include <QString>

// What the entrance-test card prints besides the applicant: the test as the
// admissions desk set it.
struct EntranceCardChoice {
    QString tahun;   // academic year, "2012/2013"
    QString gelombang;   // the wave, "II"
    QDate tanggal;   // the day of the test (the results are announced the day after)
    QString jam;   // the hour of the test, "08.00"
    QString ketua;   // the chair of the admissions committee who signs
    QDate dicetak;   // the date beside "Cisarani"
};

// The applicant of the entrance-test card. The admissions desk and the tests
// call it alike.
namespace EntranceCardService {

// The applicant's registration (every column of tb_pendaftaran, one row),
// read through a query of its own; no row for a number not registered.
ReportRows Applicant(const QString& noDaftar);

}   // namespace EntranceCardService
