#pragma once
// Small helpers of the letter tests.
#include "ReportDocument.h"
#include "TestDb.h"
#include "U_DM.h"

#include <QDir>
#include <QSqlQuery>
#include <QWidget>
#include <QtTest>

namespace LetterTest {

// A value read on the program's own connection (the working tables are its
// temporary tables, invisible to the checking connection).
inline QVariant workScalar(const QString& sql)
{
    QSqlQuery q(DM->Baseakademik->db());
    if (!q.exec(sql) || !q.next())
        qFatal("workScalar: %s", qPrintable(sql));
    return q.value(0);
}

inline QStringList workColumn(const QString& sql)
{
    QSqlQuery q(DM->Baseakademik->db());
    if (!q.exec(sql))
        qFatal("workColumn: %s", qPrintable(sql));
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

inline void addStudent(const QString& nim, const QString& nama, const QString& jk = QString(),
                       const QString& status = QString())
{
    TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs, Jenis_kelamin, Status) VALUES (?,?,?,?)",
                 {nim, nama, jk.isNull() ? QVariant() : QVariant(jk), status.isNull() ? QVariant() : QVariant(status)});
}

// With AKD_RENDER_DIR set, pages and windows are saved there as PNG to be looked at.
inline void render(const ReportDocument& doc, const QString& name, int page = 0)
{
    const QString dir = qEnvironmentVariable("AKD_RENDER_DIR");
    if (dir.isEmpty() || doc.pageCount() <= page)
        return;
    QDir().mkpath(dir);
    doc.renderPage(page, 90).save(dir + "/" + name + ".png");
}

inline void renderWindow(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("AKD_RENDER_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    w->resize(1366, 768);
    w->grab().save(dir + "/" + name + ".png");
}

// Left edge (mm from the sheet) of the first text an element placed.
inline double leftOf(const ReportPage& page, const QString& element)
{
    for (const ReportItem& it : page.items)
        if (it.element == element)
            return it.rect.left();
    return -1;
}

} // namespace LetterTest
