#include "U_pegawai.h"

#include "DBGrid.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "Lookup.h"
#include "MyUnit.h"
#include "RecordRow.h"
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
    QWidget* b = body();
    auto* top = new QVBoxLayout(b);
    auto* upper = new QHBoxLayout;
    top->addLayout(upper);

    // ---- personal data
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
    upper->addWidget(makeColumn(form), 3);

    // ---- employment data
    auto* staff = new QGroupBox(QStringLiteral("Data Kepegawaian"), b);
    auto* sg = new QGridLayout(staff);
    upper->addWidget(staff, 4);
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
    r = 0;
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

    // ---- search and photo
    auto* right = new QVBoxLayout;
    right->addWidget(makeSearchGroup({{QStringLiteral("xpCheckBox1"), QStringLiteral("Berdasarkan NIK")},
                                      {QStringLiteral("xpCheckBox2"), QStringLiteral("Berdasarkan Nama Pegawai")}}));
    xpCheckBox1 = searchBox(QStringLiteral("xpCheckBox1"));
    xpCheckBox2 = searchBox(QStringLiteral("xpCheckBox2"));
    auto* photo = new QGroupBox(QStringLiteral("Photo"), b);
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
    upper->addWidget(makeColumn(right), 2);

    // ---- buttons and grid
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

    DBGrid1 = new DBGrid(b);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setMinimumHeight(200);
    top->addWidget(DBGrid1, 1);
    DBGrid1->setRowColour([this](int row) {
        const QString s = DBGrid1->fieldValue(row, QStringLiteral("Status_aktif")).toString();
        if (s == QLatin1String("Aktif"))
            return QColor(0, 255, 0);   // lime
        if (s == QLatin1String("Cuti"))
            return QColor(Qt::yellow);
        return QColor();
    });

    connect(btnsave, &QPushButton::clicked, this, &Tfrmpegawai::btnsaveClick);
    connect(btnedit, &QPushButton::clicked, this, &Tfrmpegawai::btneditClick);
    connect(btncancel, &QPushButton::clicked, this, &Tfrmpegawai::btncancelClick);
    connect(btndelete, &QPushButton::clicked, this, &Tfrmpegawai::btndeleteClick);
    connect(btnclose, &QPushButton::clicked, this, &Tfrmpegawai::btncloseClick);
    connect(DBGrid1, &DBGrid::CellClick, this, &Tfrmpegawai::DBGrid1CellClick);
    connect(xpCheckBox1, &QCheckBox::toggled, this, &Tfrmpegawai::xpCheckBox1Click);
    connect(xpCheckBox2, &QCheckBox::toggled, this, &Tfrmpegawai::xpCheckBox2Click);
    connect(edcarinama, &QLineEdit::textChanged, this, &Tfrmpegawai::edcarinamaChange);

    resize(1180, 700);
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

void Tfrmpegawai::WriteEmployee(RowEdit& row)
{
    row.set(QStringLiteral("NIK"), ednik->text());
    row.set(QStringLiteral("Nama"), ednama->text());
    row.set(QStringLiteral("Tempat_lahir"), edtempat->text());
    row.set(QStringLiteral("Tanggal_lahir"), edtgl->date());
    row.set(QStringLiteral("Jenis_kelamin"), cklaki->isChecked() ? QStringLiteral("L") : QStringLiteral("P"));
    row.set(QStringLiteral("Alamat"), edalamat->toPlainText());
    row.set(QStringLiteral("Telepon"), edtelepon->text());
    row.set(QStringLiteral("Pendidikan_awal"), edpendidikanawal->currentText());
    row.set(QStringLiteral("Pendidikan_akhir"), edpendidikanakhir->currentText());
    row.set(QStringLiteral("Golongan_awal"), edgolonganawal->currentText());
    row.set(QStringLiteral("Golongan_akhir"), edgolonganakhir->currentText());
    row.set(QStringLiteral("Jabatan_struk_awal"), edstrukawal->text());
    row.set(QStringLiteral("Jabatan_struk_akhir"), edstrukakhir->text());
    row.set(QStringLiteral("Jabatan_fung_awal"), edfungawal->text());
    row.set(QStringLiteral("Jabatan_fung_akhir"), edfungakhir->text());
    row.set(QStringLiteral("TMT"), edtmt->date());
    row.set(QStringLiteral("No_SK"), ednosk->text());
    row.set(QStringLiteral("Status_pegawai"), cbstatus->currentText());
    QString status;
    if (ckaktif->isChecked())
        status = ckaktif->text();
    else if (cklulus->isChecked())
        status = cklulus->text();
    else if (ckcuti->isChecked())
        status = ckcuti->text();
    row.set(QStringLiteral("Status_aktif"), status);
}

void Tfrmpegawai::SaveNewEmployee()
{
    if (KeyExists(QStringLiteral("pegawai"), QStringLiteral("NIK"), ednik->text())) {
        MessageDlg(QStringLiteral("MAAF,NOMOR INDUK KARYAWAN SUDAH TERDAFTAR"), Caption, QMessageBox::Warning);
        return;
    }
    Dataset* q = DM->Qpegawai;
    RowEdit row(q, RowEdit::Append);
    WriteEmployee(row);
    if (!StoreUnlessDuplicate([&] { row.post(); })) {   // stored meanwhile by another workstation
        MessageDlg(QStringLiteral("MAAF,NOMOR INDUK KARYAWAN SUDAH TERDAFTAR"), Caption, QMessageBox::Warning);
        return;
    }
    ClearEmployeeFields();
}

void Tfrmpegawai::SaveEditedEmployee()
{
    const QString shown = m_shownNik;
    if (shown.isEmpty())
        return;
    // The number may be changed, but not onto another employee's number.
    if (KeyTakenByOther(QStringLiteral("pegawai"), {{QStringLiteral("NIK"), ednik->text()}},
                        {{QStringLiteral("NIK"), shown}})) {
        MessageDlg(QStringLiteral("MAAF,NOMOR INDUK KARYAWAN SUDAH TERDAFTAR"), Caption, QMessageBox::Warning);
        return;
    }
    // Compared with the employee as shown before anything is written, also when
    // a search has since left the employee out of the listing.
    KeyedRecord rec(DM->Qpegawai, QStringLiteral("pegawai"), QStringLiteral("NIK"), shown);
    if (!rec.found())
        return;
    bool stored = true;
    rec.write(m_shown, [&](Dataset* ds) {
        RowEdit row(ds, RowEdit::Edit);
        WriteEmployee(row);
        stored = StoreUnlessDuplicate([&] { row.post(); });   // the number taken meanwhile by another workstation
    });
    if (!stored) {
        MessageDlg(QStringLiteral("MAAF,NOMOR INDUK KARYAWAN SUDAH TERDAFTAR"), Caption, QMessageBox::Warning);
        return;
    }
    ClearEmployeeFields();
}

void Tfrmpegawai::ShowEmployee()
{
    Dataset* q = DM->Qpegawai;
    if (q->isEmpty()) {
        MessageDlg(QStringLiteral("MAAF,DATA KOSONG,TIDAK BISA DITAMPILKAN"), Caption, QMessageBox::Warning);
        return;
    }
    ednik->setText(q->asString(QStringLiteral("NIK")));
    m_shownNik = ednik->text();
    m_shown.take(q, QStringLiteral("pegawai"));
    ednama->setText(q->asString(QStringLiteral("Nama")));
    edtempat->setText(q->asString(QStringLiteral("Tempat_lahir")));
    const QDate born = q->asDate(QStringLiteral("Tanggal_lahir"));
    if (born.isValid())
        edtgl->setDate(born);
    if (q->asString(QStringLiteral("Jenis_kelamin")) == QLatin1String("L")) {
        cklaki->setChecked(true);
        ckperempuan->setChecked(false);
    } else {
        ckperempuan->setChecked(true);
        cklaki->setChecked(false);
    }
    edalamat->setPlainText(q->asString(QStringLiteral("Alamat")));
    edtelepon->setText(q->asString(QStringLiteral("Telepon")));
    edpendidikanawal->setEditText(q->asString(QStringLiteral("Pendidikan_awal")));
    edpendidikanakhir->setEditText(q->asString(QStringLiteral("Pendidikan_akhir")));
    edgolonganawal->setEditText(q->asString(QStringLiteral("Golongan_awal")));
    edgolonganakhir->setEditText(q->asString(QStringLiteral("Golongan_akhir")));
    edstrukawal->setText(q->asString(QStringLiteral("Jabatan_struk_awal")));
    edstrukakhir->setText(q->asString(QStringLiteral("Jabatan_struk_akhir")));
    edfungawal->setText(q->asString(QStringLiteral("Jabatan_fung_awal")));
    edfungakhir->setText(q->asString(QStringLiteral("Jabatan_fung_akhir")));
    const QDate tmt = q->asDate(QStringLiteral("TMT"));
    if (tmt.isValid())
        edtmt->setDate(tmt);
    ednosk->setText(q->asString(QStringLiteral("No_SK")));
    cbstatus->setEditText(q->asString(QStringLiteral("Status_pegawai")));
    // The box of the stored status is ticked; a status that is none of the
    // three shows no box ticked, so that an edit does not carry over a status
    // left from an employee shown before.
    const QString status = q->asString(QStringLiteral("Status_aktif"));
    ckaktif->setChecked(status == ckaktif->text());
    cklulus->setChecked(status == cklulus->text());
    ckcuti->setChecked(status == ckcuti->text());
    btnsave->setEnabled(false);
    btnedit->setEnabled(true);
    btndelete->setEnabled(true);
}

void Tfrmpegawai::ClearEmployeeFields()
{
    for (QLineEdit* e :
         {ednik, ednama, edtempat, edtelepon, edstrukawal, edstrukakhir, edfungawal, edfungakhir, ednosk})
        e->clear();
    edalamat->clear();
    for (QComboBox* c : {edpendidikanawal, edpendidikanakhir, edgolonganawal, edgolonganakhir, cbstatus})
        ClearList(c);
    for (QCheckBox* c : {cklaki, ckperempuan, ckaktif, cklulus, ckcuti})
        c->setChecked(false);
    m_shownNik.clear();
    m_shown.clear();
    ednik->setFocus();
    btnsave->setEnabled(true);
    btnedit->setEnabled(false);
    btndelete->setEnabled(false);
}

void Tfrmpegawai::btnsaveClick()
{
    Guarded([&] {
        if (ednik->text().isEmpty() || ednama->text().isEmpty()) {
            MessageDlg(QStringLiteral("NIK dan Nama Pegawai Harus Diisi"), Caption, QMessageBox::Warning);
            return;
        }
        SaveNewEmployee();
    });
}

void Tfrmpegawai::btneditClick()
{
    Guarded([&] {
        if (ednik->text().isEmpty() || ednama->text().isEmpty()) {
            MessageDlg(QStringLiteral("NIK dan Nama Pegawai Harus Diisi"), Caption, QMessageBox::Warning);
            return;
        }
        SaveEditedEmployee();
    });
}

void Tfrmpegawai::btncancelClick()
{
    Guarded([&] { ClearEmployeeFields(); });
}

void Tfrmpegawai::btndeleteClick()
{
    Guarded([&] {
        if (DM->Qpegawai->isEmpty()) {
            MessageDlg(QStringLiteral("MAAF,DATA KOSONG,TIDAK BISA DIHAPUS"), Caption, QMessageBox::Warning);
        } else if (AskYesNo(QStringLiteral("YAKIN DATA INI AKAN DIHAPUS?"))) {
            // The employee shown is deleted, even when a search has since moved the listing.
            KeyedRecord rec(DM->Qpegawai, QStringLiteral("pegawai"), QStringLiteral("NIK"), m_shownNik);
            rec.write(m_shown, [](Dataset* ds) { ds->remove(); });
        }
        ClearEmployeeFields();
    });
}

void Tfrmpegawai::btncloseClick() { close(); }

void Tfrmpegawai::DBGrid1CellClick()
{
    Guarded([&] { ShowEmployee(); });
}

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

void Tfrmpegawai::ckaktifClick() { UntickOthers(ckaktif, {ckaktif, cklulus, ckcuti}); }

void Tfrmpegawai::cklulusClick() { UntickOthers(cklulus, {ckaktif, cklulus, ckcuti}); }

void Tfrmpegawai::ckcutiClick() { UntickOthers(ckcuti, {ckaktif, cklulus, ckcuti}); }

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
