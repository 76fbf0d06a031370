/*
 * Records student leave (cuti) rows in DM->Qcuti, which can be added, edited and deleted, and
 * shows them in a grid. The student is picked from an editable box of student items. chooseStudent
 * takes the key from the chosen item, looks up the student's name and derives the intake year.
 * Saving appends a leave row and sets the student's Status to "Cuti" in one transaction. Edit and
 * delete act on the row whose number was stored in m_picked when the grid was clicked, and they
 * move the cursor back to that row first. Each button handler ends in StartNewEntry.
 */
#include "U_cuti.h"

#include "DBGrid.h"
#include "DataError.h"
#include "Dataset.h"
#include "RecordBinder.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "Lookup.h"
#include "MyUnit.h"
#include "MyUnitWidgets.h"
#include "Transaction.h"
#include "U_DM.h"
#include "KeyFilters.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// Returns "1" up to the given count, for example 6 gives "1".."6". A count below 1 gives an empty
// list.
QStringList semesterItems(int last)
{
    QStringList s;
    for (int i = 1; i <= last; ++i)
        s << QString::number(i);
    return s;
}
}   // namespace

Tfrmcuti::Tfrmcuti(QWidget* parent) : RecordForm(QStringLiteral("frmcuti"), QStringLiteral("Cuti Mahasiswa"), parent)
{
    QWidget* b = body();
    auto* top = new QVBoxLayout(b);
    auto* form = new QGridLayout;
    top->addLayout(form);

    cbnim = new QComboBox(b);
    cbnim->setObjectName(QStringLiteral("cbnim"));
    cbnim->setEditable(true);
    // Both boxes accept typed text, and NoInsert keeps that text from being added as a new item.
    cbnim->setInsertPolicy(QComboBox::NoInsert);
    cbnim->setMinimumWidth(340);
    // Long lists (every student): the box is not sized by measuring every item.
    cbnim->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbnim->setMinimumContentsLength(30);
    ednama = makeEdit(QStringLiteral("ednama"));
    ednama->setReadOnly(true);
    edtgl = makeEdit(QStringLiteral("edtgl"));
    edtgl->setReadOnly(true);
    edtgl->setFixedWidth(100);
    cbsemester = new QComboBox(b);
    cbsemester->setObjectName(QStringLiteral("cbsemester"));
    cbsemester->setEditable(true);
    cbsemester->setInsertPolicy(QComboBox::NoInsert);
    cbsemester->addItems(semesterItems(7));
    cbsemester->setCurrentIndex(-1);
    // The editor is limited to one character, and cbsemesterKeyPress limits that character to a
    // digit.
    cbsemester->lineEdit()->setMaxLength(1);
    cbsemester->setFixedWidth(60);
    edth1 = makeEdit(QStringLiteral("edth1"), 4);
    edth2 = makeEdit(QStringLiteral("edth2"), 4);
    edth2->setReadOnly(true);
    edangkatan = makeEdit(QStringLiteral("edangkatan"), 4);
    edangkatan->setReadOnly(true);
    edangkatan->setFixedWidth(60);

    QHBoxLayout* years = YearPair(edth1, makeLabel(QStringLiteral("/")), edth2);
    int r = 0;
    form->addWidget(makeLabel(QStringLiteral("Nomor Induk Mahasiswa")), r, 0);
    form->addWidget(cbnim, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("Nama")), r, 0);
    form->addWidget(ednama, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("Tanggal Cuti")), r, 0);
    form->addWidget(edtgl, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("Semester berjalan")), r, 0);
    form->addWidget(cbsemester, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("Tahun Akademik")), r, 0);
    form->addLayout(years, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("Tahun Angkatan")), r, 0);
    form->addWidget(edangkatan, r++, 1);
    form->setColumnStretch(2, 1);

    top->addWidget(makeButtons());
    DBGrid2 = addGrid(top, QStringLiteral("DBGrid2"), 220);

    connectButtons<Tfrmcuti>(&Tfrmcuti::xpBitBtn1Click, &Tfrmcuti::xpBitBtn2Click, &Tfrmcuti::xpBitBtn3Click,
                             &Tfrmcuti::xpBitBtn4Click, &Tfrmcuti::xpBitBtn5Click);
    connect(DBGrid2, &DBGrid::CellClick, this, &Tfrmcuti::DBGrid2CellClick);
    // A pick from the list and any text change both run chooseStudent. Only the text change also
    // rebuilds the semester list.
    connect(cbnim, QOverload<int>::of(&QComboBox::activated), this, &Tfrmcuti::cbnimClick);
    connect(cbnim, &QComboBox::currentTextChanged, this, &Tfrmcuti::cbnimChange);
    connect(cbsemester, &QComboBox::currentTextChanged, this, &Tfrmcuti::cbsemesterChange);
    connect(edth1, &QLineEdit::textChanged, this, &Tfrmcuti::edth1Change);
    OnKeyPress(cbsemester, [this](QChar& k) { cbsemesterKeyPress(k); });
    OnKeyPress(edth1, DigitsOnlyKey);

    resize(820, 600);
}

void Tfrmcuti::FormActivate()
{
    Guarded([&] {
        DM->ConnectDatabase();
        OpenAllDatasets();
        // The leave list as this window shows it, whatever another window left in the dataset.
        Dataset* q = DM->Qcuti;
        // The dataset's text is set here, so the grid does not depend on what another window left
        // behind. Rows are ordered by NIM.
        q->setSql({QStringLiteral("select * from cuti"), QStringLiteral("order by NIM")});
        q->setUpdateTable(QStringLiteral("cuti"), {QStringLiteral("NIM")});
        q->open();
        DBGrid2->setDataset(q);
        DBGrid2->resizeColumnsToContents();

        // The student box is refilled with items ordered by NIM, joined with " | ", and any typed
        // text is cleared.
        Refill(cbnim, StudentItems(Condition().orderBy(QStringLiteral("NIM")), QStringLiteral(" | ")),
               TypedText::Cleared);
        // The date box is read-only. Saving and editing read it back through leaveDate, which
        // accepts only the dd/MM/yyyy form.
        edtgl->setText(ShortDate(QDate::currentDate()));
        SetEntryButtons();
    });
}

void Tfrmcuti::FormClose()
{
    Guarded([&] { CloseAllDatasets(); });
}

void Tfrmcuti::chooseStudent()
{
    const QString text = cbnim->currentText();
    // The student key is taken from the item text and kept in m_nim.
    m_nim = KeyOfItem(text);
    QueryMahasiswa(Condition().eq(QStringLiteral("s.NIM"), m_nim));
    // If no student has that key, the name is cleared rather than left from the previous student.
    ednama->setText(DM->Qmahasiswa->isEmpty() ? QString() : DM->Qmahasiswa->asString(QStringLiteral("Nm_mhs")));
    // The intake is "20" plus the third and fourth characters of the box text, so a text starting
    // "3219" gives "2019". An empty box gives an empty intake.
    edangkatan->setText(text.isEmpty() ? QString() : QStringLiteral("20") + text.mid(2, 2));
}

void Tfrmcuti::cbnimClick()
{
    Guarded([&] { chooseStudent(); });
}

void Tfrmcuti::cbnimChange()
{
    Guarded([&] {
        chooseStudent();
        // Manajemen Informatika (NIM "32...") has six semesters, the others seven.
        const QStringList items = semesterItems(cbnim->currentText().startsWith(QLatin1String("32")) ? 6 : 7);
        // The blocker stops the rebuild from running cbsemesterChange, which would move the focus
        // away from the student box.
        const QSignalBlocker quiet(cbsemester);
        cbsemester->clear();
        cbsemester->addItems(items);
        cbsemester->setCurrentIndex(-1);
        cbsemester->setEditText(QString());
    });
}

// Choosing a semester moves the focus on to the first year.
void Tfrmcuti::cbsemesterChange() { edth1->setFocus(); }

void Tfrmcuti::cbsemesterKeyPress(QChar& Key)
{
    // Backspace always passes. Any other key outside '0'..'7' is replaced with a null character.
    // Note that '0' passes even though the list starts at 1.
    if (Key == QLatin1Char('\b'))
        return;
    if (Key < QLatin1Char('0') || Key > QLatin1Char('7'))
        Key = QChar();
}

void Tfrmcuti::edth1Change()
{
    Guarded([&] { ShowNextYear(edth1, edth2); });
}

namespace {
QDate leaveDate(const QString& text)
{
    const QDate d = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
    // A bad date throws DataError, so the caller stops before it writes anything.
    if (!d.isValid())
        throw DataError(QStringLiteral("'%1' is not a valid date").arg(text));
    return d;
}

// Returns the leave's semester limit, which is two more than the current semester, so "5" gives
// "7". Text that is not an integer throws DataError.
QString limitSemester(const QString& semester)
{
    bool ok = false;
    const int s = semester.trimmed().toInt(&ok);
    if (!ok)
        throw DataError(QStringLiteral("'%1' is not a valid integer value").arg(semester));
    return QString::number(s + 2);
}
}   // namespace

void Tfrmcuti::xpBitBtn1Click()
{
    Guarded([&] {
        // The student number is the leave's key: a box of blanks holds none.
        if (KeyOfItem(cbnim->currentText()).isEmpty() || cbsemester->currentText().isEmpty() || edth1->text().isEmpty()
            || edth2->text().isEmpty()) {
            ShowMessage(QStringLiteral("Data Belum Lengkap,Silahkan Lengkapi Terlebih Dahulu"));
            return;
        }
        // If AppendLeave throws, StartNewEntry is skipped, so the fields stay filled for
        // correction.
        AppendLeave();
        StartNewEntry();
    });
}

// The leave row and the student's status are saved together or not at all.
void Tfrmcuti::AppendLeave()
{
    // The date and the limit are checked before the transaction starts, so bad input opens no
    // transaction and writes no row.
    const QString nim = KeyOfItem(cbnim->currentText());
    const QDate date = leaveDate(edtgl->text());
    const QString limit = limitSemester(cbsemester->currentText());
    Transaction::run(DM->Baseakademik, [&](Transaction& t) {
        {
            // The row is posted inside its own block, so it is finished before the status update
            // runs.
            RowEdit row(DM->Qcuti, RowEdit::Append);
            row.set(QStringLiteral("NIM"), nim);
            row.set(QStringLiteral("Tgl_cuti"), date);
            row.set(QStringLiteral("Semester_berjalan"), cbsemester->currentText());
            row.set(QStringLiteral("Thn_akademik"), edth1->text() + QLatin1Char('/') + edth2->text());
            // The intake is taken from the key, not from edangkatan, with the same characters that
            // chooseStudent uses.
            row.set(QStringLiteral("Thn_angkatan"), QStringLiteral("20") + nim.mid(2, 2));
            row.set(QStringLiteral("Batas_max_semester"), limit);
            row.post();
        }
        // Keyed on the student: an unknown NIM changes no student and makes none.
        DM->Baseakademik->exec(QStringLiteral("UPDATE mahasiswa SET Status = ? WHERE NIM = ?"),
                               QVariantList{QStringLiteral("Cuti"), nim});
        // If anything before this commit throws, the commit is not reached.
        t.commit();
    });
}

void Tfrmcuti::DBGrid2CellClick()
{
    Guarded([&] {
        ShowLeave();
        SetBrowseButtons();
        cbsemester->setFocus();
    });
}

void Tfrmcuti::ShowLeave()
{
    Dataset* q = DM->Qcuti;
    // With no rows, nothing is picked, so a later Edit or Delete leaves the data alone.
    if (q->isEmpty()) {
        m_picked = -1;
        MessageDlg(QStringLiteral("Data Kosong, Tidak Bisa Ditampilkan"), QString::fromLatin1(DefaultCaption),
                   QMessageBox::Warning);
        return;
    }
    m_picked = q->recNo();
    const QString nim = q->asString(QStringLiteral("NIM"));
    const QDate date = q->asDate(QStringLiteral("Tgl_cuti"));
    const QString semester = q->asString(QStringLiteral("Semester_berjalan"));
    const QString year = q->asString(QStringLiteral("Thn_akademik"));
    const QString intake = q->asString(QStringLiteral("Thn_angkatan"));
    // The other fields are filled after this line. The semester has to come after cbnimChange,
    // because that handler clears the semester text.
    cbnim->setEditText(nim);   // runs cbnimChange: name, intake, semester list
    edtgl->setText(ShortDate(date));
    cbsemester->setEditText(semester);
    // A stored year of "2023/2024" splits into "2023" and "2024". Setting edth1 runs edth1Change,
    // and the next line then overwrites edth2 with the stored value.
    edth1->setText(year.mid(0, 4));
    edth2->setText(year.mid(5, 4));
    edangkatan->setText(intake);
    // The name is looked up once more by the row's NIM, which replaces whatever chooseStudent
    // found from the box text.
    ednama->setText(
        LookupRow(QStringLiteral("mahasiswa"), QStringLiteral("NIM"), nim).value(QStringLiteral("Nm_mhs")).toString());
}

// Returns false when no row is picked, the dataset is empty, or the picked number lies past the
// fetched rows. Otherwise it puts the cursor back on the picked row.
bool Tfrmcuti::backOnPickedRow()
{
    Dataset* q = DM->Qcuti;
    if (m_picked < 0 || q->isEmpty() || m_picked >= q->fetchedCount())
        return false;
    if (q->recNo() != m_picked)
        q->setRecNo(m_picked);
    return true;
}

void Tfrmcuti::xpBitBtn2Click()
{
    Guarded([&] {
        UpdateLeave();
        StartNewEntry();
    });
}

// Rewrites the picked row only (rows may repeat: the row is found by every
// value it was read with, and only one is changed). The NIM stays.
void Tfrmcuti::UpdateLeave()
{
    // With no picked row, nothing is written, and xpBitBtn2Click still clears the fields.
    if (!backOnPickedRow())
        return;
    const QDate date = leaveDate(edtgl->text());
    const QString limit = limitSemester(cbsemester->currentText());
    RowEdit row(DM->Qcuti, RowEdit::Edit);
    row.set(QStringLiteral("Tgl_cuti"), date);
    row.set(QStringLiteral("Semester_berjalan"), cbsemester->currentText());
    row.set(QStringLiteral("Thn_akademik"), edth1->text() + QLatin1Char('/') + edth2->text());
    // The intake is saved as it is shown in edangkatan, not derived again from the NIM.
    row.set(QStringLiteral("Thn_angkatan"), edangkatan->text());
    row.set(QStringLiteral("Batas_max_semester"), limit);
    row.post();
    // Clearing the pick means a second Edit press rewrites nothing until a row is clicked again.
    m_picked = -1;
}

void Tfrmcuti::xpBitBtn3Click() { StartNewEntry(); }

void Tfrmcuti::xpBitBtn4Click()
{
    Guarded([&] {
        Dataset* q = DM->Qcuti;
        // A row is removed only after a Yes answer, and only if the picked row is still valid.
        // Either way the pick is cleared and the fields are reset.
        if (AskDelete(q, QStringLiteral("Data Kosong, Tidak Bisa Dihapus"),
                      QStringLiteral("Yakin Data Ini Akan Dihapus?"))
            == DeleteAnswer::Yes) {
            if (backOnPickedRow())
                q->remove();
            m_picked = -1;
        }
        StartNewEntry();
    });
}

void Tfrmcuti::ClearLeaveFields()
{
    {
        // The blockers keep clearing the boxes from running chooseStudent, the semester rebuild or
        // the move of focus to the year.
        const QSignalBlocker quiet(cbnim);
        cbnim->setCurrentIndex(-1);
        cbnim->setEditText(QString());
    }
    m_nim.clear();
    ednama->clear();
    {
        const QSignalBlocker quiet(cbsemester);
        cbsemester->setCurrentIndex(-1);
        cbsemester->setEditText(QString());
    }
    edth1->clear();
    edth2->clear();
    edangkatan->clear();
}

// A new entry: the fields empty, the entry buttons, the student box focused.
void Tfrmcuti::StartNewEntry()
{
    ClearLeaveFields();
    SetEntryButtons();
    cbnim->setFocus();
}
