/*
 * Runs the short-semester (SP) registration window, where one student's courses for one academic
 * year are ticked in two lists and stored as one sp row per course. Choosing a programme opens the
 * entry area and fills the lists from the catalogue. Save then either stores a new registration
 * after a duplicate check or replaces a loaded one inside a transaction. The Save button's caption
 * is the only mode flag: the edit panel's OK turns it to "Save Kembali", and revising(),
 * SetProgrammeCode and EnableEntryArea all read it, so a loaded registration keeps its NIM, year
 * and programme code until Save or a failed check resets the caption.
 */
#include "U_SP.h"

#include "DBGrid.h"
#include "DataError.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "Lookup.h"
#include "MyUnit.h"
#include "MyUnitWidgets.h"
#include "Transaction.h"
#include "U_DM.h"
#include "KeyFilters.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The programme names double as the combo's items, the keys SetProgrammeCode maps to a code, and
// the value matched against m.Jurusan and stored in sp.Jurusan.
const QString MI = QStringLiteral("Manajemen Informatika");
const QString TI = QStringLiteral("Teknik Informatika");

// Signals are blocked while clearing, so removing items fires no list handler.
void emptyList(QListWidget* list)
{
    const QSignalBlocker quiet(list);
    list->clear();
}

// Read-only edit panel fields get a grey base through the palette, matching the shut look of the
// entry area.
void readOnlyLook(QLineEdit* e)
{
    e->setReadOnly(true);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, QColor(0xe8, 0xe8, 0xe8));
    e->setPalette(p);
}

}   // namespace

// The upper row is split 3:4:2 between the entry box, the course lists and the search box, and the
// SP grid below takes the spare height.
Tfrmsp::Tfrmsp(QWidget* parent) : RecordForm(QStringLiteral("frmsp"), QStringLiteral("SEMESTER PENDEK"), parent)
{
    QWidget* b = body();
    auto* top = new QVBoxLayout(b);
    auto* upper = new QHBoxLayout;
    top->addLayout(upper);
    upper->addWidget(makeEntryBox(b), 3);   // student and academic year
    upper->addWidget(makeCourseLists(b), 4);   // the two short-semester lists
    upper->addWidget(makeSearchBox(b), 2);

    // ---- commands
    auto* commands = new QHBoxLayout;
    xpBitBtn1 = makeButton(QStringLiteral("xpBitBtn1"), QStringLiteral("Save"));
    xpBitBtn2 = makeButton(QStringLiteral("xpBitBtn2"), QStringLiteral("Edit"));
    xpBitBtn5 = makeButton(QStringLiteral("xpBitBtn5"), QStringLiteral("Close"));
    for (QPushButton* p : {xpBitBtn1, xpBitBtn2, xpBitBtn5}) {
        p->setMinimumWidth(100);
        commands->addWidget(p);
    }
    commands->addStretch(1);
    top->addLayout(commands);

    auto* dataBox = new QGroupBox(QStringLiteral("Data SP"), b);
    dataBox->setObjectName(QStringLiteral("gbdatasp"));
    auto* dl = new QVBoxLayout(dataBox);
    DBGrid2 = new DBGrid(dataBox);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setMinimumHeight(200);
    dl->addWidget(DBGrid2);
    top->addWidget(dataBox, 1);

    // ---- the edit panel, hidden
    makeEditPanel();
    // Handlers are connected last because connectHandlers reaches widgets of the edit panel
    // (ednim2, edtahun1, the OK and Cancel buttons), which only exist once makeEditPanel has run.
    connectHandlers();

    resize(1300, 700);
}

// ---------------------------------------------------------------- building the window

QGroupBox* Tfrmsp::makeEntryBox(QWidget* b)
{
    auto* entry = new QGroupBox(QStringLiteral("Data Mahasiswa"), b);
    entry->setObjectName(QStringLiteral("gbmahasiswa"));
    auto* eg = new QGridLayout(entry);
    ckreguler = makeCheck(QStringLiteral("ckreguler"), QStringLiteral("Reguler"));
    ckkaryawan = makeCheck(QStringLiteral("ckkaryawan"), QStringLiteral("Karyawan"));
    cbjurusan = new QComboBox(entry);
    cbjurusan->setObjectName(QStringLiteral("cbjurusan"));
    // Editable, but with NoInsert, so typed text never becomes a new item; a typed name still
    // drives cbjurusanChange.
    cbjurusan->setEditable(true);
    cbjurusan->setInsertPolicy(QComboBox::NoInsert);
    cbjurusan->addItems({MI, TI});
    // The window opens with no programme chosen, which keeps the entry area shut until the user
    // picks one.
    cbjurusan->setCurrentIndex(-1);
    cbjurusan->setEditText(QString());
    edkdjurusan = makeEdit(QStringLiteral("edkdjurusan"), 2);
    edkdjurusan->setReadOnly(true);
    edkdjurusan->setFixedWidth(40);
    ednim = makeEdit(QStringLiteral("ednim"), 6);
    ednim->setFixedWidth(90);
    ednama = makeEdit(QStringLiteral("ednama"));
    ednama->setReadOnly(true);
    edth1 = makeEdit(QStringLiteral("edth1"), 4);
    edth2 = makeEdit(QStringLiteral("edth2"));
    edth2->setReadOnly(true);
    // The helper-built widgets are reparented here so the group box owns them along with its
    // labels.
    for (QWidget* w : std::initializer_list<QWidget*>{ckreguler, ckkaryawan, edkdjurusan, ednim, ednama, edth1, edth2})
        w->setParent(entry);
    auto* classes = new QHBoxLayout;
    classes->addWidget(ckreguler);
    classes->addWidget(ckkaryawan);
    classes->addStretch(1);
    auto* nimRow = new QHBoxLayout;
    nimRow->addWidget(edkdjurusan);
    nimRow->addWidget(ednim);
    nimRow->addStretch(1);
    QHBoxLayout* years = YearPair(edth1, new QLabel(QStringLiteral("/"), entry), edth2);
    int r = 0;
    eg->addWidget(new QLabel(QStringLiteral("Kelas"), entry), r, 0);
    eg->addLayout(classes, r++, 1);
    eg->addWidget(new QLabel(QStringLiteral("Jurusan"), entry), r, 0);
    eg->addWidget(cbjurusan, r++, 1);
    eg->addWidget(new QLabel(QStringLiteral("NIM"), entry), r, 0);
    eg->addLayout(nimRow, r++, 1);
    eg->addWidget(new QLabel(QStringLiteral("Nama"), entry), r, 0);
    eg->addWidget(ednama, r++, 1);
    eg->addWidget(new QLabel(QStringLiteral("Tahun Akademik"), entry), r, 0);
    eg->addLayout(years, r++, 1);
    eg->setRowStretch(r, 1);
    eg->setColumnMinimumWidth(1, 260);
    return entry;
}

QGroupBox* Tfrmsp::makeCourseLists(QWidget* b)
{
    auto* courses = new QGroupBox(QStringLiteral("Mata Kuliah SP"), b);
    courses->setObjectName(QStringLiteral("gbmatakuliah"));
    auto* cl = new QHBoxLayout(courses);
    // Pointers to the members let one loop create and assign both button and list pairs
    // (xpButton1/list1 for SP I, xpButton2/list2 for SP II).
    QPushButton** buttons[] = {&xpButton1, &xpButton2};
    QListWidget** lists[] = {&list1, &list2};
    const QString captions[] = {QStringLiteral("Satu Paket SP I"), QStringLiteral("Satu Paket SP II")};
    for (int i = 0; i < 2; ++i) {
        auto* col = new QVBoxLayout;
        QPushButton* pb = makeButton(QStringLiteral("xpButton%1").arg(i + 1), captions[i]);
        pb->setParent(courses);
        *buttons[i] = pb;
        auto* lw = new QListWidget(courses);
        lw->setObjectName(QStringLiteral("list%1").arg(i + 1));
        lw->setMinimumSize(220, 170);
        *lists[i] = lw;
        col->addWidget(pb);
        col->addWidget(lw, 1);
        cl->addLayout(col, 1);
    }
    return courses;
}

QGroupBox* Tfrmsp::makeSearchBox(QWidget* b)
{
    auto* search = new QGroupBox(QStringLiteral("Cari Data SP"), b);
    search->setObjectName(QStringLiteral("gbcari"));
    auto* sg = new QVBoxLayout(search);
    edcarinim = makeEdit(QStringLiteral("edcarinim"), 8);
    edcarinama = makeEdit(QStringLiteral("edcarinama"));
    edcarinim->setParent(search);
    edcarinama->setParent(search);
    sg->addWidget(new QLabel(QStringLiteral("Berdasarkan NIM"), search));
    sg->addWidget(edcarinim);
    sg->addWidget(new QLabel(QStringLiteral("Berdasarkan Nama"), search));
    sg->addWidget(edcarinama);
    xpBitBtn3 = makeButton(QStringLiteral("xpBitBtn3"), QStringLiteral("&List All Data SP"));
    xpBitBtn3->setParent(search);
    sg->addWidget(xpBitBtn3);
    sg->addStretch(1);
    search->setMinimumWidth(220);
    return search;
}

void Tfrmsp::makeEditPanel()
{
    // The panel is a child of the window itself rather than of the body, so when shown it floats
    // above the body's layout instead of taking a place in it.
    pnedit = new QFrame(this);
    pnedit->setObjectName(QStringLiteral("pnedit"));
    pnedit->setFrameShape(QFrame::Box);
    pnedit->setStyleSheet(QStringLiteral("#pnedit { border: 2px solid #1f4e8c; background: #eef3fa; }"));
    auto* pl = new QVBoxLayout(pnedit);
    pl->setContentsMargins(2, 2, 2, 8);
    auto* title = new QLabel(QStringLiteral("EDIT DATA SP"), pnedit);
    title->setObjectName(QStringLiteral("pneditTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(
        QStringLiteral("QLabel { color: white; font-weight: bold; padding: 5px 8px;"
                       " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1f4e8c, stop:1 #7fa7d9); }"));
    pl->addWidget(title);
    auto* pg = new QGridLayout;
    pg->setContentsMargins(10, 6, 10, 0);
    pl->addLayout(pg);
    ednim2 = new QLineEdit(pnedit);
    ednim2->setObjectName(QStringLiteral("ednim2"));
    ednim2->setMaxLength(8);
    ednm = new QLineEdit(pnedit);
    ednm->setObjectName(QStringLiteral("ednm"));
    readOnlyLook(ednm);
    edtahun1 = new QLineEdit(pnedit);
    edtahun1->setObjectName(QStringLiteral("edtahun1"));
    edtahun1->setMaxLength(4);
    edtahun2 = new QLineEdit(pnedit);
    edtahun2->setObjectName(QStringLiteral("edtahun2"));
    readOnlyLook(edtahun2);
    xpBitBtn7 = new QPushButton(QStringLiteral("OK"), pnedit);
    xpBitBtn7->setObjectName(QStringLiteral("xpBitBtn7"));
    xpBitBtn8 = new QPushButton(QStringLiteral("Cancel"), pnedit);
    xpBitBtn8->setObjectName(QStringLiteral("xpBitBtn8"));
    xpBitBtn7->setAutoDefault(false);
    xpBitBtn8->setAutoDefault(false);
    QHBoxLayout* py = YearPair(edtahun1, new QLabel(QStringLiteral("/"), pnedit), edtahun2);
    auto* pb = new QHBoxLayout;
    pb->addStretch(1);
    pb->addWidget(xpBitBtn7);
    pb->addWidget(xpBitBtn8);
    int r = 0;
    pg->addWidget(new QLabel(QStringLiteral("NIM"), pnedit), r, 0);
    pg->addWidget(ednim2, r++, 1);
    pg->addWidget(new QLabel(QStringLiteral("Nama"), pnedit), r, 0);
    pg->addWidget(ednm, r++, 1);
    pg->addWidget(new QLabel(QStringLiteral("Tahun Akademik"), pnedit), r, 0);
    pg->addLayout(py, r++, 1);
    pg->addLayout(pb, r++, 0, 1, 2);
    pg->setColumnMinimumWidth(1, 260);
    pnedit->hide();
}

void Tfrmsp::connectHandlers()
{
    connect(ckreguler, &QCheckBox::toggled, this, &Tfrmsp::ckregulerClick);
    connect(ckkaryawan, &QCheckBox::toggled, this, &Tfrmsp::ckkaryawanClick);
    // Both a pick from the list and each typed edit refill the course lists; programmatic changes
    // such as those in xpBitBtn7Click emit neither signal.
    connect(cbjurusan, &QComboBox::activated, this, &Tfrmsp::cbjurusanChange);
    connect(cbjurusan->lineEdit(), &QLineEdit::textEdited, this, &Tfrmsp::cbjurusanChange);
    connect(edth1, &QLineEdit::textChanged, this, &Tfrmsp::edth1Change);
    connect(edtahun1, &QLineEdit::textChanged, this, &Tfrmsp::edtahun1Change);
    OnKeyPress(ednim, [this](QChar& k) { ednimKeyPress(k); });
    // Enter in the panel's NIM field is swallowed and looks the student up; other keys pass
    // through unfiltered.
    OnKeyPress(ednim2, [this](QChar& k) {
        if (IsEnterKey(k)) {
            k = QChar();
            ednim2KeyDown();
        }
    });
    connect(xpButton1, &QPushButton::clicked, this, &Tfrmsp::xpButton1Click);
    connect(xpButton2, &QPushButton::clicked, this, &Tfrmsp::xpButton2Click);
    connect(xpBitBtn1, &QPushButton::clicked, this, &Tfrmsp::xpBitBtn1Click);
    connect(xpBitBtn2, &QPushButton::clicked, this, &Tfrmsp::xpBitBtn2Click);
    connect(xpBitBtn3, &QPushButton::clicked, this, &Tfrmsp::xpBitBtn3Click);
    connect(xpBitBtn5, &QPushButton::clicked, this, &Tfrmsp::xpBitBtn5Click);
    connect(xpBitBtn7, &QPushButton::clicked, this, &Tfrmsp::xpBitBtn7Click);
    connect(xpBitBtn8, &QPushButton::clicked, this, &Tfrmsp::xpBitBtn8Click);
    connect(edcarinim, &QLineEdit::textChanged, this, &Tfrmsp::edcarinimChange);
    connect(edcarinama, &QLineEdit::textChanged, this, &Tfrmsp::edcarinamaChange);
}

// ---------------------------------------------------------------- activation and closing

void Tfrmsp::FormActivate()
{
    // The grid starts with every SP row, and the entry area stays shut until a programme is
    // chosen.
    Guarded([&] {
        DM->ConnectDatabase();
        OpenAllDatasets();
        DBGrid2->setDataset(DM->QSP);
        QuerySP();
        DBGrid2->resizeColumnsToContents();
        EnableEntryArea(false);
    });
}

void Tfrmsp::FormClose()
{
    // Closing releases the datasets opened by FormActivate.
    Guarded([&] { CloseAllDatasets(); });
}

// ---------------------------------------------------------------- entry

bool Tfrmsp::revising() const { return xpBitBtn1->text() != QLatin1String("Save"); }

// The stored NIM is the programme code plus the typed digits, e.g. code "32" and "123456" give
// "32123456".
QString Tfrmsp::spNim() const { return edkdjurusan->text() + ednim->text(); }

// The year is stored as "first/second", e.g. "2023" and "2024" give "2023/2024".
QString Tfrmsp::spYear() const { return edth1->text() + QLatin1Char('/') + edth2->text(); }

// Only the student, year and list widgets switch; the class boxes and the programme combo stay
// usable so a programme can be chosen to open the area.
void Tfrmsp::EnableEntryArea(bool on)
{
    // White fields when open, silver when shut (through the palette: cheaper to paint than style sheets).
    const QColor base = on ? QColor(Qt::white) : QColor(0xc0, 0xc0, 0xc0);
    // All three palette groups get the same base, so a disabled field shows silver instead of the
    // style's disabled colour.
    for (QWidget* w : std::initializer_list<QWidget*>{edkdjurusan, ednim, ednama, edth1, edth2, list1, list2}) {
        w->setEnabled(on);
        QPalette p = w->palette();
        p.setColor(QPalette::Active, QPalette::Base, base);
        p.setColor(QPalette::Inactive, QPalette::Base, base);
        p.setColor(QPalette::Disabled, QPalette::Base, base);
        w->setPalette(p);
    }
    xpButton1->setEnabled(on);
    xpButton2->setEnabled(on);
    // The registration being revised keeps its student and year: its rows are
    // the ones replaced.
    const bool locked = on && revising();
    ednim->setReadOnly(locked);
    edth1->setReadOnly(locked);
}

// The programme code of the NIM; a registration being revised keeps the code it was loaded with.
void Tfrmsp::SetProgrammeCode()
{
    if (revising())
        return;
    // A programme text matching neither name leaves the code as it was; MI gives "32" and TI gives
    // "11".
    const QString programme = cbjurusan->currentText();
    if (programme == MI)
        edkdjurusan->setText(QStringLiteral("32"));
    else if (programme == TI)
        edkdjurusan->setText(QStringLiteral("11"));
}

// An empty programme empties both lists and shuts the area; any other text refills the lists
// before the area opens, then sets the code.
void Tfrmsp::cbjurusanChange()
{
    Guarded([&] {
        if (cbjurusan->currentText().isEmpty()) {
            emptyList(list1);
            emptyList(list2);
            EnableEntryArea(false);
            return;
        }
        FillSpLists();
        EnableEntryArea(true);
        SetProgrammeCode();
    });
}

// The class boxes act as a pair: unticking does nothing, ticking one unticks the other.
void Tfrmsp::classClicked(QCheckBox* box)
{
    Guarded([&] {
        if (!box->isChecked())
            return;
        cbjurusan->setFocus();
        {
            QCheckBox* other = box == ckreguler ? ckkaryawan : ckreguler;
            // Blocking the other box's signals stops its toggled handler from running for this
            // programmatic untick.
            const QSignalBlocker quiet(other);
            other->setChecked(false);
        }
        SetProgrammeCode();
    });
}

void Tfrmsp::ckregulerClick() { classClicked(ckreguler); }

void Tfrmsp::ckkaryawanClick() { classClicked(ckkaryawan); }

// Lists are rebuilt from the catalogue of the chosen programme, ordered by course code, so every
// refill leaves all items unticked.
void Tfrmsp::FillSpLists()
{
    emptyList(list1);
    emptyList(list2);
    QueryMatakuliah(Condition()
                        .eq(QStringLiteral("m.Jurusan"), cbjurusan->currentText())
                        .orderBy(QStringLiteral("m.Kd_matakuliah")));
    DM->Qmatakuliah->stream([&](const StreamRow& row) {
        const QString status = row.value(QStringLiteral("Status")).toString();
        // Only rows with status "SP I" or "SP II" become items; any other status is skipped.
        QListWidget* target = status == QLatin1String("SP I") ? list1
            : status == QLatin1String("SP II")                ? list2
                                                              : nullptr;
        if (target) {
            const QSignalBlocker quiet(target);
            auto* item = new QListWidgetItem(row.value(QStringLiteral("Nm_matakuliah")).toString(), target);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
            // The course code rides on the item, so saving stores the code it was listed with
            // rather than looking the name up again.
            item->setData(SpItemCode, row.value(QStringLiteral("Kd_matakuliah")).toString());
        }
        // The callback returns true for every row, skipped ones included.
        return true;
    });
}

// Enter looks the student up instead of reaching the field; every other key goes through
// DigitsOnlyKey.
void Tfrmsp::ednimKeyPress(QChar& Key)
{
    if (IsEnterKey(Key)) {
        Key = QChar();
        ednimKeyDown();
        return;
    }
    DigitsOnlyKey(Key);
}

void Tfrmsp::ednimKeyDown()
{
    Guarded([&] {
        // The lookup uses the full NIM, programme code included, so a code set from the wrong
        // programme gives "NIM Tidak Terdaftar".
        const QVariantMap s = LookupRow(QStringLiteral("mahasiswa"), QStringLiteral("NIM"), spNim());
        if (s.isEmpty()) {
            ShowMessage(QStringLiteral("NIM Tidak Terdaftar"));
            return;
        }
        ednama->setText(s.value(QStringLiteral("Nm_mhs")).toString());
        edth1->setFocus();
    });
}

void Tfrmsp::edth1Change()
{
    Guarded([&] { FollowFirstYear(edth1, edth2); });
}

void Tfrmsp::edtahun1Change()
{
    Guarded([&] { FollowFirstYear(edtahun1, edtahun2); });
}

// The package buttons only tick items; unticking is done item by item.
void Tfrmsp::xpButton1Click()
{
    Guarded([&] {
        for (int i = 0; i < list1->count(); ++i)
            list1->item(i)->setCheckState(Qt::Checked);
    });
}

void Tfrmsp::xpButton2Click()
{
    Guarded([&] {
        for (int i = 0; i < list2->count(); ++i)
            list2->item(i)->setCheckState(Qt::Checked);
    });
}

// ---------------------------------------------------------------- saving

void Tfrmsp::SaveSpRows()
{
    // Any state other than Reguler ticked, including neither box ticked, stores "Karyawan".
    const QString kelas = ckreguler->isChecked() ? QStringLiteral("Reguler") : QStringLiteral("Karyawan");
    for (QListWidget* l : {list1, list2}) {
        for (int i = 0; i < l->count(); ++i) {
            QListWidgetItem* item = l->item(i);
            if (item->checkState() != Qt::Checked)
                continue;
            // Each ticked item in either list becomes one sp row sharing the NIM, year, programme
            // and class.
            RowEdit row(DM->QSP, RowEdit::Append);
            row.set(QStringLiteral("NIM"), spNim());
            row.set(QStringLiteral("Kd_matakuliah"), item->data(SpItemCode).toString());
            row.set(QStringLiteral("Thn_akademik"), spYear());
            row.set(QStringLiteral("Jurusan"), cbjurusan->currentText());
            row.set(QStringLiteral("Kelas"), kelas);
            row.post();
        }
    }
}

// Removes every sp row of the student and year in the entry area, across both lists, then points
// the grid at the student and year held in the edit panel fields.
void Tfrmsp::DeleteSpRegistration()
{
    DM->Baseakademik->exec(QStringLiteral("delete from sp where nim = :nim AND thn_akademik= :thn_akademik"),
                           QVariantMap{{QStringLiteral("nim"), spNim()}, {QStringLiteral("thn_akademik"), spYear()}});
    QuerySP(Condition()
                .eq(QStringLiteral("p.NIM"), ednim2->text())
                .eq(QStringLiteral("p.Thn_akademik"), edtahun1->text() + QLatin1Char('/') + edtahun2->text()));
}

// The programme, class and list contents stay, so another student of the same programme can be
// entered straight away; only the ticks are cleared.
void Tfrmsp::ClearSpEntry()
{
    ednim->clear();
    ednama->clear();
    edth1->clear();
    edth2->clear();
    for (QListWidget* l : {list1, list2}) {
        const QSignalBlocker quiet(l);
        for (int i = 0; i < l->count(); ++i)
            l->item(i)->setCheckState(Qt::Unchecked);
    }
}

void Tfrmsp::xpBitBtn1Click()
{
    Guarded([&] {
        const auto finish = [&] {
            xpBitBtn1->setText(QStringLiteral("Save"));
            EnableEntryArea(false);
        };
        // A missing programme, NIM or first year stops the save, empties both lists and leaves
        // revision mode, so the programme must be chosen again.
        if (cbjurusan->currentText().isEmpty() || ednim->text().isEmpty() || edth1->text().isEmpty()) {
            ShowMessage(QStringLiteral("Data Belum Lengkap, Silahkan Lengkapi Terlebih Dahulu"));
            emptyList(list1);
            emptyList(list2);
            finish();
            return;
        }
        const QString nim = spNim();
        const QString year = spYear();
        if (!revising()) {
            // The grid is narrowed to this student and year first, so on a duplicate the existing
            // registration is the one shown.
            QuerySP(Condition().eq(QStringLiteral("p.NIM"), nim).eq(QStringLiteral("p.Thn_akademik"), year));
            // A duplicate is any sp row with the same NIM and year, whatever courses it holds.
            if (KeyExists(QStringLiteral("sp"),
                          {{QStringLiteral("NIM"), nim}, {QStringLiteral("Thn_akademik"), year}})) {
                ShowMessage(QStringLiteral("Data SP sudah Terdaftar"));
                finish();
                return;
            }
            // Another workstation may store a registration of the student and year after the check.
            if (!StoreUnlessDuplicate([&] {
                    // The recheck and all inserts share one transaction; the rows are only
                    // committed when none was stored meanwhile.
                    Transaction::run(DM->Baseakademik, [&](Transaction& t) {
                        RefuseIfStoredMeanwhile(QStringLiteral("sp"),
                                                {{QStringLiteral("NIM"), nim}, {QStringLiteral("Thn_akademik"), year}},
                                                nim);
                        SaveSpRows();
                        t.commit();
                    });
                })) {
                ShowMessage(QStringLiteral("Data SP sudah Terdaftar"));
                finish();
                return;
            }
        } else {
            // The old rows go and the new ones come in one transaction: a
            // failure leaves the registration as it was.
            Transaction::run(DM->Baseakademik, [&](Transaction& t) {
                // Delete runs before the inserts so the new ticks replace the old rows rather than
                // adding to them.
                DeleteSpRegistration();
                SaveSpRows();
                t.commit();
            });
        }
        // Refresh, clear and reset run only after a successful store; the early returns skip them.
        DM->QSP->refresh();
        DBGrid2->resizeColumnsToContents();
        ClearSpEntry();
        finish();
    });
}

// ---------------------------------------------------------------- edit panel

void Tfrmsp::xpBitBtn2Click()
{
    // Each opening starts from empty panel fields and centres the panel over the current window
    // size, raised above the body.
    Guarded([&] {
        ednim2->clear();
        ednm->clear();
        edtahun1->clear();
        edtahun2->clear();
        pnedit->adjustSize();
        pnedit->move((width() - pnedit->width()) / 2, (height() - pnedit->height()) / 2);
        pnedit->raise();
        pnedit->show();
        ednim2->setFocus();
    });
}

// Fills only the panel's name field; nothing in the entry area changes until OK.
void Tfrmsp::ednim2KeyDown()
{
    Guarded([&] {
        const QVariantMap s = LookupRow(QStringLiteral("mahasiswa"), QStringLiteral("NIM"), ednim2->text());
        if (s.isEmpty()) {
            ShowMessage(QStringLiteral("NIM Tidak Terdaftar"));
            return;
        }
        ednm->setText(s.value(QStringLiteral("Nm_mhs")).toString());
    });
}

// Loads the registration of the panel's NIM and year into the entry area; on no match the entry
// area is left untouched, and the panel hides either way.
void Tfrmsp::xpBitBtn7Click()
{
    Guarded([&] {
        const QString nim = ednim2->text();
        QuerySP(Condition()
                    .eq(QStringLiteral("p.NIM"), nim)
                    .eq(QStringLiteral("p.Thn_akademik"), edtahun1->text() + QLatin1Char('/') + edtahun2->text()));
        // The grid is narrowed first, so locating by NIM alone finds a row of the asked year.
        if (DM->QSP->locate(QStringLiteral("NIM"), nim)) {
            const QString programme = DM->QSP->asString(QStringLiteral("Jurusan"));
            // The edit text is set after the index, so a stored programme not among the items
            // still shows, with index -1.
            cbjurusan->setCurrentIndex(cbjurusan->findText(programme));
            cbjurusan->setEditText(programme);
            // The NIM is split back into its parts, e.g. "32123456" gives code "32" and digits
            // "123456".
            edkdjurusan->setText(nim.left(2));
            ednim->setText(nim.mid(2, 6));
            ednama->setText(ednm->text());
            edth1->setText(edtahun1->text());
            edth2->setText(edtahun2->text());
            // The caption changes before the lists are filled and the area opened, so revising()
            // is already true: SetProgrammeCode keeps the loaded code and EnableEntryArea locks
            // NIM and year.
            xpBitBtn1->setText(QStringLiteral("Save Kembali"));
            // The lists come back unticked; the courses of the revised registration must be ticked
            // again before Save Kembali.
            FillSpLists();
            EnableEntryArea(true);
        } else {
            ShowMessage(QStringLiteral("Data SP Tidak Ditemukan"));
        }
        pnedit->hide();
    });
}

void Tfrmsp::xpBitBtn8Click()
{
    Guarded([&] {
        ednim2->clear();
        ednm->clear();
        edtahun1->clear();
        edtahun2->clear();
        pnedit->hide();
    });
}

// ---------------------------------------------------------------- searches

void Tfrmsp::edcarinimChange()
{
    // An empty search text lists every SP row again instead of matching an empty NIM.
    Guarded([&] {
        const QString t = edcarinim->text();
        // NIM search matches the whole NIM, so a partial NIM finds nothing.
        QuerySP(t.isEmpty() ? Condition() : Condition().eq(QStringLiteral("p.NIM"), t));
        DBGrid2->resizeColumnsToContents();
    });
}

void Tfrmsp::edcarinamaChange()
{
    Guarded([&] {
        const QString t = edcarinama->text();
        // Name search matches any part of the student's name.
        QuerySP(t.isEmpty() ? Condition() : Condition().contains(QStringLiteral("s.Nm_mhs"), t));
        DBGrid2->resizeColumnsToContents();
    });
}

// Drops any NIM, name or edit-panel narrowing and shows every SP row.
void Tfrmsp::xpBitBtn3Click()
{
    Guarded([&] {
        QuerySP();
        DBGrid2->resizeColumnsToContents();
    });
}
