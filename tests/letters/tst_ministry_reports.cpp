// The ministry's student report and grade-point list.
#include "DialogDriver.h"
#include "GradePointListService.h"
#include "LetterTestSupport.h"
#include "MyUnit.h"
#include "Report.h"
#include "ReportCapture.h"
#include "U_daftar_nilai_ipk.h"
#include "U_lapdikti.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

using namespace LetterTest;

namespace {

// Inserts one frs study-plan row. The parity, Ganjil or Genap, is stored in Keterangan.
void addPlan(const QString& nim, const QString& kode, const QString& tahun, const QString& jurusan,
             const QString& parity)
{
    TestDb::exec("INSERT INTO frs (NIM, Kd_matakuliah, Thn_akademik, Jurusan, Keterangan) VALUES (?,?,?,?,?)",
                 {nim, kode, tahun, jurusan, parity});
}

// Gathers an element's texts from every page, since a long list can continue onto later pages.
QStringList allTextsOf(const ReportDocument& doc, const QString& element)
{
    QStringList out;
    for (const ReportPage& p : doc.pages)
        out << p.textsOf(element);
    return out;
}

} // namespace

// Each slot works on the ministry_reports database. Students are added by each test, and report
// capture is bracketed per test.
class TestMinistryReports : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestDb::init("ministry_reports"); }
    void cleanupTestCase() { TestDb::cleanup(); }
    void init()
    {
        TestDb::clear({"mahasiswa", "frs", "penilaian", "mata_kuliah"});
        ReportCapture::begin();
    }
    void cleanup() { ReportCapture::end(); }

    // ---------------------------------------------------------- student report

    void activeThenNonActiveAccumulate()
    {
        // The third argument is the gender, and CICI's is left empty.
        addStudent("32100001", "SITI AMINAH", "P");
        addStudent("32100002", "BUDI SANTOSO", "L");
        addStudent("32100003", "CICI", "");
        addStudent("32090001", "DEDI", "L");
        addStudent("11100001", "ANI", "P");
        for (const char* k : {"MI1", "MI2", "MI3", "MI4", "MI5"})
            addPlan("32100002", k, "2012/2013", "Manajemen Informatika", "Ganjil");
        addPlan("32100001", "MI1", "2012/2013", "Manajemen Informatika", "Ganjil");
        addPlan("32100003", "MI1", "2012/2013", "Manajemen Informatika", "Genap");    // other parity
        addPlan("32090001", "MI1", "2011/2012", "Manajemen Informatika", "Ganjil");   // other year
        addPlan("11100001", "TI1", "2012/2013", "Teknik Informatika", "Ganjil");

        Tfrmlapdikti w;
        w.show();
        renderWindow(&w, "window_lapdikti");
        w.edjurusan->setEditText("Manajemen Informatika");
        // Choosing the programme sets its code, 32. That code is the NIM prefix the non-active run
        // uses to pick students.
        QCOMPARE(w.kodeJurusan, QString("32"));
        w.edth1->setText("2012");
        QCOMPARE(w.edth2->text(), QString("2013"));
        // Clicking the odd-semester box sets semester to Ganjil.
        w.ckganjil->click();
        QCOMPARE(w.semester, QString("Ganjil"));
        DialogDriver d;
        const QDateTime at(QDate(2013, 1, 7), QTime(10, 30, 5));
        w.rbaktifClick();
        // The active run shows no message box.
        QCOMPARE(d.seen.size(), 0);
        QCOMPARE(ReportCapture::count(), 1);
        const ReportDocument& a = ReportCapture::last();
        render(a, "lapdikti_aktif");
        QCOMPARE(a.sheetSize(), QSizeF(215, 290));
        const ReportPage& p = a.pages[0];
        QCOMPARE(p.textOf("lbjudul"), QString("MAHASISWA AKTIF"));
        QCOMPARE(p.textOf("lbjurusan"), QString("Manajemen Informatika"));
        QCOMPARE(p.textOf("lbtahun"), QString("2012/2013"));
        QCOMPARE(p.textOf("lbsemester"), QString("Ganjil"));
        // Only SITI and BUDI planned MI courses in Ganjil 2012/2013, and BUDI appears once.
        QCOMPARE(p.textsOf("QRDBText1"), QStringList({"32100001", "32100002"}));
        QCOMPARE(p.textsOf("QRDBText3"), QStringList({"Aktif", "Aktif"}));
        QCOMPARE(p.textsOf("QRSysData1"), QStringList({"1", "2"}));
        QCOMPARE(p.textOf("lbjumlah"), QString("2"));
        // One L (BUDI) and one P (SITI).
        QCOMPARE(p.textOf("lblaki"), QString("1"));
        QCOMPARE(p.textOf("lbperempuan"), QString("1"));
        for (const char* s : {"YAYASAN NIRMALA CIPTA", "STMIK - KTZ", "Jumlah Laki - Laki", "Dicetak Tanggal / Jam :"})
            QVERIFY2(p.texts().contains(s), s);
        // The active run keeps each student in the working table tempmahasiswa together with the
        // academic year.
        QCOMPARE(workScalar("SELECT Thn_akademik FROM tempmahasiswa WHERE NIM='32100002'").toString(),
                 QString("2012/2013"));

        // Non-active in the same visit: the active rows, then the programme's
        // students without a plan of the term, all in NIM order; counts of this run only.
        w.rbnonClick();
        const ReportDocument& n = ReportCapture::last();
        render(n, "lapdikti_nonaktif");
        const ReportPage& q = n.pages[0];
        QCOMPARE(q.textOf("lbjudul"), QString("MAHASISWA NON AKTIF"));
        // DEDI (plan in another year) and CICI (other parity) join as Non Aktif. ANI is left out
        // because her NIM starts with 11, not 32.
        QCOMPARE(q.textsOf("QRDBText1"), QStringList({"32090001", "32100001", "32100002", "32100003"}));
        QCOMPARE(q.textsOf("QRDBText3"), QStringList({"Non Aktif", "Aktif", "Aktif", "Non Aktif"}));
        QCOMPARE(q.textOf("lbjumlah"), QString("4"));
        QCOMPARE(q.textOf("lblaki"), QString("1"));        // DEDI
        QCOMPARE(q.textOf("lbperempuan"), QString("1"));   // CICI, empty gender
        // The same active run again adds nobody and counts nobody.
        w.rbaktifClick();
        // The list still holds the four rows already in tempmahasiswa. The counts, however, cover
        // only this run, which added nobody.
        QCOMPARE(ReportCapture::last().pages[0].textsOf("QRDBText1").size(), 4);
        QCOMPARE(ReportCapture::last().pages[0].textOf("lblaki"), QString("0"));
        // Activated again: the working table starts empty.
        w.FormActivate();
        // Activating the form again empties the working table.
        QCOMPARE(workScalar("SELECT COUNT(*) FROM tempmahasiswa").toInt(), 0);
    }

    void nonActiveTakesTheProgrammeCode()
    {
        addStudent("32100001", "SITI", "P");
        addStudent("11100001", "ANI", "P");
        addStudent("11100002", "ARI", "L");
        // ARI holds the only Genap plan.
        addPlan("11100002", "TI1", "2012/2013", "Teknik Informatika", "Genap");
        Tfrmlapdikti w;
        w.show();
        w.edjurusan->setEditText("Teknik Informatika");
        w.edth1->setText("2012");
        w.ckgenap->setChecked(true);
        // The non-active run builds on the rows the active run left, so both are needed.
        w.rbaktifClick();
        w.rbnonClick();
        const ReportPage& p = ReportCapture::last().pages[0];
        // Prefix 11 selects ANI and ARI, and SITI (prefix 32) is excluded.
        QCOMPARE(p.textsOf("QRDBText1"), QStringList({"11100001", "11100002"}));
        QCOMPARE(p.textsOf("QRDBText3"), QStringList({"Non Aktif", "Aktif"}));
    }

    void headCountByIntakeYear()
    {
        // The fourth argument is the student's status.
        addStudent("11080001", "A", "L", "Lulus");
        addStudent("11080002", "B", "P", "Cuti");
        addStudent("11080003", "C", "P", "Aktif");
        addStudent("11090001", "D", "L", "Lulus");
        addStudent("32100001", "E", "L", "Lulus");
        addStudent("11110001", "F", "L", "lulus");
        Tfrmlapdikti w;
        w.show();
        w.edangkatan->setText("2008");
        w.edangkatan2->setText("2011");
        w.Button2Click();
        // Angkatan is the year without the century, so 2008 becomes 8. In 2008, three students
        // entered, one on Cuti and one Lulus. 32100001 is not counted under 10, and F's "lulus" in
        // small letters is not counted as Lulus.
        QCOMPARE(workColumn("SELECT CONCAT_WS(',', Angkatan, Awal, Aktif, Cuti, Keluar, Lulus) FROM temp_hitung_siswa"),
                 QStringList({"8,3,0,1,0,1", "9,1,0,0,0,1", "10,0,0,0,0,0", "11,1,0,0,0,0"}));
        // After the run the grid is left on the students of the last year, 2011.
        QCOMPARE(DM->Qmahasiswa->recordCount(), 1);   // the grid shows the last year
        QCOMPARE(DM->Qmahasiswa->asString("NIM"), QString("11110001"));
        // Last before first: nothing; no number: the conversion error.
        DialogDriver d;
        w.edangkatan2->setText("2007");
        // An end year of 2007 before a start of 2008 adds no rows, and the four rows of the
        // earlier run remain.
        w.Button2Click();
        QCOMPARE(workScalar("SELECT COUNT(*) FROM temp_hitung_siswa").toInt(), 4);
        w.edangkatan->setText("");
        // An empty first year cannot be converted to a number, so a single ErrorBox appears.
        w.Button2Click();
        QCOMPARE(d.seen.size(), 1);
        QCOMPARE(d.seen[0].objectName, QString("ErrorBox"));
    }

    void processListsOneIntakeYear()
    {
        addStudent("32100001", "SITI", "P");
        addStudent("32110001", "RINA", "P");
        addPlan("32100001", "MI1", "2012/2013", "Manajemen Informatika", "Ganjil");
        addPlan("32110001", "MI1", "2012/2013", "Manajemen Informatika", "Ganjil");
        Tfrmlapdikti w;
        w.show();
        w.edjurusan->setEditText("Manajemen Informatika");
        w.edth1->setText("2012");
        w.ckganjil->click();
        w.edangkatan->setText("2011");
        // The listing keeps only the 2011 intake, so RINA (3211...) appears and SITI (3210...)
        // does not.
        w.Button1Click();
        // The student list's template, under its own title.
        const ReportDocument& doc = ReportCapture::last();
        render(doc, "lapdikti_proses");
        const ReportPage& p = doc.pages[0];
        QCOMPARE(doc.name, QString("QuickRep1"));
        QCOMPARE(p.textOf("lbtitle"), QString("DATA MAHASISWA"));
        QCOMPARE(p.textsOf("QRDBText1"), QStringList({"32110001"}));
    }

    // ---------------------------------------------------------- grade-point list

    void gradePoints_data()
    {
        // Grades "A3 C2": letter and credits; "-" an empty grade, "X" a code
        // not in the catalogue, "l" the code written in small letters, "s" the
        // code with a trailing blank.
        QTest::addColumn<QString>("grades");
        QTest::addColumn<int>("sks");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("ipk");
        QTest::addColumn<QString>("bobot");   // Bobot of each row after the run, "|"-joined
        // Bobot is weight × credits per row, here 12 and 4, and (12+4)/5 = 3.20. The IPK text
        // carries a leading blank.
        QTest::newRow("A3 C2") << "A3 C2" << 5 << 16 << " 3.20" << "12|4";
        QTest::newRow("halfway 25/8 rounds up") << "A4 B3 E1" << 8 << 25 << " 3.13" << "16|9|0";
        // E adds its 3 credits but no points, so 6/5 = 1.20.
        QTest::newRow("E adds credits only") << "E3 B2" << 5 << 6 << " 1.20" << "0|6";
        // A null grade adds neither credits nor points, and its Bobot is set to 0.
        QTest::newRow("empty grade") << "A3 -2" << 3 << 12 << " 4.00" << "12|0";
        // T also adds credits. With a total of 0 the IPK is left empty rather than 0.00.
        QTest::newRow("only E and T") << "E3 T2" << 5 << 0 << "" << "0|0";
        // A code missing from mata_kuliah adds nothing, and its Bobot keeps the 99 it started
        // with.
        QTest::newRow("unknown code untouched") << "A3 XB2" << 3 << 12 << " 4.00" << "12|99";
        // Course codes are matched regardless of letter case: (12+6)/5 = 3.60.
        QTest::newRow("code in small letters") << "A3 lB2" << 5 << 18 << " 3.60" << "12|6";
        QTest::newRow("code with a trailing blank is another code") << "A3 sB2" << 3 << 12 << " 4.00" << "12|99";
        // A small "a" adds its 3 credits but weighs 0, giving 9/6 = 1.50.
        QTest::newRow("small grade letter weighs 0") << "a3 B3" << 6 << 9 << " 1.50" << "0|9";
        QTest::newRow("no grades") << "" << 0 << 0 << "" << "";
    }
    void gradePoints()
    {
        QFETCH(QString, grades);
        QFETCH(int, sks);
        QFETCH(int, total);
        QFETCH(QString, ipk);
        QFETCH(QString, bobot);
        addStudent("32100001", "SITI AMINAH");
        addStudent("32100002", "BUDI");
        int i = 0;
        // The markers X, l and s are stripped before the letter-and-credits parse.
        for (QString g : grades.split(' ', Qt::SkipEmptyParts)) {
            // Codes are zero-padded: MK001, MK002, ....
            QString kode = QString("MK%1").arg(++i, 3, 10, QChar('0'));
            if (g.startsWith('X')) {
                // XX codes are never put in mata_kuliah, which keeps them unknown.
                kode = "XX" + QString::number(i);
                g = g.mid(1);
            } else {
                const bool small = g.startsWith('l');
                const bool blank = g.startsWith('s');
                if (small || blank)
                    g = g.mid(1);
                // The catalogue always holds the upper-case code. Only the grade row receives the
                // lowered or blank-padded variant.
                TestDb::exec("INSERT INTO mata_kuliah (Kd_matakuliah, Nm_matakuliah, SKS) VALUES (?,?,?)",
                             {kode, "MATA " + kode, g.mid(1).toInt()});
                if (small)
                    kode = kode.toLower();
                if (blank)
                    kode += ' ';
            }
            // Bobot starts at 99 so that an untouched row stands out. Years 2011/2012, 2012/2013,
            // ... make ORDER BY Thn_akademik return rows in token order.
            TestDb::exec("INSERT INTO penilaian (NIM, Kd_matakuliah, Thn_akademik, Nilai, Bobot) VALUES (?,?,?,?,'99')",
                         {"32100001", kode, QString("201%1/201%2").arg(i).arg(i + 1),
                          g.left(1) == "-" ? QString() : g.left(1)});
        }
        // Another student's grade, and one under a number that differs in letter case only.
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs) VALUES ('3210000A', 'ROW A')");
        TestDb::exec("INSERT INTO mata_kuliah (Kd_matakuliah, SKS) VALUES ('ZZ000001', 4)");
        // BUDI's B over 4 credits must give Bobot 12 and IPK 3.00. The grade under 3210000a
        // differs from student 3210000A only in case: that student must end at 0,0 and the row's
        // Bobot must stay 7.
        TestDb::exec("INSERT INTO penilaian (NIM, Kd_matakuliah, Thn_akademik, Nilai, Bobot) VALUES "
                     "('32100002','ZZ000001','2010/2011','B',NULL), ('3210000a','ZZ000001','2010/2011','A','7')");

        Tfrmdaftarnilai w;
        w.show();
        // Another window narrowed the shared datasets to one student and one course.
        QueryMahasiswa(Condition().eq("s.NIM", "32100002"));
        QueryPenilaian(Condition().eq("n.NIM", "32100002"));
        QueryMatakuliah(Condition().eq("m.Kd_matakuliah", "ZZ000001"));
        DialogDriver d;
        w.Button1Click();
        QCOMPARE(d.seen.size(), 0);
        // The brackets make a leading blank or an empty IPK visible in the joined text.
        QCOMPARE(workColumn("SELECT CONCAT_WS(',', NIM, Jml_sks, Total_nilai, CONCAT('[', IPK, ']')) FROM temp_nilai_dikti"),
                 QStringList({"32100001," + QString::number(sks) + "," + QString::number(total) + ",[" + ipk + "]",
                              "32100002,4,12,[ 3.00]", "3210000A,0,0,[]"}));
        QStringList stored;
        QSqlQuery q(TestDb::db());
        q.exec("SELECT Bobot FROM penilaian WHERE NIM='32100001' ORDER BY Thn_akademik");
        while (q.next())
            stored << q.value(0).toString();
        QCOMPARE(stored.join('|'), bobot);
        QCOMPARE(TestDb::scalar("SELECT Bobot FROM penilaian WHERE NIM='32100002'").toString(), QString("12"));
        // BINARY compares case-sensitively, so only the lower-case row is read.
        QCOMPARE(TestDb::scalar("SELECT Bobot FROM penilaian WHERE BINARY NIM='3210000a'").toString(), QString("7"));

        // The preview lists this run, one line per student in NIM order.
        QCOMPARE(ReportCapture::count(), 1);
        const ReportDocument& doc = ReportCapture::last();
        QCOMPARE(doc.sheetSize(), QSizeF(215.9, 330));
        // The preview holds one line per student in NIM order, with SITI first.
        QCOMPARE(allTextsOf(doc, "QRDBText1"), QStringList({"32100001", "32100002", "3210000A"}));
        QCOMPARE(allTextsOf(doc, "QRDBText4").value(0), ipk);
        QCOMPARE(allTextsOf(doc, "QRDBText3").value(0), QString::number(sks));
        QCOMPARE(allTextsOf(doc, "QRDBText2").value(0), QString("SITI AMINAH"));
    }

    void runsAddUpButPreviewShowsOneRun()
    {
        addStudent("32100001", "SITI");
        addStudent("32100002", "BUDI");
        TestDb::exec("INSERT INTO mata_kuliah (Kd_matakuliah, SKS) VALUES ('MK001', 3)");
        TestDb::exec("INSERT INTO penilaian (NIM, Kd_matakuliah, Nilai) VALUES ('32100001','MK001','A')");
        Tfrmdaftarnilai w;
        w.show();
        // First run: an A over 3 credits gives 4.00.
        w.Button1Click();
        // All grades become B, so the second run gives 3.00.
        TestDb::exec("UPDATE penilaian SET Nilai='B'");
        w.Button1Click();
        // Each run appends one line per student: 2 students × 2 runs = 4.
        QCOMPARE(workScalar("SELECT COUNT(*) FROM temp_nilai_dikti").toInt(), 4);
        QCOMPARE(workColumn("SELECT IPK FROM temp_nilai_dikti WHERE NIM='32100001'"), QStringList({" 4.00", " 3.00"}));
        const ReportDocument& doc = ReportCapture::last();
        render(doc, "daftar_nilai_ipk");
        QCOMPARE(allTextsOf(doc, "QRDBText1"), QStringList({"32100001", "32100002"}));
        // The preview shows only the last run. BUDI, without grades, has an empty IPK.
        QCOMPARE(allTextsOf(doc, "QRDBText4"), QStringList({" 3.00", ""}));
        QVERIFY(doc.pages[0].texts().contains("DAFTAR NILAI IPK"));
        for (const char* h : {"NPM", "NAMA", "JML SKS", "IPK"})
            QVERIFY(doc.pages[0].texts().contains(h));
    }

    // The list's service: the lines of the last run only (NIM order, with the names), though every run stays in
    // temp_nilai_dikti; an empty college makes an empty run.
    void gradePointService()
    {
        // Students are added out of NIM order, yet Rows must come back sorted.
        addStudent("32100002", "BUDI");
        addStudent("32100001", "SITI");
        TestDb::exec("INSERT INTO mata_kuliah (Kd_matakuliah, SKS) VALUES ('MK001', 3), ('MK002', 2)");
        TestDb::exec("INSERT INTO penilaian (NIM, Kd_matakuliah, Nilai) VALUES ('32100001','MK001','A'), "
                     "('32100001','MK002','C'), ('32100002','MK002','B')");
        DM->ConnectDatabase();
        // Compute returns the number of lines written in the run, one per student.
        QCOMPARE(GradePointListService::Compute(), 2);
        TestDb::exec("UPDATE penilaian SET Nilai='A' WHERE NIM='32100002'");
        // BUDI's B becomes an A: 2 credits and 8 points, so 4.00.
        QCOMPARE(GradePointListService::Compute(), 2);
        const ReportRows rows = GradePointListService::Rows();
        QStringList lines;
        for (int i = 0; i < rows.size(); ++i) {
            QStringList line;
            for (const char* f : {"NIM", "Nm_mhs", "Jml_sks", "Total_nilai", "IPK"})
                line << rows.value(i, f).toString();
            lines << line.join('|');
        }
        // SITI has A over 3 and C over 2: 16/5 = 3.20.
        QCOMPARE(lines, QStringList({"32100001|SITI|5|16| 3.20", "32100002|BUDI|2|8| 4.00"}));
        QCOMPARE(workScalar("SELECT COUNT(*) FROM temp_nilai_dikti").toInt(), 4);
        // The latest run overwrites Bobot with 4 × 2 = 8.
        QCOMPARE(TestDb::scalar("SELECT Bobot FROM penilaian WHERE NIM='32100002'").toString(), QString("8"));

        TestDb::clear({"mahasiswa", "penilaian"});
        // With no students a run writes no line and Rows is empty.
        QCOMPARE(GradePointListService::Compute(), 0);
        QVERIFY(GradePointListService::Rows().isEmpty());
    }

    // Credits that are not a whole number stop the run with nothing written.
    void fractionalCreditsWriteNothing()
    {
        addStudent("32100001", "SITI");
        // MK002 carries 2.5 credits.
        TestDb::exec("INSERT INTO mata_kuliah (Kd_matakuliah, SKS) VALUES ('MK001', 3), ('MK002', 2.5)");
        TestDb::exec("INSERT INTO penilaian (NIM, Kd_matakuliah, Thn_akademik, Nilai) VALUES "
                     "('32100001','MK001','2010/2011','A'), ('32100001','MK002','2011/2012','B')");
        Tfrmdaftarnilai w;
        w.show();
        DialogDriver d;
        // The run stops with one ErrorBox naming MK002. MK001, although it comes first, gets no
        // Bobot either, and no working line or report is made.
        w.Button1Click();
        QCOMPARE(d.seen.size(), 1);
        QCOMPARE(d.seen[0].objectName, QString("ErrorBox"));
        QVERIFY(d.seen[0].text.contains("MK002"));
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM penilaian WHERE Bobot IS NOT NULL").toInt(), 0);
        QCOMPARE(workScalar("SELECT COUNT(*) FROM temp_nilai_dikti").toInt(), 0);
        QCOMPARE(ReportCapture::count(), 0);
    }
};

QTEST_MAIN(TestMinistryReports)
#include "tst_ministry_reports.moc"
