#pragma once
#include <QStringList>

// The tables of the sync with the college's Neo Feeder (PDDikti).
//
//   feeder_mahasiswa  what the feeder requires of a student and the student
//                     record has no column for (NIK, mother's name, ...), keyed by NIM
//   feeder_kode       the college's values (programme names, religions, statuses,
//                     periods, ...) and the feeder's code for each, correctable by Admin
//   feeder_referensi  the feeder's own code lists as last read (and its courses)
//   feeder_id         per local key, the id the feeder returned and the record as
//                     the feeder last accepted it
//   feeder_sinkron    one row per run (check or send)
//   feeder_hasil      what happened to each record in a run
//
// All of them are made by one step of the schema (src/database/feeder.sql).
namespace Feeder {

// The tables of the sync.
QStringList FeederTables();

}   // namespace Feeder
