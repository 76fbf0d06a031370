/*
 * A read-only browser of the change-log table log_perubahan. The table, key-substring,
 * user-substring and date-range filters become a Condition that is added to a fixed select, and
 * the rows come back highest Id first. FormActivate connects and runs a first search with the
 * default filters, the last 30 days, so the window opens already filled. FormClose closes the
 * dataset. Each search goes through Guarded, so a failure shows the standard error box and leaves
 * the grid as it was.
 */
#include "U_logperubahan.h"

#include "Condition.h"
#include "DBGrid.h"
#include "Dataset.h"
#include "ErrorBox.h"
#include "Schema.h"
#include "U_DM.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
    // Entry 0 means every table, which is why the search filters only on an index above 0.
    cbtabel->addItem(QStringLiteral("(Semua)"));
    // Only tables that LoggedTables lists are offered, in its order.
    for (const LoggedTable& t : LoggedTables())
        cbtabel->addItem(QString::fromLatin1(t.table));
    edkunci = new QLineEdit(this);
    edkunci->setObjectName(QStringLiteral("edkunci"));
    edkunci->setPlaceholderText(QStringLiteral("NIM, kode mata kuliah, tahun akademik"));
    edpengguna = new QLineEdit(this);
    edpengguna->setObjectName(QStringLiteral("edpengguna"));
    // The default period runs from 30 days ago through today.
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
    Guarded([&] {
        DM->ConnectDatabase();
        // This call has its own Guarded: a failed search shows its box there. The outer Guarded
        // only catches a failed connection, which skips the search.
        xpBitBtn1Click();
    });
}

void Tfrmlogperubahan::FormClose()
{
    Qlog->close();
}

void Tfrmlogperubahan::xpBitBtn1Click()
{
    Guarded([&] {
        Condition c;
        if (cbtabel->currentIndex() > 0)
            c.eq(QStringLiteral("l.Tabel"), cbtabel->currentText());
        // Texts are trimmed, and a key or user box that is empty or only spaces adds no filter.
        if (!edkunci->text().trimmed().isEmpty())
            c.contains(QStringLiteral("l.Kunci"), edkunci->text().trimmed());
        if (!edpengguna->text().trimmed().isEmpty())
            c.contains(QStringLiteral("l.Pengguna"), edpengguna->text().trimmed());
        // The range is half-open, from midnight of the start date up to midnight after the end
        // date, so the whole end day counts. For example, 01/03 to 05/03 gives Waktu >= 01/03
        // 00:00 and Waktu < 06/03 00:00. A start date after the end date returns no rows.
        c.ge(QStringLiteral("l.Waktu"), QDateTime(dtdari->date(), QTime(0, 0)));
        c.lt(QStringLiteral("l.Waktu"), QDateTime(dtsampai->date().addDays(1), QTime(0, 0)));
        c.orderBy(QStringLiteral("l.Id DESC"));
        // The always-true where clause gives the condition's terms a clause to join, whether or
        // not any optional filter is set.
        Qlog->setQuery({QStringLiteral("select l.Waktu, l.Pengguna, l.Workstation, l.Tabel, l.Aksi, l.Kunci, "
                                       "l.Data_lama, l.Data_baru"),
                        QStringLiteral("from log_perubahan as l"), QStringLiteral("where 1=1")},
                       c);
        Qlog->open();   // read only: no table is declared
        // The grid is bound again and the titles set again after each open, following the freshly
        // read data.
        DBGrid1->setDataset(Qlog);
        DatasetModel* m = Qlog->model();
        m->setTitle(QStringLiteral("Data_lama"), QStringLiteral("Data Lama"));
        m->setTitle(QStringLiteral("Data_baru"), QStringLiteral("Data Baru"));
        // Capping the width at 420 keeps the long old-data and new-data columns from widening the
        // grid when it is sized to its contents.
        DBGrid1->horizontalHeader()->setMaximumSectionSize(420);
        DBGrid1->resizeColumnsToContents();
    });
}

void Tfrmlogperubahan::xpBitBtn5Click()
{
    // Closing goes through TForm::done, so FormClose runs and the dataset is closed.
    close();
}
