/*
 * Runs the admissions desk on four tabs: a guest book written to tb_tamu, a registration form
 * written to tb_pendaftaran, an applicant listing from which an applicant is copied into the
 * student table or deleted, and a listing from which an applicant's entrance-test card is printed.
 * buildPage fills each page once. The transfer page is built in the constructor and the others
 * when first shown, and activatePage opens a built page's listing once FormActivate has run. The
 * transfer and card pages share DM->Qpendaftaran, so a search or a printed card on one also
 * narrows the other's grid. The card report is made on first print and filled by its beforePrint
 * handler from m_applicant and m_card.
 */
#include "U_inputtamu.h"

#include "DBGrid.h"
#include "Dialogs.h"
#include "EditableGrid.h"
#include "EntranceCardService.h"
#include "ErrorBox.h"
#include "Grades.h"
#include "Lookup.h"
#include "MyUnit.h"
#include "RecordRow.h"
#include "RecordWidgets.h"
#include "Report.h"
#include "ReportKit.h"
#include "ReportPictures.h"
#include "U_DM.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

namespace {
const QString Caption = QStringLiteral("INFORMASI");

// Letters typed into the box are turned to upper case as they are typed.
void ForceUpperCase(QLineEdit* ed)
{
    // textEdited fires only for user edits, not for setText, so rewriting the text here does not
    // re-enter the handler. The cursor is put back because setText moves it to the end.
    QObject::connect(ed, &QLineEdit::textEdited, ed, [ed](const QString& t) {
        const QString up = t.toUpper();
        if (up != t) {
            const int pos = ed->cursorPosition();
            ed->setText(up);
            ed->setCursorPosition(pos);
        }
    });
}

QLabel* label(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

QLineEdit* edit(QWidget* parent, const QString& name, int maxLength = 0)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

QCheckBox* check(QWidget* parent, const QString& name, const QString& caption)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    return c;
}

// The rows of a column of the registration page: a caption and its box, two captioned boxes
// side by side, or a caption and a row of boxes.
struct CaptionedRows {
    QWidget* page;
    QGridLayout* g;
    int r = 0;
    // By default the widget spans columns 1 to 3, the width of addPair's two boxes and middle
    // caption. Every call advances r to the next row.
    void add(const QString& text, QWidget* w, int span = 3)
    {
        g->addWidget(label(page, text), r, 0);
        g->addWidget(w, r++, 1, 1, span);
    }
    void addPair(const QString& t1, QWidget* w1, const QString& t2, QWidget* w2)
    {
        g->addWidget(label(page, t1), r, 0);
        g->addWidget(w1, r, 1);
        g->addWidget(label(page, t2), r, 2, Qt::AlignRight);
        g->addWidget(w2, r++, 3);
    }
    void row(const QString& text, QLayout* l)
    {
        g->addWidget(label(page, text), r, 0);
        g->addLayout(l, r++, 1, 1, 3);
    }
};

// A solid light-blue picture shaped like the header it fills.
QImage headerFill(const QSizeF& mm)
{
    // Four pixels per millimetre, at least one each way. The card header, 21 mm high, gives an
    // image 84 pixels high.
    QImage img(qMax(1, int(mm.width() * 4)), qMax(1, int(mm.height() * 4)), QImage::Format_RGB32);
    img.fill(QColor(0xCC, 0xE5, 0xFF));
    return img;
}

// "05 Maret 2012": day, Indonesian month name in full, year.
QString LongIndonesianDate(const QDate& d)
{
    // An invalid date prints as an empty string, and the day is padded to two digits, so the 5th
    // reads "05".
    if (!d.isValid())
        return QString();
    return QStringLiteral("%1 %2 %3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(IndonesianMonth(d.month()))
        .arg(d.year());
}
}   // namespace

Tfrminputtamu::Tfrminputtamu(QWidget* parent)
    : RecordForm(QStringLiteral("frminputtamu"), QStringLiteral("PENGUNJUNG/TAMU DAN PENDAFTARAN"), parent)
{
    auto* top = new QVBoxLayout(body());
    PageControl1 = new QTabWidget(body());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    top->addWidget(PageControl1);
    // Four empty pages; each is filled when it is first shown or used.
    const std::pair<const char*, const char*> pages[] = {{"TabSheet1", "DATA PENGUNJUNG/TAMU"},
                                                         {"TabSheet2", "FORMULIR PENDAFTARAN"},
                                                         {"TabSheet3", "TRANSFER TO DATA MAHASISWA"},
                                                         {"TabSheet4", "CETAK KARTU UJIAN SARINGAN MASUK ( USM )"}};
    for (const auto& p : pages) {
        auto* page = new QWidget;
        page->setObjectName(QLatin1String(p.first));
        PageControl1->addTab(page, QLatin1String(p.second));
    }

    // The guest book's name search (the record window's search box) exists
    // from the start; its page places it when it is built.
    QGroupBox* search =
        makeSearchGroup({{QStringLiteral("cknamatamu"), QStringLiteral("Berdasarkan Nama Tamu/Pengunjung")}});
    // The group is parented to the guest page now. makeGuestPage later places it in the page's
    // layout, finding it by object name among the page's direct children.
    search->setParent(PageControl1->widget(GuestPage));
    cknamatamu = searchBox(QStringLiteral("cknamatamu"));
    // Name search is the only search mode, so its box starts ticked and its name field shown.
    cknamatamu->setChecked(true);
    edcarinama->show();
    connect(edcarinama, &QLineEdit::textChanged, this, &Tfrminputtamu::edcarinamaChange);

    // The pop-up menus: the transfer menu, and the card's.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    oRegistrasi1 = PopupMenu1->addAction(QStringLiteral("To Registrasi"));
    oRegistrasi1->setObjectName(QStringLiteral("oRegistrasi1"));
    Cancel1 = PopupMenu1->addAction(QStringLiteral("Cancel"));   // closes the menu, nothing more
    Cancel1->setObjectName(QStringLiteral("Cancel1"));
    Delete1 = PopupMenu1->addAction(QStringLiteral("Delete"));
    Delete1->setObjectName(QStringLiteral("Delete1"));
    Refresh1 = PopupMenu1->addAction(QStringLiteral("Refresh"));
    Refresh1->setObjectName(QStringLiteral("Refresh1"));
    connect(oRegistrasi1, &QAction::triggered, this, &Tfrminputtamu::oRegistrasi1Click);
    connect(Delete1, &QAction::triggered, this, &Tfrminputtamu::Delete1Click);
    connect(Refresh1, &QAction::triggered, this, &Tfrminputtamu::Refresh1Click);
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    CetakKartuUSM1 = PopupMenu2->addAction(QStringLiteral("Cetak Kartu USM"));
    CetakKartuUSM1->setObjectName(QStringLiteral("CetakKartuUSM1"));
    connect(CetakKartuUSM1, &QAction::triggered, this, &Tfrminputtamu::CetakKartuUSM1Click);

    // The transfer page is built and shown first. currentChanged is connected only afterwards, so
    // this tab switch does not run buildPage or the grid sizing a second time.
    buildPage(TransferPage);
    PageControl1->setCurrentIndex(TransferPage);
    // Any other page is built the first time its tab is chosen, and then the grid on the newly
    // shown tab is fitted.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int page) {
        buildPage(page);
        SizeShownGrid();
    });

    // The window's own pop-up menu is the transfer menu.
    setContextMenuPolicy(Qt::CustomContextMenu);
    // A right-click anywhere on the window pops up the transfer menu at the click point.
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });

    resize(1200, 720);
}

void Tfrminputtamu::buildPage(int page)
{
    // Out-of-range indices and pages already built are ignored, so each page is built at most
    // once.
    if (page < GuestPage || page > CardPage || m_built[page])
        return;
    m_built[page] = true;
    QWidget* sheet = PageControl1->widget(page);
    // Built hidden, so that its controls show with it (the page on screen
    // when its tab is chosen).
    const bool shown = sheet->isVisible();
    // Hiding a visible page and showing it again makes the newly added widgets visible; children
    // added to a widget already on screen stay hidden otherwise.
    if (shown)
        sheet->hide();
    switch (page) {
    case GuestPage:
        makeGuestPage(sheet);
        break;
    case RegistrationPage:
        makeRegistrationPage(sheet);
        break;
    case TransferPage:
        makeTransferPage(sheet);
        break;
    case CardPage:
        makeCardPage(sheet);
        break;
    }
    if (shown)
        sheet->show();
    // Before FormActivate the listing waits, and FormActivate opens it for every page built by
    // then. After activation, a page built later opens its listing at once.
    if (m_activated)
        Guarded([&] { activatePage(page); });
}

// ---------------------------------------------------------------- pages

void Tfrminputtamu::makeGuestPage(QWidget* page)
{
    auto* v = new QVBoxLayout(page);
    auto* upper = new QHBoxLayout;
    v->addLayout(upper);
    auto* form = new QGridLayout;
    upper->addLayout(form);
    upper->addStretch(1);
    cbtahun =
        MakeEditableList(page, QStringLiteral("cbtahun"),
                         {"2008/2009", "2009/2010", "2011/2012", "2013/2014", "2014/2015", "2015/2016", "2016/2017",
                          "2017/2018", "2018/2019", "2019/2020", "2020/2021", "2021/2022", "2022/2023", "2023/2024",
                          "2024/2025", "2025/2026", "2026/2027", "2027/2028", "2028/2029", "2030/2031"});
    edtgl = MakeDatePicker(page, QStringLiteral("edtgl"));
    ednama = edit(page, QStringLiteral("ednama"));
    edsekolah = edit(page, QStringLiteral("edsekolah"));
    ForceUpperCase(ednama);
    ForceUpperCase(edsekolah);
    edtelepon = edit(page, QStringLiteral("edtelepon"));
    cbinformasi =
        MakeEditableList(page, QStringLiteral("cbinformasi"), {"Teman", "Kunjungan", "Brosur", "Surat Kabar", "Radio"});
    edpenerima = edit(page, QStringLiteral("edpenerima"));
    // Name and school are stored in capitals, whatever a paste left in the box.
    const auto capitals = [](const QString& text) -> QVariant { return text.toUpper(); };
    // Year, name and school are the Required fields that Save checks through complete(). Each
    // .as(capitals) applies to the field declared just before it.
    m_guest.list(cbtahun, QStringLiteral("Thn_akademik"), RecordBinder::Required)
        .date(edtgl, QStringLiteral("Tanggal"))
        .text(ednama, QStringLiteral("Nama"), RecordBinder::Required)
        .as(capitals)
        .text(edsekolah, QStringLiteral("Asal_sekolah"), RecordBinder::Required)
        .as(capitals)
        .text(edtelepon, QStringLiteral("Telepon"))
        .list(cbinformasi, QStringLiteral("Informasi"))
        .text(edpenerima, QStringLiteral("Penerima"));
    int r = 0;
    const std::pair<const char*, QWidget*> rows[] = {
        {"Tahun Akademik", cbtahun},  {"Tanggal", edtgl},     {"Nama", ednama},
        {"Asal Sekolah", edsekolah},  {"Telepon", edtelepon}, {"Informasi", cbinformasi},
        {"Penerima Tamu", edpenerima}};
    for (const auto& row : rows) {
        form->addWidget(label(page, QLatin1String(row.first)), r, 0);
        form->addWidget(row.second, r++, 1);
    }
    form->setColumnMinimumWidth(1, 320);

    auto* right = new QVBoxLayout;
    upper->addLayout(right);
    // The search group created in the constructor is placed here, beside the form.
    right->addWidget(page->findChild<QGroupBox*>(QStringLiteral("gbPencarian"), Qt::FindDirectChildrenOnly));
    right->addStretch(1);

    QWidget* buttons = makeButtons();
    buttons->setParent(page);
    xpBitBtn2->hide();   // the guest book is not edited
    xpBitBtn3->setEnabled(true);   // "Cancel"
    xpBitBtn4->setEnabled(false);   // "Delete" is not offered for guests
    xpBitBtn7 = makeButton(QStringLiteral("xpBitBtn7"), QStringLiteral("Refresh Data Tamu"));
    xpBitBtn7->setParent(buttons);
    // The refresh button is inserted at index 5 of the button row's layout.
    static_cast<QHBoxLayout*>(buttons->layout())->insertWidget(5, xpBitBtn7);
    v->addWidget(buttons);

    DBGrid1 = new DBGrid(page);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    v->addWidget(DBGrid1, 1);

    // Edit and Delete get no handler, in line with the hidden Edit button and the disabled Delete
    // button.
    connectButtons<Tfrminputtamu>(&Tfrminputtamu::xpBitBtn1Click, nullptr, &Tfrminputtamu::xpBitBtn3Click, nullptr,
                                  &Tfrminputtamu::xpBitBtn5Click);
    connect(xpBitBtn7, &QPushButton::clicked, this, &Tfrminputtamu::xpBitBtn7Click);
    connect(DBGrid1, &DBGrid::CellClick, this, &Tfrminputtamu::DBGrid1CellClick);
}

void Tfrminputtamu::makeRegistrationPage(QWidget* page)
{
    auto* v = new QVBoxLayout(page);
    auto* cols = new QHBoxLayout;
    v->addLayout(cols, 1);
    auto* left = new QGridLayout;
    auto* right = new QGridLayout;
    cols->addLayout(left, 1);
    cols->addSpacing(16);
    cols->addLayout(right, 1);
    makeApplicantColumn(page, left);
    makeParentColumn(page, right);
    // Row 100, far below the last applicant row, takes the spare height, so the rows keep their
    // natural height at the top.
    left->setRowStretch(100, 1);
    // Declared after both columns exist, because the bindings refer to their widgets.
    declareRegistration();

    auto* buttons = new QHBoxLayout;
    BitBtn1 = makeButton(QStringLiteral("BitBtn1"), QStringLiteral("Save"));
    BitBtn2 = makeButton(QStringLiteral("BitBtn2"), QStringLiteral("Close"));
    BitBtn1->setParent(page);
    BitBtn2->setParent(page);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addStretch(1);
    v->addLayout(buttons);
    connect(BitBtn1, &QPushButton::clicked, this, &Tfrminputtamu::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Tfrminputtamu::BitBtn2Click);
}

void Tfrminputtamu::makeApplicantColumn(QWidget* page, QGridLayout* left)
{
    edno = edit(page, QStringLiteral("edno"));
    ednmsiswa = edit(page, QStringLiteral("ednmsiswa"));
    edtempat = edit(page, QStringLiteral("edtempat"));
    edlahir = MakeDatePicker(page, QStringLiteral("edlahir"), QStringLiteral("dddd, dd MMMM yyyy"));
    // With this locale the "dddd, dd MMMM yyyy" format shows Indonesian day and month names.
    edlahir->setLocale(QLocale(QLocale::Indonesian, QLocale::Indonesia));   // day and month names in Indonesian
    edalamatsiswa = edit(page, QStringLiteral("edalamatsiswa"));
    eddesasiswa = edit(page, QStringLiteral("eddesasiswa"));
    edrtsiswa = edit(page, QStringLiteral("edrtsiswa"));
    edrwsiswa = edit(page, QStringLiteral("edrwsiswa"));
    edkecamatansiswa = edit(page, QStringLiteral("edkecamatansiswa"));
    edkabupatensiswa = edit(page, QStringLiteral("edkabupatensiswa"));
    edteleponsiswa = edit(page, QStringLiteral("edteleponsiswa"));
    edalamatsekarang = MakeMemo(page, QStringLiteral("edalamatsekarang"), 40);
    cklaki = check(page, QStringLiteral("cklaki"), QStringLiteral("Laki-laki"));
    ckperempuan = check(page, QStringLiteral("ckperempuan"), QStringLiteral("Perempuan"));
    edagama = edit(page, QStringLiteral("edagama"));
    edwarga = edit(page, QStringLiteral("edwarga"));
    edasal = edit(page, QStringLiteral("edasal"));
    edsaudara = edit(page, QStringLiteral("edsaudara"));
    edanak = edit(page, QStringLiteral("edanak"));
    edsaudarabekerja = edit(page, QStringLiteral("edsaudarabekerja"));
    cbtinggal = MakeEditableList(page, QStringLiteral("cbtinggal"),
                                 {"Orang Tua", "Saudara/Kakak", "Paman/Bibi", "Kakek/Nenek", "Kost", "Lain-lain"});
    cbinformasidaftar =
        MakeEditableList(page, QStringLiteral("cbinformasidaftar"),
                         {"Teman", "Kunjungan STMIK KTZ", "Brosur", "Surat Kabar", "Radio", "Lain-lain"});

    CaptionedRows rows{page, left};
    rows.add(QStringLiteral("Nomor Pendaftaran"), edno);
    rows.add(QStringLiteral("Nama Lengkap"), ednmsiswa);
    rows.addPair(QStringLiteral("Tempat/Tgl.Lahir"), edtempat, QStringLiteral("Tgl. Lahir"), edlahir);
    rows.add(QStringLiteral("Alamat Lengkap"), edalamatsiswa);
    rows.add(QStringLiteral("Desa"), eddesasiswa);
    rows.addPair(QStringLiteral("RT."), edrtsiswa, QStringLiteral("RW."), edrwsiswa);
    rows.add(QStringLiteral("Kecamatan"), edkecamatansiswa);
    rows.add(QStringLiteral("Kabupaten/Kodya"), edkabupatensiswa);
    rows.add(QStringLiteral("Telepon"), edteleponsiswa);
    rows.add(QStringLiteral("Alamat Sekarang"), edalamatsekarang);
    auto* sex = new QHBoxLayout;
    sex->addWidget(cklaki);
    sex->addWidget(ckperempuan);
    sex->addStretch(1);
    rows.row(QStringLiteral("Jenis Kelamin"), sex);
    rows.addPair(QStringLiteral("Agama"), edagama, QStringLiteral("Warga Negara"), edwarga);
    rows.add(QStringLiteral("Asal Sekolah/STTB"), edasal);
    rows.addPair(QStringLiteral("Jumlah Saudara"), edsaudara, QStringLiteral("Anak Ke :"), edanak);
    rows.add(QStringLiteral("Jumlah Saudara yang sudah bekerja :"), edsaudarabekerja);
    rows.add(QStringLiteral("Tinggal Bersama"), cbtinggal);
    rows.add(QStringLiteral("Informasi STMIK KTZ diperoleh dari :"), cbinformasidaftar);
}

void Tfrminputtamu::makeParentColumn(QWidget* page, QGridLayout* right)
{
    ednamatua = edit(page, QStringLiteral("ednamatua"));
    edalamattua = edit(page, QStringLiteral("edalamattua"));
    eddesatua = edit(page, QStringLiteral("eddesatua"));
    edrttua = edit(page, QStringLiteral("edrttua"));
    edrwtua = edit(page, QStringLiteral("edrwtua"));
    edkodepos = edit(page, QStringLiteral("edkodepos"));
    edkecamatantua = edit(page, QStringLiteral("edkecamatantua"));
    edkabupatentua = edit(page, QStringLiteral("edkabupatentua"));
    edtelepontua = edit(page, QStringLiteral("edtelepontua"));
    cbpekerjaan = MakeEditableList(
        page, QStringLiteral("cbpekerjaan"),
        {"PNS", "BUMN", "TNI", "Pegawai Swasta", "Wirausaha/Dagang", "Pensiunan", "Tani", "Buruh", "Lain-lain"});
    cbpenghasilan = MakeEditableList(
        page, QStringLiteral("cbpenghasilan"),
        {"< Rp. 1.000.000", "Rp. 1.000.001 - Rp. 2.000.000", "Rp. 2.000.001 - Rp. 3.000.000", "> Rp. 3.000.000"});
    cbjurusan = MakeEditableList(page, QStringLiteral("cbjurusan"), {"S1", "D3"});
    ckreguler = check(page, QStringLiteral("ckreguler"), QStringLiteral("Reguler"));
    cksore = check(page, QStringLiteral("cksore"), QStringLiteral("Sore"));
    ckkaryawan = check(page, QStringLiteral("ckkaryawan"), QStringLiteral("Karyawan"));
    cksttb = check(page, QStringLiteral("cksttb"), QStringLiteral("Fotocopy STTB dan Nilai UAN"));
    ckphoto = check(page, QStringLiteral("ckphoto"), QStringLiteral("Pas Photo 2x3,3x4 (2 lembar)"));
    edtgldaftar = MakeDatePicker(page, QStringLiteral("edtgldaftar"));
    eduang = edit(page, QStringLiteral("eduang"));
    edref = edit(page, QStringLiteral("edref"));

    CaptionedRows rows{page, right};
    auto* parents = label(page, QStringLiteral("DATA ORANG TUA/WALI"));
    parents->setStyleSheet(QStringLiteral("font-weight: bold;"));
    // The heading spans all four columns. rows.r is advanced by hand because this row bypasses
    // add.
    right->addWidget(parents, rows.r++, 0, 1, 4);
    rows.add(QStringLiteral("Nama"), ednamatua);
    rows.add(QStringLiteral("Alamat"), edalamattua);
    rows.add(QStringLiteral("Desa"), eddesatua);
    rows.addPair(QStringLiteral("RT."), edrttua, QStringLiteral("RW."), edrwtua);
    rows.add(QStringLiteral("Kode Pos"), edkodepos);
    rows.add(QStringLiteral("Kecamatan"), edkecamatantua);
    rows.add(QStringLiteral("Kabupaten/Kodya"), edkabupatentua);
    rows.add(QStringLiteral("Telepon"), edtelepontua);
    rows.add(QStringLiteral("Pekerjaan"), cbpekerjaan);
    rows.add(QStringLiteral("Penghasilan Orang Tua per Bulan :"), cbpenghasilan);
    rows.add(QStringLiteral("Jurusan yang dipilih"), cbjurusan);
    auto* kelas = new QHBoxLayout;
    kelas->addWidget(ckreguler);
    kelas->addWidget(cksore);
    kelas->addWidget(ckkaryawan);
    kelas->addStretch(1);
    rows.row(QStringLiteral("Kelas :"), kelas);
    auto* syarat = new QVBoxLayout;
    syarat->addWidget(cksttb);
    syarat->addWidget(ckphoto);
    rows.row(QStringLiteral("Persyaratan"), syarat);
    rows.add(QStringLiteral("Tgl. Pendaftaran"), edtgldaftar);
    rows.add(QStringLiteral("Uang Pendaftaran Rp."), eduang);
    rows.add(QStringLiteral("Ref. Penerima Pendaftaran"), edref);
    // The spare height goes below the last row, keeping the parent rows at the top.
    right->setRowStretch(rows.r, 1);
}

void Tfrminputtamu::declareRegistration()
{
    // Sex: "P" when "Perempuan" is ticked, else "L" when "Laki-laki" is; neither writes nothing.
    const auto sex = [this]() -> QVariant {
        if (ckperempuan->isChecked())
            return QStringLiteral("P");
        if (cklaki->isChecked())
            return QStringLiteral("L");
        return QVariant();
    };
    // The class boxes in their order: the last one ticked wins; none writes nothing.
    const auto kelas = [this]() -> QVariant {
        QVariant chosen;
        // For example, Reguler and Sore both ticked store "Sore".
        for (QCheckBox* c : std::initializer_list<QCheckBox*>{ckreguler, cksore, ckkaryawan})
            if (c->isChecked())
                chosen = c->text();
        return chosen;
    };
    const auto syarat = [this]() -> QVariant {
        // The copy box is tested first: both ticked gives "A", the photo alone gives "B", and
        // neither gives "FULL".
        return cksttb->isChecked() ? QStringLiteral("A")
            : ckphoto->isChecked() ? QStringLiteral("B")
                                   : QStringLiteral("FULL");
    };
    const auto untick = [](std::initializer_list<QCheckBox*> boxes) {
        // The boxes are copied into a QVector because the returned closure outlives the call,
        // while an initializer_list's array ends with the expression that created it.
        return [boxes = QVector<QCheckBox*>(boxes)] {
            for (QCheckBox* c : boxes)
                c->setChecked(false);
        };
    };
    const auto unshown = [](Dataset*) {};   // the registration page writes, it never shows
    // The registration number is the key of tb_pendaftaran, and the fee is bound as a number.
    m_registration.key(edno, QStringLiteral("tb_pendaftaran"), QStringLiteral("No_daftar"))
        .text(ednmsiswa, QStringLiteral("Nama_siswa"))
        .text(edtempat, QStringLiteral("Tempat_lahir"))
        .date(edlahir, QStringLiteral("Tgl_lahir"))
        .text(edalamatsiswa, QStringLiteral("Alamat_siswa"))
        .text(eddesasiswa, QStringLiteral("Desa_siswa"))
        .text(edrtsiswa, QStringLiteral("RT_siswa"))
        .text(edrwsiswa, QStringLiteral("RW_siswa"))
        .text(edkecamatansiswa, QStringLiteral("Kecamatan_siswa"))
        .text(edkabupatensiswa, QStringLiteral("Kabupaten_siswa"))
        .text(edteleponsiswa, QStringLiteral("Telepon_siswa"))
        .memo(edalamatsekarang, QStringLiteral("Alamat_sekarang"))
        .custom(QStringLiteral("Jenis_kelamin"), unshown, sex, untick({cklaki, ckperempuan}))
        .text(edagama, QStringLiteral("Agama"))
        .text(edwarga, QStringLiteral("Warga_negara"))
        .text(edasal, QStringLiteral("Asal_sekolah"))
        .text(edsaudara, QStringLiteral("Jml_saudara"))
        .text(edanak, QStringLiteral("Anak_ke"))
        .text(edsaudarabekerja, QStringLiteral("Jml_saudara_bekerja"))
        .list(cbtinggal, QStringLiteral("Tinggal_bersama"))
        .list(cbinformasidaftar, QStringLiteral("Informasi"))
        .text(ednamatua, QStringLiteral("Nama_orang_tua"))
        .text(edalamattua, QStringLiteral("Alamat_orang_tua"))
        .text(eddesatua, QStringLiteral("Desa_orang_tua"))
        .text(edrttua, QStringLiteral("RT_orang_tua"))
        .text(edrwtua, QStringLiteral("RW_orang_tua"))
        .text(edkodepos, QStringLiteral("Kode_pos"))
        .text(edkecamatantua, QStringLiteral("Kecamatan_orang_tua"))
        .text(edkabupatentua, QStringLiteral("Kabupaten_orang_tua"))
        .text(edtelepontua, QStringLiteral("Telepon_orang_tua"))
        .list(cbpekerjaan, QStringLiteral("Pekerjaan"))
        .list(cbpenghasilan, QStringLiteral("Penghasilan"))
        .list(cbjurusan, QStringLiteral("Jurusan"))
        .custom(QStringLiteral("Kelas"), unshown, kelas, untick({ckreguler, cksore, ckkaryawan}))
        .custom(QStringLiteral("Syarat"), unshown, syarat, untick({cksttb, ckphoto}))
        .date(edtgldaftar, QStringLiteral("Tgl_daftar"))
        .number(eduang, QStringLiteral("Uang_daftar"))
        .text(edref, QStringLiteral("Ref_penerima"));
}

void Tfrminputtamu::makeTransferPage(QWidget* page)
{
    auto* v = new QVBoxLayout(page);
    auto* upper = new QHBoxLayout;
    v->addLayout(upper);
    auto* note = label(page, QStringLiteral("Digunakan untuk Transfter data to Data Mahasiswa"));
    note->setStyleSheet(QStringLiteral("font-weight: bold; color: #1f4e8c;"));
    upper->addWidget(note, 1);
    auto* search = new QGroupBox(QStringLiteral("Search Data"), page);
    auto* sl = new QHBoxLayout(search);
    edfind = edit(search, QStringLiteral("edfind"));
    sl->addWidget(label(search, QStringLiteral("Nama")));
    sl->addWidget(edfind);
    search->setMinimumWidth(340);
    upper->addWidget(search);

    DBGrid2 = new DBGrid(page);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    v->addWidget(DBGrid2, 1);
    DBGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
    // Right-click on the applicant grid opens the transfer menu. The position arrives in viewport
    // coordinates, so it is mapped from the viewport.
    connect(DBGrid2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(DBGrid2->viewport()->mapToGlobal(p)); });
    connect(edfind, &QLineEdit::textChanged, this, &Tfrminputtamu::edfindChange);
}

void Tfrminputtamu::makeCardPage(QWidget* page)
{
    auto* v = new QVBoxLayout(page);
    auto* upper = new QHBoxLayout;
    v->addLayout(upper);
    auto* form = new QGridLayout;
    upper->addLayout(form);
    upper->addStretch(1);
    // The first year holds four characters. The second year is read-only and follows the first
    // through edth1Change.
    edth1 = edit(page, QStringLiteral("edth1"), 4);
    edth2 = edit(page, QStringLiteral("edth2"));
    edth2->setReadOnly(true);
    edth1->setMaximumWidth(70);
    edth2->setMaximumWidth(70);
    cbgelombang = MakeEditableList(page, QStringLiteral("cbgelombang"), {"I", "II", "III", "TAMBAHAN"});
    edtanggal = MakeDatePicker(page, QStringLiteral("edtanggal"));
    edjam = edit(page, QStringLiteral("edjam"));
    cbketuapmb = MakeEditableList(page, QStringLiteral("cbketuapmb"), {});
    // YearPair lays the two year boxes out with the slash between them.
    QHBoxLayout* years = YearPair(edth1, label(page, QStringLiteral("/")), edth2);
    int r = 0;
    form->addWidget(label(page, QStringLiteral("Tahun Akademik")), r, 0);
    form->addLayout(years, r++, 1);
    form->addWidget(label(page, QStringLiteral("Gelombang")), r, 0);
    form->addWidget(cbgelombang, r++, 1);
    form->addWidget(label(page, QStringLiteral("Tanggal USM")), r, 0);
    form->addWidget(edtanggal, r++, 1);
    form->addWidget(label(page, QStringLiteral("Jam USM")), r, 0);
    form->addWidget(edjam, r++, 1);
    form->addWidget(label(page, QStringLiteral("Ketua PMB")), r, 0);
    form->addWidget(cbketuapmb, r++, 1);
    form->setColumnMinimumWidth(1, 300);

    auto* search = new QGroupBox(QStringLiteral("Search Data"), page);
    auto* sl = new QHBoxLayout(search);
    Edit1 = edit(search, QStringLiteral("Edit1"));
    sl->addWidget(label(search, QStringLiteral("Nama")));
    sl->addWidget(Edit1);
    search->setMinimumWidth(340);
    upper->addWidget(search, 0, Qt::AlignTop);

    DBGrid3 = new DBGrid(page);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    v->addWidget(DBGrid3, 1);
    DBGrid3->setContextMenuPolicy(Qt::CustomContextMenu);
    // Right-click on the card grid offers only the print action.
    connect(DBGrid3, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu2->popup(DBGrid3->viewport()->mapToGlobal(p)); });
    connect(edth1, &QLineEdit::textChanged, this, &Tfrminputtamu::edth1Change);
    connect(Edit1, &QLineEdit::textChanged, this, &Tfrminputtamu::Edit1Change);
}

// ---------------------------------------------------------------- activation

void Tfrminputtamu::FormActivate()
{
    Guarded([&] {
        DM->ConnectDatabase();
        DM->Qmahasiswa->openDeferred();
        DM->Qdosen->openDeferred();
        Dataset* q = DM->Qpendaftaran;
        // The applicant dataset is reset to the whole table, with No_daftar as its update key.
        // This drops any name filter or single-applicant print query left from earlier.
        q->setSql({QStringLiteral("select * from tb_pendaftaran")});
        q->setUpdateTable(QStringLiteral("tb_pendaftaran"), {QStringLiteral("No_daftar")});
        m_activated = true;
        // Emptying m_sized lets each grid be fitted again after its listing is read.
        m_sized.clear();
        // Pages not yet built are left for buildPage to activate.
        for (int page = GuestPage; page <= CardPage; ++page)
            if (m_built[page])
                activatePage(page);
        SizeShownGrid();
    });
}

// What activation does for a page that is built: its listing, read once the
// window is on screen.
void Tfrminputtamu::activatePage(int page)
{
    Dataset* q = DM->Qpendaftaran;
    switch (page) {
    case GuestPage:
        // The guest listing opens with the text it holds.
        ListAfterPaint(DBGrid1, DM->Qtamu);
        break;
    case TransferPage:
        ListAfterPaint(DBGrid2, q);
        // Only the transfer grid is made editable.
        MakeGridEditable(DBGrid2);
        break;
    case CardPage:
        // The chair list is refreshed on each activation, keeping whatever name is in the box.
        FillChairs();
        ListAfterPaint(DBGrid3, q);
        break;
    default:
        break;
    }
}

// Column widths are fitted to the rows of the grid on the tab shown, and of
// the other grids when their tab is first shown (a grid fits itself to
// every new listing; this fits a grid whose listing came while its tab was
// hidden).
void Tfrminputtamu::SizeShownGrid()
{
    QWidget* page = PageControl1->currentWidget();
    for (DBGrid* g :
         {DBGrid1.isBuilt() ? DBGrid1.get() : nullptr, DBGrid2, DBGrid3.isBuilt() ? DBGrid3.get() : nullptr})
        if (g && page && page->isAncestorOf(g) && !m_sized.contains(g)) {
            // Columns are fitted only to a dataset that has run its query.
            if (g->dataset() && g->dataset()->executed())
                g->fitColumns();
            m_sized.insert(g);
        }
}

// Every lecturer in number order, asked of the table itself (another window
// may have left the lecturer dataset narrowed).
void Tfrminputtamu::FillChairs()
{
    // The text in the box is kept across the refill, so a chair typed or chosen earlier stays.
    const QString chosen = cbketuapmb->currentText();
    // A local dataset that is destroyed on return, leaving DM->Qdosen and its current rows as they
    // are.
    Dataset lecturers(QStringLiteral("ketuapmb"), DM->Baseakademik);
    lecturers.setSql({QStringLiteral("select Nm_dosen from dosen"), QStringLiteral("order by No_induk")});
    lecturers.openDeferred();
    QStringList names;
    lecturers.stream([&](const StreamRow& row) {
        names << row.asString(QStringLiteral("Nm_dosen"));
        return true;
    });
    cbketuapmb->clear();
    cbketuapmb->addItems(names);
    // Index -1 followed by the saved text: no lecturer is selected, and only the text is shown.
    cbketuapmb->setCurrentIndex(-1);
    cbketuapmb->setEditText(chosen);
}

// ---------------------------------------------------------------- guest book

void Tfrminputtamu::ClearGuest()
{
    m_guest.clear();
    cbtahun->setFocus();
}

void Tfrminputtamu::xpBitBtn1Click()
{
    Guarded([&] {
        if (!m_guest.complete()) {
            MessageDlg(QStringLiteral("MAAF,DATA BELUM LENGKAP,SILAHKAN LENGKAPI"), Caption, QMessageBox::Warning);
            return;
        }
        // The values are read before the append opens a row on DM->Qtamu.
        const RecordBinder::Values values = m_guest.values();
        RowEdit row(DM->Qtamu, RowEdit::Append);
        m_guest.write(values, row);
        row.post();
        ClearGuest();
    });
}

void Tfrminputtamu::xpBitBtn3Click()
{
    Guarded([&] { ClearGuest(); });
}

void Tfrminputtamu::xpBitBtn7Click()
{
    Guarded([&] {
        Dataset* q = DM->Qtamu;
        // An open listing is refreshed first. The query is then set back to the whole guest table,
        // so an earlier name filter no longer applies.
        if (q->active())
            q->refresh();
        q->setSql({QStringLiteral("select * from tb_tamu")});
        q->setUpdateTable(QStringLiteral("tb_tamu"));
        q->open();
    });
}

void Tfrminputtamu::edcarinamaChange()
{
    Guarded([&] {
        // Guests whose name begins with the text.
        Dataset* q = DM->Qtamu;
        // Each keystroke reruns the guest query on DM->Qtamu.
        q->setQuery({QStringLiteral("select * from tb_tamu"), QStringLiteral("where 1=1")},
                    Condition().startsWith(QStringLiteral("Nama"), edcarinama->text()));
        q->setUpdateTable(QStringLiteral("tb_tamu"));
        q->open();
    });
}

void Tfrminputtamu::DBGrid1CellClick()
{
    Guarded([&] {
        Dataset* q = DM->Qtamu;
        if (q->isEmpty()) {
            MessageDlg(QStringLiteral("MAAF,DATA KOSONG,TIDAK BISA DITAMPILKAN"), Caption, QMessageBox::Warning);
            return;
        }
        // Shows the guest row under the grid's cursor. Guests are not edited here, since the Edit
        // button is hidden.
        m_guest.show(q);
    });
}

// ---------------------------------------------------------------- registration

void Tfrminputtamu::ClearRegistration()
{
    m_registration.clear();
    edno->setFocus();
}

void Tfrminputtamu::BitBtn1Click()
{
    Guarded([&] {
        // The registration number is the applicant's key: no applicant is stored without one.
        if (edno->text().trimmed().isEmpty()) {
            MessageDlg(QStringLiteral("MAAF,NOMOR PENDAFTARAN HARUS DIISI"), Caption, QMessageBox::Warning);
            edno->setFocus();
            return;
        }
        // The fee is converted before the row is opened: a non-number stores nothing.
        const auto refused = [] {
            MessageDlg(QStringLiteral("MAAF,NOMOR PENDAFTARAN SUDAH TERDAFTAR,SILAHKAN GANTI"), Caption,
                       QMessageBox::Critical);
        };
        // Only a stored registration clears the form. A taken number keeps the entry so another
        // number can be typed.
        if (m_registration.insert(DM->Qpendaftaran, refused))
            ClearRegistration();
    });
}

void Tfrminputtamu::BitBtn2Click() { close(); }

// ---------------------------------------------------------------- applicants

void Tfrminputtamu::ListApplicants(const QString& nameStart)
{
    // Applicants whose name begins with the text.
    Dataset* q = DM->Qpendaftaran;
    // Both search boxes call this on the one shared dataset, so typing on either page narrows the
    // other page's grid too.
    q->setQuery({QStringLiteral("select * from tb_pendaftaran"), QStringLiteral("where 1=1")},
                Condition().startsWith(QStringLiteral("Nama_siswa"), nameStart));
    q->setUpdateTable(QStringLiteral("tb_pendaftaran"), {QStringLiteral("No_daftar")});
    q->open();
}

void Tfrminputtamu::edfindChange()
{
    Guarded([&] { ListApplicants(edfind->text()); });
}

void Tfrminputtamu::Edit1Change()
{
    Guarded([&] { ListApplicants(Edit1->text()); });
}

void Tfrminputtamu::Refresh1Click()
{
    Guarded([&] {
        Dataset* q = DM->Qpendaftaran;
        // Refresh drops any name filter and restores the full applicant listing.
        q->setSql({QStringLiteral("select * from tb_pendaftaran")});
        q->setUpdateTable(QStringLiteral("tb_pendaftaran"), {QStringLiteral("No_daftar")});
        q->open();
    });
}

void Tfrminputtamu::oRegistrasi1Click()
{
    Guarded([&] {
        Dataset* a = DM->Qpendaftaran;
        // With nothing listed, the command does nothing and shows no message.
        if (!a->active() || a->isEmpty())
            return;
        const QString nim =
            InputBox(QStringLiteral("REGISTRASI MAHASISWA"), QStringLiteral("Masukkan NIM Mahasiswa : ")).trimmed();
        // A cancelled or empty answer stores nothing: a student needs a number.
        if (nim.isEmpty())
            return;
        // Asked of the student table itself, never of rows another window left listed.
        KeyedRecord student(nullptr, QStringLiteral("mahasiswa"), QStringLiteral("NIM"), nim);
        // This check gives the message before any row is built. StoreUnlessDuplicate below covers
        // a number stored between this check and the post.
        if (student.found()) {
            MessageDlg(QStringLiteral("MAAF,NIM SUDAH TERDAFTAR,SILAHKAN GANTI"), Caption, QMessageBox::Warning);
            return;
        }
        // The new row goes into the student record's own dataset, not into a listing held by
        // another window.
        RowEdit row(student.ownRows(), RowEdit::Append);
        row.set(QStringLiteral("NIM"), nim);
        // Values are copied from the applicant row under the grid cursor. The student address is
        // the applicant's current address, not the home address, and the status starts as "Aktif".
        row.set(QStringLiteral("Nm_mhs"), a->value(QStringLiteral("Nama_siswa")));
        row.set(QStringLiteral("Tempat_lahir"), a->value(QStringLiteral("Tempat_lahir")));
        row.set(QStringLiteral("Tgl_lahir"), a->value(QStringLiteral("Tgl_lahir")));
        row.set(QStringLiteral("Jenis_kelamin"), a->value(QStringLiteral("Jenis_kelamin")));
        row.set(QStringLiteral("Alamat"), a->value(QStringLiteral("Alamat_sekarang")));
        row.set(QStringLiteral("Telepon_mhs"), a->value(QStringLiteral("Telepon_siswa")));
        row.set(QStringLiteral("Nm_ortu"), a->value(QStringLiteral("Nama_orang_tua")));
        row.set(QStringLiteral("Alamat_ortu"), a->value(QStringLiteral("Alamat_orang_tua")));
        row.set(QStringLiteral("Pekerjaan"), a->value(QStringLiteral("Pekerjaan")));
        row.set(QStringLiteral("Telepon_ortu"), a->value(QStringLiteral("Telepon_orang_tua")));
        row.set(QStringLiteral("Status"), QStringLiteral("Aktif"));
        row.set(QStringLiteral("Asal_sekolah"), a->value(QStringLiteral("Asal_sekolah")));
        if (!StoreUnlessDuplicate([&] { row.post(); }))   // stored meanwhile by another workstation
            MessageDlg(QStringLiteral("MAAF,NIM SUDAH TERDAFTAR,SILAHKAN GANTI"), Caption, QMessageBox::Warning);
    });
}

void Tfrminputtamu::Delete1Click()
{
    Guarded([&] {
        Dataset* q = DM->Qpendaftaran;
        if (!q->active() || q->isEmpty()) {
            MessageDlg(QStringLiteral("MAAF,DATA KOSONG,TIDK BISA DIHAPUS"), Caption, QMessageBox::Warning);
            return;
        }
        // The current row of the shared listing is removed only after a Yes.
        if (AskYesNo(QStringLiteral("YAKIN DATA INI AKAN DIHAPUS?")))
            q->remove();
    });
}

// ---------------------------------------------------------------- entrance-test card

void Tfrminputtamu::edth1Change()
{
    Guarded([&] {
        if (edth1->text().isEmpty()) {
            edth2->clear();
            return;
        }
        // The second year is the first plus one, so "2012" gives "2013".
        edth2->setText(QString::number(WholeNumberOf(edth1, QVariant()).toLongLong() + 1));
    });
}

void Tfrminputtamu::CetakKartuUSM1Click()
{
    Guarded([&] {
        Dataset* q = DM->Qpendaftaran;
        if (!q->active() || q->isEmpty())
            return;
        // The number is read before the query is replaced, because reopening changes the rows
        // under the cursor.
        const QString no = q->asString(QStringLiteral("No_daftar"));
        // Narrows the shared listing to this applicant, so the transfer grid also lists only them
        // until a search or Refresh.
        q->setSql({QStringLiteral("select * from tb_pendaftaran"), QStringLiteral("where No_daftar=:pno")});
        q->setParam(QStringLiteral("pno"), no);
        q->setUpdateTable(QStringLiteral("tb_pendaftaran"), {QStringLiteral("No_daftar")});
        q->open();   // the grid lists the applicant printed
        EntranceCardChoice choice;
        choice.tahun = edth1->text() + QStringLiteral("/") + edth2->text();
        choice.gelombang = cbgelombang->currentText();
        choice.tanggal = edtanggal->date();
        choice.jam = edjam->text();
        choice.ketua = cbketuapmb->currentText();
        // printDate, when valid, replaces today as the date printed beside "Cisarani".
        choice.dicetak = printDate.isValid() ? printDate : QDate::currentDate();
        if (!QuickRep1)
            makeCard();   // the card template is made on the first print
        // The report's rows come from a separate query on the same number, not from the grid's
        // dataset.
        m_applicant = EntranceCardService::Applicant(no);
        // Both must be set before preview, because QuickRep1BeforePrint reads m_applicant and
        // m_card.
        m_card = choice;
        QuickRep1->preview(this);
    });
}

void Tfrminputtamu::makeCard()
{
    ReportFont times = ReportFont().withSize(9);
    times.family = QStringLiteral("Times New Roman");
    // A 215.9 by 150 mm page whose base font is 9-point Times New Roman.
    QuickRep1 = NewReport(this, QStringLiteral("QuickRep1"),
                          PageSetup::custom(215.9, 150).withMargins(2, 5, 5, 2).withFont(times));
    Report* r = QuickRep1;

    const double W = r->contentWidth();
    // The single detail band is 140 mm high, within the 150 mm page.
    const double H = 140;
    ReportFont text = r->font;
    ReportFont heading = text.withSize(10).withBold();

    ReportBand* d = r->addBand(ReportBand::Detail, H, QStringLiteral("DetailBand1"));
    // Double frame around the card.
    d->addBox(QStringLiteral("QRShape1"), QRectF(0.5, 0.5, W - 1, H - 1));
    // The inner frame sits 1 mm inside the outer one on every side.
    d->addBox(QStringLiteral("QRShape2"), QRectF(1.5, 1.5, W - 3, H - 3));

    // 1. Header, light blue, framed.
    const QRectF head(4, 4, W - 8, 21);
    d->addPicture(QStringLiteral("QRImage2"), head, headerFill(head.size()));
    d->addBox(QStringLiteral("QRShape3"), head);
    d->addPicture(QStringLiteral("QRImage1"), QRectF(7, 5, 19, 19), ReportPictures::emblem());
    d->addLabel(QStringLiteral("QRLabel1"), QRectF(28, 6, W - 56, 5), QStringLiteral("TANDA PESERTA TEST MASUK"),
                heading, Qt::AlignHCenter);
    d->addLabel(QStringLiteral("QRLabel2"), QRectF(28, 12, W - 56, 5),
                QStringLiteral("SEKOLAH TINGGI MANAJEMEN INFORMATIKA DAN KOMPUTER KTZ ( STMIK KTZ )"), heading,
                Qt::AlignHCenter);
    lbtahun = d->addLabel(QStringLiteral("lbtahun"), QRectF(28, 18, W - 56, 5), QString(), heading, Qt::AlignHCenter);

    // 2. Left: wave, day, time and place of the test.
    lbgelombang = d->addLabel(QStringLiteral("lbgelombang"), QRectF(6, 28, 62, 7), QString(), heading, Qt::AlignCenter);
    // Qt::Edges(0xF) frames all four edges of the label.
    lbgelombang->frame = Qt::Edges(0xF);
    const IdentityColumns when = IdentityColumns::at(6, 16, 3, 75, 4.5, text, text);
    ElementNames names(3);
    lbhari = AddIdentityRow(d, when, 38, IdentityRow::ofLabel(QStringLiteral("Hari"), QStringLiteral("lbhari")), names);
    lbwaktu =
        AddIdentityRow(d, when, 43, IdentityRow::ofLabel(QStringLiteral("Waktu"), QStringLiteral("lbwaktu")), names);
    AddIdentityRow(d, when, 48, IdentityRow::captionOnly(QStringLiteral("Tempat")), names);
    const char* place[] = {"Lab. Komputer", "Kampus STMIK KTZ", "Jl. Cempaka Raya No. 158 A.",
                           "Cisarani ( 0200 ) 512303"};
    // The four address lines sit in the value column 4.5 mm apart, at 48, 52.5, 57 and 61.5 mm,
    // with the first beside "Tempat".
    for (int i = 0; i < 4; ++i)
        d->addLabel(names.label(), QRectF(25, 48 + i * 4.5, 75, 4.5), QLatin1String(place[i]), text);

    // 3. Right: the participant's frame and the photo box.
    const double fx = 106, fw = W - fx - 4;
    // fw is W minus 110, which leaves 4 mm between the participant frame and the band's right
    // side.
    d->addBox(QStringLiteral("QRShape4"), QRectF(fx, 28, fw, 38));
    // The text column leaves 34 mm on the right for the 25 mm photo box, which starts 29 mm from
    // the frame's right edge.
    const double colW = fw - 34;
    d->addLabel(QStringLiteral("QRLabel13"), QRectF(fx + 3, 30, colW, 4.5), QStringLiteral("NAMA PESERTA"), text);
    QRDBText1 =
        d->addField(QStringLiteral("QRDBText1"), QRectF(fx + 3, 34.5, colW, 5), QStringLiteral("Nama_siswa"), heading);
    d->addLabel(QStringLiteral("QRLabel14"), QRectF(fx + 3, 41, colW, 4.5), QStringLiteral("NOMOR PESERTA"), text);
    QRDBText2 =
        d->addField(QStringLiteral("QRDBText2"), QRectF(fx + 3, 45.5, colW, 5), QStringLiteral("No_daftar"), heading);
    d->addLabel(QStringLiteral("QRLabel15"), QRectF(fx + 3, 52, colW, 4.5), QStringLiteral("TANDA TANGAN"), text);
    ReportElement* photo = d->addLabel(QStringLiteral("QRLabel16"), QRectF(fx + fw - 29, 31, 25, 32),
                                       QStringLiteral("Pas Photo"), text, Qt::AlignCenter);
    photo->frame = Qt::Edges(0xF);

    // 4. Rules.
    ReportElement* rulesHead = d->addLabel(QStringLiteral("QRLabel17"), QRectF(6, 69, 40, 5.5),
                                           QStringLiteral("TATA TERTIB"), heading, Qt::AlignCenter);
    rulesHead->frame = Qt::Edges(0xF);
    const char* rules[] = {
        "1. Peserta sudah hadir paling lambat 15 menit sebelum test dimulai",
        "2. Tanda Peserta Test Masuk ini agar dibawa disertai pas photo dan ditandatangani",
        "3. Menempati tempat duduk sesuai dengan nomor peserta",
        "4. Membawa alat-alat tulis yang diperlukan (Pensil, Ballpoint, dll)",
        "5. Berpakaian rapi, sopan dan tidak bersandal",
        "6. Tidak diperkenankan membawa tas, buku atau kertas kedalam ruangan test.",
        "7. Tidak diperkenankan bekerjasama dan mengerjakan test dengan tertib dan tenang.",
        "8. Bila meninggalkan ruangan sebelum test berakhir, harus seizin Pengawas test.",
        "9. Setelah test berakhir, lembaran soal dan lembar jawaban diserahkan kepada Pengawas test.",
        "10. Dilarang menulisi atau memberi tanda-tanda apapun pada lembaran soal."};
    // Ten rules 3.9 mm apart from 76 mm: the last one ends at 115 mm, just above the announcement
    // at 116 mm.
    for (int i = 0; i < 10; ++i)
        d->addLabel(QStringLiteral("QRLabel%1").arg(18 + i), QRectF(6, 76 + i * 3.9, W - 12, 3.9),
                    QLatin1String(rules[i]), text);

    // 5. Announcement of the results.
    const double ay = 116;
    ReportElement* annHead = d->addLabel(QStringLiteral("QRLabel28"), QRectF(6, ay, 50, 5.5),
                                         QStringLiteral("PENGUMUMAN TEST"), heading, Qt::AlignCenter);
    annHead->frame = Qt::Edges(0xF);
    // The announcement rows reuse the test block's columns, with a 60 mm value column.
    IdentityColumns announced = when;
    announced.valueWidth = 60;
    ElementNames announcement(29);
    lbhariumum =
        AddIdentityRow(d, announced, ay + 6.5,
                       IdentityRow::ofLabel(QStringLiteral("Hari"), QStringLiteral("lbhariumum")), announcement);
    AddIdentityRow(d, announced, ay + 10.5, IdentityRow::ofText(QStringLiteral("Waktu"), QStringLiteral("09.00 WIB")),
                   announcement);
    AddIdentityRow(d, announced, ay + 14.5,
                   IdentityRow::ofText(QStringLiteral("Tempat"), QStringLiteral("Kampus STMIK KTZ")), announcement);

    // 6. Place, date and the chair's signature.
    const QList<ReportElement*> chair =
        AddSignature(d,
                     {W - 70,
                      64,
                      4.5,
                      Qt::AlignHCenter,
                      {{ay, QString(), QStringLiteral("lbtanggal"), text},
                       {ay + 4.5, QStringLiteral("Ketua PMB"), QStringLiteral("QRLabel37"), text},
                       {ay + 15, QString(), QStringLiteral("lbketua"), heading, 5}}},
                     announcement);
    lbtanggal = chair[0];
    lbketua = chair[2];

    // Each print fills the card in this handler, so the template made once serves every applicant.
    connect(QuickRep1, &Report::beforePrint, this, &Tfrminputtamu::QuickRep1BeforePrint);
}

void Tfrminputtamu::QuickRep1BeforePrint()
{
    // The applicant's rows are set on the report before the two field elements are bound to their
    // columns.
    QuickRep1->setRows(m_applicant);
    BindToRows({{QRDBText1, "Nama_siswa"}, {QRDBText2, "No_daftar"}});   // the applicant's row
    const QDate test = m_card.tanggal;
    lbtahun->setCaption(QStringLiteral("TAHUN AKADEMIK ") + m_card.tahun);
    lbgelombang->setCaption(QStringLiteral("GELOMBANG ") + m_card.gelombang);
    lbhari->setCaption(IndonesianDayDate(test));
    lbwaktu->setCaption(m_card.jam + QStringLiteral(" WIB"));
    // Results are announced the day after the test: a test on 10 March gives 11 March.
    lbhariumum->setCaption(ShortDate(test.addDays(1)));
    lbtanggal->setCaption(QStringLiteral("Cisarani ") + LongIndonesianDate(m_card.dicetak));
    lbketua->setCaption(m_card.ketua);
}
