/*
 * Keeps the alumni table, one row per graduated student, keyed by student number. Ticking a
 * programme box lists that programme's students in cbnim as "NIM| name" items. Before Save or Edit
 * writes, the number chosen is checked against the student table, and m_nim holds that confirmed
 * number as the record's key. The bindings in declareFields drive show, clear, insert and delete
 * through m_fields. The grid lists DM->Qalumni, which is requeried after each change and narrowed
 * by the name search. The chosen programme lives in a file-level string that outlives the window.
 */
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
    const auto [top, upper, form, right] = makeBodyLayout();

    ckti = makeCheck(QStringLiteral("ckti"), QStringLiteral("Teknik Informatika"), SLOT(cktiClick()));
    ckmi = makeCheck(QStringLiteral("ckmi"), QStringLiteral("Manajemen Informatika"), SLOT(ckmiClick()));
    // The student list stays empty until a programme box is ticked; FillStudentNumbers fills it.
    cbnim = MakeEditableList(b, QStringLiteral("cbnim"), {});
    ednama = makeEdit(QStringLiteral("ednama"));
    // The name is read-only because it comes from the student table, on Enter in the number box or
    // when a graduate is shown.
    ednama->setReadOnly(true);
    edalamatmhs = MakeMemo(b, QStringLiteral("edalamatmhs"));
    edtahun = makeEdit(QStringLiteral("edtahun"));
    edpekerjaan = makeEdit(QStringLiteral("edpekerjaan"));
    edjabatan = makeEdit(QStringLiteral("edjabatan"));
    edinstansi = makeEdit(QStringLiteral("edinstansi"));
    edalamatinstansi = MakeMemo(b, QStringLiteral("edalamatinstansi"));
    declareFields();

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

    right->addWidget(makeSearchGroup({{QStringLiteral("cknim"), QStringLiteral("Berdasarkan NIM")},
                                      {QStringLiteral("cknama"), QStringLiteral("Berdasarkan Nama Mahasiswa")}}));
    cknim = searchBox(QStringLiteral("cknim"));
    cknama = searchBox(QStringLiteral("cknama"));
    right->addStretch(1);

    top->addWidget(makeButtons());
    xpBitBtn3->setEnabled(true);   // "Cancel" is always offered
    DBGrid1 = addGrid(top, QStringLiteral("DBGrid1"), 200);

    connectButtons<Tfrmalumni>(&Tfrmalumni::xpBitBtn1Click, &Tfrmalumni::xpBitBtn2Click, &Tfrmalumni::xpBitBtn3Click,
                               &Tfrmalumni::xpBitBtn4Click, &Tfrmalumni::xpBitBtn5Click);
    connect(DBGrid1, &DBGrid::CellClick, this, &Tfrmalumni::DBGrid1CellClick);
    connect(cknim, &QCheckBox::toggled, this, &Tfrmalumni::cknimClick);
    connect(cknama, &QCheckBox::toggled, this, &Tfrmalumni::cknamaClick);
    connect(edcarinama, &QLineEdit::textChanged, this, &Tfrmalumni::edcarinamaChange);
    // Key presses in the number box go to cbnimKeyPress, which acts only on Enter.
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
    // List items and shown graduates read "NIM| name", so the number is the text before the bar,
    // trimmed. For example "12345| ANDI" gives "12345"; text with no bar is taken whole.
    const int bar = t.indexOf(QLatin1Char('|'));
    return (bar < 0 ? t : t.left(bar)).trimmed();
}

void Tfrmalumni::declareFields()
{
    // The programme stored is the one of the run (set by ticking a programme box or showing a
    // graduate); showing one ticks its box, which lists that programme's students.
    const auto showProgramme = [this](Dataset* q) {
        const QString jurusan = q->asString(QStringLiteral("Jurusan"));
        g_programme = jurusan;
        // Any programme other than "Teknik Informatika" ticks the MI box.
        if (jurusan == QLatin1String("Teknik Informatika"))
            ckti->setChecked(true);
        else
            ckmi->setChecked(true);
    };
    const auto untickProgramme = [this] {
        ckti->setChecked(false);
        ckmi->setChecked(false);
    };
    // The graduate's name and address come from the student table.
    const auto showStudent = [this](Dataset* q) {
        const QString nim = q->asString(QStringLiteral("NIM"));
        const QVariantMap student = LookupRow(QStringLiteral("mahasiswa"), QStringLiteral("NIM"), nim);
        // If the number is missing from the student table, the name, address and number box keep
        // what they held.
        if (student.isEmpty())
            return;
        ednama->setText(student.value(QStringLiteral("Nm_mhs")).toString().toUpper());
        edalamatmhs->setPlainText(student.value(QStringLiteral("Alamat")).toString());
        // The box text is rebuilt in the list's "NIM| name" form, so ReadStudentNumber can read
        // the number back out of it.
        cbnim->setEditText(nim + QStringLiteral("| ") + student.value(QStringLiteral("Nm_mhs")).toString());
    };
    const auto clearStudent = [this] {
        ClearList(cbnim);
        ednama->clear();
        edalamatmhs->clear();
    };
    // The key comes from m_nim, the number confirmed by FindTypedStudent, not from the box text.
    // The NIM entry below only shows and clears the student's fields, and it yields an empty
    // value.
    m_fields.key([this] { return m_nim; }, QStringLiteral("alumni"), QStringLiteral("NIM"))
        .text(edtahun, QStringLiteral("Tahun_lulus"))
        .text(edpekerjaan, QStringLiteral("Pekerjaan"))
        .text(edjabatan, QStringLiteral("Jabatan"))
        .text(edinstansi, QStringLiteral("Instansi"))
        .memo(edalamatinstansi, QStringLiteral("Alamat_instansi"))
        .custom(
            QStringLiteral("Jurusan"), showProgramme, [] { return QVariant(g_programme); }, untickProgramme)
        .custom(
            QStringLiteral("NIM"), showStudent, [] { return QVariant(); }, clearStudent);
}

// The student of the number typed, asked of the student table (not of the rows another window
// left listed); false, with the message, when there is none.
bool Tfrmalumni::FindTypedStudent()
{
    const QVariantMap student = LookupRow(QStringLiteral("mahasiswa"), QStringLiteral("NIM"), ReadStudentNumber());
    if (student.isEmpty()) {
        MessageDlg(QStringLiteral("MAAF,NIM TERSEBUT TIDAK TERDAFTAR DI DATA MAHASISWA"), Caption,
                   QMessageBox::Information);
        return false;
    }
    // The key is taken as the student table spells it, not as typed.
    m_nim = student.value(QStringLiteral("NIM")).toString();
    return true;
}

void Tfrmalumni::SaveNewGraduate()
{
    // An unknown number stops here with its message, before any duplicate check.
    if (!FindTypedStudent())
        return;
    // The graduates are asked too: one row per student.
    const auto refused = [] {
        MessageDlg(QStringLiteral("MAAF,DATA MAHASISWA SUDAH TERDAFTAR DI DATA ALUMNI"), Caption,
                   QMessageBox::Information);
    };
    // Only a successful insert clears the fields; a refused duplicate leaves them as they are.
    if (m_fields.insert(nullptr, refused))
        ClearGraduateFields();
}

void Tfrmalumni::SaveEditedGraduate()
{
    if (!FindTypedStudent())
        return;
    // The graduate of the number typed, read on its own, and compared with the graduate as
    // shown before anything is written.
    const RecordBinder::Values values = m_fields.values();
    KeyedRecord rec(nullptr, QStringLiteral("alumni"), QStringLiteral("NIM"), m_nim);
    // A number with no graduate row ends the edit silently, leaving the fields as they were.
    if (!rec.found())
        return;
    rec.write(
        m_fields.shownRow(),
        [&](Dataset* ds) {
            RowEdit row(ds, RowEdit::Edit);
            m_fields.write(values, row);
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
    // Shows the grid's current row: the fields, the ticked programme box, and the student's name
    // and address.
    m_fields.show(q);
    SetRecordShownState();
}

void Tfrmalumni::ClearGraduateFields()
{
    m_fields.clear();
    // The confirmed number is cleared along with the fields; the next Save or Edit confirms a
    // number again.
    m_nim.clear();
    SetEntryState();
}

void Tfrmalumni::FillStudentNumbers(const QString& programme)
{
    // The programme is remembered before listing, so the next graduate saved is stored under it.
    g_programme = programme;
    // Lists the students of this programme from the final-project query, in number order, through
    // DM->Qtugasakhir.
    QueryTugasAkhirMahasiswa(Condition().eq(QStringLiteral("t.Jurusan"), programme).orderBy(QStringLiteral("NIM")));
    cbnim->clear();
    cbnim->setEditText(QString());
    QStringList items;
    DM->Qtugasakhir->stream([&](const StreamRow& row) {
        items << row.asString(QStringLiteral("NIM")) + QStringLiteral("| ") + row.asString(QStringLiteral("Nm_mhs"));
        return true;
    });
    cbnim->addItems(items);
    // No student is preselected; the box starts blank over the full list.
    cbnim->setCurrentIndex(-1);
    cbnim->setEditText(QString());
}

void Tfrmalumni::cktiClick()
{
    // Unticking does nothing. Ticking one programme unticks the other, and the box caption becomes
    // the stored programme name, which matches the comparison in showProgramme.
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
    // Only Enter acts: the student's name and address are previewed and focus moves to the
    // graduation year. m_nim is not set here, because Save and Edit confirm the number themselves.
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
        // Only the number and the graduation year are required. The listing is requeried after the
        // attempt whether or not a row was stored.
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
        // Edit has no required-field check of its own; FindTypedStudent still rejects an unknown
        // number.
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
        // The graduate shown is deleted, found by the student number.
        m_fields.deleteShown(DM->Qalumni, [] {
            MessageDlg(QStringLiteral("MAAF,DATA KOSONG,TIDAK BISA DIHAPUS"), Caption, QMessageBox::Information);
        });
        ClearGraduateFields();
        QueryAlumni();
    });
}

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
        // The number is searched among the rows Qalumni lists now, which a name search may have
        // narrowed. A cancelled or empty answer gives the same not-found message.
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
    // The name box appears only in name-search mode, and unticking the number box keeps just one
    // mode ticked.
    edcarinama->show();
    edcarinama->setFocus();
}

void Tfrmalumni::edcarinamaChange()
{
    Guarded([&] {
        const QString text = edcarinama->text();
        // Each keystroke requeries. A prefix lists the graduates whose name starts with it and
        // shows the first of them, or the empty-listing message when none match. An empty box
        // lists every graduate again.
        if (!text.isEmpty()) {
            QueryAlumni(Condition().startsWith(QStringLiteral("m.Nm_mhs"), text));
            ShowGraduate();
        } else {
            QueryAlumni();
        }
    });
}
