/*
 * Keeps one final-project record per student in the tugas_akhir table, keyed by NIM, through form
 * fields that m_fields binds to the columns of DM->Qtugasakhir. FormActivate opens the datasets,
 * queries the records into the grid and fills the student box with every student. A grid click
 * copies the current row into the fields and switches to the browse buttons. The save, update, new
 * and delete buttons go back to a blank entry through StartNewEntry once they have acted. Each
 * query of the rows, from activation, update or the name search, is followed by fitColumns. The
 * graduation date uses a date box that shows and reads its text in the long form with month names.
 */
#include "U_tugas_akhir.h"

#include "DBGrid.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "Grades.h"
#include "Lookup.h"
#include "MyUnit.h"
#include "U_DM.h"
#include "KeyFilters.h"
#include "RecordWidgets.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The graduation date in the long form, with Indonesian month names from the
// program's own table ("5 Maret 2012"); typing is done through the calendar.
class LongDateEdit : public QDateEdit {
public:
    explicit LongDateEdit(QWidget* parent) : QDateEdit(parent)
    {
        // The calendar is the practical way to pick a date, because validate accepts only the long
        // text of the date already held, so typed text never commits a new date.
        setCalendarPopup(true);
        setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }

protected:
    // The shown text comes from IndonesianDate, whatever display format is set.
    QString textFromDateTime(const QDateTime& dt) const override { return IndonesianDate(dt.date()); }
    QDateTime dateTimeFromText(const QString& text) const override
    {
        // Tries each month in turn: the first name found (case ignored) splits the text into a day
        // before it and a year after it. "5 Maret 2012" gives at 2, day 5, year 2012, so 5 March
        // 2012. A month whose numbers make no valid date is passed over. Text with no month name
        // keeps the date already held.
        for (int m = 1; m <= 12; ++m) {
            const QString month = IndonesianMonth(m);
            const int at = text.indexOf(month, 0, Qt::CaseInsensitive);
            if (at < 0)
                continue;
            const int day = text.left(at).trimmed().toInt();
            const int year = text.mid(at + month.size()).trimmed().toInt();
            const QDate d(year, m, day);
            if (d.isValid())
                return QDateTime(d, QTime(0, 0));
        }
        return dateTime();
    }
    QValidator::State validate(QString& input, int&) const override
    {
        // Anything but the exact long form of the current date stays Intermediate, so editing the
        // text can never be accepted as a different date.
        return input == IndonesianDate(date()) ? QValidator::Acceptable : QValidator::Intermediate;
    }
};

}   // namespace

Tfrmtugasakhir::Tfrmtugasakhir(QWidget* parent)
    : RecordForm(QStringLiteral("frmtugasakhir"), QStringLiteral("Data STUDI KASUS / TUGAS AKHIR"), parent)
{
    QWidget* b = body();
    // form takes the label and field rows, right takes the search box, and top takes the buttons
    // and the grid below them.
    const auto [top, upper, form, right] = makeBodyLayout(WideForm);

    edth1 = makeEdit(QStringLiteral("edth1"), 4);
    edth2 = makeEdit(QStringLiteral("edth2"), 4);
    edth2->setReadOnly(true);
    cbjurusan = MakeEditableList(b, QStringLiteral("cbjurusan"),
                                 {QStringLiteral("Teknik Informatika"), QStringLiteral("Manajemen Informatika")});
    cbnim = new QComboBox(b);
    cbnim->setObjectName(QStringLiteral("cbnim"));
    cbnim->setEditable(true);
    // Typed text is only used to find a student and is never added to the list.
    cbnim->setInsertPolicy(QComboBox::NoInsert);
    cbnim->setMinimumWidth(340);
    // Long lists (every student): the box is not sized by measuring every item.
    cbnim->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbnim->setMinimumContentsLength(30);
    edjudulta = new QPlainTextEdit(b);
    edjudulta->setObjectName(QStringLiteral("edjudulta"));
    edjudulta->setFixedHeight(60);
    edjudulkp = new QPlainTextEdit(b);
    edjudulkp->setObjectName(QStringLiteral("edjudulkp"));
    edjudulkp->setFixedHeight(60);
    ednilai = makeEdit(QStringLiteral("ednilai"), 1);
    ednilai->setFixedWidth(40);
    edtanggal = new LongDateEdit(b);
    edtanggal->setObjectName(QStringLiteral("edtanggal"));
    edtanggal->setDate(QDate::currentDate());
    edtanggal->setMinimumWidth(180);

    QHBoxLayout* years = YearPair(edth1, makeLabel(QStringLiteral("/")), edth2);
    int r = 0;
    form->addWidget(makeLabel(QStringLiteral("Tahun Akademik")), r, 0);
    form->addLayout(years, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("Jurusan")), r, 0);
    form->addWidget(cbjurusan, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("NIM")), r, 0);
    form->addWidget(cbnim, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("Judul Studi Kasus / Tugas Akhir")), r, 0);
    form->addWidget(edjudulta, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("Judul Kerja Praktek")), r, 0);
    form->addWidget(edjudulkp, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("Nilai")), r, 0);
    form->addWidget(ednilai, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("Tanggal Lulus")), r, 0);
    // AlignLeft keeps the date box at its own width instead of stretching across the column.
    form->addWidget(edtanggal, r++, 1, Qt::AlignLeft);

    gbcari = new QGroupBox(QStringLiteral("PENCARIAN"), b);
    gbcari->setObjectName(QStringLiteral("gbcari"));
    auto* gl = new QHBoxLayout(gbcari);
    gl->addWidget(new QLabel(QStringLiteral("Nama"), gbcari));
    edcari = new QLineEdit(gbcari);
    edcari->setObjectName(QStringLiteral("edcari"));
    edcari->setMinimumWidth(200);
    gl->addWidget(edcari);
    right->addWidget(gbcari);
    right->addStretch(1);

    top->addWidget(makeButtons());
    DBGrid1 = addGrid(top, QStringLiteral("DBGrid1"), 200);

    // The five slots are passed in the button order that makeButtons lays out.
    connectButtons<Tfrmtugasakhir>(&Tfrmtugasakhir::xpBitBtn1Click, &Tfrmtugasakhir::xpBitBtn2Click,
                                   &Tfrmtugasakhir::xpBitBtn3Click, &Tfrmtugasakhir::xpBitBtn4Click,
                                   &Tfrmtugasakhir::xpBitBtn5Click);
    connect(DBGrid1, &DBGrid::CellClick, this, &Tfrmtugasakhir::DBGrid1CellClick);
    connect(edth1, &QLineEdit::textChanged, this, &Tfrmtugasakhir::edth1Change);
    connect(edcari, &QLineEdit::textChanged, this, &Tfrmtugasakhir::edcariChange);
    OnKeyPress(ednilai, [this](QChar& k) { ednilaiKeyPress(k); });
    // Must follow the widget creation, because the bindings refer to the boxes made above.
    declareFields();

    resize(1000, 660);
}

void Tfrmtugasakhir::FormActivate()
{
    Guarded([&] {
        DM->ConnectDatabase();
        OpenAllDatasets();
        QueryTugasAkhir();
        DBGrid1->setDataset(DM->Qtugasakhir);
        fitColumns();
        QStringList items;
        // Every student is listed, in NIM order, whatever their status. Each item is the NIM,
        // three spaces, then the name.
        QueryMahasiswa(Condition().orderBy(QStringLiteral("NIM")));
        DM->Qmahasiswa->stream([&](const StreamRow& row) {
            items << row.asString(QStringLiteral("NIM")) + QStringLiteral("   ")
                    + row.asString(QStringLiteral("Nm_mhs"));
            return true;
        });
        cbnim->clear();
        cbnim->addItems(items);
        ClearProjectFields();
        SetEntryButtons();
    });
}

// Titles are long: their columns get room whenever the rows are queried again.
void Tfrmtugasakhir::fitColumns()
{
    DatasetModel* m = DM->Qtugasakhir->model();
    // Widths are looked up by the lower-cased field name, so "Judul_SK_TA" finds 330. A field not
    // in the table gets 100.
    static const QHash<QString, int> widths{{"nim", 90},       {"nm_mhs", 200},   {"judul_sk_ta", 330},
                                            {"judul_kp", 260}, {"tgl_lulus", 90}, {"thn_akademik", 100},
                                            {"nilai", 50},     {"jurusan", 170}};
    for (int c = 0; c < m->columnCount(); ++c)
        DBGrid1->setColumnWidth(c, widths.value(m->fieldOfColumn(c).toLower(), 100));
}

void Tfrmtugasakhir::FormClose()
{
    Guarded([&] { CloseAllDatasets(); });
}

void Tfrmtugasakhir::declareFields()
{
    // The student number is the record's key (a box of blanks holds none); the list shows it
    // with the student's name, asked of the table.
    const auto showStudent = [this](Dataset* q) {
        // The record row holds only the NIM, so the name is read from mahasiswa for each record
        // shown.
        const QString nim = q->asString(QStringLiteral("NIM"));
        const QString name = LookupRow(QStringLiteral("mahasiswa"), QStringLiteral("NIM"), nim)
                                 .value(QStringLiteral("Nm_mhs"))
                                 .toString();
        cbnim->setEditText(nim + QStringLiteral("  ") + name);
    };
    // The key is read from the student box and checked for uniqueness against tugas_akhir.NIM.
    // Both titles and the grade are Required for complete(), while the date and the programme are
    // not.
    m_fields
        .key([this] { return KeyOfItem(cbnim->currentText()); }, QStringLiteral("tugas_akhir"), QStringLiteral("NIM"))
        .years(edth1, edth2, QStringLiteral("Thn_akademik"))
        .keptOnClear()
        .custom(
            QStringLiteral("NIM"), showStudent, [] { return QVariant(); }, [this] { ClearList(cbnim); })
        .memo(edjudulta, QStringLiteral("Judul_SK_TA"), RecordBinder::Required)
        .memo(edjudulkp, QStringLiteral("Judul_KP"), RecordBinder::Required)
        .text(ednilai, QStringLiteral("Nilai"), RecordBinder::Required)
        .date(edtanggal, QStringLiteral("Tgl_lulus"))
        .list(cbjurusan, QStringLiteral("Jurusan"));
}

void Tfrmtugasakhir::ClearProjectFields() { m_fields.clear(); }

void Tfrmtugasakhir::edth1Change()
{
    Guarded([&] { ShowNextYear(edth1, edth2); });
}

void Tfrmtugasakhir::ednilaiKeyPress(QChar& Key)
{
    // Only upper-case grade letters and backspace pass. Lower-case letters are dropped, not
    // converted.
    static const QString allowed = QStringLiteral("ABCDET\b");
    if (!allowed.contains(Key))
        Key = QChar();
}

void Tfrmtugasakhir::xpBitBtn1Click()
{
    Guarded([&] {
        // complete() checks the Required fields and the key. An incomplete form keeps what was
        // typed and stays in its current button state.
        if (!m_fields.complete()) {
            ShowMessage(QStringLiteral("Data Belum Lengkap,Silahkan Lengkapi Terlebih Dahulu"));
            return;
        }
        AppendProject();
        StartNewEntry();
    });
}

// One record per student: the table itself is asked, whatever rows a name
// search left in the grid.
void Tfrmtugasakhir::AppendProject()
{
    // A NIM that already has a record only shows the message. StartNewEntry still clears the
    // fields afterwards.
    m_fields.insert(DM->Qtugasakhir, [] { ShowMessage(QStringLiteral("Nomor Induk Mahasiswa Sudah Terdaftar")); });
}

void Tfrmtugasakhir::DBGrid1CellClick()
{
    Guarded([&] {
        ShowProject();
        SetBrowseButtons();
    });
}

void Tfrmtugasakhir::ShowProject()
{
    Dataset* q = DM->Qtugasakhir;
    // With no rows, nothing is copied, so the fields keep what they held.
    if (q->isEmpty()) {
        ShowMessage(QStringLiteral("Data Kosong,Tidak Bisa Ditampilkan"));
        return;
    }
    m_fields.show(q);
}

void Tfrmtugasakhir::xpBitBtn2Click()
{
    Guarded([&] {
        UpdateProject();
        StartNewEntry();
    });
}

// Rewrites the record shown (its NIM stays), compared with the row as it was
// shown: a change made meanwhile at another workstation is refused with the
// stale-row message, never overwritten. The grid then lists every record.
void Tfrmtugasakhir::UpdateProject()
{
    // WithoutKey leaves the NIM column untouched. A refused update returns before the requery, so
    // the grid keeps the rows it had.
    if (!m_fields.update(DM->Qtugasakhir, {}, nullptr, RecordBinder::WithoutKey))
        return;
    // Called with no condition, so any name search is dropped and every record is listed.
    QueryTugasAkhir();
    fitColumns();
}

void Tfrmtugasakhir::xpBitBtn3Click() { StartNewEntry(); }

void Tfrmtugasakhir::xpBitBtn4Click()
{
    Guarded([&] {
        Dataset* q = DM->Qtugasakhir;
        // Anything but Yes, including the empty-data case, leaves the record and the fields as
        // they are.
        if (AskDelete(q, QStringLiteral("Data Kosong,Tidak Bisa Dihapus"),
                      QStringLiteral("Yakin Data Ini Mau Dihapus?"))
            != DeleteAnswer::Yes)
            return;
        // The record shown in the fields (a student has one record), as it was shown.
        m_fields.removeShown(q);
        StartNewEntry();
    });
}

void Tfrmtugasakhir::edcariChange()
{
    Guarded([&] {
        const QString text = edcari->text();
        // Clearing the search lists every record again without showing one in the fields.
        if (text.isEmpty()) {
            QueryTugasAkhirMahasiswa();
            fitColumns();
            return;
        }
        // Matches names that begin with the typed text. The first matching row is shown at once.
        // When nothing matches, ShowProject's empty-data message appears on each keystroke.
        QueryTugasAkhirMahasiswa(Condition().startsWith(QStringLiteral("m.Nm_mhs"), text));
        fitColumns();
        ShowProject();
    });
}

// A new entry: the fields empty, the entry buttons, the student box focused.
void Tfrmtugasakhir::StartNewEntry()
{
    // Clearing comes before the button switch so the entry state starts from blank fields, and the
    // focus goes to the student box for the next record.
    ClearProjectFields();
    SetEntryButtons();
    cbnim->setFocus();
}
