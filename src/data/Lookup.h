#pragma once
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QVector>
#include <functional>

class Connection;

// Questions about keys, asked of the whole table with one bound statement,
// never of the rows a dataset happens to hold (a search or another window may
// have narrowed it). Text compares as the server compares it: letter case
// ignored. Table and column names are the program's own and are checked to be
// plain identifiers.
using KeyValues = QVector<QPair<QString, QVariant>>;

// True when the table has a row with these values.
bool KeyExists(const QString& table, const KeyValues& key, Connection* connection = nullptr);
bool KeyExists(const QString& table, const QString& column, const QVariant& value, Connection* connection = nullptr);
// True when a row other than the one whose key is `self` has these values
// (an edit that would move a record onto another record's key).
bool KeyTakenByOther(const QString& table, const KeyValues& key, const KeyValues& self,
                     Connection* connection = nullptr);

// The first row with these values (in the order given, else the server's),
// as column -> value; empty when there is none.
QVariantMap LookupRow(const QString& table, const KeyValues& key, const QString& orderBy = QString(),
                      Connection* connection = nullptr);
QVariantMap LookupRow(const QString& table, const QString& column, const QVariant& value,
                      const QString& orderBy = QString(), Connection* connection = nullptr);

// ---- two workstations past the same check
//
// A window's "already registered" check and its write are two statements:
// two workstations can both pass the check before either writes. A primary
// or unique key then refuses the second row (DuplicateKeyError), and the
// window shows its own message as if its check had found the record:
//
//     if (KeyExists("dosen", "No_induk", code)) { ShowMessage("Nomor Induk Sudah Terdaftar"); return; }
//     RowEdit row(DM->Qdosen, RowEdit::Append);
//     ...
//     if (!StoreUnlessDuplicate([&] { row.post(); })) { ShowMessage("Nomor Induk Sudah Terdaftar"); return; }
//
// `store` is the write: a row's post, or a whole transaction. Returns false
// when the server refused it as a duplicate; its transaction has rolled back
// and its row edit is cancelled then, so nothing was written. Any other error
// goes on to the caller (Guarded).
bool StoreUnlessDuplicate(const std::function<void()>& store);

// For a record made of several rows, whose rows a key cannot all cover (a
// study plan of other courses than the one stored meanwhile, a midterm sheet):
// called inside the save's transaction before any row is written. The
// student's row (`nim`, when given) is locked until the transaction ends, so
// that two workstations saving a record of the same student save one after
// the other; the record's key is read with a lock, which waits for rows
// another workstation is writing. When a row with `key` has been stored since
// the window's check, DuplicateKeyError is thrown and nothing is written.
void RefuseIfStoredMeanwhile(const QString& table, const KeyValues& key, const QString& nim = QString(),
                             Connection* connection = nullptr);
