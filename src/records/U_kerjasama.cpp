/*
 * Builds the partnership register window on RegisterForm. It hands the base its object name, its
 * caption, the shared dataset TDM::Qkerjasama and three message-and-icon pairs. It then creates
 * the agreement's fields and binds each one to a column of tb_kerjasama keyed by No_MOU. The
 * fields are laid out as a label/field grid, and the institution search is shown but disabled.
 */
#include "U_kerjasama.h"

#include "RecordWidgets.h"
#include "U_DM.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

// The three pairs are, in order, a missing MOU number, an MOU number already registered and an
// empty listing. The first two warn and the last only informs.
Tfrmkerjasama::Tfrmkerjasama(QWidget* parent)
    : RegisterForm(QStringLiteral("frmkerjasama"), QStringLiteral("Data KERJASAMA"), &TDM::Qkerjasama,
                   {{QStringLiteral("NOMOR MOU HARUS DIISI"), QMessageBox::Warning},
                    {QStringLiteral("MAAF,NOMOR MOU SUDAH TERDAFTAR,SILAHKAN GANTI"), QMessageBox::Warning},
                    {QStringLiteral("DATA KOSONG,TIDAK BISA DITAMPILKAN"), QMessageBox::Information}},
                   parent)
{
    QWidget* b = body();
    const auto [top, upper, form, right] = makeBodyLayout();

    edno = makeEdit(QStringLiteral("edno"));
    edinstansi = makeEdit(QStringLiteral("edinstansi"));
    edkegiatan = MakeMemo(b, QStringLiteral("edkegiatan"), 56);
    tglwaku = MakeDatePicker(b, QStringLiteral("tglwaku"));
    edmanfaat = MakeMemo(b, QStringLiteral("edmanfaat"), 56);
    ckdalam = makeCheck(QStringLiteral("ckdalam"), QStringLiteral("Dalam Negeri"), SLOT(ckdalamClick()));
    ckluar = makeCheck(QStringLiteral("ckluar"), QStringLiteral("Luar Negeri"), SLOT(ckluarClick()));
    // No_MOU is the key column. The two scope boxes share the column Lingkup_kerjasama and store
    // "Dalam Negeri" or "Luar Negeri" after whichever box is ticked.
    m_fields.key(edno, QStringLiteral("tb_kerjasama"), QStringLiteral("No_MOU"))
        .text(edinstansi, QStringLiteral("Instansi"))
        .memo(edkegiatan, QStringLiteral("Jenis_kegiatan"))
        .date(tglwaku, QStringLiteral("Waktu_mulai"))
        .memo(edmanfaat, QStringLiteral("Manfaat"))
        .choice(ckdalam, QStringLiteral("Dalam Negeri"), ckluar, QStringLiteral("Luar Negeri"),
                QStringLiteral("Lingkup_kerjasama"));
    // r counts grid rows: each label sits in column 0 of row r and its field in column 1, and the
    // r++ on the field moves on to the next row. Memo labels align to the top so that they stay
    // beside the memo's first line.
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
    // Both scope boxes share one grid cell; the stretch keeps them packed to the left.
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
    // The search field is visible but disabled, like the box above it.
    edcarinama->show();
    edcarinama->setEnabled(false);
    right->addStretch(1);

    addCommandsAndListing(top, 200);

    resize(1000, 660);
}

// Each scope box passes itself to UntickOthers as the box to keep, out of the pair.
void Tfrmkerjasama::ckdalamClick() { UntickOthers(ckdalam, {ckdalam, ckluar}); }
void Tfrmkerjasama::ckluarClick() { UntickOthers(ckluar, {ckdalam, ckluar}); }
