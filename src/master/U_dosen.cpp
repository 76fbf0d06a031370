/*
 * Builds and runs the lecturer window over the shared dataset DM->Qdosen. The constructor lays out
 * the fields and declares in m_fields how each widget maps to a column of table dosen. It then
 * wires the buttons, grid clicks and search boxes to slots. FormActivate connects, opens the
 * datasets and lists every lecturer by number. After that, the buttons insert, rewrite, clear or
 * delete through m_fields, and a grid click or a search shows the current row in the fields.
 */
#include "U_dosen.h"

#include "DBGrid.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "KeyFilters.h"
#include "MyUnit.h"
#include "RecordWidgets.h"
#include "U_DM.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

Tfrmdosen::Tfrmdosen(QWidget* parent) : RecordForm(QStringLiteral("frmdosen"), QStringLiteral("Data DOSEN"), parent)
{
    QWidget* b = body();
    // Of the layouts returned, fields go into form, the search group into right, and the buttons
    // and grid into top.
    const auto [top, upper, form, right] = makeBodyLayout(WideForm);
    edkode = makeEdit(QStringLiteral("edkode"));
    ednama = makeEdit(QStringLiteral("ednama"));
    // Each status box names the slot that hands it to UntickOthers together with the other status
    // box.
    cktetap = makeCheck(QStringLiteral("cktetap"), QStringLiteral("Tetap"), SLOT(cktetapClick()));
    cktidaktetap = makeCheck(QStringLiteral("cktidaktetap"), QStringLiteral("Tidak Tetap"), SLOT(cktidaktetapClick()));
    cbjabatan =
        MakeEditableList(b, QStringLiteral("cbjabatan"),
                         {"PUKET I", "PUKET II", "Ketua Juruan TI", "Ketua Jurusan MI", "Dosen", "UPT Lab-Kom"});
    edteori = makeEdit(QStringLiteral("edteori"));
    edpraktek = makeEdit(QStringLiteral("edpraktek"));
    cbjafung =
        MakeEditableList(b, QStringLiteral("cbjafung"), {"Asisten Ahli", "Lektor", "Lektor Kepala", "Guru Besar"});
    cbpendidikan = MakeEditableList(b, QStringLiteral("cbpendidikan"), {"S1", "S2", "S3"});
    // Status: "Tetap" when its box is ticked, otherwise "Tidak Tetap". An empty honour box is 0;
    // the honour boxes keep what they hold when the fields are emptied.
    m_fields.key(edkode, QStringLiteral("dosen"), QStringLiteral("No_induk"))
        .text(ednama, QStringLiteral("Nm_dosen"), RecordBinder::Required)
        .choice(cktetap, QStringLiteral("Tetap"), cktidaktetap, QStringLiteral("Tidak Tetap"),
                QStringLiteral("Status_dosen"))
        .list(cbjabatan, QStringLiteral("Jabatan"))
        .number(edteori, QStringLiteral("Honor_teori"))
        .keptOnClear()
        .number(edpraktek, QStringLiteral("Honor_praktek"))
        .keptOnClear()
        .list(cbjafung, QStringLiteral("Jabatan_fungsional"))
        .list(cbpendidikan, QStringLiteral("Pendidikan"));

    // Both status boxes share one row of the form grid, and the stretch pushes them to the left.
    auto* status = new QHBoxLayout;
    status->addWidget(cktetap);
    status->addWidget(cktidaktetap);
    status->addStretch(1);

    // r counts form rows: each label goes in column 0 and its field in column 1 of the same row,
    // then r moves on to the next.
    int r = 0;
    form->addWidget(makeLabel(QStringLiteral("No Induk")), r, 0);
    form->addWidget(edkode, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("Nama Dosen")), r, 0);
    form->addWidget(ednama, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("Status")), r, 0);
    form->addLayout(status, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("Jabatan")), r, 0);
    form->addWidget(cbjabatan, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("Honor Teori")), r, 0);
    form->addWidget(edteori, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("Honor Praktek")), r, 0);
    form->addWidget(edpraktek, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("Jabatan Fungsional")), r, 0);
    form->addWidget(cbjafung, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("Pendidikan")), r, 0);
    form->addWidget(cbpendidikan, r++, 1);
    form->setColumnMinimumWidth(1, 260);

    // The group creates the two boxes under these object names, and searchBox fetches them back by
    // the same names.
    QGroupBox* search = makeSearchGroup({{QStringLiteral("ckno"), QStringLiteral("Berdasarkan No Induk")},
                                         {QStringLiteral("cknama"), QStringLiteral("Berdasarkan Nama Dosen")}});
    ckno = searchBox(QStringLiteral("ckno"));
    cknama = searchBox(QStringLiteral("cknama"));
    right->addWidget(search);
    right->addStretch(1);

    top->addWidget(makeButtons());

    DBGrid2 = addGrid(top, QStringLiteral("DBGrid2"), 220);

    // Binds the standard buttons in order: 1 inserts, 2 rewrites the lecturer whose number is
    // typed, 3 clears, 4 deletes.
    connectButtons<Tfrmdosen>(&Tfrmdosen::xpBitBtn1Click, &Tfrmdosen::xpBitBtn2Click, &Tfrmdosen::xpBitBtn3Click,
                              &Tfrmdosen::xpBitBtn4Click, &Tfrmdosen::xpBitBtn5Click);
    connect(DBGrid2, &DBGrid::CellClick, this, &Tfrmdosen::DBGrid2CellClick);
    connect(ckno, &QCheckBox::toggled, this, &Tfrmdosen::cknoClick);
    connect(cknama, &QCheckBox::toggled, this, &Tfrmdosen::cknamaClick);
    // edcarinama comes from the base form, and every change of its text runs a new name query.
    connect(edcarinama, &QLineEdit::textChanged, this, &Tfrmdosen::edcarinamaChange);
    // Typed keys in both honour fields go through DigitsOnlyKey, so only digits and Backspace
    // reach them.
    OnKeyPress(edteori, [this](QChar& k) { edteoriKeyPress(k); });
    OnKeyPress(edpraktek, [this](QChar& k) { edpraktekKeyPress(k); });

    resize(900, 620);
}

void Tfrmdosen::FormActivate()
{
    Guarded([&] {
        DM->ConnectDatabase();
        OpenAllDatasets();
        // Titles are set only for fields whose names differ from the header wanted; Jabatan and
        // Pendidikan are left untitled here.
        DBGrid2->setDataset(DM->Qdosen);
        // Each activation lists all lecturers ordered by No_induk, which replaces the result of
        // any earlier search.
        QueryDosen(Condition().orderBy(QStringLiteral("No_induk")));
        DatasetModel* m = DM->Qdosen->model();
        m->setTitle(QStringLiteral("No_induk"), QStringLiteral("No Induk"));
        m->setTitle(QStringLiteral("Nm_dosen"), QStringLiteral("Nama Dosen"));
        m->setTitle(QStringLiteral("Status_dosen"), QStringLiteral("Status"));
        m->setTitle(QStringLiteral("Honor_teori"), QStringLiteral("Honor Teori"));
        m->setTitle(QStringLiteral("Honor_praktek"), QStringLiteral("Honor Praktek"));
        m->setTitle(QStringLiteral("Jabatan_fungsional"), QStringLiteral("Jabatan Fungsional"));
        edkode->setFocus();
    });
}

void Tfrmdosen::xpBitBtn1Click()
{
    Guarded([&] {
        // An incomplete form is refused with a message and kept as typed, so the user can finish
        // it.
        if (!m_fields.complete()) {
            ShowMessage(QStringLiteral("Data Belum Lengkap, Silahkan Lengkapi Terlebih Dahulu"));
            return;
        }
        // Rates are read before the row is opened, so that a bad number leaves nothing half-made.
        if (!m_fields.insert(DM->Qdosen, [] { ShowMessage(QStringLiteral("Nomor Induk Sudah Terdaftar")); }))
            return;
        // The fields are emptied only after a successful insert, so a duplicate number leaves the
        // form as typed for correction.
        ClearLecturerFields();
        edkode->setFocus();
    });
}

void Tfrmdosen::xpBitBtn2Click()
{
    Guarded([&] {
        // The lecturer whose number is typed, rewritten under that number.
        Dataset* q = DM->Qdosen;
        // locate moves Qdosen to the lecturer whose No_induk equals the typed number. If none
        // matches, nothing is written, but the form is still reset and cleared below.
        if (q->locate(QStringLiteral("No_induk"), edkode->text())) {
            // The values are collected before the row is opened, and without the key, so the
            // number itself is never rewritten.
            const RecordBinder::Values values = m_fields.values(RecordBinder::WithoutKey);
            RowEdit row(q, RowEdit::Edit);
            m_fields.write(values, row);
            row.post();
        }
        // This runs whether or not a lecturer was found.
        SetNewState();
        ClearLecturerFields();
    });
}

void Tfrmdosen::xpBitBtn3Click()
{
    // Clears the form only: it returns the window to the new-record state without touching the
    // database.
    SetNewState();
    ClearLecturerFields();
    edkode->setFocus();
}

void Tfrmdosen::xpBitBtn4Click()
{
    Guarded([&] {
        Dataset* q = DM->Qdosen;
        // AskDelete gives one of three answers. Empty shows the first message and stops. Yes
        // removes the row Qdosen currently stands on. Any other answer only resets the form.
        const DeleteAnswer answer = AskDelete(q, QStringLiteral("Data Kosong, Tidak Bisa Dihapus"),
                                              QStringLiteral("Yakin Data Ini Akan Dihapus?"));
        if (answer == DeleteAnswer::Empty)
            return;
        if (answer == DeleteAnswer::Yes)
            q->remove();
        ClearLecturerFields();
        SetNewState();
        edkode->setFocus();
    });
}

void Tfrmdosen::DBGrid2CellClick()
{
    Guarded([&] {
        ShowLecturer();
        SetSelectedState();
    });
}

void Tfrmdosen::cknoClick()
{
    // Acts only on ticking. Unticking, including by the name box below, leaves the slot at once.
    if (!ckno->isChecked())
        return;
    Guarded([&] {
        // Unticking cknama fires its toggled slot, which returns immediately because the box is
        // now unchecked.
        cknama->setChecked(false);
        edcarinama->hide();
        // The answer is matched exactly against d.No_induk as typed, with no check for an empty
        // answer. The box stays ticked afterwards, so another number search needs an untick and a
        // new tick.
        const QString answer =
            InputBox(QStringLiteral("PENCARIAN DATA DOSEN"), QStringLiteral("Masukkan Nomor Induk : "));
        QueryDosen(Condition().eq(QStringLiteral("d.No_induk"), answer));
        // When no lecturer matches, ShowLecturer reports an empty dataset instead of filling the
        // fields.
        ShowLecturer();
    });
}

void Tfrmdosen::cknamaClick()
{
    if (!cknama->isChecked())
        return;
    ckno->setChecked(false);
    edcarinama->show();
    edcarinama->setFocus();
}

void Tfrmdosen::edcarinamaChange()
{
    Guarded([&] {
        const QString text = edcarinama->text();
        // Every change queries names containing the text, so typing "an" and then "and" runs two
        // queries. Emptying the box lists all lecturers again and clears the fields.
        if (!text.isEmpty()) {
            QueryDosen(Condition().contains(QStringLiteral("d.Nm_dosen"), text));
        } else {
            QueryDosen();
            ClearLecturerFields();
        }
    });
}

// Both status boxes form the group handed to UntickOthers along with the clicked box.
void Tfrmdosen::cktetapClick() { UntickOthers(cktetap, {cktetap, cktidaktetap}); }

void Tfrmdosen::cktidaktetapClick() { UntickOthers(cktidaktetap, {cktetap, cktidaktetap}); }

void Tfrmdosen::edteoriKeyPress(QChar& Key) { DigitsOnlyKey(Key); }

void Tfrmdosen::edpraktekKeyPress(QChar& Key) { DigitsOnlyKey(Key); }

void Tfrmdosen::ShowLecturer()
{
    Dataset* q = DM->Qdosen;
    // An empty dataset gives a message and leaves the fields untouched; otherwise m_fields.show
    // fills the declared fields from the current row.
    if (q->isEmpty()) {
        ShowMessage(QStringLiteral("Data Kosong, Tidak Bisa Ditampilkan"));
        return;
    }
    m_fields.show(q);
}

void Tfrmdosen::ClearLecturerFields() { m_fields.clear(); }
