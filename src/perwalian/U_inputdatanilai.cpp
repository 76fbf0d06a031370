#include "U_inputdatanilai.h"

#include "Dataset.h"
#include "RecordBinder.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "Lookup.h"
#include "Transaction.h"
#include "MyUnit.h"
#include "MyUnitWidgets.h"
#include "SelectionPanel.h"
#include "WindowFactories.h"
#include "U_DM.h"
#include "U_nilai.h"
#include "KeyFilters.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

Tfrminputdatanilai::Tfrminputdatanilai(QWidget* parent) : TForm(parent)
{
    SelectionPanel p(this, "frminputdatanilai", QStringLiteral("Input Data Nilai"));
    edth1 = p.edit("edth1", 4);
    edth2 = p.edit("edth2");
    edth2->setReadOnly(true);
    cbnim = p.students("cbnim");
    cbmatakuliah = p.combo("cbmatakuliah", {}, SelectionPanel::Typed);
    cbmatakuliah->setMinimumWidth(340);
    // A long list: the box is not sized by measuring every item.
    cbmatakuliah->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbmatakuliah->setMinimumContentsLength(30);
    ednilai = p.edit("ednilai", 1);
    ednilai->setFixedWidth(40);
    p.years(nullptr, QStringLiteral("Tahun Akademik"), edth1, nullptr, edth2);
    p.row(nullptr, QStringLiteral("NIM"), cbnim);
    p.row(nullptr, QStringLiteral("Mata kuliah"), cbmatakuliah);
    p.row(nullptr, QStringLiteral("Nilai"), {ednilai});
    BitBtn1 = p.button("BitBtn1", QStringLiteral("&OK"));
    BitBtn2 = p.button("BitBtn2", QStringLiteral("&Cancel"));
    for (QPushButton* b : {BitBtn1, BitBtn2})
        b->setAutoDefault(false);
    p.buttons({BitBtn1, BitBtn2});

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
        Refill(cbnim, StudentItems(active, QStringLiteral(" | ")), TypedText::Cleared);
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
