/*
 * Builds and runs the staff window: three columns (personal data, employment data, search and
 * photo) above a row of buttons and a grid. Every entry field is bound through m_fields to a
 * column of pegawai keyed by NIK. Clicking a grid row shows that employee from the shared dataset
 * Qpegawai. Save inserts and Edit updates the bound record; both refuse a NIK already in use and
 * clear the fields once the write succeeds. Ticking a search box shows the search field, and each
 * change of its text re-lists staff by prefix of NIK or name.
 */
#include "U_pegawai.h"

#include "DBGrid.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "MyUnit.h"
#include "RecordWidgets.h"
#include "U_DM.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
const QString Caption = QStringLiteral("INFORMASI");
const QStringList Education = {"S3", "S2", "S1", "D3", "D2", "D1", "SMU/Sederajat", "SMP", "SD"};
}   // namespace

Tfrmpegawai::Tfrmpegawai(QWidget* parent)
    : RecordForm(QStringLiteral("frmpegawai"), QStringLiteral("Data PEGAWAI"), parent)
{
    auto* top = new QVBoxLayout(body());
    auto* upper = new QHBoxLayout;
    top->addLayout(upper);
    // Stretch factors 3, 4 and 2 share the window's width among the three columns.
    upper->addWidget(makePersonalData(), 3);
    upper->addWidget(makeEmploymentData(), 4);
    upper->addWidget(makeSearchAndPhoto(), 2);
    makeButtonsAndGrid(top);

    // The binding runs after the make* helpers because it needs the widgets they create. Nama is
    // marked Required; SaveEmployee writes nothing while m_fields.complete() is false.
    m_fields.key(ednik, QStringLiteral("pegawai"), QStringLiteral("NIK"))
        .text(ednama, QStringLiteral("Nama"), RecordBinder::Required)
        .text(edtempat, QStringLiteral("Tempat_lahir"))
        .date(edtgl, QStringLiteral("Tanggal_lahir"))
        .choice(cklaki, QStringLiteral("L"), ckperempuan, QStringLiteral("P"), QStringLiteral("Jenis_kelamin"))
        .memo(edalamat, QStringLiteral("Alamat"))
        .text(edtelepon, QStringLiteral("Telepon"))
        .list(edpendidikanawal, QStringLiteral("Pendidikan_awal"))
        .list(edpendidikanakhir, QStringLiteral("Pendidikan_akhir"))
        .list(edgolonganawal, QStringLiteral("Golongan_awal"))
        .list(edgolonganakhir, QStringLiteral("Golongan_akhir"))
        .text(edstrukawal, QStringLiteral("Jabatan_struk_awal"))
        .text(edstrukakhir, QStringLiteral("Jabatan_struk_akhir"))
        .text(edfungawal, QStringLiteral("Jabatan_fung_awal"))
        .text(edfungakhir, QStringLiteral("Jabatan_fung_akhir"))
        .date(edtmt, QStringLiteral("TMT"))
        .text(ednosk, QStringLiteral("No_SK"))
        .list(cbstatus, QStringLiteral("Status_pegawai"))
        // A status that is none of the three shows no box ticked, so that an edit does
        // not carry over a status left from an employee shown before.
        .oneOf({ckaktif, cklulus, ckcuti}, QStringLiteral("Status_aktif"));

    // The handlers are given in the order save, edit, cancel, delete, close.
    connectButtons<Tfrmpegawai>(&Tfrmpegawai::btnsaveClick, &Tfrmpegawai::btneditClick, &Tfrmpegawai::btncancelClick,
                                &Tfrmpegawai::btndeleteClick, &Tfrmpegawai::btncloseClick);
    connect(DBGrid1, &DBGrid::CellClick, this, &Tfrmpegawai::DBGrid1CellClick);
    // The search boxes are connected on toggled, so unticking one also reaches its handler, which
    // then returns at once.
    connect(xpCheckBox1, &QCheckBox::toggled, this, &Tfrmpegawai::xpCheckBox1Click);
    connect(xpCheckBox2, &QCheckBox::toggled, this, &Tfrmpegawai::xpCheckBox2Click);
    connect(edcarinama, &QLineEdit::textChanged, this, &Tfrmpegawai::edcarinamaChange);

    resize(1180, 700);
}

// Lays out the personal fields in a four-column grid. NIK, name, sex, address and telephone span
// columns 1 to 3, while birthplace and birth date share one row. The stretch row after the last
// field keeps the fields packed at the top.
QWidget* Tfrmpegawai::makePersonalData()
{
    QWidget* b = body();
    auto* form = new QGridLayout;
    ednik = makeEdit(QStringLiteral("ednik"));
    ednama = makeEdit(QStringLiteral("ednama"));
    edtempat = makeEdit(QStringLiteral("edtempat"));
    edtgl = MakeDatePicker(b, QStringLiteral("edtgl"));
    cklaki = makeCheck(QStringLiteral("cklaki"), QStringLiteral("Laki - laki"), SLOT(cklakiClick()));
    ckperempuan = makeCheck(QStringLiteral("ckperempuan"), QStringLiteral("Perempuan"), SLOT(ckperempuanClick()));
    edalamat = MakeMemo(b, QStringLiteral("edalamat"));
    edtelepon = makeEdit(QStringLiteral("edtelepon"));
    int r = 0;
    form->addWidget(makeLabel(QStringLiteral("~ NIK")), r, 0);
    form->addWidget(ednik, r++, 1, 1, 3);
    form->addWidget(makeLabel(QStringLiteral("~ Nama ")), r, 0);
    form->addWidget(ednama, r++, 1, 1, 3);
    form->addWidget(makeLabel(QStringLiteral("~ Tempat Lahir")), r, 0);
    form->addWidget(edtempat, r, 1);
    form->addWidget(makeLabel(QStringLiteral("Tanggal")), r, 2);
    form->addWidget(edtgl, r++, 3);
    auto* sex = new QHBoxLayout;
    sex->addWidget(cklaki);
    sex->addWidget(ckperempuan);
    sex->addStretch(1);
    form->addWidget(makeLabel(QStringLiteral("~ Jenis Kelamin")), r, 0);
    form->addLayout(sex, r++, 1, 1, 3);
    form->addWidget(makeLabel(QStringLiteral("~ Alamat")), r, 0, Qt::AlignTop);
    form->addWidget(edalamat, r++, 1, 1, 3);
    form->addWidget(makeLabel(QStringLiteral("~ Telepon")), r, 0);
    form->addWidget(edtelepon, r++, 1, 1, 3);
    form->setRowStretch(r, 1);
    return makeColumn(form);
}

// Builds the employment group box. Most rows pair an initial (Awal) value in column 1 with a
// latest (Akhir) value in column 2; TMT, SK number and status take a single value. The education
// boxes use the fixed Education list and the grade boxes use CivilServiceGrades, and both kinds
// stay editable.
QWidget* Tfrmpegawai::makeEmploymentData()
{
    auto* staff = new QGroupBox(QStringLiteral("Data Kepegawaian"), body());
    auto* sg = new QGridLayout(staff);
    edpendidikanawal = MakeEditableList(staff, QStringLiteral("edpendidikanawal"), Education);
    edpendidikanakhir = MakeEditableList(staff, QStringLiteral("edpendidikanakhir"), Education);
    edgolonganawal = MakeEditableList(staff, QStringLiteral("edgolonganawal"), CivilServiceGrades());
    edgolonganakhir = MakeEditableList(staff, QStringLiteral("edgolonganakhir"), CivilServiceGrades());
    edstrukawal = makeEdit(QStringLiteral("edstrukawal"));
    edstrukakhir = makeEdit(QStringLiteral("edstrukakhir"));
    edfungawal = makeEdit(QStringLiteral("edfungawal"));
    edfungakhir = makeEdit(QStringLiteral("edfungakhir"));
    edtmt = MakeDatePicker(staff, QStringLiteral("edtmt"));
    ednosk = makeEdit(QStringLiteral("ednosk"));
    cbstatus = MakeEditableList(staff, QStringLiteral("cbstatus"), {"Yayasan", "Lembaga"});
    ckaktif = makeCheck(QStringLiteral("ckaktif"), QStringLiteral("Aktif"), SLOT(ckaktifClick()));
    cklulus = makeCheck(QStringLiteral("cklulus"), QStringLiteral("Keluar"), SLOT(cklulusClick()));
    ckcuti = makeCheck(QStringLiteral("ckcuti"), QStringLiteral("Cuti"), SLOT(ckcutiClick()));
    int r = 0;
    sg->addWidget(new QLabel(QStringLiteral("~ Pendidikan :"), staff), r, 0);
    sg->addWidget(new QLabel(QStringLiteral("Awal"), staff), r, 1, Qt::AlignCenter);
    sg->addWidget(new QLabel(QStringLiteral("Akhir"), staff), r++, 2, Qt::AlignCenter);
    sg->addWidget(edpendidikanawal, r, 1);
    sg->addWidget(edpendidikanakhir, r++, 2);
    sg->addWidget(new QLabel(QStringLiteral("~ Golongan"), staff), r, 0);
    sg->addWidget(edgolonganawal, r, 1);
    sg->addWidget(edgolonganakhir, r++, 2);
    sg->addWidget(new QLabel(QStringLiteral("~ Jabatan   1. Struktural"), staff), r, 0);
    sg->addWidget(edstrukawal, r, 1);
    sg->addWidget(edstrukakhir, r++, 2);
    sg->addWidget(new QLabel(QStringLiteral("2. Fungsional"), staff), r, 0, Qt::AlignRight);
    sg->addWidget(edfungawal, r, 1);
    sg->addWidget(edfungakhir, r++, 2);
    sg->addWidget(new QLabel(QStringLiteral("~ TMT"), staff), r, 0);
    sg->addWidget(edtmt, r++, 1);
    sg->addWidget(new QLabel(QStringLiteral("~ Nomor SK"), staff), r, 0);
    sg->addWidget(ednosk, r++, 1, 1, 2);
    sg->addWidget(new QLabel(QStringLiteral("~ Status Pegawai"), staff), r, 0);
    sg->addWidget(cbstatus, r++, 1);
    auto* st = new QHBoxLayout;
    // The status boxes, and after them the plain edits, are given the group box as parent, like
    // the widgets made with staff as parent.
    for (QCheckBox* c : {ckaktif, cklulus, ckcuti}) {
        c->setParent(staff);
        st->addWidget(c);
    }
    st->addStretch(1);
    sg->addWidget(new QLabel(QStringLiteral("~ Ket.Status"), staff), r, 0);
    sg->addLayout(st, r++, 1, 1, 2);
    for (QWidget* w :
         {static_cast<QWidget*>(edstrukawal), static_cast<QWidget*>(edstrukakhir), static_cast<QWidget*>(edfungawal),
          static_cast<QWidget*>(edfungakhir), static_cast<QWidget*>(ednosk)})
        w->setParent(staff);
    return staff;
}

// Stacks the two search boxes, a photo frame that takes the spare height, and the two photo
// buttons.
QWidget* Tfrmpegawai::makeSearchAndPhoto()
{
    auto* right = new QVBoxLayout;
    right->addWidget(makeSearchGroup({{QStringLiteral("xpCheckBox1"), QStringLiteral("Berdasarkan NIK")},
                                      {QStringLiteral("xpCheckBox2"), QStringLiteral("Berdasarkan Nama Pegawai")}}));
    xpCheckBox1 = searchBox(QStringLiteral("xpCheckBox1"));
    xpCheckBox2 = searchBox(QStringLiteral("xpCheckBox2"));
    auto* photo = new QGroupBox(QStringLiteral("Photo"), body());
    photo->setObjectName(QStringLiteral("Photo"));
    photo->setMinimumHeight(110);
    right->addWidget(photo, 1);
    // The photo buttons have no behaviour yet: shown, but not offered.
    xpBitBtn6 = makeButton(QStringLiteral("xpBitBtn6"), QStringLiteral("<< Setting Direktori Photo"));
    xpBitBtn7 = makeButton(QStringLiteral("xpBitBtn7"), QStringLiteral("Refresh Data Pegawai"));
    xpBitBtn6->setEnabled(false);
    xpBitBtn7->setEnabled(false);
    right->addWidget(xpBitBtn6);
    right->addWidget(xpBitBtn7);
    return makeColumn(right);
}

// makeButtons creates xpBitBtn1 to xpBitBtn5. The btn* members alias them and take matching object
// names, so the constructor can connect them by those names.
void Tfrmpegawai::makeButtonsAndGrid(QVBoxLayout* top)
{
    top->addWidget(makeButtons());
    btnsave = xpBitBtn1;
    btnedit = xpBitBtn2;
    btncancel = xpBitBtn3;
    btndelete = xpBitBtn4;
    btnclose = xpBitBtn5;
    btnsave->setObjectName(QStringLiteral("btnsave"));
    btnedit->setObjectName(QStringLiteral("btnedit"));
    btncancel->setObjectName(QStringLiteral("btncancel"));
    btndelete->setObjectName(QStringLiteral("btndelete"));
    btnclose->setObjectName(QStringLiteral("btnclose"));
    btncancel->setEnabled(true);   // "Cancel" is always offered in this window

    DBGrid1 = addGrid(top, QStringLiteral("DBGrid1"), 200);
    // Rows are coloured by Status_aktif: Aktif gives lime and Cuti gives yellow. Keluar or any
    // other value, including an empty one, gives a default-constructed QColor.
    DBGrid1->setRowColour([this](int row) {
        const QString s = DBGrid1->fieldValue(row, QStringLiteral("Status_aktif")).toString();
        if (s == QLatin1String("Aktif"))
            return QColor(0, 255, 0);   // lime
        if (s == QLatin1String("Cuti"))
            return QColor(Qt::yellow);
        return QColor();
    });
}

void Tfrmpegawai::FormActivate()
{
    Guarded([&] {
        DM->ConnectDatabase();
        // Opens with the text it holds: all staff at first, later the last search of the run;
        // the rows are read once the window is on screen (the grid fits its columns to them).
        ListAfterPaint(DBGrid1, DM->Qpegawai);
        ednik->setFocus();
    });
}

// With an empty dataset the warning is shown and the fields and state stay as they were. Otherwise
// m_fields fills the fields from Qpegawai and the window switches to its record-shown state.
void Tfrmpegawai::ShowEmployee()
{
    Dataset* q = DM->Qpegawai;
    if (q->isEmpty()) {
        MessageDlg(QStringLiteral("MAAF,DATA KOSONG,TIDAK BISA DITAMPILKAN"), Caption, QMessageBox::Warning);
        return;
    }
    m_fields.show(q);
    SetRecordShownState();
}

// Returns the window to entry of a new employee: every bound field is cleared and the cursor is
// put on NIK.
void Tfrmpegawai::ClearEmployeeFields()
{
    m_fields.clear();
    ednik->setFocus();
    SetEntryState();
}

// edited chooses update over insert. refused runs when the NIK is already taken. The fields are
// cleared only when the write returns true, so a refused or incomplete entry stays on screen to be
// corrected.
void Tfrmpegawai::SaveEmployee(bool edited)
{
    Guarded([&] {
        if (!m_fields.complete()) {
            MessageDlg(QStringLiteral("NIK dan Nama Pegawai Harus Diisi"), Caption, QMessageBox::Warning);
            return;
        }
        // The number may be changed by an edit, but not onto another employee's number; the
        // employee is compared with the employee as shown before anything is written, also when
        // a search has since left the employee out of the listing.
        const auto refused = [] {
            MessageDlg(QStringLiteral("MAAF,NOMOR INDUK KARYAWAN SUDAH TERDAFTAR"), Caption, QMessageBox::Warning);
        };
        if (edited ? m_fields.update(DM->Qpegawai, refused) : m_fields.insert(DM->Qpegawai, refused))
            ClearEmployeeFields();
    });
}

void Tfrmpegawai::btnsaveClick() { SaveEmployee(false); }

void Tfrmpegawai::btneditClick() { SaveEmployee(true); }

void Tfrmpegawai::btncancelClick()
{
    Guarded([&] { ClearEmployeeFields(); });
}

// deleteShown gets a callback for when there is nothing to delete. The fields are cleared
// afterwards in either case.
void Tfrmpegawai::btndeleteClick()
{
    Guarded([&] {
        // The employee shown is deleted, even when a search has since moved the listing.
        m_fields.deleteShown(DM->Qpegawai, [] {
            MessageDlg(QStringLiteral("MAAF,DATA KOSONG,TIDAK BISA DIHAPUS"), Caption, QMessageBox::Warning);
        });
        ClearEmployeeFields();
    });
}

void Tfrmpegawai::btncloseClick() { close(); }

void Tfrmpegawai::DBGrid1CellClick()
{
    Guarded([&] { ShowEmployee(); });
}

// Only a tick acts: it unticks Perempuan and moves the cursor to the address. Unticking leaves
// both boxes clear and the focus where it was.
void Tfrmpegawai::cklakiClick()
{
    if (!cklaki->isChecked())
        return;
    UntickOthers(cklaki, {cklaki, ckperempuan});
    edalamat->setFocus();
}

void Tfrmpegawai::ckperempuanClick()
{
    if (!ckperempuan->isChecked())
        return;
    UntickOthers(ckperempuan, {cklaki, ckperempuan});
    edalamat->setFocus();
}

// The three status boxes act as one choice: each one, when clicked, passes itself to UntickOthers
// together with all three.
void Tfrmpegawai::ckaktifClick() { UntickOthers(ckaktif, {ckaktif, cklulus, ckcuti}); }

void Tfrmpegawai::cklulusClick() { UntickOthers(cklulus, {ckaktif, cklulus, ckcuti}); }

void Tfrmpegawai::ckcutiClick() { UntickOthers(ckcuti, {ckaktif, cklulus, ckcuti}); }

// Ticking the NIK box shows and focuses the search field and unticks the name box. That box's
// toggled signal then reaches xpCheckBox2Click, which returns because the box is now unticked.
void Tfrmpegawai::xpCheckBox1Click()
{
    if (!xpCheckBox1->isChecked())
        return;
    edcarinama->show();
    edcarinama->setFocus();
    xpCheckBox2->setChecked(false);
}

void Tfrmpegawai::xpCheckBox2Click()
{
    if (!xpCheckBox2->isChecked())
        return;
    edcarinama->show();
    edcarinama->setFocus();
    xpCheckBox1->setChecked(false);
}

// Re-queries on each change, by prefix on the ticked criterion. For example, with NIK ticked,
// typing 12 asks for the employees whose p.NIK starts with 12. With neither box ticked nothing is
// queried and the listing stays as it was.
void Tfrmpegawai::edcarinamaChange()
{
    Guarded([&] {
        const QString text = edcarinama->text();
        if (xpCheckBox1->isChecked())
            QueryPegawai(Condition().startsWith(QStringLiteral("p.NIK"), text));
        else if (xpCheckBox2->isChecked())
            QueryPegawai(Condition().startsWith(QStringLiteral("p.Nama"), text));
    });
}
