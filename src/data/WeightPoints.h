#pragma once
#include <QHash>
#include <QString>
#include <QVariant>

class Connection;

// The weight points (`penilaian.Bobot`: the course's credits times the
// grade's weight) brought up to date, written only on the rows whose stored
// value differs: a print that changes nothing writes nothing, and the change
// log records only real changes. The transcript and the ministry grade-point
// list both write Bobot through it; each computes the value due its own way.
//
//     WeightPointUpdate update;
//     for (each grade row of a catalogue course)
//         update.note(catalogueCode, nilai, storedBobot, QString::number(credits * GradeWeight(nilai)));
//     update.write(DM->Baseakademik, nim);   // inside the caller's transaction
class WeightPointUpdate {
public:
    // A grade row of the catalogue course `code` with the grade letter
    // `nilai` (empty for none) holds `stored`; `due` is what it should hold.
    void note(const QString& code, const QString& nilai, const QVariant& stored, const QString& due);
    // True when every row noted already holds what is due.
    bool isEmpty() const { return m_due.isEmpty(); }

    // Writes Bobot := the value due on the rows of the noted course and grade
    // pairs whose stored value differs: the rows of every registered student
    // (number matched exactly) when `nim` is empty, else the rows of that
    // student. Course codes ignore letter case, grade letters do not. One
    // statement per batch of pairs: call it inside a Transaction.
    void write(Connection* db, const QString& nim = QString()) const;

private:
    struct Pair {
        QString code;   // catalogue code
        QString nilai;   // grade letter, empty for none
        bool operator==(const Pair& o) const { return code == o.code && nilai == o.nilai; }
    };
    friend size_t qHash(const Pair& p, size_t seed) { return qHashMulti(seed, p.code, p.nilai); }
    QHash<Pair, QString> m_due;
};
