// The grade list per course: the course list by programme, the grades of one
// course and year, and the laid-out list.
#include "DialogDriver.h"
#include "Navigation.h"
#include "ReportCapture.h"
#include "TestDb.h"
#include "U_DM.h"
#include "GradeListService.h"
#include "U_nilaiall.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Drives the grade-list window through its widgets and slots, with printed reports captured,
// against three courses, three students and four grades that are reset before each test.
class TestNilaiAll : public QObject {
    Q_OBJECT
    Tfrmnilaiall* w = nullptr;
    // Created before the window in init() and deleted after it in cleanup(); the print tests check
    // that its seen list stays empty.
    DialogDriver* d = nullptr;

    // Prints as a user would. It clicks the Teknik Informatika box only when that box is unticked,
    // because click() toggles and a second click would untick it. It then picks the first combo
    // entry starting with the code, types the year and calls the print handler. "TI2" matches "TI2
    // | Basis Data" and not "TI101 | ...". A failing QVERIFY2 here returns only from this helper,
    // and the calling test goes on.
    void cetak(const QString& kode, const QString& year)
    {
        if (!w->ckteknik->isChecked())
            w->ckteknik->click();
        const int i = w->cbmatakuliah->findText(kode, Qt::MatchStartsWith);
        QVERIFY2(i >= 0, qPrintable(kode));
        w->cbmatakuliah->setCurrentIndex(i);
        w->edth1->setText(year);
        // The handler is looked up by name at run time, so it must stay a slot or invokable for
        // this call to reach it.
        QMetaObject::invokeMethod(w, "xpButton1Click");
    }

private slots:
    void initTestCase() { TestDb::init("nilaiall"); }
    void cleanupTestCase() { TestDb::cleanup(); }
    void init()
    {
        TestDb::clear({"penilaian", "mata_kuliah", "mahasiswa"});
        // TI2 is shorter than TI101, which shows the lookup works on codes of any length. MI101
        // belongs to the other programme and appears only when that box is ticked.
        TestDb::exec("INSERT INTO mata_kuliah (Kd_matakuliah, Nm_matakuliah, SKS, Nm_dosen, Semester, Jurusan) VALUES "
                     "('TI101', 'Pemrograman Dasar', 3, 'Ir. Bambang Susilo, M.Kom.', '1', 'Teknik Informatika'),"
                     "('TI2', 'Basis Data', 4, 'Dra. Wulan', '3', 'Teknik Informatika'),"
                     "('MI101', 'Akuntansi', 2, 'Drs. Hadi', '1', 'Manajemen Informatika')");
        // Students are inserted out of NIM order, so 11100001 coming first on the report comes
        // from the report's own ordering.
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs) VALUES ('11100002', 'SITI'), ('11100001', 'BUDI'), "
                     "('11100003', 'ANDI')");
        // 11100003's TI101 grade is in 2011/2012, so it must be absent from the 2010 list and be
        // the only row of the 2011 list. Its TI2 grade is the only TI2 row.
        TestDb::exec("INSERT INTO penilaian (NIM, Kd_matakuliah, Thn_akademik, Semester, Nilai) VALUES "
                     "('11100002', 'TI101', '2010/2011', '1', 'B'), ('11100001', 'TI101', '2010/2011', '1', 'A'),"
                     "('11100003', 'TI101', '2011/2012', '1', 'C'), ('11100003', 'TI2', '2010/2011', '3', 'D')");
        d = new DialogDriver;
        w = new Tfrmnilaiall;
        w->show();
        // Capture starts before any test prints; cleanup() ends it before the window is deleted.
        ReportCapture::begin();
    }
    void cleanup()
    {
        ReportCapture::end();
        delete w;
        w = nullptr;
        delete d;
        d = nullptr;
    }

    void windowAndCourseList()
    {
        QCOMPARE(w->objectName(), QString("frmnilaiall"));
        if (!qEnvironmentVariableIsEmpty("AKD_PAGE_DIR"))   // a picture of the window, to look at
            w->grab().save(QDir(qEnvironmentVariable("AKD_PAGE_DIR")).filePath("frmnilaiall.png"));
        QCOMPARE(w->windowTitle(), QString("Cetak Nilai Per Matakuliah"));
        QCOMPARE(w->ckteknik->text(), QString("Teknik Informatika"));
        QCOMPARE(w->ckmanajemen->text(), QString("Manajemen Informatika"));
        QCOMPARE(w->xpButton1->text(), QString("Cetak"));
        // The year box takes four digits, and the read-only box follows it: typing 2010 shows
        // 2011, and clearing it clears both.
        QCOMPARE(w->edth1->maxLength(), 4);
        QVERIFY(w->edth2->isReadOnly());
        w->ckteknik->click();
        QCOMPARE(w->cbmatakuliah->count(), 2);
        QCOMPARE(w->cbmatakuliah->itemText(0), QString("TI2 | Basis Data"));
        QCOMPARE(w->cbmatakuliah->itemText(1), QString("TI101 | Pemrograman Dasar"));
        // Ticking the other programme unticks the first, and the combo is refilled with only that
        // programme's course rather than having it appended.
        w->ckmanajemen->click();
        QVERIFY(!w->ckteknik->isChecked());
        QCOMPARE(w->cbmatakuliah->count(), 1);
        QCOMPARE(w->cbmatakuliah->itemText(0), QString("MI101 | Akuntansi"));
        w->edth1->setText("2010");
        QCOMPARE(w->edth2->text(), QString("2011"));
        w->edth1->clear();
        QCOMPARE(w->edth2->text(), QString());
        // The window class is registered for navigation and is reached through the route named
        // LaporanNilaiPerMatakuliah1.
        QVERIFY(Navigation::isBuilt("Tfrmnilaiall"));
        QCOMPARE(Navigation::routeOf("LaporanNilaiPerMatakuliah1")->windowClass, QString("Tfrmnilaiall"));
    }

    // The course is found by the code before " | ", with codes of any length;
    // the list holds that course's students of that year in NIM order.
    void gradeList()
    {
        cetak("TI101", "2010");
        QVERIFY(d->seen.isEmpty());
        QCOMPARE(ReportCapture::count(), 1);
        const ReportDocument& doc = ReportCapture::last();
        QCOMPARE(doc.name, QString("QuickRep2"));
        QCOMPARE(doc.orientation, QPageLayout::Portrait);
        // 215.9 mm wide (8.5 inches) by 290 mm, and the two rows fit on one page.
        QCOMPARE(doc.sheetSize().width(), 215.9);
        QCOMPARE(doc.sheetSize().height(), 290.0);
        QCOMPARE(doc.pageCount(), 1);
        const ReportPage& p = doc.pages[0];
        const QStringList t = p.texts();
        for (const char* s : {"DAFTAR NILAI UAS", "STMIK KTZ", "Jl. Kenanga No. 22 Telp. (0200) 512301 Cisarani",
                              "Kode Matakuliah", "Th. Akademik", "Mata Kuliah", "Semester", "Nama Dosen", "SKS", "NO",
                              "NPM", "NAMA MAHASISWA", "Nilai", "Cisarani, .....................................",
                              "Mengetahui :", "Ketua Jurusan,", "(                                 )",
                              "Dosen Yang Bersangkutan,"})
            QVERIFY2(t.contains(QString::fromLatin1(s)), s);
        QCOMPARE(p.textOf("lbkode"), QString("TI101"));
        // The four-digit year typed in the box appears on the report as the academic year
        // 2010/2011.
        QCOMPARE(p.textOf("lbtahun"), QString("2010/2011"));
        QCOMPARE(p.textOf("lbmatakuliah"), QString("Pemrograman Dasar"));
        QCOMPARE(p.textOf("lbsemester"), QString("1"));
        QCOMPARE(p.textOf("lbsks"), QString("3"));
        QCOMPARE(p.textOf("lbdosen"), QString("Ir. Bambang Susilo, M.Kom."));
        QCOMPARE(p.textOf("lbdosen2"), QString("Ir. Bambang Susilo, M.Kom."));
        // The per-row fields give one entry per listed student: only the two 2010/2011 TI101
        // grades, with 11100001 first although 11100002 was inserted first.
        QCOMPARE(p.textsOf("QRSysData1"), QStringList({"1", "2"}));
        QCOMPARE(p.textsOf("QRDBText1"), QStringList({"11100001", "11100002"}));
        QCOMPARE(p.textsOf("QRDBText2"), QStringList({"BUDI", "SITI"}));
        QCOMPARE(p.textsOf("QRDBText3"), QStringList({"A", "B"}));
        const QString dir = qEnvironmentVariable("AKD_PAGE_DIR");
        // The page picture is written only when the environment variable names a directory.
        if (!dir.isEmpty())
            doc.renderPage(0, 110).save(QDir(dir).filePath("nilai-per-matakuliah.png"));

        // A short code and another year.
        cetak("TI2", "2010");
        // TI2 in 2010 lists only 11100003, and the header follows the new course with 4 SKS.
        QCOMPARE(ReportCapture::last().pages[0].textsOf("QRDBText1"), QStringList({"11100003"}));
        QCOMPARE(ReportCapture::last().pages[0].textOf("lbsks"), QString("4"));
        // The same course one year later lists only the 2011/2012 grade, C.
        cetak("TI101", "2011");
        QCOMPARE(ReportCapture::last().pages[0].textsOf("QRDBText3"), QStringList({"C"}));
    }

    // The list's data: a code the catalogue lacks keeps the chosen code and
    // leaves the course's texts empty, and that code's grades still list.
    void gradeListOfCodeNotInCatalogue()
    {
        TestDb::exec("INSERT INTO penilaian (NIM, Kd_matakuliah, Thn_akademik, Semester, Nilai) VALUES "
                     "('11100001', 'XX9', '2010/2011', '1', 'A')");
        // Read is called on the service directly, without the window, because the combo only
        // offers codes that are in the catalogue.
        const GradeList l = GradeListService::Read("XX9", "2010/2011");
        QCOMPARE(l.kode, QString("XX9"));
        QCOMPARE(l.tahun, QString("2010/2011"));
        // The course texts come back empty rather than the read failing, and the one grade still
        // arrives with its student name.
        QVERIFY(l.matakuliah.isEmpty() && l.dosen.isEmpty() && l.semester.isEmpty() && l.sks.isEmpty());
        QCOMPARE(l.rows.size(), 1);
        QCOMPARE(l.rows.value(0, "Nm_mhs").toString(), QString("BUDI"));
        QCOMPARE(l.rows.value(0, "Nilai").toString(), QString("A"));
    }

    // A course nobody has a grade in yet prints as an empty list, without a message.
    void emptyListStillPrints()
    {
        // TI101 has no grades in 2015, yet the report is still produced, with the catalogue header
        // filled in and no rows.
        cetak("TI101", "2015");
        QVERIFY(d->seen.isEmpty());
        QCOMPARE(ReportCapture::count(), 1);
        const ReportPage& p = ReportCapture::last().pages[0];
        QVERIFY(p.textsOf("QRDBText1").isEmpty());
        QCOMPARE(p.textOf("lbmatakuliah"), QString("Pemrograman Dasar"));
        QVERIFY(p.texts().contains("Dosen Yang Bersangkutan,"));
    }

    void typedQuotesAreValues()
    {
        // An editable combo lets the test type a code that no entry holds. The text with quotes is
        // taken as a course code, matches no grade, and the report prints with no rows while the
        // seen list stays empty.
        w->cbmatakuliah->setEditable(true);
        w->cbmatakuliah->setEditText("\" OR \"1\"=\"1");
        w->edth1->setText("2010");
        QMetaObject::invokeMethod(w, "xpButton1Click");
        QVERIFY(d->seen.isEmpty());
        QCOMPARE(ReportCapture::count(), 1);
        QVERIFY(ReportCapture::last().pages[0].textsOf("QRDBText1").isEmpty());
    }

    void closeCloses()
    {
        QVERIFY(w->isVisible());
        // The close handler hides the window and leaves the grade query inactive.
        QMetaObject::invokeMethod(w, "xpButton2Click");
        QVERIFY(!w->isVisible());
        QVERIFY(!DM->Qpenilaian->active());
    }
};

int main(int argc, char** argv)
{
    // The Indonesian locale is placed in the environment before QApplication is constructed, so
    // the application starts with it.
    qputenv("LC_ALL", "id_ID.UTF-8");
    qputenv("LANG", "id_ID.UTF-8");
    QApplication app(argc, argv);
    TestNilaiAll t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_nilaiall.moc"
