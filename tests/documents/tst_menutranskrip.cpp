// The academic transcript: student list, programme and note.ini texts, the
// cumulative average, credits and predicate, the stored weight points, dates
// in words, and both laid-out transcripts.
#include "Connection.h"
#include "DialogDriver.h"
#include "MyUnit.h"
#include "Navigation.h"
#include "ReportCapture.h"
#include "TestDb.h"
#include "U_DM.h"
#include "U_menutranskrip.h"
#include "TranscriptService.h"
#include "U_transkrip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// Two registered student numbers. The programme tests show that a number starting with 11 prints
// "Sarjana (S1)" and one starting with 32 prints "Diploma III". The second student is added in
// init with a null birth date.
const char* const NimTi = "11100001";
const char* const NimMi = "32100002";

// A grade row: course code, credits (0: course not in the catalogue), grade.
struct Grade {
    // "MK" followed by the token's 1-based position padded to three digits, or "XX" followed by
    // the position for a course left out of the catalogue.
    QString kode;
    double sks;
    // Grade letter as given, case kept; empty for a "-" token.
    QString nilai;
};

// Grades given as "A3 B2 E2" (letter and credits; "-2" an empty grade, "X"
// before the letter a course missing from the catalogue).
QList<Grade> parse(const QString& grades)
{
    // Example: "A3 B2 E2" gives MK001/3/A, MK002/2/B and MK003/2/E. A course's code depends only
    // on its position, so the same position in two students' strings names the same course.
    QList<Grade> out;
    int i = 0;
    for (QString tok : grades.split(' ', Qt::SkipEmptyParts)) {
        Grade g;
        // Width 3 with fill '0' turns position 7 into MK007. The counter is pre-incremented, so
        // numbering starts at 1.
        g.kode = QString("MK%1").arg(++i, 3, 10, QChar('0'));
        // "XB" at position 2 becomes code XX2 with 0 credits and grade "B". Everything after the X
        // is kept as the grade.
        if (tok.startsWith('X')) {
            g.kode = QString("XX%1").arg(i);
            g.sks = 0;
            g.nilai = tok.mid(1);
        } else {
            // Only the first character is the grade, so "a2" keeps a lower-case "a" and "-2"
            // stores an empty grade with 2 credits.
            g.nilai = tok.left(1) == "-" ? QString() : tok.left(1);
            g.sks = tok.mid(1).toDouble();
        }
        out << g;
    }
    return out;
}

// Empties the four tables the tests fill, so each test starts from only the two students added in
// init. log_perubahan is not in the list; the test that checks the log clears it itself.
void clearAll()
{
    TestDb::clear({"penilaian", "mata_kuliah", "mahasiswa", "tugas_akhir"});
}

// The default birth place and date are what the date tests expect to see as "05/11/1990" and
// "Cisarani, 05 Nopember 1990".
void addStudent(const QString& nim, const QString& name, const QVariant& tempat = "Cisarani",
                const QVariant& lahir = QDate(1990, 11, 5))
{
    // The birth date is bound as a QVariant, so a null QDate variant stores SQL NULL.
    TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs, Tempat_lahir, Tgl_lahir) VALUES (?,?,?,?)",
                 {nim, name, tempat, lahir});
}

// The values are bound as nim, thesis title, practical-work title, graduation date, matching the
// column list rather than the parameter order. Passing a null date variant leaves Tgl_lulus empty.
void addFinalProject(const QString& nim, const QVariant& lulus, const QString& ta, const QString& kp)
{
    TestDb::exec("INSERT INTO tugas_akhir (NIM, Judul_SK_TA, Judul_KP, Tgl_lulus) VALUES (?,?,?,?)",
                 {nim, ta, kp, lulus});
}

// Courses named "MATAKULIAH <code>" / "COURSE <code>"; the grade rows of one student.
void addGrades(const QString& nim, const QList<Grade>& grades)
{
    // Only courses with credits get a catalogue row. INSERT IGNORE keeps the first row when a code
    // is reused, for example when the second student's "A3" names MK001 again.
    for (const Grade& g : grades) {
        if (g.sks > 0)
            TestDb::exec("INSERT IGNORE INTO mata_kuliah (Kd_matakuliah, Nm_matakuliah, matakuliah_english, SKS, "
                         "Jurusan) VALUES (?, ?, ?, ?, 'Teknik Informatika')",
                         {g.kode, "MATAKULIAH " + g.kode, "COURSE " + g.kode, g.sks});
        // Every grade row is written, including empty grades and uncatalogued codes, always for
        // year 2010/2011 semester 1. This is why the change-log key ends in "2010/2011".
        TestDb::exec("INSERT INTO penilaian (NIM, Kd_matakuliah, Thn_akademik, Semester, Nilai) VALUES (?,?,?,?,?)",
                     {nim, g.kode, "2010/2011", "1", g.nilai});
    }
}

// The list item text is "NIM | name". choose() relies on it starting with the number.
QString itemOf(const char* nim, const char* name)
{
    return QString("%1 | %2").arg(nim, name);
}

} // namespace

// Each test gets a fresh window and dialog driver from init, which are torn down in cleanup.
// Report output is captured between ReportCapture::begin and end instead of being shown.
class TestMenuTranskrip : public QObject {
    Q_OBJECT
    Tfrmmenutranskrip* w = nullptr;
    // Records every message or input box the window raises (seen, messages()) and can answer input
    // boxes with typed or cancelled text.
    DialogDriver* d = nullptr;
    // The messages raised while the window first showed, kept before the driver's list is cleared
    // so each test starts with an empty seen list.
    QStringList activationMessages;

    void open()
    {
        // The driver is created before show() so that it records the warning raised on activation.
        d = new DialogDriver;
        w = new Tfrmmenutranskrip;
        w->show();
        activationMessages = d->messages();
        d->clearSeen();
    }
    void shut()
    {
        // The null check lets shut run again after the window is already gone, as when reopen is
        // followed by cleanup.
        if (w) {
            w->close();
            delete w;
            w = nullptr;
        }
        delete d;
        d = nullptr;
    }
    // Chooses a list item as the user does.
    void choose(const QString& nim)
    {
        // MatchStartsWith lets a bare NIM find its "NIM | name" item.
        const int i = w->cbnim->findText(nim, Qt::MatchStartsWith);
        // A failing QVERIFY2 returns only from this helper. The caller's test goes on and is
        // marked failed.
        QVERIFY2(i >= 0, qPrintable(nim));
        w->cbnim->setCurrentIndex(i);
        // Calls the slot by name, as the combo's click handler would. The slot has to be a slot or
        // invokable for this to work.
        QMetaObject::invokeMethod(w, "cbnimClick");
    }
    void print(bool full, bool teknik = true)
    {
        // Boxes are clicked only when they are unticked, because clicking a ticked box would
        // untick it. Clicking one box of a pair unticks the other one.
        if (full && !w->ckpenuh->isChecked())
            w->ckpenuh->click();
        if (!full && !w->cksementara->isChecked())
            w->cksementara->click();
        if (teknik && !w->ckteknik->isChecked())
            w->ckteknik->click();
        if (!teknik && !w->cbmi->isChecked())
            w->cbmi->click();
        // xpBitBtn2 is the "Cetak" button.
        QMetaObject::invokeMethod(w, "xpBitBtn2Click");
    }
    // Reopens the window on a fresh set of students (the list is read on activation).
    void reopen()
    {
        // The student list is read when the window is activated, so the window is rebuilt to pick
        // up changed students.
        shut();
        open();
    }

private slots:
    void initTestCase()
    {
        // Creates the test database under the name given.
        TestDb::init("menutranskrip");
        // Baseline note.ini texts, which windowAndActivation expects in edbanpt and edpk.
        WriteNoteIni("027/BAN-PT/Ak-IX/S1/III/2011", "Dr. Rahmat Santika, SE., M.Si.Ak., CA.");
    }
    void cleanupTestCase() { TestDb::cleanup(); }
    void init()
    {
        clearAll();
        addStudent(NimTi, "BUDI SANTOSO");
        // A QVariant of QDate type with no value binds as NULL, giving the second student no birth
        // date.
        addStudent(NimMi, "SITI AMINAH", "Bandung", QVariant(QMetaType(QMetaType::QDate)));
        // The window opens after both students exist, because the list is filled on activation.
        open();
        // Capture starts after the window opens, so ReportCapture::count() counts only the reports
        // printed by the test.
        ReportCapture::begin();
    }
    void cleanup()
    {
        ReportCapture::end();
        shut();
        // Restores note.ini, which noteIniEdits rewrites, so later tests see the baseline texts.
        WriteNoteIni("027/BAN-PT/Ak-IX/S1/III/2011", "Dr. Rahmat Santika, SE., M.Si.Ak., CA.");
    }

    void windowAndActivation()
    {
        QCOMPARE(w->objectName(), QString("frmmenutranskrip"));
        // The screenshot is saved only when the variable is set, and no assertion depends on it.
        if (!qEnvironmentVariableIsEmpty("AKD_PAGE_DIR"))   // a picture of the window, to look at
            w->grab().save(QDir(qEnvironmentVariable("AKD_PAGE_DIR")).filePath("frmmenutranskrip.png"));
        QCOMPARE(w->xpPanel1->text(), QString("Menu Cetak Transkrip"));
        QCOMPARE(w->cksementara->text(), QString("Transkrip Sementara"));
        QCOMPARE(w->ckpenuh->text(), QString("Transkrip Penuh"));
        QCOMPARE(w->ckteknik->text(), QString("Informatika"));
        QCOMPARE(w->cbmi->text(), QString("Sistem Informasi"));
        QCOMPARE(w->xpBitBtn2->text(), QString("Cetak"));
        QCOMPARE(w->xpBitBtn3->text(), QString("Close"));
        QVERIFY(w->edbanpt->isReadOnly());
        QVERIFY(w->edpk->isReadOnly());
        // These fields exist but stay hidden. The tests still read their text for the computed
        // values.
        for (QLineEdit* e : {w->edprogram, w->edtgllahir, w->tgllulus, w->edipk, w->edsks, w->edbobot, w->edyudisium,
                             w->edketua, w->edjurusan, w->edjenjang})
            QVERIFY(!e->isVisible());
        // The student list in NIM order, the note.ini texts, today's decree date.
        QCOMPARE(w->cbnim->count(), 2);
        // The list is in NIM order: 11100001 comes before 32100002.
        QCOMPARE(w->cbnim->itemText(0), itemOf(NimTi, "BUDI SANTOSO"));
        QCOMPARE(w->cbnim->itemText(1), itemOf(NimMi, "SITI AMINAH"));
        QCOMPARE(w->edbanpt->text(), QString("027/BAN-PT/Ak-IX/S1/III/2011"));
        QCOMPARE(w->edpk->text(), QString("Dr. Rahmat Santika, SE., M.Si.Ak., CA."));
        // The decree date starts as today, whatever the last run left.
        QCOMPARE(w->datetgl->date(), QDate::currentDate());
        // The main window opens it.
        QVERIFY(Navigation::isBuilt("Tfrmmenutranskrip"));
        // The main window's route named CetakTranskripNilai1 builds this window class.
        QCOMPARE(Navigation::routeOf("CetakTranskripNilai1")->windowClass, QString("Tfrmmenutranskrip"));
    }

    // Every activation warns about the graduation date and sets the decree date to today.
    void warningOnEveryActivation()
    {
        // Exactly one warning, and nothing else, came from the first activation.
        QCOMPARE(activationMessages, QStringList({"HATI-HATI TANGGAL LULUS DIPERHATIKAN"}));
        // The date is moved away from today so that the reset on reactivation can be seen.
        w->datetgl->setDate(QDate(2012, 1, 1));
        w->reactivate();
        QCOMPARE(d->messages(), QStringList({"HATI-HATI TANGGAL LULUS DIPERHATIKAN"}));
        // The warning box carries no icon.
        QCOMPARE(d->seen[0].icon, QMessageBox::NoIcon);
        QCOMPARE(w->datetgl->date(), QDate::currentDate());
    }

    // Coming back from a preview keeps the student list when no student
    // changed, and reads it again (keeping what is typed) when one did.
    void studentListRebuiltOnlyOnChange()
    {
        // studentListFills counts the number of times the list has been rebuilt.
        const int fills = w->studentListFills();
        // A partly typed number that must survive a rebuild.
        w->cbnim->setEditText("1110");
        w->reactivate();
        // Nothing in mahasiswa changed, so reactivation must not rebuild the list.
        QCOMPARE(w->studentListFills(), fills);
        TestDb::exec("UPDATE mahasiswa SET Nm_mhs='BUDI S.' WHERE NIM=?", {NimTi});
        w->reactivate();
        QCOMPARE(w->studentListFills(), fills + 1);
        QCOMPARE(w->cbnim->itemText(0), itemOf(NimTi, "BUDI S."));
        QCOMPARE(w->cbnim->currentText(), QString("1110"));
        // 11100003 sorts between the two existing numbers, so in NIM order it lands at index 1.
        addStudent("11100003", "ANDI");
        w->reactivate();
        QCOMPARE(w->studentListFills(), fills + 2);
        QCOMPARE(w->cbnim->count(), 3);
        QCOMPARE(w->cbnim->itemText(1), itemOf("11100003", "ANDI"));
    }

    void nimKeysAreDigits()
    {
        QLineEdit* e = w->cbnim->lineEdit();
        e->clear();
        // The letter, dash and space must be dropped, leaving the digits 1,1,1,0,0.
        QTest::keyClicks(e, "11a1-0 0");
        // Only the first five characters and the absence of 'a' are asserted.
        QCOMPARE(e->text().left(5), QString("11100"));
        QVERIFY(!e->text().contains('a'));
    }

    // Weights shown by these rows are A=4, B=3, C=2, D=1 and E=0. A grade of T or a lower-case
    // letter weighs 0 but its credits still count. The IPK is weight points divided by credits,
    // printed with two decimals after a leading space.
    void averages_data()
    {
        QTest::addColumn<QString>("grades");
        QTest::addColumn<QString>("ipk");
        QTest::addColumn<QString>("sks");
        QTest::addColumn<QString>("bobot");
        QTest::addColumn<QString>("predicate");
        // A3 B2 E2: 12+6+0 = 18 over 7 credits gives 2.571, shown as " 2.57". The predicate is
        // "-".
        QTest::newRow("A3 B2 E2") << "A3 B2 E2" << " 2.57" << "7" << "18" << "-";
        // A4 B3 E1: 16+9+0 = 25 over 8 gives 3.125. This must round half up to 3.13.
        QTest::newRow("3.125 rounds up") << "A4 B3 E1" << " 3.13" << "8" << "25" << "Memuaskan";
        // A99 B101: 396+303 = 699 over 200 gives 3.495. This must come out as 3.50, not 3.49.
        QTest::newRow("3.495 rounds up to 3.50") << "A99 B101" << " 3.50" << "200" << "699" << "Sangat Memuaskan";
        // B149 C51: 447+102 = 549 over 200 gives 2.745, shown as 2.75 and graded Memuaskan. The
        // predicate therefore follows the rounded figure.
        QTest::newRow("2.745 rounds up to 2.75") << "B149 C51" << " 2.75" << "200" << "549" << "Memuaskan";
        // The rows show Cum Laude at 3.75 and 4.00, Sangat Memuaskan at 3.50 and 3.70, Memuaskan
        // at 2.75 and 3.13, and "-" at 2.74 and below.
        QTest::newRow("3.75 cum laude") << "A3 B1" << " 3.75" << "4" << "15" << "Cum Laude";
        QTest::newRow("3.7") << "A7 B3" << " 3.70" << "10" << "37" << "Sangat Memuaskan";
        QTest::newRow("2.75") << "B3 C1" << " 2.75" << "4" << "11" << "Memuaskan";
        // B37 C13: 111+26 = 137 over 50 gives exactly 2.74, one step under the Memuaskan bound.
        QTest::newRow("2.74") << "B37 C13" << " 2.74" << "50" << "137" << "-";
        QTest::newRow("only E") << "E3 E2" << " 0.00" << "5" << "0" << "-";
        // With no grades the result is 0.00 rather than a division failure.
        QTest::newRow("no grades") << "" << " 0.00" << "0" << "0" << "-";
        // Empty grades add neither credits nor points: only A3 counts, giving 12/3 = 4.00.
        QTest::newRow("ungraded rows count nowhere") << "A3 -2 -4" << " 4.00" << "3" << "12" << "Cum Laude";
        // T adds its 2 credits but no points: 8/4 = 2.00.
        QTest::newRow("T weighs 0") << "A2 T2" << " 2.00" << "4" << "8" << "-";
        QTest::newRow("lower-case letter weighs 0") << "a2 B2" << " 1.50" << "4" << "6" << "-";
        // XX2 has no catalogue row, so it adds nothing and only A3 counts.
        QTest::newRow("course not in catalogue") << "A3 XB" << " 4.00" << "3" << "12" << "Cum Laude";
    }
    // Choosing the student and printing give the same values; the
    // transcript shows them.
    void averages()
    {
        QFETCH(QString, grades);
        QFETCH(QString, ipk);
        QFETCH(QString, sks);
        QFETCH(QString, bobot);
        QFETCH(QString, predicate);
        addGrades(NimTi, parse(grades));
        choose(NimTi);
        // Choosing a student with grades raises no message.
        QCOMPARE(d->seen.size(), 0);
        QCOMPARE(w->edipk->text(), ipk);
        QCOMPARE(w->edsks->text(), sks);
        QCOMPARE(w->edbobot->text(), bobot);
        QCOMPARE(w->edyudisium->text(), predicate);
        print(true);
        QCOMPARE(ReportCapture::count(), 1);
        const ReportDocument& doc = ReportCapture::last();
        const ReportPage& last = doc.pages.last();
        QCOMPARE(last.textOf("lbipk"), ipk);
        QCOMPARE(last.textOf("lbjmlsks"), sks);
        QCOMPARE(last.textOf("lbyudisum"), predicate);
        // The subject count equals every grade row, including empty grades and uncatalogued
        // courses. For example "A3 -2 -4" gives 3.
        QCOMPARE(last.textOf("lbjmlmatakuliah"), QString::number(parse(grades).size()));
        // The name and number are printed even for the row with no grades.
        QCOMPARE(doc.pages[0].textOf("lbnama"), QString("BUDI SANTOSO"));   // also without grade rows
        QCOMPARE(doc.pages[0].textOf("lbnpm"), QString(NimTi));
        // The temporary transcript shows the same three values under other labels.
        print(false);
        const ReportPage& temp = ReportCapture::last().pages.last();
        QCOMPARE(temp.textOf("lbprestasi"), ipk);
        QCOMPARE(temp.textOf("lbsks"), sks);
        QCOMPARE(temp.textOf("lbbobot"), bobot);
    }

    // The transcript's data without any window: the registered student, the
    // rows in course-name order (or semester order), the totals; printing's
    // preparation stores the weight points first and writes nothing for a
    // number that is not registered.
    void serviceWithoutWindow()
    {
        // MK004 has an empty grade with 4 credits, so it is left out of the totals but still
        // listed.
        addGrades(NimTi, parse("A3 B2 E2 -4"));
        // The semesters give the order MK002(1), MK003(2), MK004(3), MK001(4), which the
        // semester-ordered read at the end expects.
        TestDb::exec("UPDATE mata_kuliah SET Semester=CASE Kd_matakuliah WHEN 'MK001' THEN 4 WHEN 'MK002' THEN 1 "
                     "WHEN 'MK003' THEN 2 ELSE 3 END");
        // After renaming, the name order is ALGORITMA (MK003), then MATAKULIAH MK001, MK002 and
        // MK004.
        TestDb::exec("UPDATE mata_kuliah SET Nm_matakuliah='ALGORITMA' WHERE Kd_matakuliah='MK003'");
        addFinalProject(NimTi, QDate(2012, 8, 15), "SISTEM PAKAR", "APLIKASI GUDANG");
        const QVariantMap student = TranscriptService::FindStudent(NimTi);
        QCOMPARE(student.value("Nm_mhs").toString(), QString("BUDI SANTOSO"));
        auto codes = [](const Transcript& t) {
            QStringList out;
            for (int r = 0; r < t.rows.size(); ++r)
                out << t.rows.value(r, "Kd_matakuliah").toString();
            return out;
        };
        // The third argument chooses course-name order; false gives semester order.
        const Transcript t = TranscriptService::Read(NimTi, student, true);
        QCOMPARE(t.nim, QString(NimTi));
        QCOMPARE(t.name, QString("BUDI SANTOSO"));
        QCOMPARE(t.birthPlace, QString("Cisarani"));
        // Dates are returned as dd/MM/yyyy text.
        QCOMPARE(t.birthDate, QString("05/11/1990"));
        QCOMPARE(t.graduationDate, QString("15/08/2012"));
        // The programme follows the number's prefix: 11 gives Sarjana (S1).
        QCOMPARE(t.program, QString("Sarjana (S1)"));
        QCOMPARE(codes(t), QStringList({"MK003", "MK001", "MK002", "MK004"}));
        // 18 points over 7 credits, the same as the first averages row; MK004 is excluded.
        QCOMPARE(t.ipk, QString(" 2.57"));
        QCOMPARE(t.sks, QString("7"));
        QCOMPARE(t.bobot, QString("18"));
        QCOMPARE(t.yudisium, QString("-"));
        // The final-project title is carried on the transcript rows.
        QCOMPARE(t.rows.value(0, "Judul_SK_TA").toString(), QString("SISTEM PAKAR"));
        // Read alone stores no weight points.
        QVERIFY(TestDb::scalar("SELECT Bobot FROM penilaian WHERE NIM=? AND Kd_matakuliah='MK001'", {NimTi}).isNull());
        QCOMPARE(codes(TranscriptService::Read(NimTi, student, false)), QStringList({"MK002", "MK003", "MK004", "MK001"}));

        // Prepare gives no transcript for an unregistered or empty number, and writes nothing for
        // it.
        QVERIFY(!TranscriptService::Prepare("99999999"));
        QVERIFY(!TranscriptService::Prepare(""));
        const std::optional<Transcript> printed = TranscriptService::Prepare(NimTi);
        QVERIFY(printed);
        QCOMPARE(codes(*printed), codes(t));
        // Row 0 is MK003 (E, 2 credits). It shows the stored "0" rather than NULL, because Prepare
        // stores the weights before reading the rows.
        QCOMPARE(printed->rows.value(0, "Bobot").toString(), QString("0"));   // stored before the rows are read
        // MK001 is A with 3 credits: 3×4 = 12.
        QCOMPARE(TestDb::scalar("SELECT Bobot FROM penilaian WHERE NIM=? AND Kd_matakuliah='MK001'", {NimTi}).toString(),
                 QString("12"));
        // The second student has no grades and still gets a transcript, with Diploma III from the
        // 32 prefix.
        QCOMPARE(TranscriptService::Prepare(NimMi)->program, QString("Diploma III"));
    }

    // "Cetak" stores SKS x weight in every grade row of the student, from the
    // catalogue itself (whatever another window left in the course dataset),
    // leaves rows of unknown courses and of other students alone, and gives
    // the same values when printed again.
    void weightPointsStored()
    {
        // Codes MK001 to MK008. The expected stored values below are 12, 6, 8, 1 and 0, then 0 for
        // T, for the empty grade and for lower-case "a".
        addGrades(NimTi, parse("A3 B2 C4 D1 E3 T2 -3 a2"));
        // The second student's MK001 row reuses the existing catalogue entry.
        addGrades(NimMi, parse("A3"));
        TestDb::exec("INSERT INTO mata_kuliah (Kd_matakuliah, Nm_matakuliah, SKS) VALUES ('HALF1', 'SETENGAH', 2.5)");
        // The grade row names the course in lower case. The stored 12 below shows that it still
        // finds HALF1.
        TestDb::exec("INSERT INTO penilaian (NIM, Kd_matakuliah, Nilai, Bobot) VALUES (?, 'half1', 'A', NULL)",
                     {NimTi});
        // GONE1 has no catalogue row, so its Bobot "keep" must survive the print.
        TestDb::exec("INSERT INTO penilaian (NIM, Kd_matakuliah, Nilai, Bobot) VALUES (?, 'GONE1', 'A', 'keep')",
                     {NimTi});
        // Another student's rows, which the print must leave at 77.
        TestDb::exec("UPDATE penilaian SET Bobot='77' WHERE NIM=?", {NimMi});
        // Another window left one course in the shared course dataset.
        QueryMatakuliah(Condition().eq("m.Kd_matakuliah", "MK001"));
        choose(NimTi);
        print(true);
        auto bobotOf = [](const QString& kode) {
            return TestDb::scalar("SELECT Bobot FROM penilaian WHERE NIM=? AND Kd_matakuliah=?", {NimTi, kode});
        };
        const QStringList expected = {"12", "6", "8", "1", "0", "0", "0", "0"};
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(bobotOf(QString("MK%1").arg(i + 1, 3, 10, QChar('0'))).toString(), expected[i]);
        // 2.5 credits are treated as 3, giving 3×4 = 12.
        QCOMPARE(bobotOf("half1").toString(), QString("12"));   // 2.5 credits count as 3
        QCOMPARE(bobotOf("GONE1").toString(), QString("keep"));
        QCOMPARE(TestDb::scalar("SELECT Bobot FROM penilaian WHERE NIM=?", {NimMi}).toString(), QString("77"));
        // The transcript shows the stored values.
        QStringList shown;
        for (const ReportPage& p : ReportCapture::last().pages)
            shown << p.textsOf("QRDBText8");
        // Ten rows: MK001 to MK008, half1 and GONE1. Uncatalogued rows are printed too.
        QCOMPARE(shown.size(), 10);
        QVERIFY(shown.contains("12"));
        QVERIFY(shown.contains("keep"));
        // The weights are concatenated in code order, to check that a second print writes the same
        // values.
        const QString before =
            TestDb::scalar("SELECT GROUP_CONCAT(Bobot ORDER BY Kd_matakuliah) FROM penilaian WHERE NIM=?", {NimTi})
                .toString();
        print(true);
        QCOMPARE(TestDb::scalar("SELECT GROUP_CONCAT(Bobot ORDER BY Kd_matakuliah) FROM penilaian WHERE NIM=?", {NimTi})
                     .toString(),
                 before);
    }

    // A weight that cannot be stored stops the printing with the error
    // report, and no row of the student is changed.
    void weightErrorStopsPrinting()
    {
        addGrades(NimTi, parse("A3 B2"));
        // 5000 credits at grade A give 20000 points, which the write does not accept.
        TestDb::exec("INSERT INTO mata_kuliah (Kd_matakuliah, Nm_matakuliah, SKS) VALUES ('BIG1', 'TERLALU BESAR', 5000)");
        TestDb::exec("INSERT INTO penilaian (NIM, Kd_matakuliah, Nilai) VALUES (?, 'BIG1', 'A')", {NimTi});
        choose(NimTi);
        print(true);
        // The one box shown is the error report, and no report is printed.
        QCOMPARE(d->seen.size(), 1);
        QCOMPARE(d->seen[0].objectName, QString("ErrorBox"));
        QCOMPARE(ReportCapture::count(), 0);
        // Not even MK001 and MK002 got a weight, so the student's writes happen all together or
        // not at all.
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM penilaian WHERE NIM=? AND Bobot IS NOT NULL", {NimTi}).toInt(), 0);
    }

    // The student printed is the one in the box, also when the number was
    // typed after another student had been chosen.
    void typedNimIsComputed()
    {
        // Two A grades give 4.00 for the first student.
        addGrades(NimTi, parse("A3 A3"));
        // The second student's only course is 2 credits at C: 4 points, giving an IPK of 2.00.
        TestDb::exec("INSERT INTO mata_kuliah (Kd_matakuliah, Nm_matakuliah, SKS) VALUES ('MI001', 'BASIS DATA', 2)");
        TestDb::exec("INSERT INTO penilaian (NIM, Kd_matakuliah, Nilai) VALUES (?, 'MI001', 'C')", {NimMi});
        choose(NimTi);
        QCOMPARE(w->edipk->text(), QString(" 4.00"));
        // The number is typed over the chosen student without clicking. Printing must use the
        // typed number.
        w->cbnim->setEditText(NimMi);
        print(true, false);
        const ReportDocument& doc = ReportCapture::last();
        QCOMPARE(doc.pages[0].textOf("lbnama"), QString("SITI AMINAH"));
        QCOMPARE(doc.pages[0].textOf("lbnpm"), QString(NimMi));
        QCOMPARE(doc.pages.last().textOf("lbipk"), QString(" 2.00"));
        QCOMPARE(doc.pages.last().textOf("lbjmlsks"), QString("2"));
        QCOMPARE(doc.pages[0].textOf("lbpendidikan"), QString("Diploma III"));
        QCOMPARE(TestDb::scalar("SELECT Bobot FROM penilaian WHERE NIM=?", {NimMi}).toString(), QString("4"));
        // Printing also refreshes the window's fields to the printed student.
        QCOMPARE(w->edipk->text(), QString(" 2.00"));
    }

    void unknownStudent_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("not registered") << "99999999";
        QTest::newRow("empty") << "";
        // Text containing quotes must be treated as just another number that finds nobody.
        QTest::newRow("quotes") << "\" OR \"1\"=\"1";
    }
    void unknownStudent()
    {
        QFETCH(QString, typed);
        addGrades(NimTi, parse("A3"));
        // Grade rows of a number that is not (or no longer) a registered student.
        TestDb::exec("INSERT INTO penilaian (NIM, Kd_matakuliah, Nilai) VALUES ('99999999', 'MK001', 'A')");
        w->cbnim->setEditText(typed);
        QMetaObject::invokeMethod(w, "cbnimClick");
        QCOMPARE(d->messages(), QStringList({"Data Mahasiswa Tidak Ditemukan"}));
        d->clearSeen();
        print(true);
        QCOMPARE(d->messages(), QStringList({"Data Mahasiswa Tidak Ditemukan"}));
        QCOMPARE(ReportCapture::count(), 0);
        // The registered student's rows stay untouched.
        QVERIFY(TestDb::scalar("SELECT Bobot FROM penilaian WHERE NIM=?", {NimTi}).isNull());
        QVERIFY(TestDb::scalar("SELECT Bobot FROM penilaian WHERE NIM='99999999'").isNull());   // nothing written
    }

    // A print writes Bobot only on the rows whose value is wrong: a second
    // print writes no row, and the change log records the one real change.
    void printWritesOnlyChangedWeightPoints()
    {
        // The correct weights are 12, 6, 8 and 0. MK003 is preset to the wrong value 7, so only
        // that row needs a write.
        addGrades(NimTi, parse("A3 B2 C4 -2"));
        TestDb::exec("UPDATE penilaian SET Bobot = CASE Kd_matakuliah WHEN 'MK001' THEN '12' WHEN 'MK002' THEN '6' "
                     "WHEN 'MK003' THEN '7' ELSE '0' END WHERE NIM=?",
                     {NimTi});
        // The log is emptied so the single expected entry can be counted.
        TestDb::exec("DELETE FROM log_perubahan");
        // Counts every row an UPDATE of the program's connection reaches, written or not.
        TestDb::exec("CREATE TRIGGER akd_test_rows_updated AFTER UPDATE ON penilaian FOR EACH ROW "
                     "SET @akd_rows_updated = COALESCE(@akd_rows_updated, 0) + 1");
        auto rowsUpdated = [] {
            QSqlQuery q(DM->Baseakademik->db());
            q.exec("SELECT COALESCE(@akd_rows_updated, 0)");
            // -1 marks a query that returned no row.
            return q.next() ? q.value(0).toInt() : -1;
        };
        choose(NimTi);
        const int before = rowsUpdated();
        print(true);
        const int first = rowsUpdated() - before;
        print(false);
        const int second = rowsUpdated() - before - first;
        TestDb::exec("DROP TRIGGER akd_test_rows_updated");
        // The first print reaches only MK003. The second reaches no row, because every value is
        // already right.
        QCOMPARE(first, 1);
        QCOMPARE(second, 0);
        QCOMPARE(TestDb::scalar("SELECT Bobot FROM penilaian WHERE NIM=? AND Kd_matakuliah='MK003'", {NimTi}).toString(),
                 QString("8"));
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM log_perubahan").toInt(), 1);
        // The key is "NIM / course / academic year".
        QCOMPARE(TestDb::scalar("SELECT Kunci FROM log_perubahan").toString(), QString("%1 / MK003 / 2010/2011").arg(NimTi));
        QCOMPARE(ReportCapture::count(), 2);
    }

    // Neither transcript ticked: "Cetak" does nothing.
    void nothingTicked()
    {
        addGrades(NimTi, parse("A3"));
        choose(NimTi);
        // The button is pressed while the window's transcript boxes are left as they are.
        QMetaObject::invokeMethod(w, "xpBitBtn2Click");
        QCOMPARE(ReportCapture::count(), 0);
        QVERIFY(d->seen.isEmpty());
        // Nothing is stored either, so weights are written only when a transcript is actually
        // printed.
        QVERIFY(TestDb::scalar("SELECT Bobot FROM penilaian WHERE NIM=?", {NimTi}).isNull());
    }

    void boxesUntickEachOther()
    {
        // Each pair works as one choice: transcript kind (penuh/sementara) and programme
        // (teknik/mi).
        w->ckpenuh->click();
        w->cksementara->click();
        QVERIFY(!w->ckpenuh->isChecked());
        QVERIFY(w->cksementara->isChecked());
        w->ckpenuh->click();
        QVERIFY(!w->cksementara->isChecked());
        w->ckteknik->click();
        w->cbmi->click();
        QVERIFY(!w->ckteknik->isChecked());
        QVERIFY(w->cbmi->isChecked());
    }

    // The programme boxes fill the programme texts and the accreditation
    // number; the level follows the student number.
    void programmeTexts_data()
    {
        // Department and level follow the ticked box: Informatika gives Stratum-1 even for a 32
        // number. The programme line follows the number.
        QTest::addColumn<bool>("teknik");
        QTest::addColumn<QString>("nim");
        QTest::addColumn<QString>("jurusan");
        QTest::addColumn<QString>("jenjang");
        QTest::addColumn<QString>("banpt");
        QTest::addColumn<QString>("program");
        QTest::newRow("Informatika, 11") << true << NimTi << "Informatics" << "Stratum-1"
                                         << "027/BAN-PT/Ak-IX/S1/III/2011" << "Sarjana (S1)";
        // Sistem Informasi shows the note.ini "C" number in place of the "B" one.
        QTest::newRow("Sistem Informasi, 32") << false << NimMi << "Informatics System" << "Diploma III"
                                              << "019/BAN-PT/Ak-VII/DPL-III/IV/2009" << "Diploma III";
        QTest::newRow("Informatika, 32") << true << NimMi << "Informatics" << "Stratum-1"
                                         << "027/BAN-PT/Ak-IX/S1/III/2011" << "Diploma III";
    }
    void programmeTexts()
    {
        QFETCH(bool, teknik);
        QFETCH(QString, nim);
        QFETCH(QString, jurusan);
        QFETCH(QString, jenjang);
        QFETCH(QString, banpt);
        QFETCH(QString, program);
        addGrades(nim, parse("B3"));
        (teknik ? w->ckteknik : w->cbmi)->click();
        // Both boxes set the same signer title.
        QCOMPARE(w->edketua->text(), QString("Pembantu Ketua Bidang Akademik"));
        QCOMPARE(w->edjurusan->text(), jurusan);
        QCOMPARE(w->edjenjang->text(), jenjang);
        QCOMPARE(w->edbanpt->text(), banpt);
        choose(nim);
        print(true, teknik);
        const ReportPage& p = ReportCapture::last().pages[0];
        for (const char* e : {"lbprogramstudi", "lbstudi", "lbjurusan1", "lbjurusan"})
            QCOMPARE(p.textOf(e), jurusan);
        QCOMPARE(p.textOf("lbpendidikan"), program);
        QCOMPARE(p.textOf("lblevel"), jenjang);
        QCOMPARE(p.textOf("lbnoban"), banpt);
        const ReportPage& last = ReportCapture::last().pages.last();
        // The last page carries the Informatika title and final-project labels or the Sistem
        // Informasi ones, never both.
        QCOMPARE(last.textsOf("lbtitleti").size(), teknik ? 1 : 0);
        QCOMPARE(last.textsOf("lbfinal").size(), teknik ? 1 : 0);
        QCOMPARE(last.textsOf("lbtitlesk").size(), teknik ? 0 : 1);
        QCOMPARE(last.textsOf("lbproject").size(), teknik ? 0 : 1);
        // The temporary transcript prints the number only for Informatika.
        print(false, teknik);
        const ReportDocument& temp = ReportCapture::last();
        QCOMPARE(temp.pages[0].textOf("lbprogram"), program);
        // lbnomor appears only for Informatika.
        QCOMPARE(temp.pages[0].textsOf("lbnomor"), teknik ? QStringList{banpt} : QStringList());
        QCOMPARE(temp.pages.last().textsOf("lbti").size(), teknik ? 1 : 0);
        QCOMPARE(temp.pages.last().textsOf("lbmi").size(), teknik ? 0 : 1);
        QCOMPARE(temp.pages.last().textOf(teknik ? "lbti" : "lbmi"), QString("Pembantu Ketua Bidang Akademik"));
    }

    // Editing the number writes the default signer back, and the other way
    // round; a cancelled box stores an empty text.
    void noteIniEdits()
    {
        // The typed text answers the next input box.
        d->type("045/BAN-PT/Ak-X/S1/2015");
        QMetaObject::invokeMethod(w, "SpeedButton1Click");
        QCOMPARE(d->seen.size(), 1);
        QCOMPARE(d->seen[0].kind, QString("input"));
        QCOMPARE(d->seen[0].title, QString("Nomor BAN-PT Baru"));
        QCOMPARE(d->seen[0].text, QString("Nomor : "));
        // The entered number is written to key B, and key C stays as it was.
        QCOMPARE(ReadNoteIni("Config", "B"), QString("045/BAN-PT/Ak-X/S1/2015"));
        QCOMPARE(ReadNoteIni("Config", "C"), QString("019/BAN-PT/Ak-VII/DPL-III/IV/2009"));
        QCOMPARE(w->edbanpt->text(), QString("045/BAN-PT/Ak-X/S1/2015"));
        // Editing the number leaves the default signer in the field.
        QCOMPARE(w->edpk->text(), QString("Dr. Rahmat Santika, SE., M.Si.Ak., CA."));

        d->clearSeen();
        d->type("Ir. Andi Wijaya, M.T.");
        QMetaObject::invokeMethod(w, "SpeedButton2Click");
        QCOMPARE(d->seen[0].title, QString("PEMBANTU KETUA BIDANG AKADEMIK"));
        QCOMPARE(d->seen[0].text, QString("Nama : "));
        // Editing the signer writes the default number back to key B.
        QCOMPARE(ReadNoteIni("Config", "B"), QString("027/BAN-PT/Ak-IX/S1/III/2011"));
        QCOMPARE(ReadNoteIni("Config", "P"), QString("Ir. Andi Wijaya, M.T."));
        QCOMPARE(w->edbanpt->text(), QString("027/BAN-PT/Ak-IX/S1/III/2011"));
        QCOMPARE(w->edpk->text(), QString("Ir. Andi Wijaya, M.T."));

        // The signer is printed on both transcripts.
        addGrades(NimTi, parse("A3"));
        choose(NimTi);
        print(true);
        QCOMPARE(ReportCapture::last().pages.last().textOf("lbpk"), QString("Ir. Andi Wijaya, M.T."));
        print(false);
        QCOMPARE(ReportCapture::last().pages.last().textOf("lbketua"), QString("Ir. Andi Wijaya, M.T."));

        d->clearSeen();
        // A cancelled input box stores an empty number and writes the default signer back to P.
        d->cancelInput();
        QMetaObject::invokeMethod(w, "SpeedButton1Click");
        QCOMPARE(ReadNoteIni("Config", "B"), QString());
        QCOMPARE(ReadNoteIni("Config", "P"), QString("Dr. Rahmat Santika, SE., M.Si.Ak., CA."));
        QCOMPARE(w->edbanpt->text(), QString());
    }

    void datesInWords_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("en");
        // Indonesian uses "dd Month yyyy" with local month names. English uses "Month dd, yyyy"
        // and keeps the zero-padded day.
        QTest::newRow("November") << "05/11/1990" << "05 Nopember 1990" << "November 05, 1990";
        QTest::newRow("August") << "15/08/2012" << "15 Agustus 2012" << "August 15, 2012";
        QTest::newRow("January") << "31/01/2000" << "31 Januari 2000" << "January 31, 2000";
        QTest::newRow("May") << "01/05/2011" << "01 Mei 2011" << "May 01, 2011";
        QTest::newRow("empty") << "" << "" << "";
        // Text that does not parse as a date gives empty words in both languages.
        QTest::newRow("not a date") << "xx/yy/zzzz" << "" << "";
    }
    void datesInWords()
    {
        QFETCH(QString, date);
        QFETCH(QString, id);
        QFETCH(QString, en);
        QCOMPARE(Tfrmtranskrip::IndonesianWords(date), id);
        QCOMPARE(Tfrmtranskrip::EnglishWords(date), en);
    }

    // Birth, graduation and decree dates in both languages, whatever the
    // machine's language.
    void datesOnTheTranscript()
    {
        addGrades(NimTi, parse("A3"));
        addFinalProject(NimTi, QDate(2012, 8, 15), "SISTEM INFORMASI NILAI", "APLIKASI KASIR");
        choose(NimTi);
        QCOMPARE(w->edtgllahir->text(), QString("05/11/1990"));
        QCOMPARE(w->tgllulus->text(), QString("15/08/2012"));
        // The decree date printed on the last page is taken from this date field.
        w->datetgl->setDate(QDate(2013, 11, 3));
        print(true);
        const ReportDocument& doc = ReportCapture::last();
        const ReportPage& p = doc.pages[0];
        QCOMPARE(p.textOf("lblahir"), QString("Cisarani, 05 Nopember 1990"));
        QCOMPARE(p.textOf("lblahirenglish"), QString("Cisarani, November 05, 1990"));
        QCOMPARE(p.textOf("lbtanggal"), QString("15 Agustus 2012"));
        QCOMPARE(p.textOf("lbtgllulusenglish"), QString("August 15, 2012"));
        const ReportPage& last = doc.pages.last();
        QCOMPARE(last.textOf("lbtglsk"), QString("03 Nopember 2013"));
        QCOMPARE(last.textOf("lbtglskenglish"), QString("November 03, 2013"));
        // QRDBText10 holds the thesis title and QRDBText9 the practical-work title.
        QCOMPARE(last.textOf("QRDBText10"), QString("SISTEM INFORMASI NILAI"));
        QCOMPARE(last.textOf("QRDBText9"), QString("APLIKASI KASIR"));
    }

    // A student without a birth date or a final-project row still gets both
    // transcripts, with those dates left empty.
    void emptyDatesPrintEmpty()
    {
        // The second student has a null birth date and no tugas_akhir row.
        addGrades(NimMi, parse("B2"));
        choose(NimMi);
        QVERIFY(d->seen.isEmpty());
        QCOMPARE(w->edtgllahir->text(), QString());
        QCOMPARE(w->tgllulus->text(), QString());
        print(true, false);
        QVERIFY(d->seen.isEmpty());
        QCOMPARE(ReportCapture::count(), 1);
        const ReportPage& p = ReportCapture::last().pages[0];
        // With no birth date the place is printed alone, without a comma.
        QCOMPARE(p.textOf("lblahir"), QString("Bandung"));
        QCOMPARE(p.textOf("lblahirenglish"), QString("Bandung"));
        QCOMPARE(p.textOf("lbtanggal"), QString());
        QCOMPARE(p.textOf("lbtgllulusenglish"), QString());
        print(false, false);
        QVERIFY(d->seen.isEmpty());
        QCOMPARE(ReportCapture::count(), 2);
    }

    void fullTranscript()
    {
        addGrades(NimTi, parse("A3 B2 E2"));
        TestDb::exec("UPDATE mata_kuliah SET Nm_matakuliah='ALGORITMA', matakuliah_english='ALGORITHMS' "
                     "WHERE Kd_matakuliah='MK003'");
        // The longest names of the catalogue fit their halves of the cell whole.
        TestDb::exec("UPDATE mata_kuliah SET Nm_matakuliah='Pengantar Teknologi Informasi VIII', "
                     "matakuliah_english='Introduction to Information Technology VIII' WHERE Kd_matakuliah='MK002'");
        TestDb::exec("UPDATE mata_kuliah SET Nm_matakuliah='Testing dan Implementasi Sistem VIII', "
                     "matakuliah_english='System Testing and Implementation VIII' WHERE Kd_matakuliah='MK001'");
        addFinalProject(NimTi, QDate(2012, 8, 15), "SISTEM PAKAR", "APLIKASI GUDANG");
        choose(NimTi);
        print(true);
        const ReportDocument& doc = ReportCapture::last();
        QCOMPARE(doc.name, QString("QuickRep1"));
        // Legal paper, portrait, and three rows fit on one page.
        QCOMPARE(doc.pageSize.id(), QPageSize::Legal);
        QCOMPARE(doc.orientation, QPageLayout::Portrait);
        QCOMPARE(doc.pageCount(), 1);
        const ReportPage& p = doc.pages[0];
        const QStringList t = p.texts();
        for (const char* s : {"TRANSKRIP NILAI", "Academic Transcript", "NAMA", "Name", "TEMPAT, TANGGAL LAHIR",
                              "Place and Date of Birth", "NPM", "Registration Number", "TANGGAL LULUS",
                              "Date of Completion", "PROGRAM STUDI", "Field of Study", "JURUSAN", "JENJANG",
                              "Level of Study", "STATUS", "Terakreditasi BAN-PT", "Status", "No :", "DAFTAR NILAI",
                              "List of Grades", "Kode", "Code", "Nama Matakuliah", "Subject", "Nilai", "Grades", "SKS",
                              "Credit", "Bobot", "Weight", "Judul Proyek Perangkat Lunak", "Title of Software Project",
                              "Jumlah Matakuliah", "Total Subject", "Jumlah SKS", "Total Credits",
                              "Index Prestasi Komulatif", "Grade Point Average", "Yudisium", "Yudicium", "Cisarani,",
                              "Ketua STMIK KTZ", "(Chairman of STMIK KTZ)", "Halaman", "Page"})
            QVERIFY2(t.contains(QString::fromLatin1(s)), s);
        QCOMPARE(p.textOf("lbnama"), QString("BUDI SANTOSO"));
        QCOMPARE(p.textOf("lbnpm"), QString(NimTi));
        // Rows in course-name order, numbered, with both names.
        QCOMPARE(p.textsOf("QRSysData1"), QStringList({"1", "2", "3"}));
        QCOMPARE(p.textsOf("QRDBText4"),
                 QStringList({"ALGORITMA", "Pengantar Teknologi Informasi VIII", "Testing dan Implementasi Sistem VIII"}));
        QCOMPARE(p.textsOf("QRDBText5"), QStringList({"ALGORITHMS", "Introduction to Information Technology VIII",
                                                      "System Testing and Implementation VIII"}));
        QCOMPARE(p.textsOf("QRDBText3"), QStringList({"MK003", "MK002", "MK001"}));
        QCOMPARE(p.textsOf("QRDBText6"), QStringList({"E", "B", "A"}));
        QCOMPARE(p.textsOf("QRDBText7"), QStringList({"2", "2", "3"}));
        // Stored weights per row: E 2→0, B 2→6, A 3→12.
        QCOMPARE(p.textsOf("QRDBText8"), QStringList({"0", "6", "12"}));
        QCOMPARE(p.textOf("lbjmlmatakuliah"), QString("3"));
        // The repeated owner line is empty on the first page.
        QCOMPARE(p.textOf("QRLblNim"), QString());
        QCOMPARE(p.textsOf("QRSysData2"), QStringList({"1"}));
        QCOMPARE(p.textsOf("QRSysData3"), QStringList({"1"}));
        // The letterhead across the top.
        bool letterhead = false;
        for (const ReportItem& it : p.items)
            letterhead = letterhead || (it.kind == ReportItem::Picture && it.rect.width() > 150);
        QVERIFY(letterhead);
        savePage(doc, 0, "transkrip-penuh");
    }

    // A long transcript runs over pages: headings and the owner's name and
    // number repeat on every later page, rows keep their numbers, the
    // summary closes the last page, and nothing enters the bottom margin.
    void longTranscriptRepeatsHeaders()
    {
        QStringList g;
        // Position i%3==0 gives A2 and the others give B3, 70 rows in all.
        for (int i = 0; i < 70; ++i)
            g << (i % 3 ? "B3" : "A2");
        addGrades(NimTi, parse(g.join(' ')));
        choose(NimTi);
        print(true);
        const ReportDocument& doc = ReportCapture::last();
        QVERIFY(doc.pageCount() >= 2);
        QStringList numbers;
        for (int i = 0; i < doc.pageCount(); ++i) {
            const ReportPage& p = doc.pages[i];
            QCOMPARE(p.textsOf("QRLabel1").size(), i == 0 ? 1 : 0);   // title: first page only
            QVERIFY(p.texts().contains("DAFTAR NILAI"));
            QVERIFY(p.texts().contains("Weight"));
            // From the second page on, the name and NPM line is filled in.
            QCOMPARE(p.textOf("QRLblNim"),
                     i == 0 ? QString() : QString("NAMA     : BUDI SANTOSO\nNPM         : %1").arg(NimTi));
            QCOMPARE(p.textsOf("QRSysData2"), QStringList({QString::number(i + 1)}));
            QCOMPARE(p.textsOf("lbipk").size(), i == doc.pageCount() - 1 ? 1 : 0);
            numbers << p.textsOf("QRSysData1");
            for (const ReportItem& it : p.items)
                QVERIFY(it.rect.bottom() <= 355.6 - 40 + 1e-6);
        }
        QCOMPARE(numbers.size(), 70);
        QCOMPARE(numbers.first(), QString("1"));
        QCOMPARE(numbers.last(), QString("70"));
        savePage(doc, 1, "transkrip-penuh-halaman2");
    }

    void temporaryTranscript()
    {
        // MK003 has an empty grade, so 5 credits and 18 points give 3.60.
        addGrades(NimTi, parse("A3 B2 -2"));
        TestDb::exec("UPDATE mata_kuliah SET Nm_matakuliah='Pengantar Teknologi Informasi VIII', "
                     "matakuliah_english='Introduction to Information Technology VIII' WHERE Kd_matakuliah='MK003'");
        TestDb::exec("UPDATE mata_kuliah SET Nm_matakuliah='Testing dan Implementasi Sistem VIII' WHERE Kd_matakuliah='MK002'");
        // A final-project row with a null graduation date.
        addFinalProject(NimTi, QVariant(QMetaType(QMetaType::QDate)), "SISTEM PAKAR", "APLIKASI GUDANG");
        choose(NimTi);
        print(false);
        const ReportDocument& doc = ReportCapture::last();
        QCOMPARE(doc.name, QString("QuickRep2"));
        QCOMPARE(doc.pageSize.id(), QPageSize::Legal);
        QCOMPARE(doc.orientation, QPageLayout::Portrait);
        const ReportPage& p = doc.pages[0];
        const QStringList t = p.texts();
        for (const char* s : {"STMIK KTZ CISARANI",
                              "Jl. Cempaka Raya No. 158A Telp. (0200) 512303 Fax. (0200) 512304 Cisarani",
                              "TRANSKRIP NILAI SEMENTARA", "Nama", "Nomor Pokok Mahasiswa", "Program Pendidikan",
                              "Terakreditasi BAN - PT", "Nomor :", "Jumlah", "Indeks Prestasi        :",
                              "JUDUL TUGAS AKHIR", "JUDUL KERJA PRAKTEK", "Keterangan", "A = 4 = Memuaskan",
                              "B = 3 = Baik", "C = 2 = Cukup", "D = 1 = Kurang", "E = 0 = Tidak Lulus", "Cisarani,",
                              "Lembar  :"})
            QVERIFY2(t.contains(QString::fromLatin1(s)), s);
        // Only the temporary title appears, never the full transcript's title on its own.
        QVERIFY(!t.contains("TRANSKRIP NILAI"));
        QCOMPARE(p.textOf("lbnama"), QString("BUDI SANTOSO"));
        // Course-name order; the longest names fit whole.
        QCOMPARE(p.textsOf("QRDBText4"), QStringList({"MATAKULIAH MK001", "Pengantar Teknologi Informasi VIII",
                                                      "Testing dan Implementasi Sistem VIII"}));
        QCOMPARE(p.textsOf("QRDBText5")[1], QString("Introduction to Information Technology VIII"));
        // Name order puts MK001, MK003 and MK002 first to last, so the empty grade sits in the
        // middle.
        QCOMPARE(p.textsOf("QRDBText6"), QStringList({"A", "", "B"}));
        QCOMPARE(p.textOf("lbsks"), QString("5"));
        QCOMPARE(p.textOf("lbbobot"), QString("18"));
        QCOMPARE(p.textOf("lbprestasi"), QString(" 3.60"));
        QCOMPARE(p.textOf("QRDBText10"), QString("SISTEM PAKAR"));
        // Today's date under the place.
        QCOMPARE(p.textOf("QRSysData2"), QDate::currentDate().toString("dd/MM/yyyy"));
        QCOMPARE(p.textOf("QRSysData3"), QString("1"));
        savePage(doc, 0, "transkrip-sementara");
    }

    void transcriptAsPdf()
    {
        addGrades(NimTi, parse("A3 B2"));
        choose(NimTi);
        print(true);
        QTemporaryDir dir;
        const QString path = dir.filePath("transkrip.pdf");
        // The captured document must write to PDF even when pdftotext is missing.
        QVERIFY(ReportCapture::last().writePdf(path));
        const QString tool = QStandardPaths::findExecutable("pdftotext");
        if (tool.isEmpty())
            QSKIP("pdftotext is not installed");
        QProcess p;
        p.start(tool, {"-layout", path, "-"});
        // The tool gets 30 seconds before the test fails.
        QVERIFY(p.waitForFinished(30000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        // A3 B2 gives 18/5 = 3.60. Only the digits are checked, so the leading space of the layout
        // does not matter.
        for (const char* s : {"TRANSKRIP NILAI", "BUDI SANTOSO", "MATAKULIAH MK001", "COURSE MK002", "3.60",
                              "Ketua STMIK KTZ", NimTi})
            QVERIFY2(text.contains(QLatin1String(s)), s);
    }

private:
    // With AKD_PAGE_DIR set, a page is also written as a picture there (to look at it).
    static void savePage(const ReportDocument& doc, int page, const QString& name)
    {
        // Without AKD_PAGE_DIR nothing is written.
        const QString dir = qEnvironmentVariable("AKD_PAGE_DIR");
        if (!dir.isEmpty())
            doc.renderPage(page, 110).save(QDir(dir).filePath(name + ".png"));
    }
};

int main(int argc, char** argv)
{
    // The Indonesian locale is set before QApplication is created, so the application starts under
    // it. This checks that dates and numbers do not depend on the machine's language.
    qputenv("LC_ALL", "id_ID.UTF-8");
    qputenv("LANG", "id_ID.UTF-8");
    QApplication app(argc, argv);
    TestMenuTranskrip t;
    // Runs every private slot of the test object, with command-line selection of tests and rows.
    return QTest::qExec(&t, argc, argv);
}

#include "tst_menutranskrip.moc"
