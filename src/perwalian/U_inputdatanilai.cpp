#include "U_inputdatanilai.h"

#include "Dataset.h"
#include "RecordBinder.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "Lookup.h"
#include "Transaction.h"
#include "MyUnit.h"
#include "WindowFactories.h"
#include "U_DM.h"
#include "U_nilai.h"
#include "KeyFilters.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

Tfrminputdatanilai::Tfrminputdatanilai(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frminputdatanilai"));
    setWindowTitle(QStringLiteral("Input Data Nilai"));

    auto* outer = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Input Data Nilai"), this);
    title->setObjectName(QStringLiteral("xpPanel1"));
    title->setStyleSheet(
        QStringLiteral("QLabel { color: white; font-weight: bold; padding: 5px 8px;"
                       " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1f4e8c, stop:1 #7fa7d9); }"));
    outer->addWidget(title);

    auto* form = new QGridLayout;
    outer->addLayout(form);
    edth1 = new QLineEdit(this);
    edth1->setObjectName(QStringLiteral("edth1"));
    edth1->setMaxLength(4);
    edth1->setFixedWidth(60);
    edth2 = new QLineEdit(this);
    edth2->setObjectName(QStringLiteral("edth2"));
    edth2->setReadOnly(true);
    edth2->setFixedWidth(60);
    cbnim = new QComboBox(this);
    cbnim->setObjectName(QStringLiteral("cbnim"));
    cbnim->setEditable(true);
    cbnim->setInsertPolicy(QComboBox::NoInsert);
    cbnim->setMinimumWidth(340);
    // Long lists (every student): the box is not sized by measuring every item.
    cbnim->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbnim->setMinimumContentsLength(30);
    cbmatakuliah = new QComboBox(this);
    cbmatakuliah->setObjectName(QStringLiteral("cbmatakuliah"));
    cbmatakuliah->setEditable(true);
    cbmatakuliah->setInsertPolicy(QComboBox::NoInsert);
    cbmatakuliah->setMinimumWidth(340);
    // Long lists (every student): the box is not sized by measuring every item.
    cbmatakuliah->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbmatakuliah->setMinimumContentsLength(30);
    ednilai = new QLineEdit(this);
    ednilai->setObjectName(QStringLiteral("ednilai"));
    ednilai->setMaxLength(1);
    ednilai->setFixedWidth(40);

    auto* years = new QHBoxLayout;
    years->addWidget(edth1);
    years->addWidget(new QLabel(QStringLiteral("/"), this));
    years->addWidget(edth2);
    years->addStretch(1);
    int r = 0;
    form->addWidget(new QLabel(QStringLiteral("Tahun Akademik"), this), r, 0);
    form->addLayout(years, r++, 1);
    form->addWidget(new QLabel(QStringLiteral("NIM"), this), r, 0);
    form->addWidget(cbnim, r++, 1);
    form->addWidget(new QLabel(QStringLiteral("Mata kuliah"), this), r, 0);
    form->addWidget(cbmatakuliah, r++, 1);
    form->addWidget(new QLabel(QStringLiteral("Nilai"), this), r, 0);
    form->addWidget(ednilai, r++, 1);

    BitBtn1 = new QPushButton(QStringLiteral("&OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAutoDefault(false);
    BitBtn2 = new QPushButton(QStringLiteral("&Cancel"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    outer->addLayout(buttons);
    outer->addStretch(1);

    connect(edth1, &QLineEdit::textChanged, this, &Tfrminputdatanilai::edth1Change);
    connect(cbnim, &QComboBox::currentTextChanged, this, &Tfrminputdatanilai::cbnimChange);
    connect(cbnim, QOverload<int>::of(&QComboBox::activated), this, &Tfrminputdatanilai::cbnimClick);
    connect(BitBtn1, &QPushButton::clicked, this, &Tfrminputdatanilai::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Tfrminputdatanilai::BitBtn2Click);
    OnKeyPress(edth1, [this](QChar& k) { edth1KeyPress(k); });
    OnKeyPress(ednilai, [this](QChar& k) { ednilaiKeyPress(k); });
    // A letter that reaches the box in lower case (pasted, say) is shown in upper case.
    connect(ednilai, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t != t.toUpper())
            ednilai->setText(t.toUpper());
    });

    resize(520, 0);   // as high as its contents
}

void Tfrminputdatanilai::FormActivate()
{
    Guarded([&] {
        DM->ConnectDatabase();
        OpenAllDatasets();
        QueryMatakuliah();
        QueryPenilaian();
        const Condition active = Condition().eq(QStringLiteral("s.Status"), QStringLiteral("Aktif"));
        QueryMahasiswa(active);
        QStringList items;
        DM->Qmahasiswa->stream([&](const StreamRow& row) {
            items << row.asString(QStringLiteral("NIM")) + QStringLiteral(" | ")
                    + row.asString(QStringLiteral("Nm_mhs"));
            return true;
        });
        const QSignalBlocker quiet(cbnim);
        cbnim->clear();
        cbnim->addItems(items);
        cbnim->setCurrentIndex(-1);
        cbnim->setEditText(QString());
    });
}

void Tfrminputdatanilai::FormClose()
{
    Guarded([&] { CloseAllDatasets(); });
}

void Tfrminputdatanilai::edth1Change()
{
    Guarded([&] { ShowNextYear(edth1, edth2); });
}

void Tfrminputdatanilai::edth1KeyPress(QChar& Key) { DigitsOnlyKey(Key); }

void Tfrminputdatanilai::cbnimChange()
{
    Guarded([&] { FillCoursesForStudent(); });
}

void Tfrminputdatanilai::cbnimClick()
{
    Guarded([&] { FillCoursesForStudent(); });
}

// The courses of the student's programme, by name. The list is made again
// only when the programme changes, so a chosen course stays chosen while the
// student is changed within one programme.
void Tfrminputdatanilai::FillCoursesForStudent()
{
    const QString programme = ProgrammeOfNim(KeyOfItem(cbnim->currentText()));
    if (programme == m_filledProgramme && cbmatakuliah->count() > 0)
        return;
    QueryMatakuliah(Condition().eq(QStringLiteral("m.Jurusan"), programme).orderBy(QStringLiteral("Nm_matakuliah")));
    QStringList items;
    DM->Qmatakuliah->stream([&](const StreamRow& row) {
        items << row.asString(QStringLiteral("Kd_matakuliah")) + QStringLiteral(" | ")
                + row.asString(QStringLiteral("Nm_matakuliah"));
        return true;
    });
    cbmatakuliah->clear();
    cbmatakuliah->addItems(items);
    cbmatakuliah->setCurrentIndex(-1);
    cbmatakuliah->setEditText(QString());
    m_filledProgramme = programme;
}

void Tfrminputdatanilai::ednilaiKeyPress(QChar& Key)
{
    static const QString allowed = QStringLiteral("ABCDETabcdet");
    if (Key == QLatin1Char('\b'))
        return;
    if (!allowed.contains(Key)) {
        Key = QChar();
        return;
    }
    if (Key.isLower()) {
        // Shown and stored in upper case.
        ednilai->insert(QString(Key.toUpper()));
        Key = QChar();
    }
}

void Tfrminputdatanilai::BitBtn1Click()
{
    Guarded([&] {
        if (edth1->text().isEmpty() || cbnim->currentText().isEmpty() || cbmatakuliah->currentText().isEmpty()
            || ednilai->text().isEmpty()) {
            ShowMessage(QStringLiteral("Data Belum Lengkap, Silahkan Lengkapi Terlebih Dahulu"));
            return;
        }
        if (AppendGrade()) {
            ShowMessage(QStringLiteral("Data Sudah Di Simpan"));
            cbnim->setFocus();
        }
    });
}

bool Tfrminputdatanilai::AppendGrade()
{
    const QString nim = KeyOfItem(cbnim->currentText());
    const QString code = KeyOfItem(cbmatakuliah->currentText());
    const QString letter = ednilai->text().toUpper();
    if (!Tfrmnilai::IsGradeLetter(letter)) {
        ShowMessage(QStringLiteral("Nilai Harus A, B, C, D, E atau T"));
        return false;
    }
    // The grade carries the course's catalogue semester (the field Semester
    // after QueryFRS); a student without a plan row for the course gets it
    // from the catalogue all the same, so the grade shows on the study card
    // of that semester.
    QueryFRS(Condition().eq(QStringLiteral("f.NIM"), nim).eq(QStringLiteral("f.Kd_matakuliah"), code));
    QString semester = DM->QFRS->isEmpty() ? QString() : DM->QFRS->asString(QStringLiteral("Semester"));
    if (DM->QFRS->isEmpty())
        semester = LookupRow(QStringLiteral("mata_kuliah"), QStringLiteral("Kd_matakuliah"), code)
                       .value(QStringLiteral("Semester"))
                       .toString();
    QueryPenilaian(Condition().eq(QStringLiteral("n.NIM"), nim).eq(QStringLiteral("n.Kd_matakuliah"), code));
    // One grade per student and course, whatever the year.
    if (KeyExists(QStringLiteral("penilaian"),
                  {{QStringLiteral("NIM"), nim}, {QStringLiteral("Kd_matakuliah"), code}})) {
        ShowMessage(QStringLiteral("Data Nilai Sudah Terdaftar"));
        return false;
    }
    // Another workstation may store a grade of the student and course after the check.
    if (!StoreUnlessDuplicate([&] {
            Transaction::run(DM->Baseakademik, [&](Transaction& t) {
                RefuseIfStoredMeanwhile(QStringLiteral("penilaian"),
                                        {{QStringLiteral("NIM"), nim}, {QStringLiteral("Kd_matakuliah"), code}}, nim);
                RowEdit row(DM->Qpenilaian, RowEdit::Append);
                row.set(QStringLiteral("NIM"), nim);
                row.set(QStringLiteral("Kd_matakuliah"), code);
                row.set(QStringLiteral("Semester"), semester);
                row.set(QStringLiteral("Thn_akademik"), edth1->text() + QLatin1Char('/') + edth2->text());
                row.set(QStringLiteral("Nilai"), letter);
                row.post();
                t.commit();
            });
        })) {
        ShowMessage(QStringLiteral("Data Nilai Sudah Terdaftar"));
        return false;
    }
    return true;
}

void Tfrminputdatanilai::BitBtn2Click()
{
    // The opener shows the grade sheet once this window has closed.
    Navigation::handOver(this, QStringLiteral("Tfrmnilai"));
}
