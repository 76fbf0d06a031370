#include "U_kerjasama.h"

#include "DBGrid.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "master/KeyFilters.h"
#include "Lookup.h"
#include "MyUnit.h"
#include "RecordRow.h"
#include "RecordWidgets.h"
#include "U_DM.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
const QString Caption = QStringLiteral("INFORMASI");
const QString MouDuplicate = QStringLiteral("MAAF,NOMOR MOU SUDAH TERDAFTAR,SILAHKAN GANTI");
const QString SkDuplicate = QStringLiteral("MAAF,NOMOR SK SUDAH TERDAFTAR");
const QString EmptyNoDelete = QStringLiteral("MAAF,DATA KOSONG,TIDAK BISA DIHAPUS");

// The question and the empty-register message of "Delete", shared by both registers.
void deleteShown(Dataset* listing, const QString& table, const QString& column, const QString& shown,
                 ShownRow& shownRow)
{
    if (listing->isEmpty()) {
        MessageDlg(EmptyNoDelete, Caption, QMessageBox::NoIcon, QMessageBox::Ok | QMessageBox::Cancel);
        return;
    }
    if (!AskYesNo(QStringLiteral("YAKIN DATA INI AKAN DIHAPUS?")))
        return;
    // The record shown is deleted, found by its key, as it was shown.
    KeyedRecord rec(listing, table, column, shown);
    rec.write(shownRow, [](Dataset* ds) { ds->remove(); });
}
} // namespace

// ================================================================ partnerships

Tfrmkerjasama::Tfrmkerjasama(QWidget* parent)
    : RecordForm(QStringLiteral("frmkerjasama"), QStringLiteral("Data KERJASAMA"), parent)
{
    QWidget* b = body();
    auto* top = new QVBoxLayout(b);
    auto* upper = new QHBoxLayout;
    top->addLayout(upper);
    auto* form = new QGridLayout;
    upper->addLayout(form);
    upper->addStretch(1);

    edno = makeEdit(QStringLiteral("edno"));
    edinstansi = makeEdit(QStringLiteral("edinstansi"));
    edkegiatan = MakeMemo(b, QStringLiteral("edkegiatan"), 56);
    tglwaku = MakeDatePicker(b, QStringLiteral("tglwaku"));
    edmanfaat = MakeMemo(b, QStringLiteral("edmanfaat"), 56);
    ckdalam = makeCheck(QStringLiteral("ckdalam"), QStringLiteral("Dalam Negeri"), SLOT(ckdalamClick()));
    ckluar = makeCheck(QStringLiteral("ckluar"), QStringLiteral("Luar Negeri"), SLOT(ckluarClick()));
    int r = 0;
    form->addWidget(makeLabel(QStringLiteral("No MOU")), r, 0);
    form->addWidget(edno, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("Nama Instansi")), r, 0);
    form->addWidget(edinstansi, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("Jenis Kegiatan")), r, 0, Qt::AlignTop);
    form->addWidget(edkegiatan, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("Waktu Mulai")), r, 0);
    form->addWidget(tglwaku, r++, 1, Qt::AlignLeft);
    form->addWidget(makeLabel(QStringLiteral("Manfaat yang diperoleh")), r, 0, Qt::AlignTop);
    form->addWidget(edmanfaat, r++, 1);
    auto* scope = new QHBoxLayout;
    scope->addWidget(ckdalam);
    scope->addWidget(ckluar);
    scope->addStretch(1);
    form->addWidget(makeLabel(QStringLiteral("Lingkup Kerjasama")), r, 0);
    form->addLayout(scope, r++, 1);
    form->setColumnMinimumWidth(1, 380);

    auto* right = new QVBoxLayout;
    upper->addLayout(right);
    right->addWidget(makeSearchGroup({{QStringLiteral("cknama"), QStringLiteral("Berdasarkan Nama Instansi")}}));
    // The search by institution is not offered yet.
    cknama = searchBox(QStringLiteral("cknama"));
    cknama->setEnabled(false);
    edcarinama->show();
    edcarinama->setEnabled(false);
    right->addStretch(1);

    top->addWidget(makeButtons());
    DBGrid1 = new DBGrid(b);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setMinimumHeight(200);
    top->addWidget(DBGrid1, 1);

    connect(xpBitBtn1, &QPushButton::clicked, this, &Tfrmkerjasama::xpBitBtn1Click);
    connect(xpBitBtn2, &QPushButton::clicked, this, &Tfrmkerjasama::xpBitBtn2Click);
    connect(xpBitBtn3, &QPushButton::clicked, this, &Tfrmkerjasama::xpBitBtn3Click);
    connect(xpBitBtn4, &QPushButton::clicked, this, &Tfrmkerjasama::xpBitBtn4Click);
    connect(xpBitBtn5, &QPushButton::clicked, this, &Tfrmkerjasama::xpBitBtn5Click);
    connect(DBGrid1, &DBGrid::CellClick, this, &Tfrmkerjasama::DBGrid1CellClick);
    xpBitBtn3->setEnabled(true);   // "Cancel" is always offered

    resize(1000, 660);
}

void Tfrmkerjasama::FormActivate()
{
    Guarded([&] {
        DM->ConnectDatabase();
        DM->Qkerjasama->open();
        DBGrid1->setDataset(DM->Qkerjasama);
        DBGrid1->resizeColumnsToContents();
        edno->setFocus();
    });
}

void Tfrmkerjasama::Write(RowEdit& row)
{
    row.set(QStringLiteral("No_MOU"), edno->text());
    row.set(QStringLiteral("Instansi"), edinstansi->text());
    row.set(QStringLiteral("Jenis_kegiatan"), edkegiatan->toPlainText());
    row.set(QStringLiteral("Waktu_mulai"), tglwaku->date());
    row.set(QStringLiteral("Manfaat"), edmanfaat->toPlainText());
    row.set(QStringLiteral("Lingkup_kerjasama"),
            ckdalam->isChecked() ? QStringLiteral("Dalam Negeri") : QStringLiteral("Luar Negeri"));
}

void Tfrmkerjasama::Clear()
{
    edno->clear();
    edinstansi->clear();
    edkegiatan->clear();
    edmanfaat->clear();
    ckdalam->setChecked(false);
    ckluar->setChecked(false);
    m_shownKey.clear();
    m_shown.clear();
    xpBitBtn1->setEnabled(true);
    xpBitBtn2->setEnabled(false);
    xpBitBtn4->setEnabled(false);
    edno->setFocus();
}

void Tfrmkerjasama::xpBitBtn1Click()
{
    Guarded([&] {
        if (edno->text().isEmpty()) {
            MessageDlg(QStringLiteral("NOMOR MOU HARUS DIISI"), Caption, QMessageBox::Warning);
            return;
        }
        if (KeyExists(QStringLiteral("tb_kerjasama"), QStringLiteral("No_MOU"), edno->text())) {
            MessageDlg(MouDuplicate, Caption, QMessageBox::Warning);
            return;
        }
        RowEdit row(DM->Qkerjasama, RowEdit::Append);
        Write(row);
        if (!StoreUnlessDuplicate([&] { row.post(); })) {   // stored meanwhile by another workstation
            MessageDlg(MouDuplicate, Caption, QMessageBox::Warning);
            return;
        }
        Clear();
    });
}

void Tfrmkerjasama::xpBitBtn2Click()
{
    Guarded([&] {
        if (edno->text().isEmpty()) {
            MessageDlg(QStringLiteral("NOMOR MOU HARUS DIISI"), Caption, QMessageBox::Warning);
            return;
        }
        if (m_shownKey.isEmpty())
            return;
        // The number may change, but the register keeps one agreement per number.
        if (KeyTakenByOther(QStringLiteral("tb_kerjasama"), {{QStringLiteral("No_MOU"), edno->text()}},
                            {{QStringLiteral("No_MOU"), m_shownKey}})) {
            MessageDlg(MouDuplicate, Caption, QMessageBox::Warning);
            return;
        }
        KeyedRecord rec(DM->Qkerjasama, QStringLiteral("tb_kerjasama"), QStringLiteral("No_MOU"), m_shownKey);
        if (!rec.found())
            return;
        bool stored = true;
        rec.write(m_shown, [&](Dataset* ds) {
            RowEdit row(ds, RowEdit::Edit);
            Write(row);
            stored = StoreUnlessDuplicate([&] { row.post(); });   // the number taken meanwhile by another workstation
        });
        if (!stored) {
            MessageDlg(MouDuplicate, Caption, QMessageBox::Warning);
            return;
        }
        Clear();
    });
}

void Tfrmkerjasama::xpBitBtn3Click()
{
    Guarded([&] { Clear(); });
}

void Tfrmkerjasama::xpBitBtn4Click()
{
    Guarded([&] {
        deleteShown(DM->Qkerjasama, QStringLiteral("tb_kerjasama"), QStringLiteral("No_MOU"), m_shownKey, m_shown);
        Clear();
    });
}

void Tfrmkerjasama::xpBitBtn5Click()
{
    close();
}

void Tfrmkerjasama::DBGrid1CellClick()
{
    Guarded([&] {
        Dataset* q = DM->Qkerjasama;
        if (q->isEmpty()) {
            MessageDlg(QStringLiteral("DATA KOSONG,TIDAK BISA DITAMPILKAN"), Caption, QMessageBox::Information);
            return;
        }
        edno->setText(q->asString(QStringLiteral("No_MOU")));
        m_shownKey = edno->text();
        m_shown.take(q, QStringLiteral("tb_kerjasama"));
        edinstansi->setText(q->asString(QStringLiteral("Instansi")));
        edkegiatan->setPlainText(q->asString(QStringLiteral("Jenis_kegiatan")));
        const QDate start = q->asDate(QStringLiteral("Waktu_mulai"));
        if (start.isValid())
            tglwaku->setDate(start);
        edmanfaat->setPlainText(q->asString(QStringLiteral("Manfaat")));
        if (q->asString(QStringLiteral("Lingkup_kerjasama")) == QLatin1String("Dalam Negeri"))
            ckdalam->setChecked(true);
        else
            ckluar->setChecked(true);
        xpBitBtn1->setEnabled(false);
        xpBitBtn2->setEnabled(true);
        xpBitBtn4->setEnabled(true);
        edno->setFocus();
    });
}

void Tfrmkerjasama::ckdalamClick() { UntickOthers(ckdalam, {ckdalam, ckluar}); }
void Tfrmkerjasama::ckluarClick() { UntickOthers(ckluar, {ckdalam, ckluar}); }

// ================================================================ decrees

Tfrmsk::Tfrmsk(QWidget* parent) : RecordForm(QStringLiteral("frmsk"), QStringLiteral("Data SURAT KEPUTUSAN"), parent)
{
    QWidget* b = body();
    auto* top = new QVBoxLayout(b);
    auto* upper = new QHBoxLayout;
    top->addLayout(upper);
    auto* form = new QGridLayout;
    upper->addLayout(form);
    upper->addStretch(1);
    edno = makeEdit(QStringLiteral("edno"));
    edtentang = MakeMemo(b, QStringLiteral("edtentang"), 70);
    tglsk = MakeDatePicker(b, QStringLiteral("tglsk"));
    form->addWidget(makeLabel(QStringLiteral("No SK")), 0, 0);
    form->addWidget(edno, 0, 1);
    form->addWidget(makeLabel(QStringLiteral("Tentang")), 1, 0, Qt::AlignTop);
    form->addWidget(edtentang, 1, 1);
    form->addWidget(makeLabel(QStringLiteral("Tanggal SK")), 2, 0);
    form->addWidget(tglsk, 2, 1, Qt::AlignLeft);
    form->setColumnMinimumWidth(1, 380);
    form->setRowStretch(3, 1);

    auto* right = new QVBoxLayout;
    upper->addLayout(right);
    right->addWidget(makeSearchGroup({}));
    edcarinama->show();
    edcarinama->setPlaceholderText(QStringLiteral("Tentang"));
    right->addStretch(1);

    top->addWidget(makeButtons());
    DBGrid1 = new DBGrid(b);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setMinimumHeight(220);
    top->addWidget(DBGrid1, 1);

    connect(xpBitBtn1, &QPushButton::clicked, this, &Tfrmsk::xpBitBtn1Click);
    connect(xpBitBtn2, &QPushButton::clicked, this, &Tfrmsk::xpBitBtn2Click);
    connect(xpBitBtn3, &QPushButton::clicked, this, &Tfrmsk::xpBitBtn3Click);
    connect(xpBitBtn4, &QPushButton::clicked, this, &Tfrmsk::xpBitBtn4Click);
    connect(xpBitBtn5, &QPushButton::clicked, this, &Tfrmsk::xpBitBtn5Click);
    connect(DBGrid1, &DBGrid::CellClick, this, &Tfrmsk::DBGrid1CellClick);
    connect(edcarinama, &QLineEdit::textChanged, this, &Tfrmsk::edcarinamaChange);
    OnKeyPress(tglsk, [this](QChar& k) { tglskKeyPress(k); });
    xpBitBtn3->setEnabled(true);   // "Cancel" is always offered

    resize(1000, 640);
}

void Tfrmsk::FormActivate()
{
    Guarded([&] {
        DM->ConnectDatabase();
        DM->QSK->open();
        DBGrid1->setDataset(DM->QSK);
        DBGrid1->resizeColumnsToContents();
        edno->setFocus();
    });
}

bool Tfrmsk::Complete()
{
    if (edno->text().isEmpty() || edtentang->toPlainText().isEmpty()) {
        MessageDlg(QStringLiteral("MAAF,DATA NO SK DAN TENTANG HARUS DIISI"), Caption, QMessageBox::Information);
        return false;
    }
    return true;
}

void Tfrmsk::SaveDecree()
{
    if (!Complete())
        return;
    if (KeyExists(QStringLiteral("tb_SK"), QStringLiteral("No_SK"), edno->text())) {
        MessageDlg(SkDuplicate, Caption, QMessageBox::Warning);
        return;
    }
    RowEdit row(DM->QSK, RowEdit::Append);
    row.set(QStringLiteral("No_SK"), edno->text());
    row.set(QStringLiteral("Tentang"), edtentang->toPlainText());
    row.set(QStringLiteral("Tgl_SK"), tglsk->date());
    if (!StoreUnlessDuplicate([&] { row.post(); })) {   // stored meanwhile by another workstation
        MessageDlg(SkDuplicate, Caption, QMessageBox::Warning);
        return;
    }
    Clear();
}

void Tfrmsk::Clear()
{
    edno->clear();
    edtentang->clear();
    m_shownKey.clear();
    m_shown.clear();
    xpBitBtn1->setEnabled(true);
    xpBitBtn2->setEnabled(false);
    xpBitBtn4->setEnabled(false);
    edno->setFocus();
}

void Tfrmsk::xpBitBtn1Click()
{
    Guarded([&] { SaveDecree(); });
}

void Tfrmsk::tglskKeyPress(QChar& Key)
{
    if (!IsEnterKey(Key))
        return;
    Key = QChar();
    Guarded([&] { SaveDecree(); });
}

void Tfrmsk::xpBitBtn2Click()
{
    Guarded([&] {
        if (!Complete() || m_shownKey.isEmpty())
            return;
        // The register keeps one decree per number.
        if (KeyTakenByOther(QStringLiteral("tb_SK"), {{QStringLiteral("No_SK"), edno->text()}},
                            {{QStringLiteral("No_SK"), m_shownKey}})) {
            MessageDlg(SkDuplicate, Caption, QMessageBox::Warning);
            return;
        }
        KeyedRecord rec(DM->QSK, QStringLiteral("tb_SK"), QStringLiteral("No_SK"), m_shownKey);
        if (!rec.found())
            return;
        bool stored = true;
        rec.write(m_shown, [&](Dataset* ds) {
            RowEdit row(ds, RowEdit::Edit);
            row.set(QStringLiteral("No_SK"), edno->text());
            row.set(QStringLiteral("Tentang"), edtentang->toPlainText());
            row.set(QStringLiteral("Tgl_SK"), tglsk->date());
            stored = StoreUnlessDuplicate([&] { row.post(); });   // the number taken meanwhile by another workstation
        });
        if (!stored) {
            MessageDlg(SkDuplicate, Caption, QMessageBox::Warning);
            return;
        }
        Clear();
    });
}

void Tfrmsk::xpBitBtn3Click()
{
    Guarded([&] { Clear(); });
}

void Tfrmsk::xpBitBtn4Click()
{
    Guarded([&] {
        deleteShown(DM->QSK, QStringLiteral("tb_SK"), QStringLiteral("No_SK"), m_shownKey, m_shown);
        Clear();
    });
}

void Tfrmsk::xpBitBtn5Click()
{
    close();
}

void Tfrmsk::DBGrid1CellClick()
{
    Guarded([&] {
        Dataset* q = DM->QSK;
        if (q->isEmpty()) {
            MessageDlg(QStringLiteral("MAAF,DATA KOSONG,TIDAK BISA DITAMPILKAN"), Caption, QMessageBox::Warning);
            return;
        }
        edno->setText(q->asString(QStringLiteral("No_SK")));
        m_shownKey = edno->text();
        m_shown.take(q, QStringLiteral("tb_SK"));
        edtentang->setPlainText(q->asString(QStringLiteral("Tentang")));
        const QDate d = q->asDate(QStringLiteral("Tgl_SK"));
        if (d.isValid())
            tglsk->setDate(d);
        xpBitBtn2->setEnabled(true);
        xpBitBtn4->setEnabled(true);
    });
}

void Tfrmsk::edcarinamaChange()
{
    Guarded([&] {
        // Subjects that hold the text anywhere; an empty box lists every decree that has a subject.
        Dataset* q = DM->QSK;
        q->setQuery({QStringLiteral("select * from tb_SK"), QStringLiteral("where 1=1")},
                    Condition().contains(QStringLiteral("Tentang"), edcarinama->text()));
        q->setUpdateTable(QStringLiteral("tb_SK"), {QStringLiteral("No_SK")});
        q->open();
    });
}
