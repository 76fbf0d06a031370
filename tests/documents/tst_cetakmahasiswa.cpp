// The student list printouts: which students each list holds per status,
// intake and class type, the working table they are collected in, and the
// laid-out list.
#include "DialogDriver.h"
#include "ListsTestSupport.h"
#include "Report.h"
#include "ReportCapture.h"
#include "TestDb.h"
#include "U_DM.h"
#include "StudentListService.h"
#include "U_cetakmahasiswa.h"
#include "U_printmahasiswa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {
// The combo box item texts, which choose() looks up by exact text. windowAndControls checks that
// item 0 is TI and item 1 is MI.
const QString MI = "Manajemen Informatika";
const QString TI = "Teknik Informatika";

// Empties the three tables and seeds students whose NIM begins with a two-character programme code
// and two year digits: 3210 is MI 2010, 1110 is TI 2010, 3205 is MI 2005. The 13 prefix matches
// neither programme. The MI 2010 cohort carries every status (Aktif, NULL, empty, Cuti, Lulus,
// Keluar), so each list's status filter can be seen against the same six students.
void college()
{
    TestDb::clear({"mahasiswa", "frs", "tempmahasiswa"});
    struct S {
        const char* nim;
        const char* name;
        QVariant status;
        const char* sex;
    };
    const S students[] = {
        {"32100001", "ANI LESTARI", "Aktif", "P"},   {"32100002", "BUDI HARTONO", QVariant(), "L"},
        {"32100003", "CITRA DEWI", "", "P"},         {"32100004", "DEDI KURNIA", "Cuti", "L"},
        {"32100005", "EVA SARI", "Lulus", "P"},      {"32100006", "FARID AKBAR", "Keluar", "L"},
        {"32110001", "GALIH PRATAMA", "Aktif", "L"}, {"11100001", "HANA LESTARI", QVariant(), "P"},
        {"11100002", "IWAN SETIAWAN", "Aktif", "L"}, {"13100001", "JOKO WIDODO", QVariant(), "L"},
        {"32050001", "KIKI AMALIA", QVariant(), "P"}, {"32050002", "LUKMAN HAKIM", "Aktif", "L"},
        {"32050003", "MEGA PUTRI", "Lulus", "P"},    {"32050004", "NANDA PUTRA", "Keluar", "L"},
        {"11050001", "OKI SETIANA", "", "L"},
    };
    // NULL statuses go in as an invalid QVariant and empty ones as "". The non-active and drop-out
    // rows below treat the two alike.
    for (const S& s : students)
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs, Status, Jenis_kelamin) VALUES (?,?,?,?)",
                     {s.nim, s.name, s.status, s.sex});
    // Employee-class plans: one student with two rows, one of another programme and year.
    TestDb::exec("INSERT INTO frs (NIM, Kd_matakuliah, Thn_akademik, Jurusan, Status_kelas) VALUES "
                 "('11100002','KR201','2010/2011',?,'Karyawan'), ('11100002','KR202','2010/2011',?,'Karyawan'), "
                 "('32110001','KR101','2011/2012',?,'Karyawan'), ('32100001','MI301','2010/2011',?,'Reguler')",
                 {TI, TI, MI, MI});
}
} // namespace

class TestCetakMahasiswa : public QObject {
    Q_OBJECT
    Tfrmcetakmahasiswa* w = nullptr;

    // Sets the four inputs a list reads. The date goes into the hidden tglsistem box, which the
    // drop-out rows vary. The default keeps the other lists on a fixed day rather than the real
    // one.
    void choose(const QString& jurusan, const QString& year, bool reguler, const QString& today = "15/08/2010")
    {
        // findText gives -1 for an unknown text, and setCurrentIndex(-1) leaves no programme
        // chosen, so the constants must match the combo items exactly.
        w->edjurusan->setCurrentIndex(w->edjurusan->findText(jurusan));
        w->edtahun->setText(year);
        w->ckreguler->setChecked(reguler);
        w->tglsistem->setText(today);
    }

private slots:
    void initTestCase() { TestDb::init("cetakmahasiswa"); }
    void cleanupTestCase() { TestDb::cleanup(); }
    // Runs before every test function and every data row of lists, so rows inserted by one test
    // never reach the next.
    void init()
    {
        college();
        // Each test gets a fresh window, so checkbox and radio state never carries over.
        w = new Tfrmcetakmahasiswa;
        w->show();
        ReportCapture::begin();
    }
    // Capture stops before the window is closed and deleted.
    void cleanup()
    {
        ReportCapture::end();
        w->close();
        delete w;
        w = nullptr;
    }

    void windowAndControls()
    {
        QCOMPARE(w->objectName(), QString("frmcetakmahasiswa"));
        QCOMPARE(w->xpPanel1->text(), QString("Menu Cetak Mahasiswa"));
        QCOMPARE(w->edjurusan->count(), 2);
        QCOMPARE(w->edjurusan->itemText(0), TI);
        QCOMPARE(w->edjurusan->itemText(1), MI);
        for (QRadioButton* r : {w->rbaktif, w->rbnon, w->rbcuti, w->rbdo})
            QVERIFY(!r->isChecked());
        QCOMPARE(w->rbdo->text(), QString("Mahasiswa Drop Out"));
        QCOMPARE(w->tglsistem->text(), QDate::currentDate().toString("dd/MM/yyyy"));
        QVERIFY(w->tglsistem->isHidden() && w->edtitle->isHidden());
        // Ticking the employee class clears the regular class: the two boxes exclude each other.
        w->ckreguler->setChecked(true);
        w->ckkaryawan->setChecked(true);
        QVERIFY(!w->ckreguler->isChecked());
        // Only digits get through and at most four are kept. "20a1-0x98" yields the digits
        // 2,0,1,0,9,8, and only the first four remain as "2010".
        QTest::keyClicks(w->edtahun, "20a1-0x98");
        QCOMPARE(w->edtahun->text(), QString("2010"));
        QTest::keyClick(w->edtahun, Qt::Key_Backspace);
        QCOMPARE(w->edtahun->text(), QString("201"));
        w->edjurusan->setCurrentIndex(0);
        // TI's "11" plus what follows the first two year characters: "201" leaves "1", giving
        // "111".
        QCOMPARE(w->cohortPrefix(), QString("111"));   // a short year gives a short prefix
        // "2008" gives "08", so TI yields "1108" and MI (index 1) yields "3208".
        w->edtahun->setText("2008");
        QCOMPARE(w->cohortPrefix(), QString("1108"));
        w->edjurusan->setCurrentIndex(1);
        QCOMPARE(w->cohortPrefix(), QString("3208"));
        RenderWindowForPeople(w, "win_cetakmahasiswa");
    }

    // Rows: NIM|status|sex, in NIM order.
    void lists_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("jurusan");
        QTest::addColumn<QString>("year");
        QTest::addColumn<bool>("reguler");
        QTest::addColumn<QString>("today");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("rows");
        // The active list takes every student of the cohort whatever the stored status, and prints
        // each one as Aktif together with the sex.
        QTest::newRow("active, every status of the cohort")
            << "rbaktif" << MI << "2010" << true << "15/08/2010" << "DATA MAHASISWA AKTIF"
            << QStringList{"32100001|Aktif|P", "32100002|Aktif|L", "32100003|Aktif|P", "32100004|Aktif|L",
                           "32100005|Aktif|P", "32100006|Aktif|L"};
        QTest::newRow("active, Teknik Informatika")
            << "rbaktif" << TI << "2010" << true << "15/08/2010" << "DATA MAHASISWA AKTIF"
            << QStringList{"11100001|Aktif|P", "11100002|Aktif|L"};
        // With reguler false the list comes from the employee-class plans, and the chosen
        // programme and year are ignored. 11100002 has two plan rows but appears once. 32100001's
        // Reguler plan row does not count.
        QTest::newRow("active employee class, any programme and intake")
            << "rbaktif" << MI << "2005" << false << "15/08/2010" << "DATA MAHASISWA AKTIF ( KARYAWAN )"
            << QStringList{"11100002|Aktif|L", "32110001|Aktif|L"};
        // Only NULL and empty statuses are non-active. Cuti, Lulus and Keluar stay out, and
        // non-active lists print no sex.
        QTest::newRow("non-active: empty and NULL status")
            << "rbnon" << MI << "2010" << true << "15/08/2010" << "DATA MAHASISWA NON AKTIF"
            << QStringList{"32100002|Non Aktif|", "32100003|Non Aktif|"};
        // The non-active list still filters by cohort when reguler is false. TI 2005 gives only
        // 11050001, whose status is empty.
        QTest::newRow("non-active, Teknik Informatika")
            << "rbnon" << TI << "2005" << false << "15/08/2010" << "DATA MAHASISWA NON AKTIF"
            << QStringList{"11050001|Non Aktif|"};
        QTest::newRow("on leave") << "rbcuti" << MI << "2010" << true << "15/08/2010" << "DATA MAHASISWA CUTI"
                                  << QStringList{"32100004|Cuti|"};
        // MI counts as D3. 2011 minus 2005 is 6 years, so NULL 32050001 and Keluar 32050004 drop
        // out, while Aktif 32050002 and Lulus 32050003 do not.
        QTest::newRow("drop-out D3 after 6 years")
            << "rbdo" << MI << "2005" << true << "01/02/2011" << "DATA MAHASISWA DROP OUT"
            << QStringList{"32050001|Drop Out|", "32050004|Drop Out|"};
        // With today in 2010 only 5 years have passed, so no MI 2005 student is listed.
        QTest::newRow("no drop-out D3 after 5 years")
            << "rbdo" << MI << "2005" << true << "31/12/2010" << "DATA MAHASISWA DROP OUT" << QStringList{};
        // TI counts as S1, where 7 years (2012 minus 2005) is not yet enough. At 8 years in the
        // next row, 11050001 with its empty status is listed.
        QTest::newRow("no drop-out S1 after 7 years")
            << "rbdo" << TI << "2005" << true << "15/08/2012" << "DATA MAHASISWA DROP OUT" << QStringList{};
        QTest::newRow("drop-out S1 after 8 years")
            << "rbdo" << TI << "2005" << true << "15/08/2013" << "DATA MAHASISWA DROP OUT"
            << QStringList{"11050001|Drop Out|"};
        // The prefix here is "321", which every 3210 NIM begins with, yet nobody is listed. A
        // short prefix must not widen the match.
        QTest::newRow("short year matches nobody")
            << "rbaktif" << MI << "201" << true << "15/08/2010" << "DATA MAHASISWA AKTIF" << QStringList{};
        QTest::newRow("cohort without students")
            << "rbcuti" << TI << "2010" << true << "15/08/2010" << "DATA MAHASISWA CUTI" << QStringList{};
    }
    void lists()
    {
        QFETCH(QString, list);
        QFETCH(QString, jurusan);
        QFETCH(QString, year);
        QFETCH(bool, reguler);
        QFETCH(QString, today);
        QFETCH(QString, title);
        QFETCH(QStringList, rows);
        choose(jurusan, year, reguler, today);
        DialogDriver d;
        // Calls the radio button's click slot by name, e.g. "rbaktifClick". invokeMethod returns
        // false for an unknown slot, which fails the test.
        QVERIFY(QMetaObject::invokeMethod(w, (list + "Click").toLatin1().constData()));
        // DialogDriver records every dialog box, and a valid list raises none.
        QCOMPARE(d.seen.size(), 0);
        QCOMPARE(ReportCapture::count(), 1);
        QCOMPARE(w->edtitle->text(), title);
        const ReportDocument& doc = ReportCapture::last();
        QCOMPARE(doc.pageCount(), 1);
        const ReportPage& p = doc.pages[0];
        QStringList got;
        // Zips the three columns row by row. value(i) yields an empty string when a column is
        // shorter, so a missing sex reads as blank instead of crashing.
        const QStringList nims = p.textsOf("QRDBText1"), status = p.textsOf("QRDBText3"),
                          sex = p.textsOf("QRDBText4");
        for (int i = 0; i < nims.size(); ++i)
            got << nims[i] + "|" + status.value(i) + "|" + sex.value(i);
        QCOMPARE(got, rows);
        QCOMPARE(p.textOf("lbtitle"), title);
        // The printed count equals the listed rows, including 0 for empty lists.
        QCOMPARE(p.textOf("lbjumlah"), QString::number(rows.size()));
        QCOMPARE(p.textsOf("QRSysData1").size(), rows.size());
        // The list is the working table of this connection.
        QCOMPARE(StudentListService::WorkingTableRows().size(), rows.size());
    }

    // The sheet: 215 x 290 mm, portrait, 12.7 mm margins, the letterhead, the
    // column headings on every page and the count at the end.
    void laidOutList()
    {
        // Adds 32100010 to 32100069 (60 students) to the six of the MI 2010 cohort, giving 66
        // rows, enough to run past one page.
        for (int i = 10; i < 70; ++i)
            TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs, Status, Jenis_kelamin) VALUES (?, ?, 'Aktif', 'L')",
                         {QString("321000%1").arg(i), QString("MAHASISWA %1").arg(i)});
        choose(MI, "2010", true);
        DialogDriver d;
        QMetaObject::invokeMethod(w, "rbaktifClick");
        const ReportDocument& doc = ReportCapture::last();
        RenderForPeople(doc, "mahasiswa");
        RenderForPeople(doc, "mahasiswa_last", doc.pageCount() - 1);
        QCOMPARE(doc.orientation, QPageLayout::Portrait);
        QCOMPARE(doc.sheetSize(), QSizeF(215, 290));
        QVERIFY(doc.pageCount() >= 2);
        const ReportPage& p = doc.pages[0];
        // The letterhead image starts at the 12.7 mm margin. The Jenis Kelamin heading ends at 215
        // minus 12.7, that is 202.3 mm.
        QCOMPARE(RectOf(p, "QRImage1").topLeft(), QPointF(12.7, 12.7));
        QCOMPARE(RectOf(p, "QRLabel14").right(), 215 - 12.7);
        QCOMPARE(p.textOf("QRLabel1"), QString("YAYASAN NIRMALA CIPTA"));
        QCOMPARE(p.textOf("QRLabel2"), QString("SEKOLAH TINGGI MANAJEMEN INFORMATIKA & KOMPUTER - KTZ"));
        QCOMPARE(p.textOf("QRLabel3"), QString("STMIK - KTZ"));
        QCOMPARE(p.textOf("QRLabel4"), QString("Jl. Kenanga No. 22 Telp. (0200) 512301 Fax.(0200) 512302 Cisarani"));
        QVERIFY(p.textOf("QRLabel5").startsWith("home page : "));
        QCOMPARE(p.textOf("QRLabel6"), QString("Tahun Angkatan :"));
        QCOMPARE(p.textOf("lbangkatan"), QString("2010"));
        int rows = 0;
        // Each page repeats one "No" and one "Jenis Kelamin" heading. The NIM cells summed over
        // all pages must be 66, so no row is lost or printed twice at a page break.
        for (const ReportPage& pg : doc.pages) {
            QCOMPARE(pg.textsOf("QRLabel10"), QStringList{"No"});
            QCOMPARE(pg.textsOf("QRLabel14"), QStringList{"Jenis Kelamin"});
            rows += pg.textsOf("QRDBText1").size();
        }
        QCOMPARE(rows, 66);
        const ReportPage& last = doc.pages.last();
        // The count and the print stamp appear only on the last page. QRSysData2 begins with
        // today's date in dd/MM/yyyy.
        QCOMPARE(last.textOf("QRLabel20"), QString("Jumlah Mahasiswa"));
        QCOMPARE(last.textOf("lbjumlah"), QString("66"));
        QCOMPARE(last.textOf("QRLabel22"), QString("STMIK KTZ"));
        QCOMPARE(last.textOf("QRLabel23"), QString("Dicetak Tanggal / Jam :"));
        QVERIFY(last.textOf("QRSysData2").startsWith(QDate::currentDate().toString("dd/MM/yyyy")));
    }

    // An empty list still prints, with the count 0; the template without a
    // title says "DATA MAHASISWA".
    void emptyListAndDefaultTitle()
    {
        // TI 1999 gives prefix "1199", which no seeded NIM has.
        choose(TI, "1999", true);
        DialogDriver d;
        QMetaObject::invokeMethod(w, "rbaktifClick");
        const ReportDocument& doc = ReportCapture::last();
        RenderForPeople(doc, "mahasiswa_empty");
        QCOMPARE(doc.pageCount(), 1);
        QCOMPARE(doc.pages[0].textOf("lbjumlah"), QString("0"));
        QCOMPARE(doc.pages[0].textsOf("QRDBText1"), QStringList{});
        // The print form is built directly, with no list setting a title, to show the template's
        // own title.
        Tfrmprintmahasiswa plain(w);
        plain.QuickRep1->preview(w);
        QCOMPARE(ReportCapture::last().pages[0].textOf("lbtitle"), QString("DATA MAHASISWA"));
    }

    // Each list replaces the last one; the rows stay this connection's own:
    // the shared table of the same name is never touched.
    void workingTableIsReplacedAndPrivate()
    {
        // Stands for a row another connection left in the shared tempmahasiswa table.
        TestDb::exec("INSERT INTO tempmahasiswa (NIM, Nama, Status) VALUES ('99999999', 'OTHER DESK', 'Aktif')");
        choose(MI, "2010", true);
        DialogDriver d;
        QMetaObject::invokeMethod(w, "rbaktifClick");
        // The on-leave list runs after the active one and replaces it: only 32100004 is printed
        // and the working table holds one row.
        QMetaObject::invokeMethod(w, "rbcutiClick");
        QCOMPARE(ReportCapture::last().pages[0].textsOf("QRDBText1"), QStringList{"32100004"});
        QCOMPARE(StudentListService::WorkingTableRows().size(), 1);
        // The shared table still holds just the other row, so neither list wrote to it.
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM tempmahasiswa").toInt(), 1);
        QCOMPARE(TestDb::scalar("SELECT NIM FROM tempmahasiswa").toString(), QString("99999999"));
    }

    // A pasted year that is no number stops the drop-out list with the error
    // box; nothing is previewed.
    void dropOutYearMustBeANumber()
    {
        // setText bypasses the digit filter that keyboard input meets, so "20x5" reaches the
        // drop-out list. The list answers with ErrorBox and produces no report.
        choose(MI, "20x5", true);
        DialogDriver d;
        QMetaObject::invokeMethod(w, "rbdoClick");
        QCOMPARE(d.seen.size(), 1);
        QCOMPARE(d.seen[0].objectName, QString("ErrorBox"));
        QCOMPARE(ReportCapture::count(), 0);
    }
};

QTEST_MAIN(TestCetakMahasiswa)
#include "tst_cetakmahasiswa.moc"
