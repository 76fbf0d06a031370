// Printing the study result cards of a whole selection ("Cetak Massal"):
// which students, one PDF or one per student, the print counter as a single
// print counts it, and a cancel that leaves only whole files.
#include "DialogDriver.h"
#include "FolderEvents.h"
#include "ReportCapture.h"
#include "TestDb.h"
#include "U_DM.h"
#include "Dataset.h"
#include "BatchPrint.h"
#include "ExamCardService.h"
#include "StudyCardService.h"
#include "U_menucetakkartu.h"
#include "U_menukhs.h"
#include "U_menutranskrip.h"
#include "U_transkrip.h"
#include "MyUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const char* const Year = "2022/2023";

// Students: NIM, name, grade rows in semester 1 of 2022/2023 (0: graded
// only in another semester, so there is no card to print).
struct Student {
    const char* nim;
    const char* name;
    int rows;
};
const Student Students[] = {
    {"11220001", "ANDI TI", 3},       // TI, intake 22
    {"32220001", "BUDI MI", 2},       // MI, intake 22
    {"32220002", "CITRA MI", 60},     // MI, intake 22, a card of two pages
    {"32220003", "DEDI MI", 0},       // MI, intake 22, nothing in the semester
    {"32210001", "EKA MI", 2},        // MI, intake 21
};

void fillCollege()
{
    TestDb::clear({"penilaian", "mata_kuliah", "mahasiswa", "tbl_jmlcetakkhs"});
    for (int i = 1; i <= 60; ++i)
        TestDb::exec("INSERT INTO mata_kuliah (Kd_matakuliah, Nm_matakuliah, SKS, Jurusan) VALUES (?, ?, 2, 'Manajemen Informatika')",
                     {QString("MK%1").arg(i, 3, 10, QChar('0')), QString("MATAKULIAH %1").arg(i)});
    for (const Student& s : Students) {
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs) VALUES (?, ?)", {s.nim, s.name});
        for (int i = 1; i <= s.rows; ++i)
            TestDb::exec("INSERT INTO penilaian (NIM, Kd_matakuliah, Thn_akademik, Semester, Nilai) VALUES (?,?,?,?,?)",
                         {s.nim, QString("MK%1").arg(i, 3, 10, QChar('0')), Year, "1", i % 2 ? "A" : "B"});
        if (s.rows == 0)
            TestDb::exec("INSERT INTO penilaian (NIM, Kd_matakuliah, Thn_akademik, Semester, Nilai) VALUES (?,?,?,?,?)",
                         {s.nim, "MK001", "2021/2022", "2", "A"});
    }
}

// Exam plans (frs) of semester 1 of 2022/2023: one row per course, the
// plan's total credits on every row. 32220003 has no plan in the semester.
void fillPlans()
{
    TestDb::clear({"frs"});
    for (const Student& s : Students) {
        if (s.rows == 0)
            continue;
        const int courses = qMin(s.rows, 8);
        for (int i = 1; i <= courses; ++i)
            TestDb::exec("INSERT INTO frs (NIM, Kd_matakuliah, Semester, Thn_akademik, Jml_SKS, Jurusan) VALUES (?,?,?,?,?,?)",
                         {s.nim, QString("MK%1").arg(i, 3, 10, QChar('0')), "1", Year, QString::number(2 * courses),
                          "Manajemen Informatika"});
    }
}

int pdfPages(const QString& path)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable("pdfinfo"), {path});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return -1;
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(out);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

int counter(const QString& nim)
{
    return TestDb::scalar("SELECT COALESCE(MAX(Jumlah_cetak), 0) FROM tbl_jmlcetakkhs WHERE NIM=? AND Semester='1'", {nim})
        .toInt();
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

class TestBatchPrint : public QObject {
    Q_OBJECT
    Tfrmmenukhs* w = nullptr;
    QTemporaryDir* dir = nullptr;
    BatchPrint::AskSelection defaultAsk = BatchPrint::askSelection;

    // Presses "Cetak Massal" with the given choices, as if typed in its dialog.
    void batch(DialogDriver& d, const QString& intake, const QString& programme, BatchPrint::Mode mode,
               const QString& path)
    {
        BatchPrint::askSelection = [=](QWidget*, const QString&, BatchPrint::Selection& s) {
            s.intake = intake;
            s.programme = programme;
            s.mode = mode;
            s.path = path;
            return true;
        };
        d.clearSeen();
        QMetaObject::invokeMethod(w, "btncetakmassalClick");
    }

    // The dialog's choices for a window pressed directly: an intake of both programmes.
    static void askIntake(const QString& intake, BatchPrint::Mode mode, const QString& path)
    {
        BatchPrint::askSelection = [=](QWidget*, const QString&, BatchPrint::Selection& s) {
            s.intake = intake;
            s.mode = mode;
            s.path = path;
            return true;
        };
    }

    // The exam card window on semester 1 of 2022/2023.
    static Tfrmmenucetakkartu* openExamCards()
    {
        auto* k = new Tfrmmenucetakkartu;
        k->show();
        k->cbsemester2->setCurrentIndex(0);
        k->edtahun1->setText("2022");
        return k;
    }

private slots:
    void initTestCase()
    {
        TestDb::init("batchprint");
        if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
            QSKIP("pdfinfo is not installed");
    }
    void cleanupTestCase() { TestDb::cleanup(); }
    void init()
    {
        fillCollege();
        dir = new QTemporaryDir;
        w = new Tfrmmenukhs;
        w->show();
        w->ednim->setText("32220001");
        w->cbsemester2->setEditText("1");
        w->edtahun1->setText("2022");
        BatchPrint::afterStudent = {};
    }
    void cleanup()
    {
        BatchPrint::afterStudent = {};
        w->close();
        delete w;
        w = nullptr;
        delete dir;
        dir = nullptr;
    }

    void selection_data()
    {
        QTest::addColumn<QString>("intake");
        QTest::addColumn<QString>("programme");
        QTest::addColumn<QStringList>("nims");
        QTest::newRow("intake 22, both") << "22" << "" << QStringList{"11220001", "32220001", "32220002", "32220003"};
        QTest::newRow("intake 22, MI") << "22" << "MI" << QStringList{"32220001", "32220002", "32220003"};
        QTest::newRow("intake 22, TI") << "22" << "TI" << QStringList{"11220001"};
        QTest::newRow("every MI") << "" << "MI" << QStringList{"32210001", "32220001", "32220002", "32220003"};
        QTest::newRow("intake 23") << "23" << "" << QStringList{};
        QTest::newRow("a wildcard is text") << "_2" << "" << QStringList{};
    }
    void selection()
    {
        QFETCH(QString, intake);
        QFETCH(QString, programme);
        QFETCH(QStringList, nims);
        QCOMPARE(BatchPrint::studentsOf(intake, programme), nims);
    }

    // A class type keeps the students with a plan of that class.
    void selectionByClass()
    {
        TestDb::exec("INSERT INTO frs (NIM, Kd_matakuliah, Semester, Thn_akademik, Status_kelas) VALUES "
                     "('32220002','MI101','1','2022/2023','Karyawan'),('11220001','MI101','1','2022/2023','Reguler'),"
                     "('32220001','MI101','1','2022/2023','Reguler')");
        QCOMPARE(BatchPrint::studentsOf("22", "", "Karyawan"), QStringList{"32220002"});
        QCOMPARE(BatchPrint::studentsOf("22", "MI", "Reguler"), QStringList{"32220001"});
        QCOMPARE(BatchPrint::studentsOf("", "", "Malam"), QStringList{});
        TestDb::exec("DELETE FROM frs WHERE Status_kelas IS NOT NULL");
    }

    // One PDF with every card of the selection; a student with nothing in the
    // semester is skipped and not counted; a second batch and a single print
    // go on counting from there.
    void onePdf()
    {
        DialogDriver d;
        const QString path = dir->filePath("khs_mi.pdf");
        batch(d, "22", "MI", BatchPrint::OnePdf, path);
        QCOMPARE(d.seen.size(), 1);
        QVERIFY2(d.seen[0].text.startsWith("2 KHS dari 3 mahasiswa dicetak (3 halaman)"), qPrintable(d.seen[0].text));
        QVERIFY(d.seen[0].text.contains("32220003"));
        QCOMPARE(pdfPages(path), 3);   // 1 + 2 pages
        QCOMPARE(filesIn(dir->path()), QStringList{"khs_mi.pdf"});
        QCOMPARE(counter("32220001"), 1);
        QCOMPARE(counter("32220002"), 1);
        QCOMPARE(counter("32220003"), 0);
        QCOMPARE(counter("11220001"), 0);
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM tbl_jmlcetakkhs").toInt(), 2);

        // The same file again: replaced in one step (never removed first), counted again.
        FolderEvents events(dir->path());
        QVERIFY(events.valid());
        batch(d, "22", "MI", BatchPrint::OnePdf, path);
        QStringList deleted, movedIn;
        events.read(&deleted, &movedIn);
        QVERIFY2(!deleted.contains("khs_mi.pdf"), qPrintable(deleted.join(", ")));
        QCOMPARE(movedIn, QStringList{"khs_mi.pdf"});
        QCOMPARE(pdfPages(path), 3);
        QCOMPARE(counter("32220001"), 2);

        // The window's typed student is back, and a single print counts on.
        QCOMPARE(w->ednim->text(), QString("32220001"));
        ReportCapture::begin();
        d.clearSeen();
        QMetaObject::invokeMethod(w, "xpBitBtn1Click");
        ReportCapture::end();
        QCOMPARE(d.seen.size(), 1);
        QCOMPARE(d.seen[0].text,
                 QString("Mahasiswa dengan NIM :  32220001 Semester :  1 Sudah Meminta KHS ke - :  3"));
        QCOMPARE(ReportCapture::count(), 1);
    }

    // One preview: every student's pages in one document, counted as a
    // single print counts; nothing is written to disk.
    void onePreview()
    {
        DialogDriver d;
        ReportCapture::begin();
        batch(d, "22", "MI", BatchPrint::OnePreview, QString());
        ReportCapture::end();
        QCOMPARE(ReportCapture::count(), 1);
        const ReportDocument& doc = ReportCapture::last();
        QCOMPARE(doc.pageCount(), 3);   // 1 + 2 pages
        QVERIFY(doc.displayTitle().startsWith("Cetak Massal "));
        QCOMPARE(d.seen.size(), 1);
        QVERIFY2(d.seen[0].text.startsWith("2 KHS dari 3 mahasiswa disiapkan (3 halaman) dalam satu pratinjau"),
                 qPrintable(d.seen[0].text));
        QCOMPARE(counter("32220001"), 1);
        QCOMPARE(counter("32220002"), 1);
        QCOMPARE(counter("32220003"), 0);
        QCOMPARE(filesIn(dir->path()), QStringList());
    }

    // The batch's card is the single print's card, values and all.
    void sameCardAsSinglePrint()
    {
        ReportCapture::begin();
        DialogDriver d;
        w->ednim->setText("11220001");
        QMetaObject::invokeMethod(w, "xpBitBtn1Click");
        const QStringList single = ReportCapture::last().allTexts();
        ReportCapture::end();

        QStringList batched;
        BatchPrint::askSelection = [&](QWidget*, const QString&, BatchPrint::Selection& s) {
            s.intake = "22";
            s.programme = "TI";
            s.mode = BatchPrint::PdfPerStudent;
            s.path = dir->path();
            return true;
        };
        QMetaObject::invokeMethod(w, "btncetakmassalClick");
        QCOMPARE(filesIn(dir->path()), QStringList{"KHS_11220001_smt1_2022-2023.pdf"});
        QCOMPARE(counter("11220001"), 2);
        QVERIFY(single.contains("ANDI TI"));
        QVERIFY(single.contains("3,67"));   // A, B, A at 2 credits each
        const QString tool = QStandardPaths::findExecutable("pdftotext");
        if (tool.isEmpty())
            return;
        QProcess p;
        p.start(tool, {"-layout", dir->filePath("KHS_11220001_smt1_2022-2023.pdf"), "-"});
        QVERIFY(p.waitForFinished(30000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        for (const char* s : {"KARTU HASIL STUDI", "ANDI TI", "3,67", "11220001", "MATAKULIAH 3"})
            QVERIFY2(text.contains(QLatin1String(s)), s);
    }

    // The batch reads the cards through a grade query of its own: the card
    // the window last computed (its holders and its grade rows) stays, and
    // the card service gives the same values without any window.
    void cardsLeaveTheWindowAlone()
    {
        DialogDriver d;
        ReportCapture::begin();
        QMetaObject::invokeMethod(w, "xpBitBtn1Click");
        ReportCapture::end();
        QList<QLineEdit*> holders = {w->edip, w->edipk, w->edjmlsks, w->edjmlmatakuliah, w->edsks};
        QStringList before;
        for (QLineEdit* e : holders)
            before << e->text();
        QCOMPARE(before, (QStringList{"3,5", "3,5", "4", "2", "4"}));
        const QString gradeSql = DM->Qpenilaian->sqlText();
        batch(d, "22", "", BatchPrint::OnePdf, dir->filePath("khs.pdf"));
        QStringList after;
        for (QLineEdit* e : holders)
            after << e->text();
        QCOMPARE(after, before);
        QCOMPARE(DM->Qpenilaian->sqlText(), gradeSql);
        QCOMPARE(DM->Qpenilaian->param("c0").toString(), QString("32220001"));

        Dataset grades("QStudyCardTest", DM->Baseakademik);
        const std::optional<StudyCard> card = StudyCardService::Read(&grades, "32220002", "1", "2022", "2023");
        QVERIFY(card);
        QCOMPARE(card->rows.size(), 60);
        QCOMPARE(card->jmlmatakuliah, QString("60"));
        QCOMPARE(card->ip, QString("3,5"));
        QCOMPARE(card->rows.value(0, "Nm_mhs").toString(), QString("CITRA MI"));
        QVERIFY(!StudyCardService::Read(&grades, "32220003", "1", "2022", "2023"));   // nothing in the semester
    }

    // One file per student under the card's own name, each whole.
    void pdfPerStudent()
    {
        DialogDriver d;
        const QString folder = dir->filePath("kartu");   // made when missing
        batch(d, "22", "", BatchPrint::PdfPerStudent, folder);
        QCOMPARE(filesIn(folder), (QStringList{"KHS_11220001_smt1_2022-2023.pdf", "KHS_32220001_smt1_2022-2023.pdf",
                                               "KHS_32220002_smt1_2022-2023.pdf"}));
        QCOMPARE(pdfPages(folder + "/KHS_11220001_smt1_2022-2023.pdf"), 1);
        QCOMPARE(pdfPages(folder + "/KHS_32220001_smt1_2022-2023.pdf"), 1);
        QCOMPARE(pdfPages(folder + "/KHS_32220002_smt1_2022-2023.pdf"), 2);
        for (const char* nim : {"11220001", "32220001", "32220002"})
            QCOMPARE(counter(nim), 1);
        QCOMPARE(counter("32220003"), 0);
        QCOMPARE(counter("32210001"), 0);
    }

    // Cancelling after the first student: the first student's card is whole
    // and counted, nobody after it is printed or counted, and no temporary
    // file is left.
    void cancelInTheMiddle_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("one pdf") << int(BatchPrint::OnePdf);
        QTest::newRow("pdf per student") << int(BatchPrint::PdfPerStudent);
    }
    void cancelInTheMiddle()
    {
        QFETCH(int, mode);
        DialogDriver d;
        BatchPrint::afterStudent = [](int done, int) { return done < 2; };
        const QString target = mode == BatchPrint::OnePdf ? dir->filePath("semua.pdf") : dir->path();
        batch(d, "22", "", BatchPrint::Mode(mode), target);
        QCOMPARE(d.seen.size(), 1);
        QVERIFY2(d.seen[0].text.startsWith("2 KHS dari 4 mahasiswa dicetak (2 halaman)"), qPrintable(d.seen[0].text));
        QVERIFY(d.seen[0].text.contains("Dibatalkan"));
        if (mode == BatchPrint::OnePdf) {
            QCOMPARE(filesIn(dir->path()), QStringList{"semua.pdf"});
            QCOMPARE(pdfPages(target), 2);
        } else {
            QCOMPARE(filesIn(dir->path()),
                     (QStringList{"KHS_11220001_smt1_2022-2023.pdf", "KHS_32220001_smt1_2022-2023.pdf"}));
        }
        QCOMPARE(counter("11220001"), 1);
        QCOMPARE(counter("32220001"), 1);
        QCOMPARE(counter("32220002"), 0);
    }

    // A folder that cannot be made: an error before any card, nothing
    // written and nothing counted.
    void unwritableTarget()
    {
        DialogDriver d;
        QFile blocker(dir->filePath("folder"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        batch(d, "22", "TI", BatchPrint::PdfPerStudent, dir->filePath("folder"));   // a file, not a folder
        QCOMPARE(d.seen.size(), 1);
        QVERIFY2(d.seen[0].text.contains("tidak dapat"), qPrintable(d.seen[0].text));
        QCOMPARE(filesIn(dir->path()), QStringList{"folder"});
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM tbl_jmlcetakkhs").toInt(), 0);
    }

    // An error in the middle (the counter table gone): the error report, the
    // students before it counted, and no half-written or temporary file.
    void errorInTheMiddle_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("one pdf") << int(BatchPrint::OnePdf);
        QTest::newRow("pdf per student") << int(BatchPrint::PdfPerStudent);
    }
    void errorInTheMiddle()
    {
        QFETCH(int, mode);
        DialogDriver d;
        BatchPrint::afterStudent = [](int done, int) {
            if (done == 1)
                TestDb::exec("RENAME TABLE tbl_jmlcetakkhs TO tbl_jmlcetakkhs_off");
            return true;
        };
        const QString target = mode == BatchPrint::OnePdf ? dir->filePath("semua") : dir->path();
        batch(d, "22", "", BatchPrint::Mode(mode), target);
        TestDb::exec("RENAME TABLE tbl_jmlcetakkhs_off TO tbl_jmlcetakkhs");
        QCOMPARE(d.seen.size(), 1);
        QCOMPARE(d.seen[0].icon, QMessageBox::Critical);
        QCOMPARE(filesIn(dir->path()), mode == BatchPrint::OnePdf ? QStringList{}
                                                                  : QStringList{"KHS_11220001_smt1_2022-2023.pdf"});
        QCOMPARE(counter("11220001"), 1);
        QCOMPARE(counter("32220001"), 0);
    }

    // One PDF named without ".pdf", or a folder given for it.
    void onePdfName()
    {
        DialogDriver d;
        batch(d, "22", "TI", BatchPrint::OnePdf, dir->filePath("ti"));
        QCOMPARE(filesIn(dir->path()), QStringList{"ti.pdf"});
        batch(d, "22", "TI", BatchPrint::OnePdf, dir->path());
        QCOMPARE(filesIn(dir->path()), (QStringList{"KHS_smt1_2022-2023.pdf", "ti.pdf"}));
        QCOMPARE(pdfPages(dir->filePath("KHS_smt1_2022-2023.pdf")), 1);
    }

    // Without semester and year there is nothing to select.
    void needsSemesterAndYear()
    {
        DialogDriver d;
        w->edtahun1->clear();
        bool asked = false;
        BatchPrint::askSelection = [&](QWidget*, const QString&, BatchPrint::Selection&) {
            asked = true;
            return false;
        };
        QMetaObject::invokeMethod(w, "btncetakmassalClick");
        QVERIFY(!asked);
        QCOMPARE(d.seen.size(), 1);
        QCOMPARE(d.seen[0].text, QString("Isi semester dan tahun akademik lebih dulu"));
    }

    // Transcripts: every student of the selection, the weight points stored
    // exactly as "Cetak" stores them, and nobody else's touched.
    void transcripts()
    {
        DialogDriver d;
        auto* t = new Tfrmmenutranskrip;
        t->show();
        t->ckpenuh->click();
        askIntake("22", BatchPrint::PdfPerStudent, dir->path());
        d.clearSeen();
        QMetaObject::invokeMethod(t, "btncetakmassalClick");
        QCOMPARE(d.seen.size(), 1);
        QVERIFY2(d.seen[0].text.startsWith("4 transkrip dari 4 mahasiswa dicetak"), qPrintable(d.seen[0].text));
        QCOMPARE(filesIn(dir->path()), (QStringList{"Transkrip_11220001.pdf", "Transkrip_32220001.pdf",
                                                    "Transkrip_32220002.pdf", "Transkrip_32220003.pdf"}));
        for (const QString& f : filesIn(dir->path()))
            QVERIFY2(pdfPages(dir->filePath(f)) >= 1, qPrintable(f));
        // The window's ticks are as they were.
        QVERIFY(!t->ckteknik->isChecked());
        QVERIFY(!t->cbmi->isChecked());

        const QString bobotSql = "SELECT GROUP_CONCAT(COALESCE(Bobot, '-') ORDER BY Thn_akademik, Kd_matakuliah) "
                                 "FROM penilaian WHERE NIM=?";
        QCOMPARE(TestDb::scalar(bobotSql, {"32220001"}).toString(), QString("8,6"));
        QCOMPARE(TestDb::scalar(bobotSql, {"32210001"}).toString(), QString("-,-"));   // intake 21
        // A single print of the same student stores the same.
        QStringList batched;
        for (const Student& s : Students)
            batched << TestDb::scalar(bobotSql, {s.nim}).toString();
        TestDb::exec("UPDATE penilaian SET Bobot=NULL");
        ReportCapture::begin();
        for (const Student& s : Students) {
            if (QString(s.nim).mid(2, 2) != "22")
                continue;
            t->cbnim->setEditText(s.nim);
            QMetaObject::invokeMethod(t, "xpBitBtn2Click");
        }
        ReportCapture::end();
        QStringList single;
        for (const Student& s : Students)
            single << TestDb::scalar(bobotSql, {s.nim}).toString();
        QCOMPARE(single, batched);
        t->close();
        delete t;
    }

    // The temporary transcript, one file per student.
    void temporaryTranscripts()
    {
        DialogDriver d;
        auto* t = new Tfrmmenutranskrip;
        t->show();
        t->cksementara->click();
        BatchPrint::askSelection = [&](QWidget*, const QString&, BatchPrint::Selection& s) {
            s.intake = "21";
            s.mode = BatchPrint::PdfPerStudent;
            s.path = dir->path();
            return true;
        };
        QMetaObject::invokeMethod(t, "btncetakmassalClick");
        t->close();
        delete t;
        QCOMPARE(filesIn(dir->path()), QStringList{"Transkrip_Sementara_32210001.pdf"});
        QCOMPARE(pdfPages(dir->filePath("Transkrip_Sementara_32210001.pdf")), 1);
    }

    // The programme texts follow each student's number in one combined PDF.
    void transcriptsOfBothProgrammes()
    {
        const QString tool = QStandardPaths::findExecutable("pdftotext");
        if (tool.isEmpty())
            QSKIP("pdftotext is not installed");
        DialogDriver d;
        auto* t = new Tfrmmenutranskrip;
        t->show();
        t->ckpenuh->click();
        const QString path = dir->filePath("transkrip.pdf");
        BatchPrint::askSelection = [&](QWidget*, const QString&, BatchPrint::Selection& s) {
            s.intake = "22";
            s.programme = "";
            s.mode = BatchPrint::OnePdf;
            s.path = path;
            return true;
        };
        QMetaObject::invokeMethod(t, "btncetakmassalClick");
        t->close();
        delete t;
        QProcess p;
        p.start(tool, {"-layout", path, "-"});
        QVERIFY(p.waitForFinished(30000));
        const QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split('\f');
        QString ti, mi;
        for (const QString& pg : pages) {
            if (pg.contains("11220001") && ti.isEmpty())
                ti = pg;
            if (pg.contains("32220001") && mi.isEmpty())
                mi = pg;
        }
        QVERIFY(ti.contains("Sarjana (S1)"));
        QVERIFY(mi.contains("Diploma III"));
        QVERIFY(mi.contains("Informatics System"));
        QVERIFY(!ti.contains("Informatics System"));
    }

    // Batch printing leaves the transcript window as it was: its ticks, its
    // programme texts and the chosen student's values; "Cetak" afterwards
    // prints that student with the window's texts.
    void transcriptsLeaveTheWindowAlone()
    {
        WriteNoteIni("027/BAN-PT/Ak-IX/S1/III/2011", "Dr. Rahmat Santika, SE., M.Si.Ak., CA.");
        DialogDriver d;
        auto* t = new Tfrmmenutranskrip;
        t->show();
        t->ckpenuh->click();
        t->ckteknik->click();
        const int i = t->cbnim->findText("11220001", Qt::MatchStartsWith);
        QVERIFY(i >= 0);
        t->cbnim->setCurrentIndex(i);
        QMetaObject::invokeMethod(t, "cbnimClick");
        QList<QLineEdit*> holders = {t->edprogram, t->edtgllahir, t->tgllulus, t->edipk,    t->edsks,   t->edbobot,
                                     t->edyudisium, t->edketua,   t->edjurusan, t->edjenjang, t->edbanpt, t->edpk};
        QStringList before;
        for (QLineEdit* e : holders)
            before << e->text();
        QCOMPARE(t->edprogram->text(), QString("Sarjana (S1)"));
        askIntake("22", BatchPrint::PdfPerStudent, dir->path());
        d.clearSeen();
        QMetaObject::invokeMethod(t, "btncetakmassalClick");
        QCOMPARE(filesIn(dir->path()).size(), 4);
        QVERIFY(t->ckteknik->isChecked());
        QVERIFY(!t->cbmi->isChecked());
        QVERIFY(t->ckpenuh->isChecked());
        QStringList after;
        for (QLineEdit* e : holders)
            after << e->text();
        QCOMPARE(after, before);
        QCOMPARE(t->nim(), QString("11220001"));

        ReportCapture::begin();
        QMetaObject::invokeMethod(t, "xpBitBtn2Click");
        QCOMPARE(ReportCapture::count(), 1);
        const ReportDocument& doc = ReportCapture::last();
        QCOMPARE(doc.pages[0].textOf("lbnpm"), QString("11220001"));
        QCOMPARE(doc.pages[0].textOf("lbjurusan"), QString("Informatics"));
        ReportCapture::end();
        t->close();
        delete t;
    }

    // Transcripts of two students of different programmes made without any
    // window: each gets the texts of its own programme, and the signer and
    // decree date given.
    void transcriptsWithoutWindow()
    {
        WriteNoteIni("027/BAN-PT/Ak-IX/S1/III/2011", "Dr. Rahmat Santika, SE., M.Si.Ak., CA.");
        const QDate decree(2023, 9, 2);
        QVERIFY(!Tfrmtranskrip::BatchDocument(nullptr, "99999999", true, "Ir. Andi", decree));
        const std::optional<ReportDocument> ti = Tfrmtranskrip::BatchDocument(nullptr, "11220001", true, "Ir. Andi", decree);
        const std::optional<ReportDocument> mi = Tfrmtranskrip::BatchDocument(nullptr, "32220001", true, "Ir. Andi", decree);
        QVERIFY(ti && mi);
        QCOMPARE(ti->suggestedFileName, QString("Transkrip_11220001.pdf"));
        const ReportPage& tp = ti->pages[0];
        const ReportPage& mp = mi->pages[0];
        QCOMPARE(tp.textOf("lbnpm"), QString("11220001"));
        QCOMPARE(mp.textOf("lbnpm"), QString("32220001"));
        QCOMPARE(tp.textOf("lbjurusan"), QString("Informatics"));
        QCOMPARE(mp.textOf("lbjurusan"), QString("Informatics System"));
        QCOMPARE(tp.textOf("lblevel"), QString("Stratum-1"));
        QCOMPARE(mp.textOf("lblevel"), QString("Diploma III"));
        QCOMPARE(tp.textOf("lbpendidikan"), QString("Sarjana (S1)"));
        QCOMPARE(mp.textOf("lbpendidikan"), QString("Diploma III"));
        QCOMPARE(tp.textOf("lbnoban"), QString("027/BAN-PT/Ak-IX/S1/III/2011"));
        QCOMPARE(mp.textOf("lbnoban"), QString("019/BAN-PT/Ak-VII/DPL-III/IV/2009"));
        QCOMPARE(tp.textsOf("QRDBText3").size(), 3);
        QCOMPARE(mp.textsOf("QRDBText3").size(), 2);
        const ReportPage& tl = ti->pages.last();
        const ReportPage& ml = mi->pages.last();
        QCOMPARE(tl.textsOf("lbtitleti").size(), 1);
        QCOMPARE(ml.textsOf("lbtitleti").size(), 0);
        QCOMPARE(ml.textsOf("lbtitlesk").size(), 1);
        QCOMPARE(tl.textOf("lbpk"), QString("Ir. Andi"));
        QCOMPARE(ml.textOf("lbtglsk"), QString("02 September 2023"));
        QCOMPARE(ml.textOf("lbipk"), QString(" 3.50"));
        // The temporary transcript shows the number and the office only for Informatika.
        const std::optional<ReportDocument> temp = Tfrmtranskrip::BatchDocument(nullptr, "32220001", false, "Ir. Andi", decree);
        QCOMPARE(temp->suggestedFileName, QString("Transkrip_Sementara_32220001.pdf"));
        QCOMPARE(temp->pages[0].textsOf("lbnomor"), QStringList());
        QCOMPARE(temp->pages.last().textsOf("lbmi").size(), 1);
        QCOMPARE(temp->pages.last().textOf("lbketua"), QString("Ir. Andi"));
    }

    // Exam cards: the students with a plan in the semester, nobody counted
    // or changed; a student without a plan is skipped.
    void examCards()
    {
        fillPlans();
        DialogDriver d;
        auto* k = openExamCards();
        const QString path = dir->filePath("kartu.pdf");
        BatchPrint::askSelection = [&](QWidget*, const QString&, BatchPrint::Selection& s) {
            s.intake = "22";
            s.programme = "MI";
            s.mode = BatchPrint::OnePdf;
            s.path = path;
            return true;
        };
        d.clearSeen();
        ReportCapture::begin();
        QMetaObject::invokeMethod(k, "btncetakmassalClick");
        QCOMPARE(d.seen.size(), 1);
        QVERIFY2(d.seen[0].text.startsWith("2 kartu ujian dari 3 mahasiswa dicetak"), qPrintable(d.seen[0].text));
        QVERIFY(d.seen[0].text.contains("32220003"));
        QCOMPARE(filesIn(dir->path()), QStringList{"kartu.pdf"});
        const int pages = pdfPages(path);
        // The same pages as two single previews.
        int single = 0;
        for (const char* nim : {"32220001", "32220002"}) {
            k->ednim->setEditText(nim);
            QMetaObject::invokeMethod(k, "xpBitBtn1Click");
            single += ReportCapture::last().pageCount();
        }
        ReportCapture::end();
        QCOMPARE(pages, single);

        // One file per student, named after the card.
        const QString folder = dir->filePath("kartu");
        BatchPrint::askSelection = [&](QWidget*, const QString&, BatchPrint::Selection& s) {
            s.intake = "22";
            s.mode = BatchPrint::PdfPerStudent;
            s.path = folder;
            return true;
        };
        QMetaObject::invokeMethod(k, "btncetakmassalClick");
        QCOMPARE(filesIn(folder), (QStringList{"Kartu_Ujian_11220001_smt1_2022-2023.pdf",
                                               "Kartu_Ujian_32220001_smt1_2022-2023.pdf",
                                               "Kartu_Ujian_32220002_smt1_2022-2023.pdf"}));
        k->close();
        delete k;
    }

    // The exam cards are read through a plan query of their own: the card
    // the window last read (its credits and its plan rows) stays; the card
    // service gives the rows and the plan's credits without any window.
    void examCardsLeaveTheWindowAlone()
    {
        fillPlans();
        DialogDriver d;
        auto* k = openExamCards();
        k->ednim->setEditText("11220001");
        ReportCapture::begin();
        QMetaObject::invokeMethod(k, "xpBitBtn1Click");
        ReportCapture::end();
        QCOMPARE(k->edsks->text(), QString("6"));
        const QString planSql = DM->QFRS->sqlText();
        askIntake("22", BatchPrint::OnePdf, dir->filePath("kartu.pdf"));
        QMetaObject::invokeMethod(k, "btncetakmassalClick");
        QCOMPARE(k->edsks->text(), QString("6"));
        QCOMPARE(DM->QFRS->sqlText(), planSql);
        QCOMPARE(DM->QFRS->param("c0").toString(), QString("11220001"));
        k->close();
        delete k;

        Dataset plans("QExamCardTest", DM->Baseakademik);
        const std::optional<ExamCard> card = ExamCardService::Read(&plans, "32220002", "1", Year);
        QVERIFY(card);
        QCOMPARE(card->rows.size(), 8);
        QCOMPARE(card->sks, QString("16"));
        QCOMPARE(card->rows.value(0, "Nm_mhs").toString(), QString("CITRA MI"));
        QVERIFY(!ExamCardService::Read(&plans, "32220003", "1", Year));   // no plan in the semester
    }

    // The choices dialog itself: the intake takes two digits, and the
    // choices come back as chosen.
    void selectionDialog()
    {
        BatchPrint::Selection s;
        bool filled = false;
        QTimer::singleShot(0, [&] {
            QDialog* dlg = nullptr;
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->objectName() == "dlgcetakmassal" && t->isVisible())
                    dlg = qobject_cast<QDialog*>(t);
            if (!dlg)
                return;
            auto* ed = dlg->findChild<QLineEdit*>("edangkatan");
            QTest::keyClicks(ed, "2a2x3");
            filled = ed->text() == "22";
            dlg->findChild<QComboBox*>("cbprodi")->setCurrentIndex(1);
            dlg->findChild<QComboBox*>("cbkelas")->setCurrentIndex(2);
            dlg->findChild<QRadioButton*>("rbper")->setChecked(true);
            dlg->findChild<QLineEdit*>("edtujuan")->setText("/tmp/kartu");
            dlg->accept();
        });
        QVERIFY(defaultAsk(w, "KHS.pdf", s));
        QVERIFY(filled);
        QCOMPARE(s.intake, QString("22"));
        QCOMPARE(s.programme, QString("MI"));
        QCOMPARE(s.kelas, QString("Karyawan"));
        QCOMPARE(s.mode, BatchPrint::PdfPerStudent);
        QCOMPARE(s.path, QString("/tmp/kartu"));
    }
};

int main(int argc, char** argv)
{
    qputenv("LC_ALL", "id_ID.UTF-8");
    qputenv("LANG", "id_ID.UTF-8");
    QApplication app(argc, argv);
    TestBatchPrint t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_batchprint.moc"
