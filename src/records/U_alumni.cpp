#include "U_alumni.h"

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
QString g_programme;   // lives for the whole run of the program
}   // namespace

QString Tfrmalumni::currentProgramme() { return g_programme; }
void Tfrmalumni::setCurrentProgramme(const QString& programme) { g_programme = programme; }

Tfrmalumni::Tfrmalumni(QWidget* parent) : RecordForm(QStringLiteral("frmalumni"), QStringLiteral("Data ALUMNI"), parent)
{
    QWidget* b = body();
    auto* top = new QVBoxLayout(b);
    auto* upper = new QHBoxLayout;
    top->addLayout(upper);
    auto* form = new QGridLayout;
    upper->addLayout(form);
    upper->addStretch(1);

    ckti = makeCheck(QStringLiteral("ckti"), QStringLiteral("Teknik Informatika"), SLOT(cktiClick()));
    ckmi = makeCheck(QStringLiteral("ckmi"), QStringLiteral("Manajemen Informatika"), SLOT(ckmiClick()));
    cbnim = MakeEditableList(b, QStringLiteral("cbnim"), {});
    ednama = makeEdit(QStringLiteral("ednama"));
    ednama->setReadOnly(true);
    edalamatmhs = MakeMemo(b, QStringLiteral("edalamatmhs"));
    edtahun = makeEdit(QStringLiteral("edtahun"));
    edpekerjaan = makeEdit(QStringLiteral("edpekerjaan"));
    edjabatan = makeEdit(QStringLiteral("edjabatan"));
    edinstansi = makeEdit(QStringLiteral("edinstansi"));
    edalamatinstansi = MakeMemo(b, QStringLiteral("edalamatinstansi"));

    auto* prog = new QHBoxLayout;
    prog->addWidget(ckti);
    prog->addWidget(ckmi);
    prog->addStretch(1);
    int r = 0;
    form->addWidget(makeLabel(QStringLiteral("~ Program Studi")), r, 0);
    form->addLayout(prog, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("~ NIM")), r, 0);
    form->addWidget(cbnim, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("~ Nama ")), r, 0);
    form->addWidget(ednama, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("~ Alamat")), r, 0, Qt::AlignTop);
    form->addWidget(edalamatmhs, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("~ Tahun Lulus")), r, 0);
    form->addWidget(edtahun, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("~ Pekerjaan")), r, 0);
    form->addWidget(edpekerjaan, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("~ Jabatan")), r, 0);
    form->addWidget(edjabatan, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("~ Instansi")), r, 0);
    form->addWidget(edinstansi, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("~ Alamat Instansi")), r, 0, Qt::AlignTop);
    form->addWidget(edalamatinstansi, r++, 1);
    form->setColumnMinimumWidth(1, 380);

    auto* right = new QVBoxLayout;
    upper->addLayout(right);
    right->addWidget(makeSearchGroup({{QStringLiteral("cknim"), QStringLiteral("Berdasarkan NIM")},
                                      {QStringLiteral("cknama"), QStringLiteral("Berdasarkan Nama Mahasiswa")}}));
    cknim = searchBox(QStringLiteral("cknim"));
    cknama = searchBox(QStringLiteral("cknama"));
    right->addStretch(1);

    top->addWidget(makeButtons());
    xpBitBtn3->setEnabled(true);   // "Cancel" is always offered
    DBGrid1 = new DBGrid(b);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setMinimumHeight(200);
    top->addWidget(DBGrid1, 1);

    connect(xpBitBtn1, &QPushButton::clicked, this, &Tfrmalumni::xpBitBtn1Click);
    connect(xpBitBtn2, &QPushButton::clicked, this, &Tfrmalumni::xpBitBtn2Click);
    connect(xpBitBtn3, &QPushButton::clicked, this, &Tfrmalumni::xpBitBtn3Click);
    connect(xpBitBtn4, &QPushButton::clicked, this, &Tfrmalumni::xpBitBtn4Click);
    connect(xpBitBtn5, &QPushButton::clicked, this, &Tfrmalumni::xpBitBtn5Click);
    connect(DBGrid1, &DBGrid::CellClick, this, &Tfrmalumni::DBGrid1CellClick);
    connect(cknim, &QCheckBox::toggled, this, &Tfrmalumni::cknimClick);
    connect(cknama, &QCheckBox::toggled, this, &Tfrmalumni::cknamaClick);
    connect(edcarinama, &QLineEdit::textChanged, this, &Tfrmalumni::edcarinamaChange);
    OnKeyPress(cbnim, [this](QChar& k) { cbnimKeyPress(k); });

    resize(1000, 680);
}

void Tfrmalumni::FormActivate()
{
    Guarded([&] {
        DM->ConnectDatabase();
        OpenAllDatasets();
        QueryAlumni();
        DBGrid1->setDataset(DM->Qalumni);
        DBGrid1->resizeColumnsToContents();
    });
}

void Tfrmalumni::FormClose()
{
    Guarded([&] { CloseAllDatasets(); });
}

QString Tfrmalumni::ReadStudentNumber() const
{
    const QString t = cbnim->currentText();
    const int bar = t.indexOf(QLatin1Char('|'));
    return (bar < 0 ? t : t.left(bar)).trimmed();
}

void Tfrmalumni::WriteGraduate(RowEdit& row, const QString& nim)
{
    row.set(QStringLiteral("NIM"), nim);
    row.set(QStringLiteral("Tahun_lulus"), edtahun->text());
    row.set(QStringLiteral("Pekerjaan"), edpekerjaan->text());
    row.set(QStringLiteral("Jabatan"), edjabatan->text());
    row.set(QStringLiteral("Instansi"), edinstansi->text());
    row.set(QStringLiteral("Jurusan"), g_programme);
    row.set(QStringLiteral("Alamat_instansi"), edalamatinstansi->toPlainText());
}

void Tfrmalumni::SaveNewGraduate()
{
    // Both checks ask the tables themselves, not the rows another window left listed.
    const QVariantMap student = LookupRow(QStringLiteral("mahasiswa"), QStringLiteral("NIM"), ReadStudentNumber());
    if (student.isEmpty()) {
        MessageDlg(QStringLiteral("MAAF,NIM TERSEBUT TIDAK TERDAFTAR DI DATA MAHASISWA"), Caption,
                   QMessageBox::Information);
        return;
    }
    const QString nim = student.value(QStringLiteral("NIM")).toString();
    KeyedRecord rec(nullptr, QStringLiteral("alumni"), QStringLiteral("NIM"), nim);
    if (rec.found()) {
        MessageDlg(QStringLiteral("MAAF,DATA MAHASISWA SUDAH TERDAFTAR DI DATA ALUMNI"), Caption,
                   QMessageBox::Information);
        return;
    }
    {
        RowEdit row(rec.ownRows(), RowEdit::Append);
        WriteGraduate(row, nim);
        if (!StoreUnlessDuplicate([&] { row.post(); })) {   // stored meanwhile by another workstation
            MessageDlg(QStringLiteral("MAAF,DATA MAHASISWA SUDAH TERDAFTAR DI DATA ALUMNI"), Caption,
                       QMessageBox::Information);
            return;
        }
    }
    ClearGraduateFields();
}

void Tfrmalumni::SaveEditedGraduate()
{
    const QVariantMap student = LookupRow(QStringLiteral("mahasiswa"), QStringLiteral("NIM"), ReadStudentNumber());
    if (student.isEmpty()) {
        MessageDlg(QStringLiteral("MAAF,NIM TERSEBUT TIDAK TERDAFTAR DI DATA MAHASISWA"), Caption,
                   QMessageBox::Information);
        return;
    }
    const QString nim = student.value(QStringLiteral("NIM")).toString();
    // Read on its own, and compared with the graduate as shown before anything is written.
    KeyedRecord rec(nullptr, QStringLiteral("alumni"), QStringLiteral("NIM"), nim);
    if (!rec.found())
        return;
    rec.write(
        m_shown,
        [&](Dataset* ds) {
            RowEdit row(ds, RowEdit::Edit);
            WriteGraduate(row, nim);
            row.post();
        },
        DM->Qalumni);
    ClearGraduateFields();
}

void Tfrmalumni::ShowGraduate()
{
    Dataset* q = DM->Qalumni;
    if (q->isEmpty()) {
        MessageDlg(QStringLiteral("MAAF,DATA KOSONG,TIDAK BISA DITAMPILKAN"), Caption, QMessageBox::Information);
        return;
    }
    const QString nim = q->asString(QStringLiteral("NIM"));
    const QString tahun = q->asString(QStringLiteral("Tahun_lulus"));
    const QString pekerjaan = q->asString(QStringLiteral("Pekerjaan"));
    const QString jabatan = q->asString(QStringLiteral("Jabatan"));
    const QString instansi = q->asString(QStringLiteral("Instansi"));
    const QString alamatInstansi = q->asString(QStringLiteral("Alamat_instansi"));
    const QString jurusan = q->asString(QStringLiteral("Jurusan"));
    m_shownNim = nim;
    m_shown.take(q, QStringLiteral("alumni"));

    const QVariantMap student = LookupRow(QStringLiteral("mahasiswa"), QStringLiteral("NIM"), nim);
    if (!student.isEmpty()) {
        ednama->setText(student.value(QStringLiteral("Nm_mhs")).toString().toUpper());
        edalamatmhs->setPlainText(student.value(QStringLiteral("Alamat")).toString());
    }
    edtahun->setText(tahun);
    edpekerjaan->setText(pekerjaan);
    edjabatan->setText(jabatan);
    edinstansi->setText(instansi);
    edalamatinstansi->setPlainText(alamatInstansi);
    g_programme = jurusan;
    if (jurusan == QLatin1String("Teknik Informatika"))
        ckti->setChecked(true);
    else
        ckmi->setChecked(true);
    if (!student.isEmpty())
        cbnim->setEditText(nim + QStringLiteral("| ") + student.value(QStringLiteral("Nm_mhs")).toString());
    xpBitBtn1->setEnabled(false);
    xpBitBtn2->setEnabled(true);
    xpBitBtn4->setEnabled(true);
}

void Tfrmalumni::ClearGraduateFields()
{
    ClearList(cbnim);
    for (QLineEdit* e : {ednama, edtahun, edpekerjaan, edjabatan, edinstansi})
        e->clear();
    edalamatmhs->clear();
    edalamatinstansi->clear();
    ckti->setChecked(false);
    ckmi->setChecked(false);
    m_shownNim.clear();
    m_shown.clear();
    xpBitBtn1->setEnabled(true);
    xpBitBtn2->setEnabled(false);
    xpBitBtn4->setEnabled(false);
}

void Tfrmalumni::FillStudentNumbers(const QString& programme)
{
    g_programme = programme;
    QueryTugasAkhirMahasiswa(Condition().eq(QStringLiteral("t.Jurusan"), programme).orderBy(QStringLiteral("NIM")));
    cbnim->clear();
    cbnim->setEditText(QString());
    QStringList items;
    DM->Qtugasakhir->stream([&](const StreamRow& row) {
        items << row.asString(QStringLiteral("NIM")) + QStringLiteral("| ") + row.asString(QStringLiteral("Nm_mhs"));
        return true;
    });
    cbnim->addItems(items);
    cbnim->setCurrentIndex(-1);
    cbnim->setEditText(QString());
}

void Tfrmalumni::cktiClick()
{
    if (!ckti->isChecked())
        return;
    Guarded([&] {
        ckmi->setChecked(false);
        FillStudentNumbers(ckti->text());
    });
}

void Tfrmalumni::ckmiClick()
{
    if (!ckmi->isChecked())
        return;
    Guarded([&] {
        ckti->setChecked(false);
        FillStudentNumbers(ckmi->text());
    });
}

void Tfrmalumni::cbnimKeyPress(QChar& Key)
{
    if (!IsEnterKey(Key))
        return;
    Guarded([&] {
        const QVariantMap student = LookupRow(QStringLiteral("mahasiswa"), QStringLiteral("NIM"), ReadStudentNumber());
        if (student.isEmpty()) {
            MessageDlg(QStringLiteral("MAAF,DATA MAHASISWA TIDAK DITEMUKAN"), Caption, QMessageBox::Information);
            return;
        }
        ednama->setText(student.value(QStringLiteral("Nm_mhs")).toString().toUpper());
        edalamatmhs->setPlainText(student.value(QStringLiteral("Alamat")).toString());
        edtahun->setFocus();
    });
}

void Tfrmalumni::xpBitBtn1Click()
{
    Guarded([&] {
        if (cbnim->currentText().isEmpty() || edtahun->text().isEmpty()) {
            MessageDlg(QStringLiteral("DATA PROGRAM STUDI SAMPAI DATA TAHUN LULUS HARUS DIISI"), Caption,
                       QMessageBox::Information);
            return;
        }
        SaveNewGraduate();
        QueryAlumni();
    });
}

void Tfrmalumni::xpBitBtn2Click()
{
    Guarded([&] {
        SaveEditedGraduate();
        QueryAlumni();
    });
}

void Tfrmalumni::xpBitBtn3Click()
{
    Guarded([&] { ClearGraduateFields(); });
}

void Tfrmalumni::xpBitBtn4Click()
{
    Guarded([&] {
        if (DM->Qalumni->isEmpty()) {
            MessageDlg(QStringLiteral("MAAF,DATA KOSONG,TIDAK BISA DIHAPUS"), Caption, QMessageBox::Information);
        } else if (AskYesNo(QStringLiteral("YAKIN DATA INI AKAN DIHAPUS?"))) {
            // The graduate shown is deleted, found by the student number.
            KeyedRecord rec(DM->Qalumni, QStringLiteral("alumni"), QStringLiteral("NIM"), m_shownNim);
            rec.write(m_shown, [](Dataset* ds) { ds->remove(); });
        }
        ClearGraduateFields();
        QueryAlumni();
    });
}

void Tfrmalumni::xpBitBtn5Click() { close(); }

void Tfrmalumni::DBGrid1CellClick()
{
    Guarded([&] { ShowGraduate(); });
}

void Tfrmalumni::cknimClick()
{
    if (!cknim->isChecked())
        return;
    Guarded([&] {
        cknama->setChecked(false);
        edcarinama->hide();
        const QString nim = InputBox(QStringLiteral("PENCARIAN"), QStringLiteral("MASUKKAN NIM MAHASISWA : "));
        if (!nim.isEmpty() && DM->Qalumni->locate(QStringLiteral("NIM"), nim))
            ShowGraduate();
        else
            MessageDlg(QStringLiteral("MAAF,DATA ALUMNI DENGAN NIM TERSEBUT TIDAK TERDAFTAR"), Caption,
                       QMessageBox::Information);
    });
}

void Tfrmalumni::cknamaClick()
{
    if (!cknama->isChecked())
        return;
    cknim->setChecked(false);
    edcarinama->show();
    edcarinama->setFocus();
}

void Tfrmalumni::edcarinamaChange()
{
    Guarded([&] {
        const QString text = edcarinama->text();
        if (!text.isEmpty()) {
            QueryAlumni(Condition().startsWith(QStringLiteral("m.Nm_mhs"), text));
            ShowGraduate();
        } else {
            QueryAlumni();
        }
    });
}
