/*
 * Builds the recapitulation entry window and runs its handlers against DM->Qrekapmhs. The
 * constructor lays out two year boxes, five count boxes, three check-box pairs and a grid, and
 * chains each entry widget to a column of the row through m_fields. FormActivate opens the dataset
 * and binds the grid. Typing the first year fills the second, and ticking a box hands its pair to
 * UntickOthers. Saving reads every value, then appends and posts one row and calls Clear to reset
 * the boxes; a grid click fills the boxes from the current row instead.
 */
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

// Layout runs top to bottom: an upper row holding the entry grid and the disabled search column,
// then the command buttons, then the grid, which takes the stretch.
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
    // Every count starts at 0, and Clear writes the same 0 back after a save or cancel, so both
    // lists must name the same five boxes.
    for (QLineEdit* e : {edawal, edaktif, edcuti, edkeluar, edlulus})
        e->setText(QStringLiteral("0"));
    ckmi = makeCheck(QStringLiteral("ckmi"), QStringLiteral("Manajemen Informatika"), SLOT(ckmiClick()));
    ckti = makeCheck(QStringLiteral("ckti"), QStringLiteral("Teknik Informatika"), SLOT(cktiClick()));
    ckreguler = makeCheck(QStringLiteral("ckreguler"), QStringLiteral("Reguler"), SLOT(ckregulerClick()));
    cknonreguler = makeCheck(QStringLiteral("cknonreguler"), QStringLiteral("Non Reguler"), SLOT(cknonregulerClick()));
    cktransfer = makeCheck(QStringLiteral("cktransfer"), QStringLiteral("Transfer"), SLOT(cktransferClick()));
    cknontransfer =
        makeCheck(QStringLiteral("cknontransfer"), QStringLiteral("Non Transfer"), SLOT(cknontransferClick()));
    // A count box left empty leaves its count without a value.
    m_fields.years(edtahun1, edtahun2, QStringLiteral("Thn_akademik"))
        .number(edawal, QStringLiteral("Awal"), QVariant())
        .number(edaktif, QStringLiteral("Aktif"), QVariant())
        .number(edcuti, QStringLiteral("Cuti"), QVariant())
        .number(edkeluar, QStringLiteral("Keluar"), QVariant())
        .number(edlulus, QStringLiteral("Lulus"), QVariant())
        .choice(ckmi, QStringLiteral("MI"), ckti, QStringLiteral("TI"), QStringLiteral("Program_studi"))
        .choice(ckreguler, QStringLiteral("Reguler"), cknonreguler, QStringLiteral("Non Reguler"),
                QStringLiteral("Kelas"))
        .choice(cktransfer, QStringLiteral("Transfer"), cknontransfer, QStringLiteral("Non Transfer"),
                QStringLiteral("Status_mahasiswa"));

    // Row index of the entry grid; the years row, the counts row and each pair() call advance it,
    // so rows appear in call order.
    int r = 0;
    QHBoxLayout* years = YearPair(edtahun1, makeLabel(QStringLiteral("/")), edtahun2);
    form->addWidget(makeLabel(QStringLiteral("Tahun Akademik")), r, 0);
    form->addLayout(years, r++, 1);
    auto* counts = new QGridLayout;
    int c = 0;
    // Each count gets its own column c: the label in row 0 and the box, at most 90 wide, below it
    // in row 1, so Awal lands in column 0 and Lulus in column 4.
    for (const auto& p : {std::pair<const char*, QLineEdit*>{"Awal", edawal},
                          {"Aktif", edaktif},
                          {"Cuti", edcuti},
                          {"Keluar", edkeluar},
                          {"Lulus", edlulus}}) {
        counts->addWidget(makeLabel(QLatin1String(p.first)), 0, c, Qt::AlignCenter);
        p.second->setMaximumWidth(90);
        counts->addWidget(p.second, 1, c++);
    }
    // The counts grid spans both columns of the entry grid's second row.
    form->addLayout(counts, r++, 0, 1, 2);
    // Captures form and r by reference: every call adds one row, with the label in column 0 and
    // the two boxes plus a stretch in column 1.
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
    // Found by the names given to makeSearchGroup above.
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
    // The header font is made bold here and again through the style sheet, which also colours the
    // titles blue.
    QFont titles = DBGrid1->horizontalHeader()->font();
    titles.setBold(true);
    DBGrid1->horizontalHeader()->setFont(titles);
    DBGrid1->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { color: blue; font-weight: bold; }"));
    top->addWidget(DBGrid1, 1);

    // The second and fourth handlers are null, so only save, cancel and the last button, which
    // closes the window, get a handler here.
    connectButtons<Tfrmrekapmahasiswa>(&Tfrmrekapmahasiswa::xpBitBtn1Click, nullptr,
                                       &Tfrmrekapmahasiswa::xpBitBtn3Click, nullptr,
                                       &Tfrmrekapmahasiswa::xpBitBtn5Click);
    connect(DBGrid1, &DBGrid::CellClick, this, &Tfrmrekapmahasiswa::DBGrid1CellClick);
    // Only the first year has a change handler; the second is written from it.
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
        // An emptied first year empties the second instead of computing from nothing.
        if (edtahun1->text().isEmpty()) {
            edtahun2->clear();
            return;
        }
        // Runs on every keystroke: typing 2019 shows 3, 21, 202 and finally 2020 in the second
        // box.
        edtahun2->setText(QString::number(WholeNumberOf(edtahun1, QVariant()).toLongLong() + 1));
    });
}

void Tfrmrekapmahasiswa::ckmiClick()
{
    // Unticking returns at once, so the partner box and the focus stay as they were.
    if (!ckmi->isChecked())
        return;
    UntickOthers(ckmi, {ckmi, ckti});
    // After a program is picked, focus moves on to the class pair.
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

// Unlike the pairs above, these call UntickOthers on every click, ticked or not, and leave focus
// where it is.
void Tfrmrekapmahasiswa::cktransferClick() { UntickOthers(cktransfer, {cktransfer, cknontransfer}); }
void Tfrmrekapmahasiswa::cknontransferClick() { UntickOthers(cknontransfer, {cktransfer, cknontransfer}); }

void Tfrmrekapmahasiswa::xpBitBtn1Click()
{
    Guarded([&] {
        // Every count is converted before the row is opened: a box that is not a
        // number stores nothing.
        const RecordBinder::Values values = m_fields.values();
        // The row is filled from the values read above before post; Clear runs only after post has
        // returned.
        RowEdit row(DM->Qrekapmhs, RowEdit::Append);
        m_fields.write(values, row);
        row.post();
        Clear();
    });
}

// Empties the bound widgets through m_fields, restores the 0 counts, returns focus to the first
// year and calls SetEntryState.
void Tfrmrekapmahasiswa::Clear()
{
    m_fields.clear();
    for (QLineEdit* e : {edawal, edaktif, edcuti, edkeluar, edlulus})
        e->setText(QStringLiteral("0"));
    edtahun1->setFocus();
    SetEntryState();
}

void Tfrmrekapmahasiswa::xpBitBtn3Click()
{
    Guarded([&] { Clear(); });
}

void Tfrmrekapmahasiswa::xpBitBtn5Click()
{
    // Clear runs in its own Guarded block, and close comes after it, outside that block.
    Guarded([&] { Clear(); });
    close();
}

void Tfrmrekapmahasiswa::DBGrid1CellClick()
{
    Guarded([&] {
        Dataset* q = DM->Qrekapmhs;
        // With no rows there is nothing to show: a warning appears and the boxes keep what they
        // held.
        if (q->isEmpty()) {
            MessageDlg(QStringLiteral("MAAF,DATA KOSONG,TIDAK BISA DITAMPILKAN"), QStringLiteral("INFORMASI"),
                       QMessageBox::Warning);
            return;
        }
        // Fills the bound widgets from the dataset's current row, then SetRecordShownState
        // switches the window to its shown-record state.
        m_fields.show(q);
        SetRecordShownState();
    });
}
