#include "U_sk.h"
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
void Refused() { MessageDlg(QStringLiteral("MAAF,NOMOR SK SUDAH TERDAFTAR"), Caption, QMessageBox::Warning); }
}   // namespace

Tfrmsk::Tfrmsk(QWidget* parent) : RecordForm(QStringLiteral("frmsk"), QStringLiteral("Data SURAT KEPUTUSAN"), parent)
{
    QWidget* b = body();
    const BodyLayout layout = makeBodyLayout();
    QVBoxLayout* top = layout.top;
    QGridLayout* form = layout.form;
    QVBoxLayout* right = layout.right;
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
    form->setRowStretch(3, 1);

    right->addWidget(makeSearchGroup({}));
    edcarinama->show();
    edcarinama->setPlaceholderText(QStringLiteral("Tentang"));
    right->addStretch(1);

    top->addWidget(makeButtons());
    DBGrid1 = addGrid(top, QStringLiteral("DBGrid1"), 220);

    connectButtons<Tfrmsk>(&Tfrmsk::xpBitBtn1Click, &Tfrmsk::xpBitBtn2Click, &Tfrmsk::xpBitBtn3Click,
                           &Tfrmsk::xpBitBtn4Click, &Tfrmsk::xpBitBtn5Click);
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
    if (!m_fields.complete()) {
        MessageDlg(QStringLiteral("MAAF,DATA NO SK DAN TENTANG HARUS DIISI"), Caption, QMessageBox::Information);
        return false;
    }
    return true;
}

void Tfrmsk::SaveDecree()
{
    if (!Complete())
        return;
    if (m_fields.insert(DM->QSK, Refused))
        Clear();
}

void Tfrmsk::Clear()
{
    m_fields.clear();
    SetEntryState();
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
        // The register keeps one decree per number; an edit may change the number.
        if (Complete() && m_fields.update(DM->QSK, Refused))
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
        DeleteShownRegisterRow(DM->QSK, m_fields);
        Clear();
    });
}

void Tfrmsk::DBGrid1CellClick()
{
    Guarded([&] {
        Dataset* q = DM->QSK;
        if (q->isEmpty()) {
            MessageDlg(QStringLiteral("MAAF,DATA KOSONG,TIDAK BISA DITAMPILKAN"), Caption, QMessageBox::Warning);
            return;
        }
        m_fields.show(q);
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
