/*
 * Builds and runs the course catalogue window that the regular, employee-class and evening-class
 * catalogues share; each one hands in its kind, dataset, table and select list. The constructor
 * builds the widgets before declareFields binds them to table columns in m_fields, and that binder
 * carries every show, clear, insert and edit between the boxes and the current row. Activation
 * connects the database, runs the listing, fills the lecturers and sets the semester mode. The
 * buttons then insert, rewrite, clear or delete a course, and the two search boxes find a course
 * by code or narrow the listing by name.
 */
#include "U_matakuliah.h"
#include "Lookup.h"

#include "DBGrid.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "KeyFilters.h"
#include "MyUnit.h"
#include "RecordWidgets.h"
#include "U_DM.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <cmath>

namespace {

// Select list of this catalogue's listing, with each column of alias m under its own name.
// QueryListing adds the from line and "where 1=1" after it.
const char* const SelectAliased =
    "select m.Kd_matakuliah as Kd_matakuliah,       m.Nm_matakuliah as Nm_matakuliah,       m.SKS as SKS,"
    "       m.Nm_dosen as Nm_dosen,       m.Semester as Semester,       m.Status as Status,"
    "       m.Jurusan as Jurusan,       m.matakuliah_english as matakuliah_english,"
    "       m.Keterangan as Keterangan,       m.Kelas as Kelas";

}   // namespace

// ------------------------------------------------------------ common window

TCourseCatalogueForm::TCourseCatalogueForm(Kind kind, const QString& name, Dataset* ds, const QString& table,
                                           const QString& firstLine, QWidget* parent)
    : RecordForm(name, QStringLiteral("Data MATA KULIAH"), parent),
      m_kind(kind),
      m_ds(ds),
      m_table(table),
      m_firstLine(firstLine)
{
    // Widgets come first. declareFields hands the binder the box pointers, which stay null until
    // buildUi makes them, and the connections below need them as well.
    buildUi();
    declareFields();
    // Enter in the code box checks the code against the table before the name is typed.
    OnKeyPress(edkode, [this](QChar& k) { edkodeKeyPress(k); });
    connectButtons<TCourseCatalogueForm>(&TCourseCatalogueForm::xpBitBtn1Click, &TCourseCatalogueForm::xpBitBtn2Click,
                                         &TCourseCatalogueForm::xpBitBtn3Click, &TCourseCatalogueForm::xpBitBtn4Click,
                                         &TCourseCatalogueForm::xpBitBtn5Click);
    connect(xpCheckBox1, &QCheckBox::toggled, this, &TCourseCatalogueForm::xpCheckBox1Click);
    connect(xpCheckBox2, &QCheckBox::toggled, this, &TCourseCatalogueForm::xpCheckBox2Click);
    // textChanged fires on every character typed or removed, so each one reruns the listing query
    // with the new filter.
    connect(edcarinama, &QLineEdit::textChanged, this, &TCourseCatalogueForm::edcarinamaChange);
}

void TCourseCatalogueForm::buildUi()
{
    // The grid has three columns: labels in 0, entry boxes in 1 (the column that stretches), and
    // the search group in 2, beside all field rows.
    auto* grid = new QGridLayout(body());
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(5);

    // Edit1 starts with the text "Edit1". ApplyMode compares it with "Reguler", so until the
    // opener sets it the window is in short-semester mode.
    Edit1 = makeEdit(QStringLiteral("Edit1"));
    Edit1->setText(QStringLiteral("Edit1"));
    Edit1->hide();

    const auto combo = [this](const QString& name, const QStringList& items) {
        return MakeEditableList(body(), name, items);
    };
    // Puts one or two widgets side by side in a row widget of their own, pushed left by a stretch;
    // b may be null.
    auto pair = [this](QWidget* a, QWidget* b) {
        auto* w = new QWidget(body());
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        a->setParent(w);
        l->addWidget(a);
        if (b) {
            b->setParent(w);
            l->addWidget(b);
        }
        l->addStretch(1);
        return w;
    };

    edkode = makeEdit(QStringLiteral("edkode"), 8);
    ednama = makeEdit(QStringLiteral("ednama"));
    edenglish = makeEdit(QStringLiteral("edenglish"));
    edsks = makeEdit(QStringLiteral("edsks"));
    cbdosen = combo(QStringLiteral("cbdosen"), {});
    cbsemester = combo(QStringLiteral("cbsemester"), {"1", "2", "3", "4", "5", "6", "7", "8"});
    cbjurusan = combo(QStringLiteral("cbjurusan"), {"Manajemen Informatika", "Teknik Informatika"});
    cksp1 = makeCheck(QStringLiteral("cksp1"), QStringLiteral("SP I"));
    cksp2 = makeCheck(QStringLiteral("cksp2"), QStringLiteral("SP II"));
    ckteori = makeCheck(QStringLiteral("ckteori"), QStringLiteral("Teori"));
    ckpraktek = makeCheck(QStringLiteral("ckpraktek"), QStringLiteral("Praktek"));
    // The employee-class catalogue gets no class boxes, so ckkaryawan and ckreguler stay null
    // there. The Kelas row below and the class methods test for that.
    if (m_kind != Kind::Employee) {
        ckkaryawan = makeCheck(QStringLiteral("ckkaryawan"), QStringLiteral("Karyawan"));
        ckreguler = makeCheck(QStringLiteral("ckreguler"), QStringLiteral("Reguler"));
    }
    edkode->setMaximumWidth(120);
    edsks->setMaximumWidth(60);
    cbsemester->setFixedWidth(70);
    cbdosen->setMinimumWidth(260);
    // Sized by a fixed text length, not by measuring every lecturer's name.
    cbdosen->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbdosen->setMinimumContentsLength(24);
    cbjurusan->setMinimumWidth(260);

    // r is the next free grid row; each label and box pair takes one and moves it on.
    int r = 0;
    grid->addWidget(makeLabel(QStringLiteral("Kode Mata Kuliah")), r, 0);
    grid->addWidget(edkode, r++, 1);
    grid->addWidget(makeLabel(QStringLiteral("Nama Mata Kuliah")), r, 0);
    grid->addWidget(ednama, r++, 1);
    grid->addWidget(makeLabel(QStringLiteral("Nama Mata Kuliah (Inggris)")), r, 0);
    grid->addWidget(edenglish, r++, 1);
    grid->addWidget(makeLabel(QStringLiteral("SKS")), r, 0);
    grid->addWidget(edsks, r++, 1);
    grid->addWidget(makeLabel(QStringLiteral("Dosen")), r, 0);
    grid->addWidget(cbdosen, r++, 1);
    grid->addWidget(makeLabel(QStringLiteral("Semester")), r, 0);
    auto* sem = new QWidget(body());
    auto* sl = new QHBoxLayout(sem);
    sl->setContentsMargins(0, 0, 0, 0);
    // The semester combo and both short-semester boxes share one row, reparented into a widget of
    // its own.
    for (QWidget* w : {static_cast<QWidget*>(cbsemester), static_cast<QWidget*>(cksp1), static_cast<QWidget*>(cksp2)}) {
        w->setParent(sem);
        sl->addWidget(w);
    }
    sl->addStretch(1);
    grid->addWidget(sem, r++, 1);
    grid->addWidget(makeLabel(QStringLiteral("Jurusan")), r, 0);
    grid->addWidget(cbjurusan, r++, 1);
    grid->addWidget(makeLabel(QStringLiteral("Keterangan")), r, 0);
    grid->addWidget(pair(ckteori, ckpraktek), r++, 1);
    if (ckkaryawan) {
        grid->addWidget(makeLabel(QStringLiteral("Kelas")), r, 0);
        grid->addWidget(pair(ckkaryawan, ckreguler), r++, 1);
    }
    QGroupBox* search =
        makeSearchGroup({{QStringLiteral("xpCheckBox1"), QStringLiteral("Berdasarkan Kode")},
                         {QStringLiteral("xpCheckBox2"), QStringLiteral("Berdasarkan Nama Mata Kuliah")}});
    // The two boxes are fetched from the group by the object names just given to makeSearchGroup.
    xpCheckBox1 = searchBox(QStringLiteral("xpCheckBox1"));
    xpCheckBox2 = searchBox(QStringLiteral("xpCheckBox2"));
    search->setMinimumWidth(260);
    // The search group spans rows 0 to r-1, which is every field row. In the regular and evening
    // catalogues r is 9 here; in the employee-class one it is 8, since that catalogue has no Kelas
    // row.
    grid->addWidget(search, 0, 2, r, 1, Qt::AlignTop);
    // The buttons take the row after the fields, across all three columns. The grid then takes the
    // last row, the only one that stretches.
    grid->addWidget(makeButtons(), r++, 0, 1, 3);

    DBGrid2 = new DBGrid(body());
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setDataset(m_ds);
    DBGrid2->setMinimumHeight(220);
    grid->addWidget(DBGrid2, r, 0, 1, 3);
    grid->setRowStretch(r, 1);
    grid->setColumnStretch(1, 1);

    resize(1060, 640);
}

// Trims the text and reads it in the system locale first, then in the C locale, so a decimal point
// is accepted whatever the system uses. "3" gives 3, and "abc" fails both. The value is written
// only on success and only through a non-null pointer, so callers that just test may pass nullptr.
bool TCourseCatalogueForm::ParseCredits(const QString& text, double* value)
{
    const QString t = text.trimmed();
    bool ok = false;
    double v = QLocale::system().toDouble(t, &ok);
    if (!ok)
        v = QLocale::c().toDouble(t, &ok);
    ok = ok && std::isfinite(v);   // "inf" and "nan" are no credits
    if (ok && value)
        *value = v;
    return ok;
}

// The condition is empty without a filter; with one, the course name must contain it.
// setUpdateTable names the table, its key column Kd_matakuliah and the alias m for the dataset's
// writes, and it is set again on every run.
void TCourseCatalogueForm::QueryListing(const QString& nameFilter)
{
    Condition c;
    if (!nameFilter.isEmpty())
        c.contains(QStringLiteral("m.Nm_matakuliah"), nameFilter);
    m_ds->setQuery({m_firstLine, QStringLiteral("from %1 as m").arg(m_table), QStringLiteral("where 1=1")}, c);
    m_ds->setUpdateTable(m_table, {QStringLiteral("Kd_matakuliah")}, QStringLiteral("m"));
    m_ds->open();
}

// The fields marked Required are the name, the credits and the lecturer. The modifiers as and
// keptOnClear apply to the field declared just before them.
void TCourseCatalogueForm::declareFields()
{
    // Status: the parity of the semester ("8", empty or other text gives none), overridden by a
    // short semester ticked; nothing is written when neither gives one. Never shown.
    const auto status = [this]() -> QVariant {
        // A ticked second short semester wins over the first, and either one wins over the
        // semester's parity.
        if (cksp2->isChecked())
            return QStringLiteral("SP II");
        if (cksp1->isChecked())
            return QStringLiteral("SP I");
        const QString parity = ParityOfSemester(cbsemester->currentText());
        return parity.isEmpty() ? QVariant() : QVariant(parity);
    };
    const auto untickShortSemesters = [this] {
        cksp1->setChecked(false);
        cksp2->setChecked(false);
    };
    // "T" is theory; anything else, empty included, shows as practice. Both boxes are set: in
    // the evening catalogue they do not clear each other, and a box left ticked from the course
    // shown before would be written back by an edit. Neither box ticked writes nothing.
    const auto showFlag = [this](Dataset* q) {
        // Keterangan "T" ticks Teori and clears Praktek; "P" or an empty value ticks Praktek and
        // clears Teori.
        const bool teori = q->asString(QStringLiteral("Keterangan")) == QLatin1String("T");
        ckteori->setChecked(teori);
        ckpraktek->setChecked(!teori);
    };
    const auto flag = [this]() -> QVariant {
        // When both boxes are ticked, as the evening catalogue allows, practice wins and "P" is
        // written.
        if (ckpraktek->isChecked())
            return QStringLiteral("P");
        if (ckteori->isChecked())
            return QStringLiteral("T");
        return QVariant();
    };
    const auto untickFlag = [this] {
        ckteori->setChecked(false);
        ckpraktek->setChecked(false);
    };
    // The class boxes keep their ticks when the fields are emptied.
    const auto showClass = [this](Dataset* q) { SetClassBoxesFromRow(q->asString(QStringLiteral("Kelas"))); };
    // The result of ParseCredits is ignored, so a text that is no number leaves v at 0. The save
    // and edit handlers run CreditsTyped, which refuses such text.
    const auto credits = [](const QString& text) -> QVariant {
        double v = 0;
        ParseCredits(text, &v);
        return v;
    };
    // The key is the code in edkode. Credits pass through the converter above, and keptOnClear
    // keeps the semester when the fields are cleared. Status has no display step, and Kelas has no
    // clear step.
    m_fields.key(edkode, m_table, QStringLiteral("Kd_matakuliah"))
        .text(ednama, QStringLiteral("Nm_matakuliah"), RecordBinder::Required)
        .text(edsks, QStringLiteral("SKS"), RecordBinder::Required)
        .as(credits)
        .list(cbdosen, QStringLiteral("Nm_dosen"), RecordBinder::Required)
        .list(cbsemester, QStringLiteral("Semester"))
        .keptOnClear()
        .list(cbjurusan, QStringLiteral("Jurusan"))
        .text(edenglish, QStringLiteral("matakuliah_english"))
        .custom(
            QStringLiteral("Status"), [](Dataset*) {}, status, untickShortSemesters)
        .custom(QStringLiteral("Keterangan"), showFlag, flag, untickFlag)
        .custom(QStringLiteral("Kelas"), showClass, [this] { return ClassOfBoxes(); }, {});
}

void TCourseCatalogueForm::ShowCourse()
{
    // An empty listing gives a message instead of filling the boxes from no row.
    if (m_ds->isEmpty()) {
        ShowMessage(QStringLiteral("Data Kosong, Tidak Bisa Ditampilkan"));
        return;
    }
    m_fields.show(m_ds);
}

void TCourseCatalogueForm::SetClassBoxesFromRow(const QString& kelas)
{
    // In the regular catalogue, any class other than "Karyawan", empty included, ticks Reguler.
    // Only the box for that class is ticked here; the other box keeps its state.
    switch (m_kind) {
    case Kind::Regular:
        if (kelas == QLatin1String("Karyawan"))
            ckkaryawan->setChecked(true);
        else
            ckreguler->setChecked(true);
        break;
    case Kind::Evening:
        // "Malam" (or anything else) leaves both clear, so an edit keeps it.
        ckkaryawan->setChecked(kelas == QLatin1String("Karyawan"));
        ckreguler->setChecked(kelas == QLatin1String("Reguler"));
        break;
    case Kind::Employee:
        break;   // no class boxes: the class is always "Karyawan"
    }
}

QString TCourseCatalogueForm::ClassOfBoxes() const
{
    // The regular catalogue writes "Reguler" whenever Karyawan is unticked, including when both
    // are unticked. In the evening catalogue, Karyawan wins when both are ticked and neither gives
    // "Malam"; for example, only Reguler ticked writes "Reguler".
    switch (m_kind) {
    case Kind::Regular:
        return ckkaryawan->isChecked() ? QStringLiteral("Karyawan") : QStringLiteral("Reguler");
    case Kind::Employee:
        return QStringLiteral("Karyawan");
    case Kind::Evening:
        break;
    }
    if (ckkaryawan->isChecked())
        return QStringLiteral("Karyawan");
    if (ckreguler->isChecked())
        return QStringLiteral("Reguler");
    return QStringLiteral("Malam");
}

// The semester box and the class boxes keep their values.
void TCourseCatalogueForm::ClearEntry() { m_fields.clear(); }

void TCourseCatalogueForm::FillLecturers()
{
    // Every lecturer, whatever condition another window left on the dataset.
    cbdosen->clear();
    // A fresh condition ordered by No_induk, so the whole lecturer table is read.
    QueryDosen(Condition().orderBy(QStringLiteral("d.No_induk")));
    Dataset* q = DM->Qdosen;
    for (q->first(); !q->eof(); q->next())
        cbdosen->addItem(q->asString(QStringLiteral("Nm_dosen")));
    // Adding the first item makes it current. Index -1 and an empty edit text leave no lecturer
    // chosen until the user picks one.
    cbdosen->setCurrentIndex(-1);
    cbdosen->setEditText(QString());
}

void TCourseCatalogueForm::ApplyMode()
{
    // Both modes untick the short-semester boxes each time this runs. Regular mode locks them and
    // opens the semester; any other Edit1 text locks the semester and opens them.
    if (m_kind == Kind::Evening) {
        // No mode: the semester and both short-semester boxes are open.
        cbsemester->setEnabled(true);
        cksp1->setEnabled(true);
        cksp2->setEnabled(true);
        cksp1->setChecked(false);
        cksp2->setChecked(false);
        return;
    }
    if (Edit1->text() == QLatin1String("Reguler")) {
        cksp1->setEnabled(false);
        cksp2->setEnabled(false);
        cksp1->setChecked(false);
        cksp2->setChecked(false);
        cbsemester->setEnabled(true);
    } else {
        cbsemester->setEnabled(false);
        cksp1->setEnabled(true);
        cksp2->setEnabled(true);
        cksp1->setChecked(false);
        cksp2->setChecked(false);
    }
}

// The credits are read before a row is begun, so that a text that is not a
// number leaves no half-filled row behind.
bool TCourseCatalogueForm::CreditsTyped()
{
    // Only validity matters here, so no value is asked for.
    if (ParseCredits(edsks->text(), nullptr))
        return true;
    ShowMessage(QStringLiteral("SKS Harus Berupa Angka"));
    edsks->setFocus();
    return false;
}

void TCourseCatalogueForm::DropPickOnlyKey(QChar& Key)
{
    // 8 is backspace; digits and ASCII letters are replaced by a null character too. Other keys
    // pass, so 'a' is dropped while '-' and space reach the box.
    const ushort c = Key.unicode();
    if (c == 8 || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        Key = QChar();
}

void TCourseCatalogueForm::ShortSemesterChecked(QCheckBox* box, QCheckBox* other)
{
    // Unticking does nothing. A ticked short semester takes the place of the semester, so the
    // semester box is emptied.
    if (!box->isChecked())
        return;
    cbsemester->setCurrentIndex(-1);
    cbsemester->setEditText(QString());
    // Unticking the partner runs its handler, which returns at once because that box is now
    // unticked.
    other->setChecked(false);
    cbjurusan->setFocus();
}

void TCourseCatalogueForm::GridClicked()
{
    // Fills the boxes from the clicked row, then sets the selected state.
    Guarded([&] {
        ShowCourse();
        SetSelectedState();
    });
}

// ------------------------------------------------------------ handlers

void TCourseCatalogueForm::FormActivate()
{
    // Order matters: the connection comes before the datasets open, and ApplyMode runs last, so
    // every activation ends with both short-semester boxes unticked.
    Guarded([&] {
        DM->ConnectDatabase();
        OpenAllDatasets();
        QueryListing();
        FillLecturers();
        ApplyMode();
    });
}

void TCourseCatalogueForm::FormClose()
{
    Guarded([&] { CloseAllDatasets(); });
}

void TCourseCatalogueForm::edkodeKeyPress(QChar& Key)
{
    // Other keys pass untouched. On Enter, a code already in the table gives a message and keeps
    // focus in the code box; a new code moves focus on to the name.
    if (!IsEnterKey(Key))
        return;
    Guarded([&] {
        if (KeyExists(m_table, QStringLiteral("Kd_matakuliah"), edkode->text()))
            ShowMessage(QStringLiteral("Kode Mata Kuliah Sudah Terdaftar"));
        else
            ednama->setFocus();
    });
}

void TCourseCatalogueForm::xpBitBtn1Click()
{
    Guarded([&] {
        // Missing required fields stop the save before the table is touched.
        if (!m_fields.complete()) {
            ShowMessage(QStringLiteral("Data Belum Lengkap, Silahkan Lengkapi Terlebih Dahulu !"));
            return;
        }
        const auto refused = [this] {
            ShowMessage(QStringLiteral("Kode Mata Kuliah  : ") + edkode->text() + QStringLiteral("  Sudah Terdaftar"));
        };
        // insert gets the refusal message for a code already present and CreditsTyped as its
        // check. When it returns false, the boxes keep their text so the user can correct it.
        if (!m_fields.insert(m_ds, refused, [this] { return CreditsTyped(); }))
            return;
        ClearEntry();
        edkode->setFocus();
        SetNewState();
    });
}

void TCourseCatalogueForm::xpBitBtn2Click()
{
    Guarded([&] {
        // The course of the code typed, rewritten under that code.
        Dataset* q = m_ds;
        // Only a code found in the listing is rewritten. Any other code writes nothing and gives
        // no message, and the form still returns to the new state.
        if (q->locate(QStringLiteral("Kd_matakuliah"), edkode->text())) {
            if (!CreditsTyped())
                return;
            // Values are gathered without the key, so the code itself is never changed. They are
            // gathered before RowEdit begins the row, and post writes it.
            const RecordBinder::Values values = m_fields.values(RecordBinder::WithoutKey);
            RowEdit row(q, RowEdit::Edit);
            m_fields.write(values, row);
            row.post();
        }
        SetNewState();
        edkode->setFocus();
    });
}

void TCourseCatalogueForm::xpBitBtn3Click()
{
    // Clears the entry: the form goes to the new state and the boxes are emptied, except the
    // semester and class boxes, which ClearEntry keeps.
    SetNewState();
    ClearEntry();
    edkode->setFocus();
}

void TCourseCatalogueForm::xpBitBtn4Click()
{
    Guarded([&] {
        // AskDelete reports an empty listing, a yes or a no. Yes removes the current row; no only
        // empties the boxes and keeps the row selected.
        const DeleteAnswer answer =
            AskDelete(m_ds, QStringLiteral("Data Kosong, Tidak Bisa Dihapus"), QStringLiteral("Yakin Akan Dihapus ?"));
        if (answer == DeleteAnswer::Empty)
            return;
        if (answer == DeleteAnswer::Yes) {
            m_ds->remove();
            SetNewState();
            ClearEntry();
            edkode->setFocus();
        } else {
            ClearEntry();
            edkode->setFocus();
            SetSelectedState();
        }
    });
}

void TCourseCatalogueForm::xpCheckBox1Click()
{
    // Only ticking searches. The typed code is upper-cased, so "ab1" finds "AB1". On a miss the
    // box is unticked again, which reruns this handler and returns at once.
    if (!xpCheckBox1->isChecked())
        return;
    Guarded([&] {
        xpCheckBox2->setChecked(false);
        const QString code =
            InputBox(QStringLiteral("PENCARIAN DATA"), QStringLiteral("Masukkan Kode Mata Kuliah : "), QString())
                .toUpper();
        if (m_ds->locate(QStringLiteral("Kd_matakuliah"), code)) {
            ShowCourse();
            edkode->setFocus();
            SetNewState();
        } else {
            ShowMessage(QStringLiteral("Data Tidak Ditemukan"));
            xpCheckBox1->setChecked(false);
        }
    });
}

void TCourseCatalogueForm::xpCheckBox2Click()
{
    if (!xpCheckBox2->isChecked())
        return;
    xpCheckBox1->setChecked(false);
    // Shows the name filter box; its changes run edcarinamaChange.
    edcarinama->setVisible(true);
    edcarinama->setFocus();
}

void TCourseCatalogueForm::edcarinamaChange()
{
    Guarded([&] {
        // Any text narrows the listing and shows the current row of the result. An empty text
        // restores the full listing and empties the boxes.
        if (!edcarinama->text().isEmpty()) {
            QueryListing(edcarinama->text());
            ShowCourse();
        } else {
            QueryListing();
            ClearEntry();
        }
    });
}

// ------------------------------------------------------------ regular catalogue

Tfrmmatakuliah::Tfrmmatakuliah(QWidget* parent)
    : TCourseCatalogueForm(Kind::Regular, QStringLiteral("frmmatakuliah"), DM->Qmatakuliah,
                           QStringLiteral("mata_kuliah"), QString::fromLatin1(SelectAliased), parent)
{
    // Regular catalogue wiring: the three combo boxes drop typed keys, and the short-semester,
    // theory/practice and class boxes pass their pair on when toggled. A grid click shows the row.
    OnKeyPress(cbdosen, [this](QChar& k) { cbdosenKeyPress(k); });
    OnKeyPress(cbsemester, [this](QChar& k) { cbsemesterKeyPress(k); });
    OnKeyPress(cbjurusan, [this](QChar& k) { cbjurusanKeyPress(k); });
    connect(cksp1, &QCheckBox::toggled, this, &Tfrmmatakuliah::cksp1Click);
    connect(cksp2, &QCheckBox::toggled, this, &Tfrmmatakuliah::cksp2Click);
    connect(ckteori, &QCheckBox::toggled, this, &Tfrmmatakuliah::ckteoriClick);
    connect(ckpraktek, &QCheckBox::toggled, this, &Tfrmmatakuliah::ckpraktekClick);
    connect(ckkaryawan, &QCheckBox::toggled, this, &Tfrmmatakuliah::ckkaryawanClick);
    connect(ckreguler, &QCheckBox::toggled, this, &Tfrmmatakuliah::ckregulerClick);
    connect(DBGrid2, &DBGrid::CellClick, this, &Tfrmmatakuliah::DBGrid1CellClick);
}

void Tfrmmatakuliah::cbdosenKeyPress(QChar& Key) { DropPickOnlyKey(Key); }
void Tfrmmatakuliah::cbsemesterKeyPress(QChar& Key) { DropPickOnlyKey(Key); }
void Tfrmmatakuliah::cbjurusanKeyPress(QChar& Key) { DropPickOnlyKey(Key); }
// Each short-semester box passes its partner, which ShortSemesterChecked unticks.
void Tfrmmatakuliah::cksp1Click() { ShortSemesterChecked(cksp1, cksp2); }
void Tfrmmatakuliah::cksp2Click() { ShortSemesterChecked(cksp2, cksp1); }
// Each theory/practice and class box hands UntickOthers itself and its pair.
void Tfrmmatakuliah::ckteoriClick() { UntickOthers(ckteori, {ckteori, ckpraktek}); }
void Tfrmmatakuliah::ckpraktekClick() { UntickOthers(ckpraktek, {ckteori, ckpraktek}); }
void Tfrmmatakuliah::ckkaryawanClick() { UntickOthers(ckkaryawan, {ckkaryawan, ckreguler}); }
void Tfrmmatakuliah::ckregulerClick() { UntickOthers(ckreguler, {ckkaryawan, ckreguler}); }
void Tfrmmatakuliah::DBGrid1CellClick() { GridClicked(); }
