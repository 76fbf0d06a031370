#include "U_kerjasama.h"
#include "RegisterDelete.h"

#include "DBGrid.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "KeyFilters.h"
#include "MyUnit.h"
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
    const BodyLayout layout = makeBodyLayout();
    QVBoxLayout* top = layout.top;
    QGridLayout* form = layout.form;
    QVBoxLayout* right = layout.right;

    edno = makeEdit(QStringLiteral("edno"));
    edinstansi = makeEdit(QStringLiteral("edinstansi"));
    edkegiatan = MakeMemo(b, QStringLiteral("edkegiatan"), 56);
    tglwaku = MakeDatePicker(b, QStringLiteral("tglwaku"));
    edmanfaat = MakeMemo(b, QStringLiteral("edmanfaat"), 56);
    ckdalam = makeCheck(QStringLiteral("ckdalam"), QStringLiteral("Dalam Negeri"), SLOT(ckdalamClick()));
    ckluar = makeCheck(QStringLiteral("ckluar"), QStringLiteral("Luar Negeri"), SLOT(ckluarClick()));
    m_fields.key(edno, QStringLiteral("tb_kerjasama"), QStringLiteral("No_MOU"))
        .text(edinstansi, QStringLiteral("Instansi"))
        .memo(edkegiatan, QStringLiteral("Jenis_kegiatan"))
        .date(tglwaku, QStringLiteral("Waktu_mulai"))
        .memo(edmanfaat, QStringLiteral("Manfaat"))
        .choice(ckdalam, QStringLiteral("Dalam Negeri"), ckluar, QStringLiteral("Luar Negeri"),
                QStringLiteral("Lingkup_kerjasama"));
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

    right->addWidget(makeSearchGroup({{QStringLiteral("cknama"), QStringLiteral("Berdasarkan Nama Instansi")}}));
    // The search by institution is not offered yet.
    cknama = searchBox(QStringLiteral("cknama"));
    cknama->setEnabled(false);
    edcarinama->show();
    edcarinama->setEnabled(false);
    right->addStretch(1);

    top->addWidget(makeButtons());
    DBGrid1 = addGrid(top, QStringLiteral("DBGrid1"), 200);

    connectButtons<Tfrmkerjasama>(&Tfrmkerjasama::xpBitBtn1Click, &Tfrmkerjasama::xpBitBtn2Click,
                                  &Tfrmkerjasama::xpBitBtn3Click, &Tfrmkerjasama::xpBitBtn4Click,
                                  &Tfrmkerjasama::xpBitBtn5Click);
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

void Tfrmkerjasama::Clear()
{
    m_fields.clear();
    SetEntryState();
    edno->setFocus();
}

void Tfrmkerjasama::Save(bool edited)
{
    Guarded([&] {
        if (edno->text().isEmpty()) {
            MessageDlg(QStringLiteral("NOMOR MOU HARUS DIISI"), Caption, QMessageBox::Warning);
            return;
        }
        // The register keeps one agreement per number; an edit may change the number.
        const auto refused = [] { MessageDlg(MouDuplicate, Caption, QMessageBox::Warning); };
        if (edited ? m_fields.update(DM->Qkerjasama, refused) : m_fields.insert(DM->Qkerjasama, refused))
            Clear();
    });
}

void Tfrmkerjasama::xpBitBtn1Click() { Save(false); }

void Tfrmkerjasama::xpBitBtn2Click() { Save(true); }

void Tfrmkerjasama::xpBitBtn3Click()
{
    Guarded([&] { Clear(); });
}

void Tfrmkerjasama::xpBitBtn4Click()
{
    Guarded([&] {
        DeleteShownRegisterRow(DM->Qkerjasama, m_fields);
        Clear();
    });
}

void Tfrmkerjasama::DBGrid1CellClick()
{
    Guarded([&] {
        Dataset* q = DM->Qkerjasama;
        if (q->isEmpty()) {
            MessageDlg(QStringLiteral("DATA KOSONG,TIDAK BISA DITAMPILKAN"), Caption, QMessageBox::Information);
            return;
        }
        m_fields.show(q);
        SetRecordShownState();
        edno->setFocus();
    });
}

void Tfrmkerjasama::ckdalamClick() { UntickOthers(ckdalam, {ckdalam, ckluar}); }
void Tfrmkerjasama::ckluarClick() { UntickOthers(ckluar, {ckdalam, ckluar}); }
