/*
 * Lists rows of the log_perubahan table for review, newest first, filtered by table, text in the
 * key, text in the user name and a date range. xpBitBtn1Click builds a Condition from the filters
 * and a select whose Perubahan column is a per-row subquery made by changeColumn and shownValue.
 * It binds two JSON maps as parameters: table names to titles, and column names to grid titles.
 * The grid is attached to Qlog again after every run. FormActivate connects and runs the query at
 * once; FormClose closes Qlog.
 */
#include "U_logperubahan.h"

#include "Condition.h"
#include "DBGrid.h"
#include "Dataset.h"
#include "DatasetModel.h"
#include "ErrorBox.h"
#include "FieldTitle.h"
#include "Schema.h"
#include "U_DM.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QVBoxLayout>

Tfrmlogperubahan::Tfrmlogperubahan(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frmlogperubahan"));
    setWindowTitle(QStringLiteral("Log Perubahan Data"));

    auto* title = new QLabel(QStringLiteral("Log Perubahan Data"), this);
    title->setObjectName(QStringLiteral("xpPanel1"));
    title->setStyleSheet(QStringLiteral("background:#2f5597;color:white;padding:6px;font-weight:bold;"));

    cbtabel = new QComboBox(this);
    cbtabel->setObjectName(QStringLiteral("cbtabel"));
    // Index 0 carries no data and means no table filter; every later item stores the table's name
    // as its data, which the filter compares, while the title is only displayed.
    cbtabel->addItem(QStringLiteral("(Semua)"));
    for (const LoggedTable& t : LoggedTables())
        cbtabel->addItem(QString::fromUtf8(t.title), QString::fromLatin1(t.table));
    edkunci = new QLineEdit(this);
    edkunci->setObjectName(QStringLiteral("edkunci"));
    edkunci->setPlaceholderText(QStringLiteral("NIM, kode mata kuliah, tahun akademik"));
    edpengguna = new QLineEdit(this);
    edpengguna->setObjectName(QStringLiteral("edpengguna"));
    // The period defaults to the last 30 days up to today.
    dtdari = new QDateEdit(QDate::currentDate().addDays(-30), this);
    dtdari->setObjectName(QStringLiteral("dtdari"));
    dtsampai = new QDateEdit(QDate::currentDate(), this);
    dtsampai->setObjectName(QStringLiteral("dtsampai"));
    for (QDateEdit* d : {dtdari, dtsampai}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    xpBitBtn1 = new QPushButton(QStringLiteral("Tampilkan"), this);
    xpBitBtn1->setObjectName(QStringLiteral("xpBitBtn1"));
    xpBitBtn5 = new QPushButton(QStringLiteral("Close"), this);
    xpBitBtn5->setObjectName(QStringLiteral("xpBitBtn5"));
    for (QPushButton* b : {xpBitBtn1, xpBitBtn5})
        b->setAutoDefault(false);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Tabel"), cbtabel);
    form->addRow(QStringLiteral("Kunci berisi"), edkunci);
    form->addRow(QStringLiteral("Pengguna berisi"), edpengguna);
    auto* period = new QHBoxLayout;
    period->addWidget(dtdari);
    period->addWidget(new QLabel(QStringLiteral("s/d"), this));
    period->addWidget(dtsampai);
    period->addStretch();
    form->addRow(QStringLiteral("Tanggal"), period);

    DBGrid1 = new DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // DM->Baseakademik is dereferenced here in the constructor, so DM must exist before this
    // window is built.
    Qlog = new Dataset(QStringLiteral("Qlog"), DM->Baseakademik, this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(xpBitBtn1);
    buttons->addStretch();
    buttons->addWidget(xpBitBtn5);
    auto* l = new QVBoxLayout(this);
    l->addWidget(title);
    l->addLayout(form);
    l->addLayout(buttons);
    l->addWidget(DBGrid1, 1);

    connect(xpBitBtn1, &QPushButton::clicked, this, &Tfrmlogperubahan::xpBitBtn1Click);
    connect(xpBitBtn5, &QPushButton::clicked, this, &Tfrmlogperubahan::xpBitBtn5Click);
    resize(1100, 640);
}

void Tfrmlogperubahan::FormActivate()
{
    // The connection comes first so that the listing query runs on a live database; both steps
    // share one Guarded call.
    Guarded([&] {
        DM->ConnectDatabase();
        xpBitBtn1Click();
    });
}

// Qlog is closed with the window; the next activation opens it again through xpBitBtn1Click.
void Tfrmlogperubahan::FormClose() { Qlog->close(); }

namespace {

// Where the log row's JSON holds the column j.k.
const char* const ColumnPath = "CONCAT('$.\"', j.k, '\"')";

// The value of the column j.k in the row `doc` (JSON), as people read it:
// "(tidak ada)" for none, "(kosong)" for an empty text.
QString shownValue(const QString& doc)
{
    // JSON_EXTRACT gives SQL NULL for a missing key and JSON null for a stored null. COALESCE maps
    // the first case to 'NULL' so that both read '(tidak ada)'. The same extract expression is
    // pasted in three times through %1.
    const QString v = QStringLiteral("JSON_EXTRACT(%1, %2)").arg(doc, QLatin1String(ColumnPath));
    return QStringLiteral("CASE WHEN COALESCE(JSON_TYPE(%1), 'NULL') = 'NULL' THEN '(tidak ada)' "
                          "WHEN JSON_UNQUOTE(%1) = '' THEN '(kosong)' ELSE JSON_UNQUOTE(%1) END")
        .arg(v);
}

// Per log row, the columns of the change in the table's column order, each
// as "title: value" under the title the grids give it: for an update only
// the columns that changed, as "title: old → new"; for an insert or a delete
// the row's columns that hold a value. The row's JSON is never shown.
QString changeColumn()
{
    // The keys come from this row: the new data, or the old data when there is none, as for a
    // delete. For an update only the new row's keys are walked, so a column present only in the
    // old data is not listed.
    const QString row = QStringLiteral("COALESCE(l.Data_baru, l.Data_lama)");
    const QString path = QLatin1String(ColumnPath);
    // JSON_TABLE turns the key list into rows with their ordinal n, which orders the parts. An
    // update keeps a key when its old and new values differ under the null-safe <=>, compared as
    // BINARY so a change of letter case counts. Other actions keep keys whose value is neither
    // null nor empty. The title comes from :columntitles, falling back to the key. Example: old
    // {"Nilai":"B"} and new {"Nilai":"A"} give Nilai's title followed by ': B → A'. With no kept
    // key, GROUP_CONCAT yields NULL.
    return QStringLiteral(
               "(SELECT GROUP_CONCAT(CONCAT(COALESCE(JSON_UNQUOTE(JSON_EXTRACT(:columntitles, %5)), j.k), ': ', "
               "IF(l.Aksi = 'UPDATE', CONCAT(%1, ' → ', %2), %3)) ORDER BY j.n SEPARATOR '; ') "
               "FROM JSON_TABLE(JSON_KEYS(%4), '$[*]' COLUMNS (n FOR ORDINALITY, k VARCHAR(64) PATH '$')) AS j "
               "WHERE IF(l.Aksi = 'UPDATE', "
               "NOT (BINARY JSON_EXTRACT(l.Data_lama, %5) <=> BINARY JSON_EXTRACT(l.Data_baru, %5)), "
               "COALESCE(JSON_TYPE(JSON_EXTRACT(%4, %5)), 'NULL') <> 'NULL' AND JSON_UNQUOTE(JSON_EXTRACT(%4, %5)) <> ''))")
        .arg(shownValue(QStringLiteral("l.Data_lama")), shownValue(QStringLiteral("l.Data_baru")), shownValue(row), row,
             path);
}

}   // namespace

void Tfrmlogperubahan::xpBitBtn1Click()
{
    Guarded([&] {
        Condition c;
        // Only a real table choice filters; '(Semua)' at index 0 lists every table.
        if (cbtabel->currentIndex() > 0)
            c.eq(QStringLiteral("l.Tabel"), cbtabel->currentData().toString());
        // Blank or space-only boxes add no condition; otherwise the trimmed text is matched as
        // part of Kunci or Pengguna.
        if (!edkunci->text().trimmed().isEmpty())
            c.contains(QStringLiteral("l.Kunci"), edkunci->text().trimmed());
        if (!edpengguna->text().trimmed().isEmpty())
            c.contains(QStringLiteral("l.Pengguna"), edpengguna->text().trimmed());
        // The range runs from the start of the first day, inclusive, to the start of the day after
        // the last, exclusive. For example, 01/03 to 05/03 keeps times from 01/03 00:00 up to but
        // not including 06/03 00:00, so the whole last day counts. A start date after the end date
        // leaves no rows.
        c.ge(QStringLiteral("l.Waktu"), QDateTime(dtdari->date(), QTime(0, 0)));
        c.lt(QStringLiteral("l.Waktu"), QDateTime(dtsampai->date().addDays(1), QTime(0, 0)));
        // Id descending puts the newest entries first.
        c.orderBy(QStringLiteral("l.Id DESC"));
        // The names people read: of the tables, and of their columns as the grids title them.
        QJsonObject tables;
        // Titles are keyed by column name alone, across all logged tables; when two tables share a
        // column name, the title inserted last replaces the earlier one.
        QJsonObject titles;
        const QSqlDatabase db = DM->Baseakademik->db();
        for (const LoggedTable& t : LoggedTables()) {
            tables.insert(QString::fromLatin1(t.table), QString::fromUtf8(t.title));
            // Column names come from the database's own record of each table, so the titles follow
            // the tables as they currently stand.
            const QSqlRecord rec = db.record(QString::fromLatin1(t.table));
            for (int i = 0; i < rec.count(); ++i)
                titles.insert(rec.fieldName(i), FieldTitle(rec.fieldName(i)));
        }
        // The where part 1=1 is true for every row, so only the condition's terms narrow the
        // listing; unknown table names and actions fall back to their stored text.
        Qlog->setQuery(
            {QStringLiteral("select l.Id, l.Waktu, l.Pengguna, l.Workstation, "
                            "COALESCE(JSON_UNQUOTE(JSON_EXTRACT(:tablenames, CONCAT('$.\"', l.Tabel, '\"'))), "
                            "l.Tabel) as Tabel, "
                            "CASE l.Aksi WHEN 'INSERT' THEN 'Tambah' WHEN 'UPDATE' THEN 'Ubah' "
                            "WHEN 'DELETE' THEN 'Hapus' ELSE l.Aksi END as Aksi, l.Kunci, ")
                 + changeColumn() + QStringLiteral(" as Perubahan"),
             QStringLiteral("from log_perubahan as l"), QStringLiteral("where 1=1")},
            c);
        // Both parameters are bound after setQuery and before open; each map is passed as compact
        // JSON text that the SQL reads with JSON_EXTRACT.
        Qlog->setParam(QStringLiteral("tablenames"),
                       QString::fromUtf8(QJsonDocument(tables).toJson(QJsonDocument::Compact)));
        Qlog->setParam(QStringLiteral("columntitles"),
                       QString::fromUtf8(QJsonDocument(titles).toJson(QJsonDocument::Compact)));
        Qlog->open();   // read only: no table is declared
        DatasetModel* m = Qlog->model();
        // Id is selected but left out of the visible fields; the grid shows only the seven columns
        // named here.
        m->setVisibleFields({QStringLiteral("Waktu"), QStringLiteral("Pengguna"), QStringLiteral("Workstation"),
                             QStringLiteral("Tabel"), QStringLiteral("Aksi"), QStringLiteral("Kunci"),
                             QStringLiteral("Perubahan")});
        m->setTitle(QStringLiteral("Workstation"), QStringLiteral("Komputer"));
        // The grid is attached again after each run; setDataset drops its connections to the
        // previous dataset before making new ones, then refits the columns.
        DBGrid1->setDataset(Qlog);
        // Perubahan, the last column, takes the remaining width.
        DBGrid1->horizontalHeader()->setStretchLastSection(true);
    });
}

void Tfrmlogperubahan::xpBitBtn5Click() { close(); }
