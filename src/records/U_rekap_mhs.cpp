#include "U_rekap_mhs.h"

#include "DBGrid.h"
#include "Dialogs.h"
#include "EditableGrid.h"
#include "ErrorBox.h"
#include "RecordRow.h"
#include "U_DM.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

Tfrmrekapmahasiswa::Tfrmrekapmahasiswa(QWidget* parent)
    : RecordForm(QStringLiteral("frmrekapmahasiswa"), QStringLiteral("REKAPITULASI JUMLAH MAHASISWA"), parent)
{
    QWidget* b = body();
    auto* top = new QVBoxLayout(b);
    auto* upper = new QHBoxLayout;
    top->addLayout(upper);
    auto* form = new QGridLayout;

    edtahun1 = makeEdit(QStringLiteral("edtahun1"), 8);
    edtahun2 = makeEdit(QStringLiteral("edtahun2"), 8);
    edawal = makeEdit(QStringLiteral("edawal"), 8);
    edaktif = makeEdit(QStringLiteral("edaktif"), 8);
    edcuti = makeEdit(QStringLiteral("edcuti"), 8);
    edkeluar = makeEdit(QStringLiteral("edkeluar"), 8);
    edlulus = makeEdit(QStringLiteral("edlulus"), 8);
    for (QLineEdit* e : {edawal, edaktif, edcuti, edkeluar, edlulus})
        e->setText(QStringLiteral("0"));
    ckmi = makeCheck(QStringLiteral("ckmi"), QStringLiteral("Manajemen Informatika"), SLOT(ckmiClick()));
    ckti = makeCheck(QStringLiteral("ckti"), QStringLiteral("Teknik Informatika"), SLOT(cktiClick()));
    ckreguler = makeCheck(QStringLiteral("ckreguler"), QStringLiteral("Reguler"), SLOT(ckregulerClick()));
    cknonreguler = makeCheck(QStringLiteral("cknonreguler"), QStringLiteral("Non Reguler"), SLOT(cknonregulerClick()));
    cktransfer = makeCheck(QStringLiteral("cktransfer"), QStringLiteral("Transfer"), SLOT(cktransferClick()));
    cknontransfer =
        makeCheck(QStringLiteral("cknontransfer"), QStringLiteral("Non Transfer"), SLOT(cknontransferClick()));

    int r = 0;
    auto* years = new QHBoxLayout;
    years->addWidget(edtahun1);
    years->addWidget(makeLabel(QStringLiteral("/")));
    years->addWidget(edtahun2);
    years->addStretch(1);
    form->addWidget(makeLabel(QStringLiteral("Tahun Akademik")), r, 0);
    form->addLayout(years, r++, 1);
    auto* counts = new QGridLayout;
    int c = 0;
    for (const auto& p : {std::pair<const char*, QLineEdit*>{"Awal", edawal},
                          {"Aktif", edaktif},
                          {"Cuti", edcuti},
                          {"Keluar", edkeluar},
                          {"Lulus", edlulus}}) {
        counts->addWidget(makeLabel(QLatin1String(p.first)), 0, c, Qt::AlignCenter);
        p.second->setMaximumWidth(90);
        counts->addWidget(p.second, 1, c++);
    }
    form->addLayout(counts, r++, 0, 1, 2);
    auto pair = [&](const QString& label, QCheckBox* a, QCheckBox* z) {
        auto* l = new QHBoxLayout;
        l->addWidget(a);
        l->addWidget(z);
        l->addStretch(1);
        form->addWidget(makeLabel(label), r, 0);
        form->addLayout(l, r++, 1);
    };
    pair(QStringLiteral("Program Studi"), ckmi, ckti);
    pair(QStringLiteral("Kelas"), ckreguler, cknonreguler);
    pair(QStringLiteral("Status Mahasiswa"), cktransfer, cknontransfer);
    form->setColumnMinimumWidth(1, 360);
    upper->addWidget(makeColumn(form));
    upper->addStretch(1);

    auto* right = new QVBoxLayout;
    // The search group and "Refresh Data" are not offered yet: rows are found in the grid itself.
    QGroupBox* search = makeSearchGroup({{QStringLiteral("ckkode"), QStringLiteral("Berdasarkan Kode")},
                                         {QStringLiteral("cknama"), QStringLiteral("Berdasarkan Nama Mahasiswa")}});
    search->setEnabled(false);
    ckkode = searchBox(QStringLiteral("ckkode"));
    cknama = searchBox(QStringLiteral("cknama"));
    right->addWidget(search);
    xpBitBtn7 = makeButton(QStringLiteral("xpBitBtn7"), QStringLiteral("Refresh Data"));
    xpBitBtn7->setEnabled(false);
    right->addWidget(xpBitBtn7);
    right->addStretch(1);
    upper->addWidget(makeColumn(right));

    top->addWidget(makeButtons());
    xpBitBtn3->setEnabled(true);   // "Cancel" is always offered
    DBGrid1 = new DBGrid(b);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setMinimumHeight(220);
    QFont titles = DBGrid1->horizontalHeader()->font();
    titles.setBold(true);
    DBGrid1->horizontalHeader()->setFont(titles);
    DBGrid1->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { color: blue; font-weight: bold; }"));
    top->addWidget(DBGrid1, 1);

    connect(xpBitBtn1, &QPushButton::clicked, this, &Tfrmrekapmahasiswa::xpBitBtn1Click);
    connect(xpBitBtn3, &QPushButton::clicked, this, &Tfrmrekapmahasiswa::xpBitBtn3Click);
    connect(xpBitBtn5, &QPushButton::clicked, this, &Tfrmrekapmahasiswa::xpBitBtn5Click);
    connect(DBGrid1, &DBGrid::CellClick, this, &Tfrmrekapmahasiswa::DBGrid1CellClick);
    connect(edtahun1, &QLineEdit::textChanged, this, &Tfrmrekapmahasiswa::edtahun1Change);

    resize(980, 640);
}

void Tfrmrekapmahasiswa::FormActivate()
{
    Guarded([&] {
        DM->ConnectDatabase();
        DM->Qrekapmhs->open();
        DBGrid1->setDataset(DM->Qrekapmhs);
        MakeGridEditable(DBGrid1);
        DBGrid1->resizeColumnsToContents();
        edtahun1->setFocus();
    });
}

void Tfrmrekapmahasiswa::edtahun1Change()
{
    Guarded([&] {
        if (edtahun1->text().isEmpty()) {
            edtahun2->clear();
            return;
        }
        edtahun2->setText(QString::number(WholeNumberOf(edtahun1, QVariant()).toLongLong() + 1));
    });
}

void Tfrmrekapmahasiswa::ckmiClick()
{
    if (!ckmi->isChecked())
        return;
    UntickOthers(ckmi, {ckmi, ckti});
    ckreguler->setFocus();
}

void Tfrmrekapmahasiswa::cktiClick()
{
    if (!ckti->isChecked())
        return;
    UntickOthers(ckti, {ckmi, ckti});
    ckreguler->setFocus();
}

void Tfrmrekapmahasiswa::ckregulerClick()
{
    if (!ckreguler->isChecked())
        return;
    UntickOthers(ckreguler, {ckreguler, cknonreguler});
    cktransfer->setFocus();
}

void Tfrmrekapmahasiswa::cknonregulerClick()
{
    if (!cknonreguler->isChecked())
        return;
    UntickOthers(cknonreguler, {ckreguler, cknonreguler});
    cktransfer->setFocus();
}

void Tfrmrekapmahasiswa::cktransferClick() { UntickOthers(cktransfer, {cktransfer, cknontransfer}); }
void Tfrmrekapmahasiswa::cknontransferClick() { UntickOthers(cknontransfer, {cktransfer, cknontransfer}); }

void Tfrmrekapmahasiswa::xpBitBtn1Click()
{
    Guarded([&] {
        // Every count is converted before the row is opened: a box that is not a
        // number stores nothing; an empty box leaves its count without a value.
        const QVariant awal = WholeNumberOf(edawal, QVariant());
        const QVariant aktif = WholeNumberOf(edaktif, QVariant());
        const QVariant cuti = WholeNumberOf(edcuti, QVariant());
        const QVariant keluar = WholeNumberOf(edkeluar, QVariant());
        const QVariant lulus = WholeNumberOf(edlulus, QVariant());
        RowEdit row(DM->Qrekapmhs, RowEdit::Append);
        row.set(QStringLiteral("Thn_akademik"), edtahun1->text() + QStringLiteral("/") + edtahun2->text());
        row.set(QStringLiteral("Awal"), awal);
        row.set(QStringLiteral("Aktif"), aktif);
        row.set(QStringLiteral("Cuti"), cuti);
        row.set(QStringLiteral("Keluar"), keluar);
        row.set(QStringLiteral("Lulus"), lulus);
        row.set(QStringLiteral("Program_studi"), ckmi->isChecked() ? QStringLiteral("MI") : QStringLiteral("TI"));
        row.set(QStringLiteral("Kelas"),
                ckreguler->isChecked() ? QStringLiteral("Reguler") : QStringLiteral("Non Reguler"));
        row.set(QStringLiteral("Status_mahasiswa"),
                cktransfer->isChecked() ? QStringLiteral("Transfer") : QStringLiteral("Non Transfer"));
        row.post();
        Clear();
    });
}

void Tfrmrekapmahasiswa::Clear()
{
    edtahun1->clear();
    edtahun2->clear();
    for (QLineEdit* e : {edawal, edaktif, edcuti, edkeluar, edlulus})
        e->setText(QStringLiteral("0"));
    for (QCheckBox* c : {ckmi, ckti, ckreguler, cknonreguler, cktransfer, cknontransfer})
        c->setChecked(false);
    edtahun1->setFocus();
    xpBitBtn1->setEnabled(true);
    xpBitBtn2->setEnabled(false);
    xpBitBtn4->setEnabled(false);
}

void Tfrmrekapmahasiswa::xpBitBtn3Click()
{
    Guarded([&] { Clear(); });
}

void Tfrmrekapmahasiswa::xpBitBtn5Click()
{
    Guarded([&] { Clear(); });
    close();
}

void Tfrmrekapmahasiswa::DBGrid1CellClick()
{
    Guarded([&] {
        Dataset* q = DM->Qrekapmhs;
        if (q->isEmpty()) {
            MessageDlg(QStringLiteral("MAAF,DATA KOSONG,TIDAK BISA DITAMPILKAN"), QStringLiteral("INFORMASI"),
                       QMessageBox::Warning);
            return;
        }
        const QString year = q->asString(QStringLiteral("Thn_akademik"));
        const qint64 counts[] = {q->asInteger(QStringLiteral("Awal")), q->asInteger(QStringLiteral("Aktif")),
                                 q->asInteger(QStringLiteral("Cuti")), q->asInteger(QStringLiteral("Keluar")),
                                 q->asInteger(QStringLiteral("Lulus"))};
        const QString prodi = q->asString(QStringLiteral("Program_studi"));
        const QString kelas = q->asString(QStringLiteral("Kelas"));
        const QString status = q->asString(QStringLiteral("Status_mahasiswa"));
        edtahun1->setText(year.left(4));
        int i = 0;
        for (QLineEdit* e : {edawal, edaktif, edcuti, edkeluar, edlulus})
            e->setText(QString::number(counts[i++]));
        (prodi == QLatin1String("MI") ? ckmi : ckti)->setChecked(true);
        (kelas == QLatin1String("Reguler") ? ckreguler : cknonreguler)->setChecked(true);
        (status == QLatin1String("Transfer") ? cktransfer : cknontransfer)->setChecked(true);
        xpBitBtn1->setEnabled(false);
        xpBitBtn2->setEnabled(true);
        xpBitBtn4->setEnabled(true);
    });
}
