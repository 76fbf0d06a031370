/*
 * Runs the decree register over DM->QSK on top of RegisterForm, which receives the dataset and
 * three messages with their icon types. The constructor binds No_SK as the key, Tentang as a
 * required memo and Tgl_SK as a date, lays them out in three rows and adds the commands and
 * listing. Enter in the date picker saves, a shown decree keeps buttons 2 and 4 enabled, and the
 * search box re-queries tb_SK.
 */
#include "U_sk.h"

#include "ErrorBox.h"
#include "KeyFilters.h"
#include "MyUnit.h"
#include "RecordWidgets.h"
#include "U_DM.h"

#include <QGridLayout>
#include <QVBoxLayout>

Tfrmsk::Tfrmsk(QWidget* parent)
    : RegisterForm(QStringLiteral("frmsk"), QStringLiteral("Data SURAT KEPUTUSAN"), &TDM::QSK,
                   {{QStringLiteral("MAAF,DATA NO SK DAN TENTANG HARUS DIISI"), QMessageBox::Information},
                    {QStringLiteral("MAAF,NOMOR SK SUDAH TERDAFTAR"), QMessageBox::Warning},
                    {QStringLiteral("MAAF,DATA KOSONG,TIDAK BISA DITAMPILKAN"), QMessageBox::Warning}},
                   parent)
{
    QWidget* b = body();
    const auto [top, upper, form, right] = makeBodyLayout();
    edno = makeEdit(QStringLiteral("edno"));
    edtentang = MakeMemo(b, QStringLiteral("edtentang"), 70);
    tglsk = MakeDatePicker(b, QStringLiteral("tglsk"));
    m_fields.key(edno, QStringLiteral("tb_SK"), QStringLiteral("No_SK"))
        .memo(edtentang, QStringLiteral("Tentang"), RecordBinder::Required)
        .date(tglsk, QStringLiteral("Tgl_SK"));
    form->addWidget(makeLabel(QStringLiteral("No SK")), 0, 0);
    form->addWidget(edno, 0, 1);
    form->addWidget(makeLabel(QStringLiteral("Tentang")), 1, 0, Qt::AlignTop);
    form->addWidget(edtentang, 1, 1);
    form->addWidget(makeLabel(QStringLiteral("Tanggal SK")), 2, 0);
    form->addWidget(tglsk, 2, 1, Qt::AlignLeft);
    form->setColumnMinimumWidth(1, 380);
    // Row 3 is empty and takes the stretch, keeping the three rows at the top.
    form->setRowStretch(3, 1);

    right->addWidget(makeSearchGroup({}));
    edcarinama->show();
    edcarinama->setPlaceholderText(QStringLiteral("Tentang"));
    right->addStretch(1);

    addCommandsAndListing(top, 220);
    connect(edcarinama, &QLineEdit::textChanged, this, &Tfrmsk::edcarinamaChange);
    OnKeyPress(tglsk, [this](QChar& k) { tglskKeyPress(k); });

    resize(1000, 640);
}

void Tfrmsk::tglskKeyPress(QChar& Key)
{
    if (!IsEnterKey(Key))
        return;
    // Key is cleared to a null QChar before Save(false) runs; any other key is left as typed.
    Key = QChar();
    Save(false);
}

// "Save" stays offered while a decree is shown.
void Tfrmsk::RecordShown()
{
    xpBitBtn2->setEnabled(true);
    xpBitBtn4->setEnabled(true);
}

void Tfrmsk::edcarinamaChange()
{
    Guarded([&] {
        // Subjects that hold the text anywhere; an empty box lists every decree that has a subject.
        Dataset* q = DM->QSK;
        // Every search rebuilds the query from its base select and a where 1=1 start, then names
        // tb_SK and No_SK again for updates before opening.
        q->setQuery({QStringLiteral("select * from tb_SK"), QStringLiteral("where 1=1")},
                    Condition().contains(QStringLiteral("Tentang"), edcarinama->text()));
        q->setUpdateTable(QStringLiteral("tb_SK"), {QStringLiteral("No_SK")});
        q->open();
    });
}
