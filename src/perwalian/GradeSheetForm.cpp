/*
 * Base window for grade sheets, where a sheet is one course in one academic year of one programme.
 * Ticking a programme box sets m_programme and refills both course combos from that programme's
 * catalogue, and the first year box derives the second. The search boxes list rows by NIM or by
 * course name through querySheet. chooseSheet reads the chosen code and year, which Sheet turns
 * into a key and a row condition, and PrefillSheet adds a row for each enrolled student who has
 * none yet. FormClose flushes grid edits before the datasets close.
 */
#include "GradeSheetForm.h"

#include "Dataset.h"
#include "RecordBinder.h"
#include "DataError.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "Lookup.h"
#include "MyUnit.h"
#include "SheetGrid.h"
#include "U_DM.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
const QString TI = QStringLiteral("Teknik Informatika");
const QString MI = QStringLiteral("Manajemen Informatika");

// The box is editable so text can be typed, and NoInsert keeps typed text from ever becoming an
// item. The key filters set in the constructor pass what is typed to PickOnlyKey.
QComboBox* pickCombo(QWidget* parent, const QString& name)
{
    auto* cb = new QComboBox(parent);
    cb->setObjectName(name);
    cb->setEditable(true);
    cb->setInsertPolicy(QComboBox::NoInsert);
    cb->setMinimumWidth(320);
    // Long lists (every student): the box is not sized by measuring every item.
    cb->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cb->setMinimumContentsLength(30);
    return cb;
}
}   // namespace

GradeSheetForm::GradeSheetForm(const QString& name, const QString& title, QWidget* parent)
    : RecordForm(name, title, parent)
{
    QWidget* b = body();
    auto* top = new QVBoxLayout(b);
    auto* upper = new QHBoxLayout;
    top->addLayout(upper);

    auto* form = new QGridLayout;
    ckteknik = makeCheck(QStringLiteral("ckteknik"), TI, SLOT(ckteknikClick()));
    ckmanajemen = makeCheck(QStringLiteral("ckmanajemen"), MI, SLOT(ckmanajemenClick()));
    edth1 = makeEdit(QStringLiteral("edth1"), 4);
    edth2 = makeEdit(QStringLiteral("edth2"), 4);
    // Read-only: ShowNextYear fills it from edth1 on each change.
    edth2->setReadOnly(true);
    cbmatakuliah = pickCombo(b, QStringLiteral("cbmatakuliah"));

    auto* programmes = new QHBoxLayout;
    programmes->addWidget(ckteknik);
    programmes->addWidget(ckmanajemen);
    programmes->addStretch(1);
    QHBoxLayout* years = YearPair(edth1, makeLabel(QStringLiteral("/")), edth2);
    form->addLayout(programmes, 0, 0, 1, 2);
    form->addWidget(makeLabel(QStringLiteral("Tahun Akademik")), 1, 0);
    form->addLayout(years, 1, 1);
    form->addWidget(makeLabel(QStringLiteral("Nama Matakuliah")), 2, 0);
    form->addWidget(cbmatakuliah, 2, 1);
    upper->addWidget(makeColumn(form));

    gbcari = new QGroupBox(QStringLiteral("Cari Data"), b);
    gbcari->setObjectName(QStringLiteral("gbcari"));
    auto* gl = new QVBoxLayout(gbcari);
    cknim = new QCheckBox(QStringLiteral("Berdasarkan NIM"), gbcari);
    cknim->setObjectName(QStringLiteral("cknim"));
    cknama = new QCheckBox(QStringLiteral("Berdasarkan Matakuliah"), gbcari);
    cknama->setObjectName(QStringLiteral("cknama"));
    cbcarimatakuliah = pickCombo(gbcari, QStringLiteral("cbcarimatakuliah"));
    cbcarimatakuliah->setMinimumWidth(260);
    // Hidden until the course-name search box is ticked.
    cbcarimatakuliah->hide();
    gl->addWidget(cknim);
    gl->addWidget(cknama);
    gl->addWidget(cbcarimatakuliah);
    upper->addSpacing(30);
    upper->addWidget(gbcari);
    upper->addStretch(1);

    DBGrid1 = new SheetGrid(b);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    top->addWidget(DBGrid1, 1);

    xpBitBtn1 = makeButton(QStringLiteral("xpBitBtn1"), QStringLiteral("Selesai"), SLOT(xpBitBtn1Click()));
    xpBitBtn1->setMinimumWidth(90);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(xpBitBtn1);
    top->addLayout(buttons);

    connect(edth1, &QLineEdit::textChanged, this, &GradeSheetForm::edth1Change);
    // textEdited fires only for the user's typing, not for setText, so upper-casing here does not
    // call itself. Text already in upper case is left alone.
    connect(edth1, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper())
            edth1->setText(t.toUpper());
    });
    // The NIM search asks on every click of its box, ticking or not.
    connect(cknim, &QCheckBox::clicked, this, [this] { cknimClick(); });
    connect(cknama, &QCheckBox::toggled, this, &GradeSheetForm::cknamaClick);
    // activated fires only for a user's pick, not for the index reset in FillCourseCombos.
    connect(cbmatakuliah, QOverload<int>::of(&QComboBox::activated), this, [this] { cbmatakuliahClick(); });
    connect(cbcarimatakuliah, QOverload<int>::of(&QComboBox::activated), this, &GradeSheetForm::cbcarimatakuliahClick);
    OnKeyPress(cbmatakuliah, [this](QChar& k) { cbmatakuliahKeyPress(k); });
    OnKeyPress(cbcarimatakuliah, [this](QChar& k) { cbcarimatakuliahKeyPress(k); });

    resize(1000, 650);
}

void GradeSheetForm::FormClose()
{
    // A grade typed just before the window closed is still written.
    DBGrid1->flushPendingWrites();
    Guarded([&] { CloseAllDatasets(); });
}

void GradeSheetForm::programmeBoxClicked(QCheckBox* clicked, QCheckBox* other, const QString& programme)
{
    Guarded([&] {
        // Unticking a box still sets its programme and refills the lists.
        if (clicked->isChecked()) {
            // The other box is cleared without running its handler: the
            // clicked box's programme is the one that stays.
            const QSignalBlocker quiet(other);
            other->setChecked(false);
        }
        m_programme = programme;
        FillCourseCombos();
    });
}

void GradeSheetForm::ckteknikClick() { programmeBoxClicked(ckteknik, ckmanajemen, TI); }

void GradeSheetForm::ckmanajemenClick() { programmeBoxClicked(ckmanajemen, ckteknik, MI); }

void GradeSheetForm::edth1Change()
{
    Guarded([&] { ShowNextYear(edth1, edth2); });
}

void GradeSheetForm::FillCourseCombos()
{
    QueryMatakuliah(Condition().eq(QStringLiteral("m.Jurusan"), m_programme).orderBy(QStringLiteral("Nm_matakuliah")));
    cbmatakuliah->clear();
    cbcarimatakuliah->clear();
    QStringList items, names, codes;
    // The main combo shows "code | name" so that chosenCode can take the code back from the text.
    // The search combo shows only the name and keeps the code as item data.
    DM->Qmatakuliah->stream([&](const StreamRow& r) {
        const QString code = r.asString(QStringLiteral("Kd_matakuliah"));
        const QString name = r.asString(QStringLiteral("Nm_matakuliah"));
        items << code + QStringLiteral(" | ") + name;
        names << name;
        codes << code;
        return true;
    });
    cbmatakuliah->addItems(items);
    for (int i = 0; i < names.size(); ++i)
        cbcarimatakuliah->addItem(names[i], codes[i]);
    // addItems made the first course current; index -1 leaves both boxes empty until the user
    // picks.
    cbmatakuliah->setCurrentIndex(-1);
    cbcarimatakuliah->setCurrentIndex(-1);
}

void GradeSheetForm::cknamaClick()
{
    // Unticking keeps the combo shown; only ticking clears the NIM box and opens the combo.
    if (!cknama->isChecked())
        return;
    cknim->setChecked(false);
    cbcarimatakuliah->show();
    cbcarimatakuliah->setFocus();
}

void GradeSheetForm::cbcarimatakuliahClick()
{
    Guarded([&] {
        const QString name = cbcarimatakuliah->currentText();
        // No name lists every row ordered by NIM.
        if (name.isEmpty()) {
            querySheet(Condition().orderBy(QStringLiteral("n.NIM")));
            return;
        }
        // The item keeps its course's code; a name typed or left without an
        // item is looked up in the programme's catalogue.
        QString code;
        const int i = cbcarimatakuliah->currentIndex();
        // The stored code is used only while the text still matches the current item. A typed name
        // that the lookup does not find leaves code empty, and the query then asks for that empty
        // code.
        if (i >= 0 && cbcarimatakuliah->itemText(i) == name)
            code = cbcarimatakuliah->itemData(i).toString();
        if (code.isEmpty()) {
            KeyValues key{{QStringLiteral("Nm_matakuliah"), name}};
            if (!m_programme.isEmpty())
                key.append({QStringLiteral("Jurusan"), m_programme});
            code = LookupRow(QStringLiteral("mata_kuliah"), key, QStringLiteral("Kd_matakuliah"))
                       .value(QStringLiteral("Kd_matakuliah"))
                       .toString();
        }
        querySheet(Condition().eq(QStringLiteral("n.Kd_matakuliah"), code).orderBy(QStringLiteral("n.NIM")));
    });
}

void GradeSheetForm::xpBitBtn1Click() { close(); }

void GradeSheetForm::cbmatakuliahKeyPress(QChar& Key) { PickOnlyKey(Key); }

void GradeSheetForm::cbcarimatakuliahKeyPress(QChar& Key) { PickOnlyKey(Key); }

QString GradeSheetForm::chosenCode() const { return KeyOfItem(cbmatakuliah->currentText()); }

KeyValues GradeSheetForm::Sheet::key() const
{
    // The course code and academic year together identify one sheet.
    return {{QStringLiteral("Kd_matakuliah"), code}, {QStringLiteral("Thn_akademik"), year}};
}

Condition GradeSheetForm::Sheet::rows() const
{
    // The rows of that sheet, under alias n, ordered by NIM.
    return Condition()
        .eq(QStringLiteral("n.Kd_matakuliah"), code)
        .eq(QStringLiteral("n.Thn_akademik"), year)
        .orderBy(QStringLiteral("n.NIM"));
}

GradeSheetForm::Sheet GradeSheetForm::chooseSheet()
{
    // The programme is read from the boxes first: Teknik Informatika when its box is ticked,
    // otherwise Manajemen Informatika, including when neither is ticked.
    takeProgrammeFromBoxes();
    return {chosenCode(), academicYearText()};
}

QString GradeSheetForm::listAskedStudent()
{
    const QString code = chosenCode();
    QString nim =
        InputBox(QStringLiteral("PENCARIAN DATA NILAI MAHASISWA"), QStringLiteral("Masukkan NIM Mahasiswa : "));
    // Rows of that NIM in the chosen course, with no year condition, so every academic year of
    // that course is listed.
    querySheet(Condition().eq(QStringLiteral("n.NIM"), nim).eq(QStringLiteral("n.Kd_matakuliah"), code));
    return nim;
}

// Joins the two year boxes with a slash; chooseSheet uses this text as the sheet's year.
QString GradeSheetForm::academicYearText() const { return edth1->text() + QLatin1Char('/') + edth2->text(); }

void GradeSheetForm::takeProgrammeFromBoxes() { m_programme = ckteknik->isChecked() ? TI : MI; }

bool GradeSheetForm::isRegularCourse(const QString& code)
{
    const QString status = LookupRow(QStringLiteral("mata_kuliah"), QStringLiteral("Kd_matakuliah"), code)
                               .value(QStringLiteral("Status"))
                               .toString();
    // Only "Ganjil" or "Genap", in any letter case, counts as regular. "SP I", "SP II", an empty
    // status or a code not found are not.
    return status.compare(QLatin1String("Ganjil"), Qt::CaseInsensitive) == 0
        || status.compare(QLatin1String("Genap"), Qt::CaseInsensitive) == 0;
}


void GradeSheetForm::PrefillSheet(const QString& table, const QString& code, const QString& year)
{
    // The table name is spliced into the SQL text rather than bound, so only the two grade tables
    // pass. Any other name throws DataError before a query runs.
    if (table != QLatin1String("penilaian") && table != QLatin1String("tb_nilai_uts"))
        throw DataError(QStringLiteral("'%1' is not a grade table.").arg(table));
    const bool plans = isRegularCourse(code);
    // Regular courses take their students from frs, together with their Semester; short-semester
    // courses take them from sp, with no Semester column.
    const QString source = plans ? QStringLiteral("frs") : QStringLiteral("sp");
    // Inserts one row per NIM from source rows with this code, year and programme and a non-null
    // NIM. It skips students the grade table already holds for this code and year, so running it
    // again adds nothing. GROUP BY with MIN gives a student listed twice in the source a single
    // row. The parameters are code, year and programme for the source, then code and year for NOT
    // EXISTS.
    DM->Baseakademik->exec(
        QStringLiteral("INSERT INTO %1 (NIM, Kd_matakuliah%2, Thn_akademik) "
                       "SELECT r.NIM, MIN(r.Kd_matakuliah)%3, MIN(r.Thn_akademik) FROM %4 r "
                       "WHERE r.Kd_matakuliah = ? AND r.Thn_akademik = ? AND r.Jurusan = ? AND r.NIM IS NOT NULL "
                       "AND NOT EXISTS (SELECT 1 FROM %1 n WHERE n.NIM = r.NIM "
                       "AND n.Kd_matakuliah = ? AND n.Thn_akademik = ?) "
                       "GROUP BY r.NIM")
            .arg(table, plans ? QStringLiteral(", Semester") : QString(),
                 plans ? QStringLiteral(", MIN(r.Semester)") : QString(), source),
        QVariantList{code, year, currentProgramme(), code, year});
}
