/*
 * Records students who missed a midterm (UTS) or final (UAS) exam in tb_list_susulan, through the
 * dataset DM->Qlistsusulan shown in the grid. The entry boxes come in pairs, programme, exam, term
 * and class, and checking one box of a pair clears the other. Save requires a year and a student,
 * refuses client accounts and refuses an entry whose NIM, year, exam and course already exist.
 * Clicking a grid row loads it into the boxes and remembers its key in m_shown, which enables
 * Delete. Every relisting goes through ListEntries, which forgets that key and disables Delete
 * again, so Delete only removes the row last loaded since the last listing.
 */
#include "U_listsusulan.h"

#include "DBGrid.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "LetterCommon.h"
#include "Lookup.h"
#include "MyUnit.h"
#include "MyUnitWidgets.h"
#include "SelectionPanel.h"
#include "Transaction.h"
#include "U_DM.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Letters;

Tfrmlistsusulan::Tfrmlistsusulan(QWidget* parent) : TForm(parent)
{
    // Below the title, the contents scroll where the screen is too small for them.
    SelectionPanel p(this, "frmlistsusulan", QStringLiteral("Data LIST UJIAN"), SelectionPanel::Scrolled);
    xpPanel1 = p.banner();
    lbketerangan = p.caption("Label1",
                             QStringLiteral("Form ini digunakan untuk mendata atau menginputkan mahasiswa "
                                            "yang tidak mengikuti Ujian UTS atau UAS"));
    QFont f = lbketerangan->font();
    f.setBold(true);
    f.setUnderline(true);
    lbketerangan->setFont(f);
    lbketerangan->setWordWrap(true);
    p.column()->insertWidget(0, lbketerangan);

    edthn1 = p.edit("edthn1", 4);
    // Has no length limit, unlike edthn1, and is filled only from edthn1 through edthn1Change.
    edthn2 = p.edit("edthn2");
    edthn2->setReadOnly(true);
    ckti = p.check("ckti", QStringLiteral("TI"));
    ckmi = p.check("ckmi", QStringLiteral("MI"));
    ckuts = p.check("ckuts", QStringLiteral("UTS"));
    ckuas = p.check("ckuas", QStringLiteral("UAS"));
    ckganjil = p.check("ckganjil", QStringLiteral("Ganjil"));
    ckgenap = p.check("ckgenap", QStringLiteral("Genap"));
    ckreguler = p.check("ckreguler", QStringLiteral("Reguler"));
    ckkaryawan = p.check("ckkaryawan", QStringLiteral("Karyawan"));
    // Stays empty until a programme box is clicked and ListCourses fills it.
    cbmatakuliah = p.combo("cbmatakuliah", {}, SelectionPanel::Typed);
    cbmatakuliah->setMinimumWidth(320);
    // Filled with the students when the window is activated.
    cbnim = p.students("cbnim");
    // The two boxes of each pair in a column each, as the year's two halves are.
    p.years("Label2", QStringLiteral("Tahun akademik"), edthn1, "Label3", edthn2);
    p.columns("Label4", QStringLiteral("Jurusan"), {ckti, ckmi});
    p.columns("Label5", QStringLiteral("Ujian"), {ckuts, ckuas});
    p.columns("Label6", QStringLiteral("Semester"), {ckganjil, ckgenap});
    p.columns("Label7", QStringLiteral("Kelas"), {ckreguler, ckkaryawan});
    p.row("Label8", QStringLiteral("Mata Kuliah"), cbmatakuliah);
    p.row("Label9", QStringLiteral("NIM"), cbnim);
    // Column 3 takes the spare width, so the label columns keep their size.
    p.grid()->setColumnStretch(3, 1);

    // The entry's commands below its boxes, as a record window has them.
    xpBitBtn1 = p.button("xpBitBtn1", QStringLiteral("Save"));
    xpBitBtn3 = p.button("xpBitBtn3", QStringLiteral("Cancel"));
    xpBitBtn4 = p.button("xpBitBtn4", QStringLiteral("Delete"));
    xpBitBtn5 = p.button("xpBitBtn5", QStringLiteral("Close"));
    // Nothing is shown yet: there is nothing to delete.
    xpBitBtn4->setEnabled(false);
    auto* commands = new QHBoxLayout;
    for (QPushButton* b : {xpBitBtn1, xpBitBtn3, xpBitBtn4, xpBitBtn5})
        commands->addWidget(b);
    commands->addStretch();
    p.column()->addLayout(commands);

    ckno = p.check("ckno", QStringLiteral("Berdasarkan NIM"));
    cknama = p.check("cknama", QStringLiteral("Berdasarkan Nama"));
    edcarinama = p.edit("edcarinama");
    // Hidden until one of the two search boxes is checked.
    edcarinama->setVisible(false);
    p.column()->addWidget(GroupBox1 = SearchGroup(this, {ckno, cknama}, edcarinama));
    p.column()->addWidget(DBGrid2 = ListingGrid(this, "DBGrid2", 150), 1);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    HapusData1 = PopupMenu1->addAction(QStringLiteral("Hapus Data"));
    HapusData1->setObjectName(QStringLiteral("HapusData1"));
    // The popup's delete removes the grid's current row, unlike the Delete button, which uses the
    // remembered key.
    ShowMenuOnGrid(DBGrid2, PopupMenu1);
    resize(600, 600);
    // Connected only now that every widget exists.
    ConnectHandlers();
}

void Tfrmlistsusulan::ConnectHandlers()
{
    connect(edthn1, &QLineEdit::textChanged, this, &Tfrmlistsusulan::edthn1Change);
    connect(ckti, &QCheckBox::clicked, this, &Tfrmlistsusulan::cktiClick);
    connect(ckmi, &QCheckBox::clicked, this, &Tfrmlistsusulan::ckmiClick);
    connect(ckuts, &QCheckBox::clicked, this, &Tfrmlistsusulan::ckutsClick);
    connect(ckuas, &QCheckBox::clicked, this, &Tfrmlistsusulan::ckuasClick);
    connect(ckganjil, &QCheckBox::clicked, this, &Tfrmlistsusulan::ckganjilClick);
    connect(ckgenap, &QCheckBox::clicked, this, &Tfrmlistsusulan::ckgenapClick);
    connect(ckreguler, &QCheckBox::clicked, this, &Tfrmlistsusulan::ckregulerClick);
    connect(ckkaryawan, &QCheckBox::clicked, this, &Tfrmlistsusulan::ckkaryawanClick);
    connect(xpBitBtn1, &QPushButton::clicked, this, &Tfrmlistsusulan::xpBitBtn1Click);
    connect(xpBitBtn3, &QPushButton::clicked, this, &Tfrmlistsusulan::xpBitBtn3Click);
    connect(xpBitBtn4, &QPushButton::clicked, this, &Tfrmlistsusulan::xpBitBtn4Click);
    connect(xpBitBtn5, &QPushButton::clicked, this, &Tfrmlistsusulan::xpBitBtn5Click);
    connect(DBGrid2, &DBGrid::CellClick, this, &Tfrmlistsusulan::DBGrid2CellClick);
    connect(ckno, &QCheckBox::clicked, this, &Tfrmlistsusulan::cknoClick);
    connect(cknama, &QCheckBox::clicked, this, &Tfrmlistsusulan::cknamaClick);
    connect(edcarinama, &QLineEdit::textChanged, this, &Tfrmlistsusulan::edcarinamaChange);
    connect(HapusData1, &QAction::triggered, this, &Tfrmlistsusulan::HapusData1Click);
}

void Tfrmlistsusulan::FormActivate()
{
    Guarded([&] {
        DM->ConnectDatabase();
        OpenAllDatasets();
        DBGrid2->setDataset(DM->Qlistsusulan);
        // Student items read "NIM  |  name" in NIM order, the same form DBGrid2CellClick writes
        // back into cbnim.
        ListEntries(Condition());
        Refill(cbnim, StudentItems(Condition().orderBy(QStringLiteral("s.NIM")), QStringLiteral("  |  ")));
    });
}

void Tfrmlistsusulan::FormClose()
{
    Guarded([&] { CloseAllDatasets(); });
}

void Tfrmlistsusulan::ListEntries(const Condition& c)
{
    // Keeps the rule that Delete is enabled only while m_shown holds a row loaded after the latest
    // listing.
    xpBitBtn4->setEnabled(false);
    m_shown = Key();
    QueryListSusulan(c);
}

void Tfrmlistsusulan::ListCourses(const QString& jurusan)
{
    QueryMatakuliah(Condition().eq(QStringLiteral("m.Jurusan"), jurusan));
    QStringList items;
    DM->Qmatakuliah->stream([&](const StreamRow& r) {
        // Each item reads "code| name", and Save and DBGrid2CellClick take the code back out
        // through ItemKey.
        items << r.asString(QStringLiteral("Kd_matakuliah")) + QStringLiteral("| ")
                + r.asString(QStringLiteral("Nm_matakuliah"));
        return true;
    });
    Refill(cbmatakuliah, items);
}

void Tfrmlistsusulan::edthn1Change()
{
    Guarded([&] { FollowFirstYear(edthn1, edthn2); });
}

// A box of a pair: checking it clears the other; the focus moves on.
static void pairClick(QCheckBox* self, QCheckBox* other, QWidget* next)
{
    // Unchecking a box leaves its partner as it is, so both boxes of a pair can end up unchecked.
    if (self->isChecked())
        other->setChecked(false);
    if (next)
        next->setFocus();
}

void Tfrmlistsusulan::cktiClick()
{
    Guarded([&] {
        pairClick(ckti, ckmi, ckuts);
        // The course list is reloaded on every click, also when the click unchecks the box.
        ListCourses(QStringLiteral("Teknik Informatika"));
    });
}

void Tfrmlistsusulan::ckmiClick()
{
    Guarded([&] {
        pairClick(ckmi, ckti, ckuts);
        ListCourses(QStringLiteral("Manajemen Informatika"));
    });
}

void Tfrmlistsusulan::ckutsClick() { pairClick(ckuts, ckuas, ckganjil); }
void Tfrmlistsusulan::ckuasClick() { pairClick(ckuas, ckuts, ckganjil); }
void Tfrmlistsusulan::ckganjilClick() { pairClick(ckganjil, ckgenap, ckreguler); }
void Tfrmlistsusulan::ckgenapClick() { pairClick(ckgenap, ckganjil, ckreguler); }
void Tfrmlistsusulan::ckregulerClick() { pairClick(ckreguler, ckkaryawan, cbnim); }
void Tfrmlistsusulan::ckkaryawanClick() { pairClick(ckkaryawan, ckreguler, cbnim); }

void Tfrmlistsusulan::xpBitBtn1Click()
{
    Guarded([&] {
        // The student number is the entry's key: a box of blanks holds none.
        if (edthn1->text().isEmpty() || ItemKey(cbnim->currentText()).isEmpty()) {
            MessageDlg(QStringLiteral("MAAF,DATA HARUS LENGKAP"), QStringLiteral("INFORMASI"), QMessageBox::Critical);
            return;
        }
        if (IsClientAccount()) {
            ShowMessage(ClientRefusal());
            return;
        }
        const QString nim = ItemKey(cbnim->currentText());
        const QString tahun = edthn1->text() + QLatin1Char('/') + edthn2->text();
        const QString kode = ItemKey(cbmatakuliah->currentText());
        // With both exam boxes unchecked, the entry is saved as "UAS". The same rule makes an
        // unset programme "MI", an unset term "Genap" and an unset class "Karyawan".
        const QString ujian = ckuts->isChecked() ? QStringLiteral("UTS") : QStringLiteral("UAS");
        const auto add = [&] {
            RowEdit row(DM->Qlistsusulan, RowEdit::Append);
            row.set(QStringLiteral("NIM"), nim);
            row.set(QStringLiteral("Thn_akademik"), tahun);
            row.set(QStringLiteral("Kd_matakuliah"), kode);
            row.set(QStringLiteral("Jurusan"), ckti->isChecked() ? QStringLiteral("TI") : QStringLiteral("MI"));
            row.set(QStringLiteral("Jenis_ujian"), ujian);
            row.set(QStringLiteral("Semester"),
                    ckganjil->isChecked() ? QStringLiteral("Ganjil") : QStringLiteral("Genap"));
            row.set(QStringLiteral("Kelas"),
                    ckreguler->isChecked() ? QStringLiteral("Reguler") : QStringLiteral("Karyawan"));
            row.post();
        };
        // An entry another workstation made after the check is refused by the key, with the same message.
        if (!KeyExists(QStringLiteral("tb_list_susulan"),
                       {{QStringLiteral("NIM"), nim},
                        {QStringLiteral("Thn_akademik"), tahun},
                        {QStringLiteral("Jenis_ujian"), ujian},
                        {QStringLiteral("Kd_matakuliah"), kode}})
            && StoreUnlessDuplicate(add)) {
            cbnim->setEditText(QString());
            cbnim->setFocus();
        } else {
            MessageDlg(QStringLiteral("DATA SUDAH TERDAFTAR"), QStringLiteral("INFORMASI"), QMessageBox::Warning);
        }
        // Relisting happens whether or not the save succeeded, so any loaded row is forgotten and
        // Delete is disabled.
        ListEntries(Condition());
    });
}

void Tfrmlistsusulan::xpBitBtn3Click()
{
    Guarded([&] {
        edthn1->clear();
        edthn2->clear();
        // The course box's text is left as it was.
        for (QCheckBox* c : {ckti, ckmi, ckuts, ckuas, ckganjil, ckgenap, ckreguler, ckkaryawan})
            c->setChecked(false);
        cbnim->setEditText(QString());
        edthn1->setFocus();
        ListEntries(Condition());
    });
}

void Tfrmlistsusulan::DeleteEntry(const QString& nim, const QString& tahun, const QString& ujian, const QString& kode)
{
    // The entry is found by its four key values (unique in the table), never
    // by whatever row the grid's cursor happens to be on.
    Dataset* q = DM->MyQuery1;
    q->setSql({QStringLiteral("delete from tb_list_susulan"), QStringLiteral("where NIM=:pnim"),
               QStringLiteral("AND Thn_akademik=:ptahun"), QStringLiteral("AND Jenis_ujian=:pujian"),
               QStringLiteral("AND coalesce(Kd_matakuliah,'')=:pkode")});
    q->setParam(QStringLiteral("pnim"), nim);
    q->setParam(QStringLiteral("ptahun"), tahun);
    q->setParam(QStringLiteral("pujian"), ujian);
    q->setParam(QStringLiteral("pkode"), kode.isNull() ? QStringLiteral("") : kode);
    q->execSql();
}

void Tfrmlistsusulan::xpBitBtn4Click()
{
    Guarded([&] {
        // Guards against a call while Delete is disabled or before any row has been loaded.
        if (!xpBitBtn4->isEnabled() || m_shown.nim.isNull())
            return;
        if (IsClientAccount()) {
            ShowMessage(ClientRefusal());
            return;
        }
        DeleteEntry(m_shown.nim, m_shown.tahun, m_shown.ujian, m_shown.kode);
        // The relisting disables Delete again until another row is clicked.
        ListEntries(Condition());
    });
}

void Tfrmlistsusulan::xpBitBtn5Click() { close(); }

void Tfrmlistsusulan::DBGrid2CellClick()
{
    Guarded([&] {
        Dataset* q = DM->Qlistsusulan;
        if (q->isEmpty()) {
            MessageDlg(QStringLiteral("MAAF,DATA KOSONG,TIDAK BISA DITAMPILKAN"), QStringLiteral("INFORMASI"),
                       QMessageBox::Critical);
            return;
        }
        const QString nim = q->asString(QStringLiteral("NIM"));
        const QString tahun = q->asString(QStringLiteral("Thn_akademik"));
        const QString kode = q->asString(QStringLiteral("Kd_matakuliah"));
        const QString ujian = q->asString(QStringLiteral("Jenis_ujian"));
        const QVariantMap student = LookupRow(QStringLiteral("mahasiswa"), QStringLiteral("NIM"), nim);
        // When the student lookup finds nothing, only the NIM is shown. Otherwise the same "NIM  |
        // name" form as the list items is used.
        cbnim->setEditText(student.isEmpty() ? nim
                                             : student.value(QStringLiteral("NIM")).toString() + QStringLiteral("  |  ")
                                   + student.value(QStringLiteral("Nm_mhs")).toString());
        // Only the first four characters of the year go in. The second year box is filled from
        // them through edthn1Change.
        edthn1->setText(tahun.left(4));
        // Each pair is set so that exactly one box is checked. Any stored value other than "TI",
        // "UTS", "Ganjil" or "Reguler" checks the partner box.
        ckti->setChecked(q->asString(QStringLiteral("Jurusan")) == QLatin1String("TI"));
        ckmi->setChecked(!ckti->isChecked());
        ckuts->setChecked(ujian == QLatin1String("UTS"));
        ckuas->setChecked(!ckuts->isChecked());
        ckganjil->setChecked(q->asString(QStringLiteral("Semester")) == QLatin1String("Ganjil"));
        ckgenap->setChecked(!ckganjil->isChecked());
        ckreguler->setChecked(q->asString(QStringLiteral("Kelas")) == QLatin1String("Reguler"));
        ckkaryawan->setChecked(!ckreguler->isChecked());
        QString courseText = kode;
        // Finds the course item by its code, ignoring case. If the course list is not loaded or
        // lacks the code, the bare code is shown instead.
        for (int i = 0; i < cbmatakuliah->count(); ++i) {
            if (ItemKey(cbmatakuliah->itemText(i)).compare(kode, Qt::CaseInsensitive) == 0) {
                courseText = cbmatakuliah->itemText(i);
                break;
            }
        }
        cbmatakuliah->setEditText(courseText);
        // The key is remembered last, so Delete is enabled only after every box has been filled.
        m_shown = Key{nim, tahun, ujian, kode};
        xpBitBtn4->setEnabled(true);
    });
}

void Tfrmlistsusulan::cknoClick()
{
    Guarded([&] {
        // Unchecking the box changes nothing; the listing stays filtered until another search or
        // relisting.
        if (!ckno->isChecked())
            return;
        const QString nim = InputBox(QStringLiteral("PENCARIAN"), QStringLiteral("MASUKKAN DATA NIM : "));
        // Lists only the entries whose NIM equals the text typed into the input box.
        ListEntries(Condition().eq(QStringLiteral("s.NIM"), nim));
        edcarinama->setVisible(true);
        cknama->setChecked(false);
    });
}

void Tfrmlistsusulan::cknamaClick()
{
    // Checking only shows the name box; the listing changes when text is typed there.
    if (!cknama->isChecked())
        return;
    edcarinama->setVisible(true);
    ckno->setChecked(false);
}

void Tfrmlistsusulan::edcarinamaChange()
{
    Guarded([&] {
        const QString t = edcarinama->text();
        // Empty text lists every entry. Otherwise, entries whose student name starts with the text
        // are listed.
        ListEntries(t.isEmpty() ? Condition() : Condition().startsWith(QStringLiteral("m.Nm_mhs"), t));
    });
}

void Tfrmlistsusulan::HapusData1Click()
{
    Guarded([&] {
        Dataset* q = DM->Qlistsusulan;
        if (q->isEmpty()) {
            MessageDlg(QStringLiteral("MAAF,DATA KOSONG,TIDAK BISA DIHAPUS"), QStringLiteral("INFORMASI"),
                       QMessageBox::Information);
            return;
        }
        if (IsClientAccount()) {
            ShowMessage(ClientRefusal());
            return;
        }
        if (!AskYesNo(QStringLiteral("Yakin Akan Dihapus?")))
            return;
        // Removes whatever row the grid's cursor is on, and the relisting then forgets any loaded
        // key.
        q->remove();
        ListEntries(Condition());
    });
}
