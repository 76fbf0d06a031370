#include "U_kerjasama.h"
#include "RegisterDelete.h"

#include "DBGrid.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "KeyFilters.h"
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
}   // namespace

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
        DeleteShownRegisterRow(DM->Qkerjasama, QStringLiteral("tb_kerjasama"), QStringLiteral("No_MOU"), m_shownKey,
                               m_shown);
        Clear();
    });
}

void Tfrmkerjasama::xpBitBtn5Click() { close(); }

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
