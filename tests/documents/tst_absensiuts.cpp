// The exam attendance-and-grade lists: the exam kind handed over by the
// main window, the course lists and details, the midterm list and the two
// final lists as laid out.
#include "DialogDriver.h"
#include "ListsTestSupport.h"
#include "ReportCapture.h"
#include "TestDb.h"
#include "U_DM.h"
#include "Navigation.h"
#include "U_menu.h"
#include "U_cetakabsensiuts.h"
#include "U_cetakuas.h"
#include "U_menuabsensi_uts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QTimer>
#include <QtTest>

namespace {
const QString MI = "Manajemen Informatika";
const QString TI = "Teknik Informatika";
const QString LongName = "Pemrograman Berorientasi Objek Lanjutan II";   // longer than 30 characters

// Rebuilds the six tables that every test reads, so each test starts from the same rows whatever
// an earlier test inserted. All plan rows share semester 3 and year 2010/2011, so a year of 2010
// in the window matches them and 2011 matches none.
void college()
{
    TestDb::clear({"mahasiswa", "mata_kuliah", "matakuliah_karyawan", "matakuliah_malam", "frs", "sp"});
    for (const auto& s : {std::pair<QString, QString>{"32100001", "ANI LESTARI"}, {"32100002", "BUDI HARTONO"},
                          {"32100003", "CITRA DEWI"}, {"11100001", "DODI PERMANA"}})
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs) VALUES (?, ?)", {s.first, s.second});
    // The credits are bound as a number, and the window later shows them as text: KR201 inserted
    // with 3 comes back as "3" in edsks.
    auto course = [](const QString& table, const QString& code, const QString& name, const QString& jur,
                     const QString& dosen, const QString& sem, double sks) {
        TestDb::exec(QString("INSERT INTO %1 (Kd_matakuliah, Nm_matakuliah, SKS, Nm_dosen, Semester, Jurusan) "
                             "VALUES (?,?,?,?,?,?)")
                         .arg(table),
                     {code, name, sks, dosen, sem, jur});
    };
    course("mata_kuliah", "MI301", "Sistem Basis Data", MI, "Dr. Rina Wijaya", "3", 3);
    course("mata_kuliah", "PBO2", LongName, MI, "Ir. Joko Susilo", "4", 4);
    course("mata_kuliah", "TI501", "Kecerdasan Buatan", TI, "Dr. Heru", "5", 2);
    course("matakuliah_karyawan", "KR201", "Jaringan Komputer", TI, "Ir. Slamet", "2", 3);
    course("matakuliah_karyawan", "KR101", "Akuntansi Dasar", MI, "Dra. Wati", "1", 2);
    course("matakuliah_malam", "ML301", "Sistem Operasi", TI, "M. Yusuf, MT", "3", 3);
    // Each plan row gets the fixed semester and year, so only the NIM, course, programme and class
    // tell rows apart.
    auto plan = [](const QString& nim, const QString& code, const QString& kelas, const QString& jur) {
        TestDb::exec("INSERT INTO frs (NIM, Kd_matakuliah, Semester, Thn_akademik, Jml_SKS, Jurusan, Status_kelas) "
                     "VALUES (?,?, '3', '2010/2011', '20', ?, ?)",
                     {nim, code, jur, kelas});
    };
    // Entered out of NIM order so the lists must sort: MI301 regular holds 32100003 and 32100001
    // and prints 32100001 first. 32100002's MI301 row is of the employee class and stays off the
    // regular lists.
    plan("32100003", "MI301", "Reguler", MI);
    plan("32100001", "MI301", "Reguler", MI);
    plan("32100002", "MI301", "Karyawan", MI);
    plan("32100002", "PBO2", "Reguler", MI);
    plan("11100001", "KR201", "Karyawan", TI);
    // Short-semester rows of MI301. Two are regular (32100002, 32100001) and one is of the
    // employee class (32100003), so a regular short-semester list shows exactly two students.
    TestDb::exec("INSERT INTO sp (NIM, Kd_matakuliah, Thn_akademik, Jurusan, Kelas) VALUES "
                 "('32100002','MI301','2010/2011',?,'Reguler'), ('32100001','MI301','2010/2011',?,'Reguler'), "
                 "('32100003','MI301','2010/2011',?,'Karyawan')",
                 {MI, MI, MI});
}

// Returns the combo box texts in the order shown, so a comparison also checks the sorting.
QStringList items(QComboBox* c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}
} // namespace

class TestAbsensiUts : public QObject {
    Q_OBJECT
    Tfrmmenuabsensiuts* w = nullptr;
    // One main window for the whole run, built in initTestCase. It is the parent handed to every
    // exam-list window and the window Navigation opens items from.
    Tfrmmenu* menu = nullptr;

    // The word ("Absen UTS" or "Absen UAS") is turned into an exam kind, and the window is built
    // under the main window. The window stays in w until cleanup or the test deletes it.
    void open(const QString& kind)
    {
        w = new Tfrmmenuabsensiuts(menu, ExamKindOfWord(kind));
        w->show();
    }
    // Programme, class, year and course (by code).
    void select(QCheckBox* jurusan, QCheckBox* kelas, const QString& year, const QString& code)
    {
        // click() toggles the box and emits clicked, as a mouse press does, so the window reacts
        // as to a user.
        jurusan->click();
        // Unticking first makes the tick a real change, since setChecked(true) on a ticked box
        // emits no signal. The course list is then reloaded for the class.
        kelas->setChecked(false);
        kelas->setChecked(true);
        w->edth1->setText(year);
        // Matches on "code | " so a code that begins another code cannot pick the wrong item. If
        // nothing matches, the current item is left as it was.
        for (int i = 0; i < w->cbmatakuliah->count(); ++i)
            if (w->cbmatakuliah->itemText(i).startsWith(code + " | "))
                w->cbmatakuliah->setCurrentIndex(i);
    }
    void press(DialogDriver& d)
    {
        // Clears earlier messages so the checks see only what this press shows.
        d.clearSeen();
        // Calls the print slot by name, as the print button would.
        QMetaObject::invokeMethod(w, "xpBitBtn1Click");
    }

private slots:
    void initTestCase()
    {
        TestDb::init("absensiuts");
        menu = new Tfrmmenu;
        // Building the main window must set the global frmmenu pointer, which other windows reach
        // it through.
        QCOMPARE(frmmenu, menu);
    }
    void cleanupTestCase()
    {
        delete menu;
        // Resets the global so nothing points at the deleted window once the run ends.
        frmmenu = nullptr;
        TestDb::cleanup();
    }
    void init()
    {
        college();
        // Starts collecting the reports printed in this test, so ReportCapture::count and last
        // describe this test only.
        ReportCapture::begin();
    }
    void cleanup()
    {
        ReportCapture::end();
        // w can be null: some tests never open a window, and the long-list test deletes each one
        // itself.
        if (w) {
            w->close();
            delete w;
            w = nullptr;
        }
    }

    void examKindAndTitle_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::newRow("UTS") << "Absen UTS" << "Menu Cetak Absensi UTS";
        QTest::newRow("UAS") << "Absen UAS" << "Menu Cetak Absensi UAS";
    }
    void examKindAndTitle()
    {
        QFETCH(QString, kind);
        QFETCH(QString, title);
        open(kind);
        QCOMPARE(w->objectName(), QString("frmmenuabsensiuts"));
        // The hidden box keeps the kind word given to open, for example "Absen UAS".
        QCOMPARE(w->Edit1->text(), kind);
        QVERIFY(w->Edit1->isHidden());
        QCOMPARE(w->xpPanel1->text(), title);
        QCOMPARE(w->ckuas->text(), QString("Absen UAS/UTS"));
        QCOMPARE(w->ckmalam->text(), QString("Kelas Malam"));
        QCOMPARE(w->xpBitBtn2->text(), QString("Cetak"));
        for (QLineEdit* e : {w->ednamadosen, w->edsemester, w->edsks}) {
            QVERIFY(e->isReadOnly());
            QCOMPARE(e->text(), QString());
        }
        // The exam boxes exclude each other, and so do the three class boxes: ticking one unticks
        // the one ticked before.
        w->ckuas->setChecked(true);
        w->cksp->setChecked(true);
        QVERIFY(!w->ckuas->isChecked());
        w->ckreguler->setChecked(true);
        w->ckmalam->setChecked(true);
        QVERIFY(!w->ckreguler->isChecked());
        w->ckkaryawan->setChecked(true);
        QVERIFY(!w->ckmalam->isChecked());
    }

    // The main window opens each list and card window from its items; the
    // exam-list window is opened for the kind its item names.
    void openedFromTheMainWindow_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::newRow("UTS link") << "lbabsenuts" << "frmmenuabsensiuts" << "Menu Cetak Absensi UTS";
        QTest::newRow("UAS menu") << "DaftarKehadiranNilaiUAS1" << "frmmenuabsensiuts" << "Menu Cetak Absensi UAS";
        QTest::newRow("Cetak Absensi") << "CetakAbsensi1" << "frmmenuabsensi" << "Menu Cetak Absensi";
        QTest::newRow("Kartu UTS & UAS") << "KartuUTSUAS1" << "frmmenucetakkartu" << "Menu Cetak Kartu Ujian";
        QTest::newRow("Cetak Kartu Ujian") << "lbcetakkartu" << "frmmenucetakkartu" << "Menu Cetak Kartu Ujian";
        QTest::newRow("Kartu SP") << "KartuSP1" << "frmkartusp" << "Menu Cetak Kartu Ujian SP";
        QTest::newRow("Cetak Mahasiswa") << "CetakMahasiswa2" << "frmcetakmahasiswa" << "Menu Cetak Mahasiswa";
    }
    void openedFromTheMainWindow()
    {
        QFETCH(QString, control);
        QFETCH(QString, window);
        QFETCH(QString, title);
        QString seen, panel;
        QWidget* parent = nullptr;
        // Polls until the window is up (a loaded machine may take longer than
        // any fixed delay), then closes it.
        QTimer poll;
        poll.setInterval(20);
        // The callback skips the main window itself and records the modal window's name, parent
        // and panel text before closing it.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (m && m != menu) {
                seen = m->objectName();
                parent = m->parentWidget();
                if (auto* l = m->findChild<QLabel*>("xpPanel1"))
                    panel = l->text();
                poll.stop();
                m->close();
            }
        });
        poll.start();
        // Navigation::open shows the window modally. The timer fires inside that event loop, and
        // closing the window lets the call return with the values filled in.
        QVERIFY(Navigation::open(control, menu));
        poll.stop();
        QCOMPARE(seen, window);
        QCOMPARE(parent, static_cast<QWidget*>(menu));
        QCOMPARE(panel, title);
    }

    // Course items are "code | name" from the class's catalogue (read from
    // its table); choosing one fills the lecturer, semester and credits.
    void coursesAndDetails()
    {
        open("Absen UAS");
        // Narrows the shared dataset to no rows, so a non-empty list proves the items are read
        // from the table itself.
        DM->Qmatakuliahkaryawan->setSql({"select * from matakuliah_karyawan where 1=0"});
        DM->Qmatakuliahkaryawan->open();
        w->ckmanejemen->click();
        // Items are sorted by course name, not by code: "Pemrograman…" comes before "Sistem…"
        // although PBO2 sorts after MI301.
        QCOMPARE(items(w->cbmatakuliah), QStringList({"PBO2 | " + LongName, "MI301 | Sistem Basis Data"}));
        w->ckteknik->click();
        QVERIFY(!w->ckmanejemen->isChecked());
        QCOMPARE(items(w->cbmatakuliah), QStringList({"TI501 | Kecerdasan Buatan"}));
        w->ckkaryawan->setChecked(true);
        QCOMPARE(items(w->cbmatakuliah), QStringList({"KR101 | Akuntansi Dasar", "KR201 | Jaringan Komputer"}));
        // Item 1 is "KR201 | Jaringan Komputer", whose catalogue row gives Ir. Slamet, semester 2
        // and 3 credits.
        w->cbmatakuliah->setCurrentIndex(1);
        QCOMPARE(w->ednamadosen->text(), QString("Ir. Slamet"));
        QCOMPARE(w->edsemester->text(), QString("2"));
        QCOMPARE(w->edsks->text(), QString("3"));
        w->ckmalam->setChecked(true);
        RenderWindowForPeople(w, "win_absensiuts");
        QCOMPARE(items(w->cbmatakuliah), QStringList({"ML301 | Sistem Operasi"}));
        // A regular course chosen while the evening class is ticked is not in
        // that catalogue: the boxes keep their text.
        w->ckmanejemen->click();
        w->cbmatakuliah->setCurrentIndex(1);
        QCOMPARE(w->kode, QString("MI301"));
        QCOMPARE(w->ednamadosen->text(), QString("Ir. Slamet"));
        QCOMPARE(w->edsks->text(), QString("3"));
    }

    // The midterm list: the course from the chosen item (a short code and a
    // long name read whole), the students in NIM order, A4 portrait.
    void midtermList()
    {
        open("Absen UTS");
        w->ckuas->setChecked(true);
        select(w->ckmanejemen, w->ckreguler, "2010", "MI301");
        QCOMPARE(w->ednamadosen->text(), QString("Dr. Rina Wijaya"));
        DialogDriver d;
        press(d);
        QCOMPARE(d.seen.size(), 0);
        QCOMPARE(ReportCapture::count(), 1);
        // Printing opens exactly one list window as a child of the menu window.
        QCOMPARE(w->findChildren<Tfrmcetakabsensiuts*>().size(), 1);
        const ReportDocument& doc = ReportCapture::last();
        RenderForPeople(doc, "uts");
        QCOMPARE(doc.pageSize.id(), QPageSize::A4);
        QCOMPARE(doc.orientation, QPageLayout::Portrait);
        const ReportPage& p = doc.pages[0];
        // Margins of 12.7 mm on the top and left.
        QCOMPARE(RectOf(p, "QRImage1").topLeft(), QPointF(12.7, 12.7));
        // Only the regular MI301 plans print; 32100002's employee-class row is left out.
        QCOMPARE(p.textsOf("QRDBText1"), QStringList({"32100001", "32100003"}));
        QCOMPARE(p.textsOf("QRDBText2"), QStringList({"ANI LESTARI", "CITRA DEWI"}));
        QCOMPARE(p.textsOf("QRSysData1"), QStringList({"1", "2"}));
        QCOMPARE(p.textOf("QRLabel1"), QString("DAFTAR KEHADIRAN & NILAI UTS"));
        QCOMPARE(p.textOf("QRLabel2"), QString("STMIK KTZ"));
        QCOMPARE(p.textOf("labelkode"), QString("MI301"));
        QCOMPARE(p.textOf("labelmatakuliah"), QString("Sistem Basis Data"));
        QCOMPARE(p.textOf("labelnamadosen"), QString("Dr. Rina Wijaya"));
        QCOMPARE(p.textOf("labelnamadosen2"), QString("Dr. Rina Wijaya"));
        QCOMPARE(p.textOf("labelsemester"), QString("3"));
        QCOMPARE(p.textOf("labelsks"), QString("3"));
        QCOMPARE(p.textOf("labeltahunakademik"), QString("2010/2011"));
        const QStringList texts = p.texts();
        for (const char* t : {"NO", "NPM", "NAMA MAHASISWA", "PARAF MAHASISWA", "NILAI UTS", "KETERANGAN", "Catatan :",
                              "Cisarani,....................................", "Mengetahui", "Ketua Jurusan,",
                              "Dosen yang bersangkutan"})
            QVERIFY2(texts.contains(t), t);
        int spare = 0;
        for (const ReportItem& it : p.items)
            spare += it.element.startsWith("QRShapeSisa") ? 1 : 0;
        QCOMPARE(spare, 3 * 6);

        // A code of four characters and a name of 42: both read whole.
        select(w->ckmanejemen, w->ckreguler, "2010", "PBO2");
        press(d);
        const ReportPage& q = ReportCapture::last().pages[0];
        QCOMPARE(q.textOf("labelkode"), QString("PBO2"));
        QCOMPARE(q.textOf("labelmatakuliah"), LongName);
        QCOMPARE(q.textsOf("QRDBText1"), QStringList{"32100002"});
    }

    // The semester final list: header from the first row, two-level headings,
    // six letter boxes on every row and five spare rows.
    void semesterFinalList()
    {
        open("Absen UAS");
        w->ckuas->setChecked(true);
        select(w->ckmanejemen, w->ckreguler, "2010", "MI301");
        DialogDriver d;
        press(d);
        QCOMPARE(d.seen.size(), 0);
        const ReportDocument& doc = ReportCapture::last();
        RenderForPeople(doc, "uas");
        QCOMPARE(doc.name, QString("QuickRep1"));
        QCOMPARE(doc.orientation, QPageLayout::Portrait);
        // The final lists use a sheet of 215.9 by 290 mm, with the same 12.7 mm margin closing the
        // grid on the right.
        QCOMPARE(doc.sheetSize(), QSizeF(215.9, 290));
        const ReportPage& p = doc.pages[0];
        QCOMPARE(RectOf(p, "QRImage1").topLeft(), QPointF(12.7, 12.7));
        QCOMPARE(RectOf(p, "QRLabel25").right(), 215.9 - 12.7);
        QCOMPARE(p.textOf("QRLabel1"), QString("DAFTAR KEHADIRAN & NILAI UAS"));
        QCOMPARE(p.textOf("QRDBText1"), QString("MI301"));
        QCOMPARE(p.textOf("QRDBText2"), QString("Sistem Basis Data"));
        QCOMPARE(p.textOf("QRDBText3"), QString("2010/2011"));
        QCOMPARE(p.textOf("QRDBText4"), QString("3"));
        QCOMPARE(p.textOf("QRDBText5"), QString("3"));
        QCOMPARE(p.textOf("lbnama"), QString("Dr. Rina Wijaya"));
        QCOMPARE(p.textOf("lbnm"), QString("( Dr. Rina Wijaya )"));
        QCOMPARE(p.textsOf("QRDBText6"), QStringList({"32100001", "32100003"}));
        QCOMPARE(p.textsOf("QRDBText7"), QStringList({"ANI LESTARI", "CITRA DEWI"}));
        QCOMPARE(p.textsOf("QRLabelNilai1"), QStringList{"UTS"});
        QCOMPARE(p.textsOf("QRLabelNilai2"), QStringList{"UAS"});
        QCOMPARE(p.textsOf("QRLabelNilai3"), QStringList{"Abs/Tugas"});
        // Two student rows plus five spare rows, each with its letter boxes, give 7 labels, and
        // every one reads "T".
        QCOMPARE(p.textsOf("QRLabelHurufA").size(), 2 + 5);
        QCOMPARE(p.textsOf("QRLabelHurufT"), QStringList(7, "T"));
        const QStringList texts = p.texts();
        for (const char* t : {"NO", "NPM", "NAMA MAHASISWA", "PARAF ", "NILAI", "INDEX", "Angka", "Huruf", "Catatan :",
                              "Mengetahui :", "Ketua Jurusan,", "Dosen Yang Bersangkutan,"})
            QVERIFY2(texts.contains(t), t);
    }

    // With neither box ticked the short-semester final list prints.
    void shortSemesterFinalList()
    {
        // ckuas is left unticked here, which with cksp also unticked selects the short-semester
        // template QuickRep2.
        open("Absen UAS");
        select(w->ckmanejemen, w->ckreguler, "2010", "MI301");
        DialogDriver d;
        press(d);
        QCOMPARE(d.seen.size(), 0);
        const ReportDocument& doc = ReportCapture::last();
        RenderForPeople(doc, "uas_sp");
        QCOMPARE(doc.name, QString("QuickRep2"));
        QCOMPARE(doc.sheetSize(), QSizeF(215.9, 290));
        const ReportPage& p = doc.pages[0];
        // Read from the short-semester rows: 32100001 and 32100002 are regular, while 32100003's
        // employee-class row is dropped.
        QCOMPARE(p.textsOf("QRDBText6"), QStringList({"32100001", "32100002"}));
        QCOMPARE(p.textsOf("QRLabelNilai1"), QStringList{"Ujian"});
        QCOMPARE(p.textsOf("QRLabelNilai2"), QStringList{"Abs/Tugas"});
        // The short-semester list has only two grade columns, so no third heading prints.
        QCOMPARE(p.textsOf("QRLabelNilai3"), QStringList{});
        QCOMPARE(p.textOf("QRDBText2"), QString("Sistem Basis Data"));
    }

    void emptySelections_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("uas");
        QTest::addColumn<QString>("year");
        // All stored rows are of 2010/2011, so a year of 2011 finds none. The last row chooses no
        // course at all.
        QTest::newRow("midterm, other year") << "Absen UTS" << true << "2011";
        QTest::newRow("final, other year") << "Absen UAS" << true << "2011";
        QTest::newRow("short semester, other year") << "Absen UAS" << false << "2011";
        QTest::newRow("midterm, nothing chosen") << "Absen UTS" << true << "";
    }
    void emptySelections()
    {
        QFETCH(QString, kind);
        QFETCH(bool, uas);
        QFETCH(QString, year);
        open(kind);
        w->ckuas->setChecked(uas);
        if (!year.isEmpty())
            select(w->ckmanejemen, w->ckreguler, year, "MI301");
        DialogDriver d;
        press(d);
        QCOMPARE(d.messages(), QStringList{"Data Kosong,Tidak Bisa Ditampilkan"});
        // The empty-list message comes without an icon.
        QCOMPARE(d.seen[0].icon, QMessageBox::NoIcon);
        QCOMPARE(ReportCapture::count(), 0);
    }

    // A long midterm list repeats the page header and the headings on every page.
    void longListRepeatsHeadings()
    {
        // Sixty more regular MI301 students, NIMs 32100010 to 32100069. Together with 32100001 and
        // 32100003 that makes 62 rows. Their plan rows carry no semester.
        for (int i = 10; i < 70; ++i) {
            const QString nim = QString("321000%1").arg(i);
            TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs) VALUES (?, ?)", {nim, "MHS " + nim});
            TestDb::exec("INSERT INTO frs (NIM, Kd_matakuliah, Thn_akademik, Jurusan, Status_kelas) "
                         "VALUES (?, 'MI301', '2010/2011', ?, 'Reguler')",
                         {nim, MI});
        }
        // Each kind gets its own window, deleted at the end of the pass so cleanup later finds w
        // null.
        for (const QString kind : {"Absen UTS", "Absen UAS"}) {
            open(kind);
            w->ckuas->setChecked(true);
            select(w->ckmanejemen, w->ckreguler, "2010", "MI301");
            DialogDriver d;
            press(d);
            const ReportDocument& doc = ReportCapture::last();
            QVERIFY(doc.pageCount() >= 2);
            int rows = 0;
            for (const ReportPage& p : doc.pages) {
                QCOMPARE(p.textsOf("QRLabel22"), QStringList{"NAMA MAHASISWA"});
                // The midterm list prints the NIM in QRDBText1 and the final list in QRDBText6.
                rows += p.textsOf(kind == "Absen UTS" ? "QRDBText1" : "QRDBText6").size();
            }
            QCOMPARE(rows, 62);
            if (kind == "Absen UTS") {
                RenderForPeople(doc, "uts_page2", 1);
                // Unlike the class attendance list, the midterm title repeats on the second page.
                QCOMPARE(doc.pages[1].textOf("QRLabel1"), QString("DAFTAR KEHADIRAN & NILAI UTS"));
            }
            w->close();
            delete w;
            w = nullptr;
        }
    }
};

// Creates the application object and runs every private slot of the class as a test.
QTEST_MAIN(TestAbsensiUts)
#include "tst_absensiuts.moc"
