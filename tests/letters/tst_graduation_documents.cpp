// Graduation statement, final-project report and diploma collection forms.
#include "DBGrid.h"
#include "DialogDriver.h"
#include "GraduationStatementService.h"
#include "LetterTestSupport.h"
#include "MyUnit.h"
#include "Report.h"
#include "ReportCapture.h"
#include "U_berita_acara_ijazah.h"
#include "U_form_ijazah.h"
#include "U_keteranganlulus.h"
#include "U_menulapTA.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QtTest>

using namespace LetterTest;

namespace {
// Inserts one tugas_akhir row with every column the tests read. A row without a graduation date is
// inserted directly instead, as statementService does for ANI.
void addProject(const QString& nim, const QString& judul, const QDate& tgl, const QString& tahun,
                const QString& nilai, const QString& jurusan)
{
    TestDb::exec("INSERT INTO tugas_akhir (NIM, Judul_SK_TA, Tgl_lulus, Thn_akademik, Nilai, Jurusan) VALUES (?,?,?,?,?,?)",
                 {nim, judul, tgl, tahun, nilai, jurusan});
}
} // namespace

// Each slot runs against the graduation_documents test database. init gives every test the same
// three students and empty final-project, grade and course tables.
class TestGraduationDocuments : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestDb::init("graduation_documents"); }
    void cleanupTestCase() { TestDb::cleanup(); }
    void init()
    {
        // Clearing before adding keeps lists and counts exact. For example, the NIM combo box in
        // statement holds exactly the two students given a tugas_akhir row.
        TestDb::clear({"mahasiswa", "tugas_akhir", "penilaian", "mata_kuliah"});
        addStudent("32100002", "BUDI SANTOSO");
        addStudent("11100001", "ANI LESTARI");
        addStudent("32100001", "SITI AMINAH");
        // Capture starts afresh for each test, so ReportCapture::count() counts only the reports
        // of the running test. cleanup ends it.
        ReportCapture::begin();
    }
    void cleanup() { ReportCapture::end(); }

    // ---------------------------------------------------------- graduation statement

    void statement_data()
    {
        QTest::addColumn<QString>("box");
        // Each token is a grade letter followed by credits, so "A3" is an A in a 3-credit course.
        QTest::addColumn<QString>("grades");   // letter and credits
        QTest::addColumn<QString>("ipk");
        QTest::addColumn<QString>("yudisium");
        QTest::addColumn<QString>("jenjang");
        QTest::addColumn<QString>("jurusan");
        // A weighs 4 over 3 credits and C weighs 2 over 2, so (12+4)/5 = 3.20, which is Memuaskan.
        QTest::newRow("MI memuaskan") << "mi" << "A3 C2" << "3.20" << "Memuaskan" << "Diploma III (D3)"
                                      << "Manajemen Informatika";
        // (12+8+3)/6 = 3.833, shown as 3.83 and Cum Laude.
        QTest::newRow("TI cum laude") << "ti" << "A3 A2 B1" << "3.83" << "Cum Laude" << "Strata Satu (S1)"
                                      << "Teknik Informatika";
        // (16+9+0)/8 = 3.125, and the half rounds up to 3.13.
        QTest::newRow("halfway rounds up") << "mi" << "A4 B3 E1" << "3.13" << "Memuaskan" << "Diploma III (D3)"
                                           << "Manajemen Informatika";
        // With neither box checked the programme follows SITI's NIM prefix 32: Diploma III,
        // Manajemen Informatika.
        QTest::newRow("no box: by NIM") << "" << "B3" << "3.00" << "Memuaskan" << "Diploma III (D3)"
                                        << "Manajemen Informatika";
        // With no grades at all the statement shows 0.00 and the yudisium "-".
        QTest::newRow("no grades") << "mi" << "" << "0.00" << "-" << "Diploma III (D3)" << "Manajemen Informatika";
    }
    void statement()
    {
        QFETCH(QString, box);
        QFETCH(QString, grades);
        QFETCH(QString, ipk);
        QFETCH(QString, yudisium);
        QFETCH(QString, jenjang);
        QFETCH(QString, jurusan);
        // The title is longer than its label, so only its opening words are compared below.
        addProject("32100001", "SISTEM INFORMASI PERPUSTAKAAN BERBASIS WEB PADA STMIK KTZ CISARANI", QDate(2012, 3, 5),
                   "2011/2012", "A", "Manajemen Informatika");
        addProject("11100001", "APLIKASI", QDate(2012, 3, 6), "2011/2012", "B", "Teknik Informatika");
        int i = 0;
        // Every token gets its own course MK1, MK2, ..., so each grade carries its own credits.
        // All grades go to SITI.
        for (const QString& g : grades.split(' ', Qt::SkipEmptyParts)) {
            const QString kode = QString("MK%1").arg(++i);
            TestDb::exec("INSERT INTO mata_kuliah (Kd_matakuliah, SKS) VALUES (?,?)", {kode, g.mid(1).toInt()});
            TestDb::exec("INSERT INTO penilaian (NIM, Kd_matakuliah, Nilai) VALUES ('32100001',?,?)", {kode, g.left(1)});
        }
        Tfrmketeranganlulus w;
        w.show();
        // Only students with a final-project record are offered, in NIM order, as "NIM| name".
        // BUDI has none, so only two entries appear.
        QCOMPARE(w.cbnim->count(), 2);
        QCOMPARE(w.cbnim->itemText(0), QString("11100001| ANI LESTARI"));
        QCOMPARE(w.cbnim->itemText(1), QString("32100001| SITI AMINAH"));
        if (box == "mi") w.ckmi->setChecked(true);
        if (box == "ti") w.ckti->setChecked(true);
        // Index 1 is SITI, whose grades were just inserted.
        w.cbnim->setCurrentIndex(1);
        w.ednosurat->setText("012/STMIK-KTZ/IV/2012");
        w.edtglcetak->setDate(QDate(2012, 4, 2));
        // The driver collects the message boxes shown from here on. A valid selection must raise
        // none.
        DialogDriver d;
        w.xpBitBtn2Click();
        QCOMPARE(d.messages().join("/"), QString());
        QCOMPARE(ReportCapture::count(), 1);
        const ReportDocument& doc = ReportCapture::last();
        render(doc, "keterangan_lulus");
        QCOMPARE(doc.pageCount(), 1);
        // Sheet size in millimetres: 215.9 wide and 330 high.
        QCOMPARE(doc.sheetSize(), QSizeF(215.9, 330));
        const ReportPage& p = doc.pages[0];
        QCOMPARE(p.textOf("lbnomor"), QString("012/STMIK-KTZ/IV/2012"));
        QCOMPARE(p.textOf("lbnama"), QString("SITI AMINAH"));
        QCOMPARE(p.textOf("lbnim"), QString("32100001"));
        QCOMPARE(p.textOf("lbjenjang"), jenjang);
        QCOMPARE(p.textOf("lbjurusan"), jurusan);
        // The date is the graduation date from tugas_akhir, 5 March 2012, written with its
        // Indonesian weekday. It is not the print date.
        QCOMPARE(p.textOf("lbtanggal"), QString("Senin, 5 Maret 2012"));
        QCOMPARE(p.textOf("lbipk"), ipk);
        QCOMPARE(p.textOf("lbyudisium"), yudisium);
        QVERIFY(p.textOf("lbjudul").startsWith("SISTEM INFORMASI PERPUSTAKAAN"));
        // The print date comes from the date box, preceded by the place.
        QCOMPARE(p.textOf("lbtglcetak"), QString("Cisarani, 2 April 2012"));
        const QStringList texts = p.texts();
        for (const char* s : {"SURAT KETERANGAN LULUS", "Nomor", ":     Dr. Rahmat Santika, SE., M.Si.Ak.",
                              ":     Wakil Ketua", ":     STMIK KTZ Cisarani", "Wakil Ketua,",
                              "Dr. Rahmat Santika, SE., M.Si.Ak.",
                              "Transkrip Nilai dan Ijazah Asli masih dalam proses pembuatan."})
            QVERIFY2(texts.contains(s), s);
        // Inside the letter's margins (left 40.7, right 30.7, top 30.7).
        for (const ReportItem& it : p.items) {
            // The 0.01 mm tolerance absorbs rounding. The right limit is 215.9 − 30.7 = 185.2.
            QVERIFY2(it.rect.left() >= 40.7 - 0.01 && it.rect.right() <= 215.9 - 30.7 + 0.01, qPrintable(it.element));
            QVERIFY(it.rect.top() >= 30.7 - 0.01);
        }
        // The weight points are not written.
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM penilaian WHERE Bobot IS NOT NULL").toInt(), 0);
    }

    void statementButtons()
    {
        // Only SITI has a record, so BUDI serves as a registered student without one.
        addProject("32100001", "X", QDate(2012, 3, 5), "2011/2012", "A", "Manajemen Informatika");
        Tfrmketeranganlulus w;
        w.show();
        renderWindow(&w, "window_keteranganlulus");
        DialogDriver d;
        // An empty selection is refused with a message before any lookup.
        w.cbnim->setEditText("");
        w.xpBitBtn2Click();
        QCOMPARE(d.messages(), QStringList{"Pilih NIM Mahasiswa Terlebih Dahulu"});
        // The text has the combo's format, but BUDI has no tugas_akhir row, so the lookup reports
        // him as not found.
        w.cbnim->setEditText("32100002| BUDI SANTOSO");   // no final-project record
        w.xpBitBtn2Click();
        QCOMPARE(d.messages().last(), QString("Data Mahasiswa Tidak Ditemukan"));
        // Neither refused attempt produced a report.
        QCOMPARE(ReportCapture::count(), 0);
        // The third button closes the form.
        w.xpBitBtn3Click();
        QVERIFY(!w.isVisible());
    }

    // The statement's service: the right student whatever the shared datasets hold, the programme as chosen,
    // nothing for a number without a final-project record.
    void statementService_data()
    {
        using P = GraduationStatementService::Programme;
        QTest::addColumn<QString>("nim");
        QTest::addColumn<int>("programme");
        QTest::addColumn<QString>("expected");   // nama|nim|jenjang|jurusan|tanggal|ipk|yudisium|judul; empty: none
        // SITI has A over 3 credits and B over 2, so (12+6)/5 = 3.60, Sangat Memuaskan. The
        // programme follows her NIM prefix 32.
        QTest::newRow("MI by NIM") << "32100001" << int(P::ByNim)
                                   << "SITI AMINAH|32100001|Diploma III (D3)|Manajemen Informatika|Senin, 5 Maret 2012"
                                      "|3.60|Sangat Memuaskan|JUDUL SITI";
        // ANI has no grades and no Tgl_lulus, so tanggal stays empty, ipk is 0.00 and yudisium is
        // "-".
        QTest::newRow("TI by NIM") << "11100001" << int(P::ByNim)
                                   << "ANI LESTARI|11100001|Strata Satu (S1)|Teknik Informatika||0.00|-|JUDUL ANI";
        // A chosen programme overrides the NIM: SITI's 32-prefixed number still reads as S1 Teknik
        // Informatika.
        QTest::newRow("box over NIM") << "32100001" << int(P::Teknik)
                                      << "SITI AMINAH|32100001|Strata Satu (S1)|Teknik Informatika|Senin, 5 Maret 2012"
                                         "|3.60|Sangat Memuaskan|JUDUL SITI";
        QTest::newRow("MI box") << "11100001" << int(P::Manajemen)
                                << "ANI LESTARI|11100001|Diploma III (D3)|Manajemen Informatika||0.00|-|JUDUL ANI";
        // BUDI is registered and has grades but no tugas_akhir row, so Read returns no value.
        QTest::newRow("no final-project record") << "32100002" << int(P::ByNim) << "";
        QTest::newRow("not registered") << "99999999" << int(P::ByNim) << "";
        QTest::newRow("empty") << "" << int(P::ByNim) << "";
    }
    void statementService()
    {
        QFETCH(QString, nim);
        QFETCH(int, programme);
        QFETCH(QString, expected);
        addProject("32100001", "JUDUL SITI", QDate(2012, 3, 5), "2011/2012", "A", "Manajemen Informatika");
        // Only NIM and title are set, which leaves Tgl_lulus null.
        TestDb::exec("INSERT INTO tugas_akhir (NIM, Judul_SK_TA) VALUES ('11100001', 'JUDUL ANI')");   // no date
        TestDb::exec("INSERT INTO mata_kuliah (Kd_matakuliah, SKS) VALUES ('MK1', 3), ('MK2', 2), ('MK3', 4)");
        // SITI: A (3 credits) and B (2): 3.60. BUDI's grades are his own.
        TestDb::exec("INSERT INTO penilaian (NIM, Kd_matakuliah, Nilai) VALUES ('32100001','MK1','A'), "
                     "('32100001','MK2','B'), ('32100002','MK3','E'), ('32100002','MK1','E')");
        // The data module must be connected before its shared datasets can be positioned below.
        DM->ConnectDatabase();
        // Another window left the shared datasets on another student.
        QueryTugasAkhirMahasiswa(Condition().eq("t.NIM", "11100001"));
        QueryPenilaian(Condition().eq("n.NIM", "32100002"));
        const std::optional<GraduationStatement> s =
            GraduationStatementService::Read(nim, GraduationStatementService::Programme(programme));
        if (expected.isEmpty()) {
            QVERIFY(!s);
            return;
        }
        QVERIFY(s);
        QCOMPARE(QStringList({s->nama, s->nim, s->jenjang, s->jurusan, s->tanggal, s->ipk, s->yudisium, s->judul})
                     .join('|'),
                 expected);
        // Nothing is written; the shared datasets stay where the other window left them.
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM penilaian WHERE Bobot IS NOT NULL").toInt(), 0);
        // Read leaves Qtugasakhir on the record the other window chose.
        QCOMPARE(DM->Qtugasakhir->asString("NIM"), QString("11100001"));
    }

    // ---------------------------------------------------------- final-project report

    void finalProjectReport()
    {
        // Rows are inserted out of NIM order so that the report's NIM ordering shows.
        addProject("32100002", "JUDUL B", QDate(2012, 3, 6), "2011/2012", "B", "Manajemen Informatika");
        addProject("32100001", "JUDUL A", QDate(2012, 3, 5), "2011/2012", "A", "Manajemen Informatika");
        // ANI's project is Teknik Informatika and must stay out of the Manajemen report.
        addProject("11100001", "JUDUL C", QDate(2012, 3, 5), "2011/2012", "A", "Teknik Informatika");
        Tfrmmenulapta w;
        w.show();
        w.edtahun1->setText("2011");
        // Typing the first year fills the second with the following year.
        QCOMPARE(w.edtahun2->text(), QString("2012"));
        // Without a programme: an empty report, still printed.
        w.xpBitBtn1Click();
        QCOMPARE(ReportCapture::count(), 1);
        QCOMPARE(ReportCapture::last().pages[0].textsOf("QRDBText1").size(), 0);
        QCOMPARE(ReportCapture::last().pages[0].textOf("lbjumlah"), QString("0"));
        w.ckmanajemen->setChecked(true);
        w.xpBitBtn1Click();
        const ReportDocument& doc = ReportCapture::last();
        render(doc, "laporan_ta");
        QCOMPARE(doc.pageSize.id(), QPageSize::Legal);
        QCOMPARE(doc.orientation, QPageLayout::Landscape);
        const ReportPage& p = doc.pages[0];
        // Rows come in NIM order whatever the insertion order, and dates print as dd/MM/yyyy.
        QCOMPARE(p.textsOf("QRDBText1"), QStringList({"32100001", "32100002"}));
        QCOMPARE(p.textsOf("QRDBText2"), QStringList({"SITI AMINAH", "BUDI SANTOSO"}));
        QCOMPARE(p.textsOf("QRDBText3"), QStringList({"JUDUL A", "JUDUL B"}));
        QCOMPARE(p.textsOf("QRDBText4"), QStringList({"05/03/2012", "06/03/2012"}));
        // QRSysData1 numbers the rows from 1.
        QCOMPARE(p.textsOf("QRSysData1"), QStringList({"1", "2"}));
        QCOMPARE(p.textOf("lbjumlah"), QString("2"));
        QVERIFY(p.texts().contains("LAPORAN MAHASISWA STUDI KASUS/TUGAS AKHIR"));
        // The top margin of 50 mm.
        for (const ReportItem& it : p.items)
            QVERIFY(it.rect.top() >= 50 - 0.01);
        // The second year can be overwritten; the report takes the boxes as they are.
        w.edtahun2->setText("2013");
        // The years now read 2011/2013, which no record holds, so the count drops to 0.
        w.xpBitBtn1Click();
        QCOMPARE(ReportCapture::last().pages[0].textOf("lbjumlah"), QString("0"));
    }

    // ---------------------------------------------------------- diploma forms

    void collectionForm()
    {
        DM->ConnectDatabase();
        // The grid shows the data module's dataset as held, ordered by NIM, with all three
        // students.
        QueryMahasiswa(Condition().orderBy("s.NIM"));
        Tfrmsyaratijazah w;
        w.show();
        renderWindow(&w, "window_form_ijazah");
        QCOMPARE(DM->Qmahasiswa->recordCount(), 3);   // as the data module holds it
        // "AMI" occurs only inside SITI AMINAH, so a match anywhere in the name counts.
        w.edcarinama->setText("AMI");                // contains, not begins with
        QCOMPARE(DM->Qmahasiswa->recordCount(), 1);
        // Row 0 of the filtered grid is SITI, whose name and NIM are printed.
        w.DBGrid2->clickRow(0);
        w.CetakFormulir1Click();
        QCOMPARE(ReportCapture::count(), 1);
        const ReportDocument& doc = ReportCapture::last();
        render(doc, "form_ijazah");
        QCOMPARE(doc.pageCount(), 1);
        // Items must stay 10 mm clear of the bottom and right edges, that is within 155 and 205.9
        // mm.
        QCOMPARE(doc.sheetSize(), QSizeF(215.9, 165));
        const ReportPage& p = doc.pages[0];
        QCOMPARE(p.textOf("QRDBText1"), QString("SITI AMINAH"));
        QCOMPARE(p.textOf("QRDBText2"), QString("32100001"));
        for (const char* s : {"B. PERSYARATAN WISUDA DAN PENGAMBILAN IJAZAH", "NO.", "URAIAN", "PARAF PETUGAS", "BAAK",
                              "BAKU", "Biaya Wisuda", "Keterangan :"})
            QVERIFY2(p.texts().contains(s), s);
        for (const ReportItem& it : p.items)
            QVERIFY2(it.rect.bottom() <= 165 - 10 + 0.01 && it.rect.right() <= 215.9 - 10 + 0.01, qPrintable(it.element));
        // The grid now lists the one student; a search lists the matches again.
        QCOMPARE(DM->Qmahasiswa->recordCount(), 1);
        // Every one of the three names contains an I.
        w.edcarinama->setText("I");
        QCOMPARE(DM->Qmahasiswa->recordCount(), 3);
        // A percent sign matches no name, so the typed text is not taken as a LIKE wildcard.
        w.edcarinama->setText("%");
        QCOMPARE(DM->Qmahasiswa->recordCount(), 0);
    }

    void handOverRecord_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("heading");
        // The heading follows the checked box. With no box it falls back to the TI heading, even
        // though BUDI's NIM starts with 32.
        QTest::newRow("MI") << "mi" << "JURUSAN MANAJEMEN INFORMATIKA (DIPLOMA-III)";
        QTest::newRow("TI") << "ti" << "JURUSAN TEKNIK INFORMATIKA (STRATA-I)";
        QTest::newRow("none") << "" << "JURUSAN TEKNIK INFORMATIKA (STRATA-I)";
    }
    void handOverRecord()
    {
        QFETCH(QString, box);
        QFETCH(QString, heading);
        DM->ConnectDatabase();
        QueryMahasiswa();
        Tfrmberitaacaraijazah w;
        w.show();
        if (box == "mi") w.ckmi->setChecked(true);
        if (box == "ti") w.ckti->setChecked(true);
        // Filtering on BUDI puts his row first for the click.
        w.edcarinama->setText("BUDI");
        w.DBGrid2->clickRow(0);
        w.CETAKBERITAACARA1Click();
        const ReportDocument& doc = ReportCapture::last();
        render(doc, "berita_acara_" + (box.isEmpty() ? QString("none") : box));
        QCOMPARE(doc.sheetSize(), QSizeF(215.9, 165));
        const ReportPage& p = doc.pages[0];
        QCOMPARE(p.textOf("lbjurusan"), heading);
        QCOMPARE(p.textOf("QRDBText1"), QString("BUDI SANTOSO"));
        QCOMPARE(p.textOf("QRDBText2"), QString("32100002"));
        // The name is printed twice, in two separate fields.
        QCOMPARE(p.textOf("QRDBText3"), QString("BUDI SANTOSO"));
        for (const char* s : {"BUKTI PENYERAHAN IJAZAH DAN TRANSKRIP NILAI AKADEMIK", "STMIK KTZ CISARANI", "Penerima,",
                              "yang menyerahkan,", "3.   Transkrip Nilai Akademik asli"})
            QVERIFY2(p.texts().contains(s), s);
        // Every item must end at least 10 mm above the 165 mm sheet's bottom edge.
        for (const ReportItem& it : p.items)
            QVERIFY2(it.rect.bottom() <= 165 - 10 + 0.01, qPrintable(it.element));
    }
};

QTEST_MAIN(TestGraduationDocuments)
#include "tst_graduation_documents.moc"
