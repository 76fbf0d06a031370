#pragma once
#include <QImage>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// A synthetic college written straight into a database: students of several
// intakes in both programmes, the three course catalogues, lecturers, staff,
// study plans, grades, short-semester registrations, leave and final
// projects. The same size always gives the same rows (fixed seed).
namespace Generator {

struct Size {
    QString name;   // "demo", "S", "M", "L"
    int students = 0;
    int intakes = 0;
    int courses = 0;   // regular catalogue
    int karyawanCourses = 0;
    int malamCourses = 0;
    int lecturers = 0;
    int staff = 0;
    bool karyawanStudents = false;   // employee-class students (need a full employee catalogue)
};

// The size of a name ("demo", "S", "M", "L", any letter case); false when unknown.
bool sizeByName(const QString& name, Size* out);
QStringList sizeNames();

// The academic year of the newest intake: the college stands in its odd term.
constexpr int CurrentYear = 2025;

// Rows written, per table.
using Counts = QMap<QString, qint64>;

// Empties the tables the college fills and writes it. The schema must exist.
// With a non-empty admin password a login row "Admin" with that password
// (hashed) and the right "Admin" is added. Throws DataError.
Counts generate(QSqlDatabase db, const Size& size, const QString& adminPassword = QString());

// Tables generate() empties and fills.
QStringList filledTables();

// Connects to the server, creates the database when missing and the tables
// that are missing. Returns the open connection (named connectionName).
// Throws DataError.
// connectOptions are the driver's (e.g. "UNIX_SOCKET=/path/mysqld.sock" to
// reach a server on this machine through its socket).
QSqlDatabase openDatabase(const QString& connectionName, const QString& host, int port, const QString& user,
                          const QString& password, const QString& database, const QString& connectOptions = QString());

// Draws a passport photograph (head and shoulders on a plain ground, 300x400
// pixels, no text) for every `every`-th student of the database, in NIM order,
// and writes it to the folder as <NIM>.jpg (or .png where Qt cannot write
// JPEG), the names the student window looks for. The same students always get the same pictures. Returns how many were
// written. Throws DataError.
int writePhotos(QSqlDatabase db, const QString& folder, int every = 2);
// The photograph of one student (seeded by the NIM, shaped by the sex "L"/"P").
QImage drawPhoto(const QString& nim, const QString& sex);

}   // namespace Generator
