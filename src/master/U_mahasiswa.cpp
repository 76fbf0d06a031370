/*
 * Runs the student window over DM->Qmahasiswa and shows a photograph of the selected student from
 * a folder chosen in TFDirectory. The constructor builds three columns (student data, parents and
 * search, photo), then the buttons and grid. It declares the field mapping in m_fields last,
 * because that mapping uses the widgets made before it. FormActivate lists students by NIM and
 * reads the photo folder from DirPhoto.txt into m_photoFolder. A grid click shows the row, loads
 * the NIM-named picture from that folder, and the grid colours rows by status. Saving an edit and
 * deleting both run through m_fields.shownRow().write.
 */
#include "U_mahasiswa.h"
#include "Lookup.h"
#include "RecordWidgets.h"

#include "DBGrid.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "KeyFilters.h"
#include "MyUnit.h"
#include "U_DM.h"
#include "U_Directory.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QPlainTextEdit>
#include <QTextStream>
#include <QVBoxLayout>

namespace {

// Photographs are named by student number; JPEG first, as the staff were told, then PNG.
const char* const PhotoExtensions[] = {".jpg", ".JPG", ".jpeg", ".JPEG", ".png", ".PNG"};

}   // namespace

Tfrmmahasiswa::Tfrmmahasiswa(QWidget* parent)
    : RecordForm(QStringLiteral("frmmahasiswa"), QStringLiteral("Data MAHASISWA"), parent)
{
    // The three columns share one row above the buttons and grid; stretch factors 3 and 2 give the
    // student column the larger share and the photo column its fixed width.
    auto* top = new QVBoxLayout(body());
    auto* upper = new QHBoxLayout;
    top->addLayout(upper);
    upper->addWidget(makeStudentData(), 3);
    upper->addWidget(makeParentsAndSearch(), 2);
    upper->addWidget(makePhoto());
    makeButtonsAndGrid(top);
    // This must run after the make* calls, because its binder calls and lambdas use the edits and
    // check boxes they create.
    declareFields();

    connectButtons<Tfrmmahasiswa>(&Tfrmmahasiswa::xpBitBtn1Click, &Tfrmmahasiswa::xpBitBtn2Click,
                                  &Tfrmmahasiswa::xpBitBtn3Click, &Tfrmmahasiswa::xpBitBtn4Click,
                                  &Tfrmmahasiswa::xpBitBtn5Click);
    connect(DBGrid1, &DBGrid::CellClick, this, &Tfrmmahasiswa::DBGrid1CellClick);
    connect(xpCheckBox1, &QCheckBox::toggled, this, &Tfrmmahasiswa::xpCheckBox1Click);
    connect(xpCheckBox2, &QCheckBox::toggled, this, &Tfrmmahasiswa::xpCheckBox2Click);
    connect(edcarinama, &QLineEdit::textChanged, this, &Tfrmmahasiswa::edcarinamaChange);
    // The name is kept in capitals, whatever is typed or pasted.
    connect(ednama, &QLineEdit::textChanged, this, [this](const QString& t) {
        const QString up = t.toUpper();
        // The check stops the loop: setText fires textChanged again, but by then the text is
        // already in capitals. For example, typing "a" after "BUD" gives "BUDa", which is set back
        // as "BUDA".
        if (up != t) {
            // setText moves the cursor to the end, so the position is saved and restored, which
            // keeps typing in the middle of the name in place.
            const int pos = ednama->cursorPosition();
            ednama->setText(up);
            ednama->setCursorPosition(pos);
        }
    });
    // Enter in the NIM box checks whether the number is taken, and Enter in the name box saves the
    // student.
    OnKeyPress(ednim, [this](QChar& k) { ednimKeyPress(k); });
    OnKeyPress(ednama, [this](QChar& k) { ednamaKeyPress(k); });

    resize(1040, 700);
}

void Tfrmmahasiswa::declareFields()
{
    // The study status: written from the first ticked box of Lulus, Cuti, Aktif, Keluar (none
    // ticked leaves the stored status as it is); showing a student ticks only "Lulus".
    const auto status = [this]() -> QVariant {
        // The boxes are tried in the order Lulus, Cuti, Aktif, Keluar, which is not their order on
        // screen; the written value is the ticked box's caption.
        for (QCheckBox* c : {cklulus, ckcuti, ckaktif, ckkeluar})
            if (c->isChecked())
                return c->text();
        return QVariant();
    };
    const auto showStatus = [this](Dataset* q) {
        // Any other stored status changes no box, which is why DBGrid1CellClick unticks cklulus
        // before showing a student.
        if (q->asString(QStringLiteral("Status")) == QLatin1String("Lulus"))
            cklulus->setChecked(true);
    };
    const auto clearStatus = [this] {
        // Clearing unticks all four status boxes, whatever the stored status was.
        for (QCheckBox* c : {ckaktif, cklulus, ckcuti, ckkeluar})
            c->setChecked(false);
    };
    // NIM in table mahasiswa is the key. No field is marked Required here, and sex is stored as L
    // or P from the two exclusive boxes.
    m_fields.key(ednim, QStringLiteral("mahasiswa"), QStringLiteral("NIM"))
        .text(ednama, QStringLiteral("Nm_mhs"))
        .text(edtempat, QStringLiteral("Tempat_lahir"))
        .date(edtgl, QStringLiteral("Tgl_lahir"))
        .memo(edalamatmhs, QStringLiteral("Alamat"))
        .text(edteleponmhs, QStringLiteral("Telepon_mhs"))
        .text(edasal, QStringLiteral("Asal_sekolah"))
        .text(ednmortu, QStringLiteral("Nm_ortu"))
        .memo(edalamatortu, QStringLiteral("Alamat_ortu"))
        .text(edpekerjaan, QStringLiteral("Pekerjaan"))
        .text(edteleponortu, QStringLiteral("Telepon_ortu"))
        .choice(cklaki, QStringLiteral("L"), ckperempuan, QStringLiteral("P"), QStringLiteral("Jenis_kelamin"))
        .custom(QStringLiteral("Status"), showStatus, status, clearStatus);
}

QWidget* Tfrmmahasiswa::makeStudentData()
{
    QWidget* b = body();
    auto* form = new QGridLayout;
    ednim = makeEdit(QStringLiteral("ednim"), 8);
    ednama = makeEdit(QStringLiteral("ednama"));
    edtempat = makeEdit(QStringLiteral("edtempat"));
    edtgl = MakeDatePicker(b, QStringLiteral("edtgl"));
    cklaki = makeCheck(QStringLiteral("cklaki"), QStringLiteral("Laki - laki"), SLOT(cklakiClick()));
    ckperempuan = makeCheck(QStringLiteral("ckperempuan"), QStringLiteral("Perempuan"), SLOT(ckperempuanClick()));
    edalamatmhs = MakeMemo(b, QStringLiteral("edalamatmhs"), 52);
    edteleponmhs = makeEdit(QStringLiteral("edteleponmhs"));
    edasal = makeEdit(QStringLiteral("edasal"));
    ckaktif = makeCheck(QStringLiteral("ckaktif"), QStringLiteral("Aktif"), SLOT(ckaktifClick()));
    cklulus = makeCheck(QStringLiteral("cklulus"), QStringLiteral("Lulus"), SLOT(cklulusClick()));
    ckcuti = makeCheck(QStringLiteral("ckcuti"), QStringLiteral("Cuti"), SLOT(ckcutiClick()));
    ckkeluar = makeCheck(QStringLiteral("ckkeluar"), QStringLiteral("Keluar"), SLOT(ckkeluarClick()));

    // Birth place and date share one form row: the place stretches, while the date picker keeps
    // its own size.
    auto* birth = new QHBoxLayout;
    birth->addWidget(edtempat, 1);
    birth->addWidget(makeLabel(QStringLiteral("Tanggal")));
    birth->addWidget(edtgl);
    auto* sex = new QHBoxLayout;
    sex->addWidget(cklaki);
    sex->addWidget(ckperempuan);
    sex->addStretch(1);
    auto* status = new QHBoxLayout;
    for (QCheckBox* c : {ckaktif, cklulus, ckcuti, ckkeluar})
        status->addWidget(c);
    status->addStretch(1);

    int r = 0;
    form->addWidget(makeLabel(QStringLiteral("~ NIM")), r, 0);
    form->addWidget(ednim, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("~ Nama ")), r, 0);
    form->addWidget(ednama, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("~ Tempat Lahir")), r, 0);
    form->addLayout(birth, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("~ Jenis Kelamin")), r, 0);
    form->addLayout(sex, r++, 1);
    // The address label sits at the top of its cell because the memo beside it is taller than one
    // line.
    form->addWidget(makeLabel(QStringLiteral("~ Alamat")), r, 0, Qt::AlignTop);
    form->addWidget(edalamatmhs, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("~ Telepon")), r, 0);
    form->addWidget(edteleponmhs, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("~ Asal Sekolah")), r, 0);
    form->addWidget(edasal, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("~ Status Mahasiswa")), r, 0);
    form->addLayout(status, r++, 1);
    form->setColumnMinimumWidth(1, 240);
    // The grid is handed back wrapped by makeColumn, and the constructor places that widget with
    // stretch 3.
    return makeColumn(form);
}

QWidget* Tfrmmahasiswa::makeParentsAndSearch()
{
    auto* parents = new QGroupBox(QStringLiteral("Data Orang Tua"), body());
    parents->setObjectName(QStringLiteral("gbortu"));
    auto* pg = new QGridLayout(parents);
    ednmortu = makeEdit(QStringLiteral("ednmortu"));
    edalamatortu = MakeMemo(parents, QStringLiteral("edalamatortu"), 52);
    edpekerjaan = makeEdit(QStringLiteral("edpekerjaan"));
    edteleponortu = makeEdit(QStringLiteral("edteleponortu"));
    int r = 0;
    pg->addWidget(new QLabel(QStringLiteral("~ Nama "), parents), r, 0);
    pg->addWidget(ednmortu, r++, 1);
    pg->addWidget(new QLabel(QStringLiteral("~ Alamat"), parents), r, 0, Qt::AlignTop);
    pg->addWidget(edalamatortu, r++, 1);
    pg->addWidget(new QLabel(QStringLiteral("~ Pekerjaan"), parents), r, 0);
    pg->addWidget(edpekerjaan, r++, 1);
    pg->addWidget(new QLabel(QStringLiteral("~ Telepon"), parents), r, 0);
    pg->addWidget(edteleponortu, r++, 1);
    pg->setColumnMinimumWidth(1, 180);
    auto* middle = new QVBoxLayout;
    middle->addWidget(parents);
    QGroupBox* search =
        makeSearchGroup({{QStringLiteral("xpCheckBox1"), QStringLiteral("Berdasarkan Kode")},
                         {QStringLiteral("xpCheckBox2"), QStringLiteral("Berdasarkan Nama Mahasiswa")}});
    xpCheckBox1 = searchBox(QStringLiteral("xpCheckBox1"));
    xpCheckBox2 = searchBox(QStringLiteral("xpCheckBox2"));
    middle->addWidget(search);
    middle->addStretch(1);
    return makeColumn(middle);
}

QWidget* Tfrmmahasiswa::makePhoto()
{
    auto* photo = new QGroupBox(QStringLiteral("Photo"), body());
    photo->setObjectName(QStringLiteral("gbphoto"));
    auto* phl = new QVBoxLayout(photo);
    Image1 = new QLabel(photo);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    // The photo label has a fixed 150 by 190 size and scales any picture to fill it exactly, so a
    // picture's proportions are not kept.
    Image1->setFixedSize(150, 190);
    Image1->setFrameShape(QFrame::StyledPanel);
    phl->addWidget(Image1);
    xpBitBtn6 =
        makeButton(QStringLiteral("xpBitBtn6"), QStringLiteral("<< Setting Direktori Photo"), SLOT(xpBitBtn6Click()));
    phl->addWidget(xpBitBtn6);
    phl->addStretch(1);
    photo->setFixedWidth(190);
    return photo;
}

void Tfrmmahasiswa::makeButtonsAndGrid(QVBoxLayout* top)
{
    auto* buttons = new QHBoxLayout;
    // The standard buttons take the spare width, and the refresh button sits at their right.
    buttons->addWidget(makeButtons(), 1);
    xpBitBtn7 =
        makeButton(QStringLiteral("xpBitBtn7"), QStringLiteral("Refresh Data Mahasiswa"), SLOT(xpBitBtn7Click()));
    buttons->addWidget(xpBitBtn7);
    top->addLayout(buttons);

    DBGrid1 = new DBGrid(body());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setMinimumHeight(200);
    // The grid asks DBGrid1DrawColumnCell for each row's colour, which it picks from that row's
    // Status.
    DBGrid1->setRowColour([this](int row) { return DBGrid1DrawColumnCell(row); });
    top->addWidget(DBGrid1, 1);
}

QString Tfrmmahasiswa::ReadPhotoFolder()
{
    // A missing DirPhoto.txt warns and gives an empty folder, while a file that cannot be opened
    // gives an empty folder with no message. Only the first line is used, trimmed, which is what
    // TFDirectory writes.
    QFile f(PhotoFolderFile());
    if (!f.exists()) {
        MessageDlg(QStringLiteral("Tentukan Directory File Photo !"), QString::fromLatin1(DefaultCaption),
                   QMessageBox::Warning);
        return QString();
    }
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream in(&f);
    return in.readLine().trimmed();
}

QString Tfrmmahasiswa::photoFile(const QString& nim) const
{
    // For example, folder "C:\Foto" and NIM "12345678" try "C:\Foto/12345678.jpg", then ".JPG",
    // ".jpeg" and so on; the first existing file wins.
    const QString base = m_photoFolder + QLatin1Char('/') + nim;
    for (const char* ext : PhotoExtensions) {
        QString name = base + QLatin1String(ext);
        if (QFileInfo(name).isFile())
            return name;
    }
    // Empty when no extension matches, and the caller then skips reading a picture.
    return QString();
}

void Tfrmmahasiswa::FormActivate()
{
    Guarded([&] {
        DM->ConnectDatabase();
        OpenAllDatasets();
        DBGrid1->setDataset(DM->Qmahasiswa);
        // Each activation lists all students ordered by NIM, which replaces any earlier search or
        // name filter.
        QueryMahasiswa(Condition().orderBy(QStringLiteral("NIM")));
        DatasetModel* m = DM->Qmahasiswa->model();
        // The grid shows these thirteen fields, and any other field of the query stays out of
        // view.
        m->setVisibleFields({"NIM", "Nm_mhs", "Tempat_lahir", "Tgl_lahir", "Jenis_kelamin", "Alamat", "Telepon_mhs",
                             "Asal_sekolah", "Nm_ortu", "Alamat_ortu", "Pekerjaan", "Telepon_ortu", "Status"});
        m->setTitle(QStringLiteral("Nm_mhs"), QStringLiteral("Nama Mahasiswa"));
        m->setTitle(QStringLiteral("Tempat_lahir"), QStringLiteral("Tempat Lahir"));
        m->setTitle(QStringLiteral("Tgl_lahir"), QStringLiteral("Tanggal Lahir"));
        m->setTitle(QStringLiteral("Jenis_kelamin"), QStringLiteral("L/P"));
        m->setTitle(QStringLiteral("Telepon_mhs"), QStringLiteral("Telepon"));
        m->setTitle(QStringLiteral("Asal_sekolah"), QStringLiteral("Asal Sekolah"));
        m->setTitle(QStringLiteral("Nm_ortu"), QStringLiteral("Nama Orang Tua"));
        m->setTitle(QStringLiteral("Alamat_ortu"), QStringLiteral("Alamat Orang Tua"));
        m->setTitle(QStringLiteral("Telepon_ortu"), QStringLiteral("Telepon Orang Tua"));
    });
    // The folder is read even when the server could not be reached.
    m_photoFolder = ReadPhotoFolder();
}

void Tfrmmahasiswa::FormClose()
{
    // The datasets are closed here and opened again by OpenAllDatasets in the next FormActivate.
    Guarded([&] { CloseAllDatasets(); });
}

// False when the number is missing: nothing is stored and the form stays as
// typed. A number already registered is refused too, but the form is then
// emptied as after a save.
bool Tfrmmahasiswa::SaveNewStudent()
{
    // A student is never stored without a number; the form stays as typed.
    if (ednim->text().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("NIM Harus Diisi"));
        ednim->setFocus();
        return false;
    }
    m_fields.insert(DM->Qmahasiswa, [] { ShowMessage(QStringLiteral("Nomor Induk Mahasiswa Sudah Terdaftar")); });
    return true;
}

// The student of the number typed; the student shown is compared with the row
// as it was shown, so a change made meanwhile at another workstation is
// refused, never overwritten (the listing may have been read again since).
void Tfrmmahasiswa::SaveEditedStudent()
{
    Dataset* q = DM->Qmahasiswa;
    // When the typed NIM is not in Qmahasiswa, nothing is written and no message appears; the
    // caller still resets the form.
    if (!q->locate(QStringLiteral("NIM"), ednim->text()))
        return;
    // The values are read before any edit opens, and without the key, so NIM itself is not
    // rewritten.
    const RecordBinder::Values values = m_fields.values(RecordBinder::WithoutKey);
    // The edit is opened, filled and posted inside the callback, so it happens only when
    // shownRow().write runs it.
    m_fields.shownRow().write(q, [&] {
        RowEdit row(q, RowEdit::Edit);
        m_fields.write(values, row);
        row.post();
    });
}

void Tfrmmahasiswa::ShowStudent()
{
    Dataset* q = DM->Qmahasiswa;
    // An empty dataset gives a message and leaves the fields as they are; otherwise every declared
    // field is filled from the current row.
    if (q->isEmpty()) {
        ShowMessage(QStringLiteral("Data Kosong, Tidak Bisa Ditampilkan"));
        return;
    }
    m_fields.show(q);
}

void Tfrmmahasiswa::ClearStudentFields() { m_fields.clear(); }

void Tfrmmahasiswa::ednimKeyPress(QChar& Key)
{
    // Only Enter acts. Key is never changed, so every key, Enter included, still reaches the edit.
    if (!IsEnterKey(Key))
        return;
    Guarded([&] {
        // KeyExists looks the typed NIM up in table mahasiswa. A taken number keeps focus in the
        // NIM box, and a free one moves focus to the name.
        if (KeyExists(QStringLiteral("mahasiswa"), QStringLiteral("NIM"), ednim->text()))
            ShowMessage(QStringLiteral("Nomor Induk Mahasiswa Sudah Terdaftar"));
        else
            ednama->setFocus();
    });
}

void Tfrmmahasiswa::ednamaKeyPress(QChar& Key)
{
    if (!IsEnterKey(Key))
        return;
    Guarded([&] {
        // The result of SaveNewStudent is ignored and the form is not cleared, unlike with the
        // save button; focus goes back to the NIM box either way.
        SaveNewStudent();
        ednim->setFocus();
    });
}

void Tfrmmahasiswa::xpBitBtn1Click()
{
    Guarded([&] {
        // A missing NIM returns before the reset, keeping what was typed.
        if (!SaveNewStudent())
            return;
        SetNewState();
        ClearStudentFields();
        ednim->setFocus();
    });
}

void Tfrmmahasiswa::xpBitBtn2Click()
{
    Guarded([&] {
        // The form is reset whether or not the edit was written.
        SaveEditedStudent();
        SetNewState();
        ClearStudentFields();
        ednim->setFocus();
    });
}

void Tfrmmahasiswa::xpBitBtn3Click()
{
    SetNewState();
    ClearStudentFields();
    ednim->setFocus();
}

void Tfrmmahasiswa::xpBitBtn4Click()
{
    Guarded([&] {
        Dataset* q = DM->Qmahasiswa;
        const DeleteAnswer answer = AskDelete(q, QStringLiteral("Data Kosong Tidak Bisa Dihapus"),
                                              QStringLiteral("Yakin Data Ini Akan Dihapus?"));
        // Empty stops here without resetting the form.
        if (answer == DeleteAnswer::Empty)
            return;
        if (answer == DeleteAnswer::Yes) {
            // The student last shown or found, as shown, even when the listing was read again since.
            const QString shown = m_fields.shownKey();
            // With no shown key, the current row is deleted as it stands. With a shown key, the
            // row is first located by NIM, and a NIM no longer present deletes nothing.
            if (shown.isEmpty() || q->locate(QStringLiteral("NIM"), shown))
                m_fields.shownRow().write(q, [&] { q->remove(); });
        }
        SetNewState();
        ClearStudentFields();
        ednim->setFocus();
    });
}

void Tfrmmahasiswa::xpBitBtn5Click()
{
    // The listing is queried without a condition before closing; close() comes after Guarded,
    // outside it.
    Guarded([&] { QueryMahasiswa(); });
    close();
}

void Tfrmmahasiswa::xpBitBtn6Click()
{
    // The dialog always starts at the home folder, not at the folder already stored.
    TFDirectory dlg(this);
    dlg.setDirectory(QDir::homePath());
    dlg.exec();
    // m_photoFolder takes whatever chosenFolder() holds after the dialog, which is empty unless OK
    // was pressed during this run.
    m_photoFolder = dlg.chosenFolder();
}

void Tfrmmahasiswa::xpBitBtn7Click()
{
    Guarded([&] {
        // After the refresh, a query without a condition lists all students again and drops any
        // name filter.
        DM->Qmahasiswa->refresh();
        QueryMahasiswa();
    });
}

void Tfrmmahasiswa::DBGrid1CellClick()
{
    Guarded([&] {
        // Lulus is unticked first because showStatus only ever ticks it; the two sex boxes are
        // reset the same way before the row is shown.
        cklaki->setChecked(false);
        ckperempuan->setChecked(false);
        cklulus->setChecked(false);
        ShowStudent();
        SetSelectedState();
        ednim->setFocus();
        // The picture is looked up by the NIM of Qmahasiswa's current row, the same row just shown
        // in the fields.
        const QString file = photoFile(DM->Qmahasiswa->asString(QStringLiteral("NIM")));
        QImageReader reader(file);
        // An empty file name skips reading. A missing, unreadable or non-image file gives a null
        // image, so the label is cleared and hidden and the message appears on every such click,
        // including when no folder was set.
        const QImage picture = file.isEmpty() ? QImage() : reader.read();
        if (!picture.isNull()) {
            Image1->setPixmap(QPixmap::fromImage(picture));
            Image1->show();
        } else {
            Image1->clear();
            Image1->hide();
            ShowMessage(QStringLiteral("Photo Tidak Ada,Pastikan Nama File Photo Sesuai Dengan NIM"));
        }
    });
}

QColor Tfrmmahasiswa::DBGrid1DrawColumnCell(int row)
{
    // Lulus gives green, Cuti yellow and Keluar red. Aktif, an empty value or any other text
    // returns a default-constructed, invalid QColor.
    const QString status = DBGrid1->fieldValue(row, QStringLiteral("Status")).toString();
    if (status == QLatin1String("Lulus"))
        return QColor(0x00, 0xFF, 0x00);
    if (status == QLatin1String("Cuti"))
        return QColor(0xFF, 0xFF, 0x00);
    if (status == QLatin1String("Keluar"))
        return QColor(0xFF, 0x00, 0x00);
    return QColor();
}

void Tfrmmahasiswa::xpCheckBox1Click()
{
    // Acts only on ticking. The untick at the end of a successful search re-enters this slot and
    // returns here.
    if (!xpCheckBox1->isChecked())
        return;
    Guarded([&] {
        xpCheckBox2->setChecked(false);
        edcarinama->hide();
        const QString nim =
            InputBox(QStringLiteral("PENCARIAN DATA MAHASISWA"), QStringLiteral("Masukkan NIM Mahasiswa : "));
        // The NIM is found with locate on Qmahasiswa as it is currently listed, not by a new query
        // as in the lecturer window.
        if (DM->Qmahasiswa->locate(QStringLiteral("NIM"), nim)) {
            ShowStudent();
            ednama->setFocus();
            // The box is unticked only on success, so after a miss it stays ticked and must be
            // unticked before another search.
            xpCheckBox1->setChecked(false);
        } else {
            ShowMessage(QStringLiteral("Data Mahasiswa dengan NIM : ") + nim + QStringLiteral(" Tidak Ditemukan"));
        }
    });
}

void Tfrmmahasiswa::xpCheckBox2Click()
{
    if (!xpCheckBox2->isChecked())
        return;
    xpCheckBox1->setChecked(false);
    edcarinama->show();
    edcarinama->setFocus();
}

void Tfrmmahasiswa::edcarinamaChange()
{
    Guarded([&] {
        const QString text = edcarinama->text();
        if (!text.isEmpty()) {
            // Each change queries names containing the text, then shows the current row of the
            // result and switches to the selected state; no match makes ShowStudent report an
            // empty dataset.
            QueryMahasiswa(Condition().contains(QStringLiteral("s.Nm_mhs"), text));
            ShowStudent();
            SetSelectedState();
        } else {
            // The fields are cleared before all students are listed again.
            ClearStudentFields();
            QueryMahasiswa();
        }
    });
}

// Each click hands the box and its group to UntickOthers; sex is a group of two.
void Tfrmmahasiswa::cklakiClick() { UntickOthers(cklaki, {cklaki, ckperempuan}); }
void Tfrmmahasiswa::ckperempuanClick() { UntickOthers(ckperempuan, {cklaki, ckperempuan}); }
// The status boxes form a group of four, passed the same way for each of them.
void Tfrmmahasiswa::ckaktifClick() { UntickOthers(ckaktif, {ckaktif, cklulus, ckcuti, ckkeluar}); }
void Tfrmmahasiswa::cklulusClick() { UntickOthers(cklulus, {ckaktif, cklulus, ckcuti, ckkeluar}); }
void Tfrmmahasiswa::ckcutiClick() { UntickOthers(ckcuti, {ckaktif, cklulus, ckcuti, ckkeluar}); }
void Tfrmmahasiswa::ckkeluarClick() { UntickOthers(ckkeluar, {ckaktif, cklulus, ckcuti, ckkeluar}); }
