#include "U_sk.h"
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
const QString SkDuplicate = QStringLiteral("MAAF,NOMOR SK SUDAH TERDAFTAR");
}   // namespace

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
        DeleteShownRegisterRow(DM->QSK, QStringLiteral("tb_SK"), QStringLiteral("No_SK"), m_shownKey, m_shown);
        Clear();
    });
}

void Tfrmsk::xpBitBtn5Click() { close(); }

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
