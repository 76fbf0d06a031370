// The study result card (KHS): grade-point averages, the print counter, the
// key filters and the laid-out card.
#include "DialogDriver.h"
#include "ReportCapture.h"
#include "ReportPreview.h"
#include "TestDb.h"
#include "U_DM.h"
#include "U_cetakkhs.h"
#include "U_menukhs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Eight digits, the length ednim accepts; setGrades() and most previews use it.
const char* const Nim = "32100001";

// A grade row: course code, credits (0 = course not in the catalogue),
// grade, semester, academic year.
struct Grade {
    QString kode;
    int sks;
    QString nilai;
    QString semester = "1";
    QString tahun = "2010/2011";
};

// Clears all four tables, the print counter included, so every test starts with no prints counted.
// A catalogue row is added only when credits are above 0, and INSERT IGNORE skips a code that is
// already there; every grade gets a penilaian row, catalogued or not.
void setGrades(const QList<Grade>& grades, const QString& nim = Nim)
{
    TestDb::clear({"penilaian", "mata_kuliah", "mahasiswa", "tbl_jmlcetakkhs"});
    TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs) VALUES (?, 'SITI AMINAH')", {nim});
    for (const Grade& g : grades) {
        if (g.sks > 0)
            TestDb::exec("INSERT IGNORE INTO mata_kuliah (Kd_matakuliah, Nm_matakuliah, SKS, Jurusan) "
                         "VALUES (?, ?, ?, 'Manajemen Informatika')",
                         {g.kode, "MATAKULIAH " + g.kode, g.sks});
        TestDb::exec("INSERT INTO penilaian (NIM, Kd_matakuliah, Thn_akademik, Semester, Nilai) VALUES (?,?,?,?,?)",
                     {nim, g.kode, g.tahun, g.semester, g.nilai});
    }
}

// Grades given as "A3 B2 E2" (letter, credits; "-2" is an empty grade, "X" a
// course missing from the catalogue), optionally "@2" for semester 2 of 2011/2012.
QList<Grade> parse(const QString& grades)
{
    QList<Grade> out;
    int i = 0;
    for (QString tok : grades.split(' ', Qt::SkipEmptyParts)) {
        Grade g;
        if (tok.startsWith('@')) {
            tok = tok.mid(1);
            g.semester = "2";
            g.tahun = "2011/2012";
        }
        // i counts every token, the X ones included, so "A3 XB" gives MK001 and then XX2.
        g.kode = QString("MK%1").arg(++i, 3, 10, QChar('0'));
        if (tok.startsWith('X')) {   // not in the catalogue
            g.kode = QString("XX%1").arg(i);
            tok = tok.mid(1);
            g.sks = 0;
            g.nilai = tok;
        } else {
            // "-2" leaves the grade a null string with 2 credits. Any other first character, lower
            // case included, is kept as the grade.
            g.nilai = tok.left(1) == "-" ? QString() : tok.left(1);
            g.sks = tok.mid(1).toInt();
        }
        out << g;
    }
    return out;
}

} // namespace

// Fixture for Tfrmmenukhs: each slot gets a fresh window between report capture begin() and end().
// Tables are filled per test by setGrades(), not in init().
class TestMenuKhs : public QObject {
    Q_OBJECT
    Tfrmmenukhs* w = nullptr;

    // Fills the selection and presses "&Preview".
    void preview(DialogDriver& d, const QString& nim, const QString& semester, const QString& year)
    {
        // setText and setEditText bypass the key filters, but setting the first year still fills
        // the second.
        w->ednim->setText(nim);
        w->cbsemester2->setEditText(semester);
        w->edtahun1->setText(year);
        d.clearSeen();
        QMetaObject::invokeMethod(w, "xpBitBtn1Click");
    }

private slots:
    void initTestCase()
    {
        TestDb::init("menukhs");
        // The expected texts such as "2,57" need the decimal comma, so a locale that was not
        // applied fails here once rather than in every test.
        QCOMPARE(QLocale::system().decimalPoint(), QString(","));
    }
    void cleanupTestCase() { TestDb::cleanup(); }
    void init()
    {
        w = new Tfrmmenukhs;
        w->show();
        ReportCapture::begin();
    }
    void cleanup()
    {
        ReportCapture::end();
        w->close();
        delete w;
        w = nullptr;
    }

    void windowAndControls()
    {
        QCOMPARE(w->objectName(), QString("frmmenukhs"));
        QCOMPARE(w->ednim->maxLength(), 8);
        QCOMPARE(w->edtahun1->maxLength(), 4);
        QVERIFY(w->edtahun2->isReadOnly());
        QCOMPARE(w->cbsemester2->count(), 7);
        QCOMPARE(w->cbsemester2->itemText(0), QString("1"));
        QCOMPARE(w->cbsemester2->itemText(6), QString("7"));
        QCOMPARE(w->xpBitBtn1->text(), QString("&Preview"));
        QCOMPARE(w->xpBitBtn3->text(), QString("Close"));
        for (QLineEdit* e : {w->edip, w->edipk, w->edjmlsks, w->edjmlmatakuliah, w->edsks})
            QVERIFY(!e->isVisible());
        // Activation opens the grade query on the typed student.
        const QStringList sql = DM->Qpenilaian->sql();
        // Line five, "where 1=1", lets each filter be appended as an "AND …" line: the NIM here,
        // and the semester while a card is open.
        QCOMPARE(sql.size(), 6);
        QCOMPARE(sql[1], QString("from penilaian as n"));
        QCOMPARE(sql[4], QString("where 1=1"));
        QVERIFY(sql[5].startsWith("AND n.NIM="));
        QVERIFY(DM->Qpenilaian->active());
    }

    void keyFilters_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // Only digits survive: "32a1-0 0.01" keeps 3, 2, 1, 0, 0, 0 and 1, giving "3210001".
        QTest::newRow("nim digits only") << "ednim" << "32a1-0 0.01" << "3210001";
        QTest::newRow("nim max length") << "ednim" << "1234567890" << "12345678";
        QTest::newRow("semester 8") << "cbsemester2" << "8" << "";
        QTest::newRow("semester 0") << "cbsemester2" << "0" << "";
        QTest::newRow("semester 9") << "cbsemester2" << "9" << "";
        QTest::newRow("semester letters") << "cbsemester2" << "ab" << "";
        // Only one character from 1 to 7 is kept: in "07" the 0 is dropped and the 7 kept; in "34"
        // only the 3 is kept.
        QTest::newRow("semester digit") << "cbsemester2" << "07" << "7";
        QTest::newRow("semester max length") << "cbsemester2" << "34" << "3";
        QTest::newRow("year digits only") << "edtahun1" << "20x1o0" << "2010";
    }
    // Keys go to the widget that has the focus, as the keyboard sends them.
    void keyFilters()
    {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        // The window must be active, otherwise setFocus() gives no focus widget to send keys to.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto text = [&] {
            return control == "cbsemester2" ? w->cbsemester2->currentText()
                                            : w->findChild<QLineEdit*>(control)->text();
        };
        QWidget* box = w->findChild<QWidget*>(control);
        QVERIFY(box);
        if (control == "cbsemester2")
            w->cbsemester2->setEditText(QString());
        else
            w->findChild<QLineEdit*>(control)->clear();
        box->setFocus();
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        // An editable combo box hands focus to its inner line edit, so the focus widget may be a
        // child of box.
        QVERIFY(focused == box || box->isAncestorOf(focused));
        QTest::keyClicks(focused, typed);
        QCOMPARE(text(), kept);
        if (!kept.isEmpty()) {
            // The focus is set again so that the Backspace goes to the box under test, and one
            // character must disappear.
            box->setFocus();   // a chosen semester moves the focus on to the year
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
            QCOMPARE(text(), kept.left(kept.size() - 1));
        }
    }

    void secondYearFollowsTheFirst()
    {
        w->edtahun1->setText("2010");
        QCOMPARE(w->edtahun2->text(), QString("2011"));
        w->edtahun1->clear();
        QCOMPARE(w->edtahun2->text(), QString());
        // Pasted text that is no number is reported.
        DialogDriver d;
        // setText bypasses the key filter, so text that is not a number reaches the year handler,
        // which shows the error box.
        w->edtahun1->setText("20x");
        QCOMPARE(d.seen.size(), 1);
        QCOMPARE(d.seen[0].objectName, QString("ErrorBox"));
    }

    void gradePoints_data()
    {
        QTest::addColumn<QString>("grades");       // see parse()
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("semesterSks");
        QTest::addColumn<QString>("courses");
        QTest::addColumn<QString>("ipk");
        QTest::addColumn<QString>("totalSks");
        // The rows imply weights of A 4, B 3, C 2, and 0 for E, T and lower-case letters; the
        // credits of empty grades enter the credit totals but not the divisor. A3 B2 E2:
        // (12+6+0)/7 = 2.571, shown "2,57". A3 -2: 12/3 = 4 with 5 credits. A3 XB: the
        // uncatalogued course counts as a course but adds neither credits nor points, so 12/3 = 4.
        QTest::newRow("A3 B2 E2 rounds down") << "A3 B2 E2" << "2,57" << "7" << "3" << "2,57" << "7";
        QTest::newRow("empty grade counts credits only") << "A3 -2" << "4" << "5" << "2" << "4" << "5";
        QTest::newRow("25/8 rounds half up") << "A4 B3 E1" << "3,13" << "8" << "3" << "3,13" << "8";
        QTest::newRow("T counts like E") << "A3 T3" << "2" << "6" << "2" << "2" << "6";
        QTest::newRow("only E") << "E2 E3" << "0" << "5" << "2" << "0" << "5";
        QTest::newRow("one decimal") << "A2 B2" << "3,5" << "4" << "2" << "3,5" << "4";
        QTest::newRow("lower-case letter weighs 0") << "a3 B3" << "1,5" << "6" << "2" << "1,5" << "6";
        // The IPK also takes semester 2 of 2011/2012: (12+6)/6 = 3 over 3+3+2 = 8 credits, while
        // the IP stays 12/3 = 4 for semester 1.
        QTest::newRow("IPK takes later semesters") << "A3 @C3 @-2" << "4" << "3" << "1" << "3" << "8";
        QTest::newRow("course not in catalogue") << "A3 XB" << "4" << "3" << "2" << "4" << "3";
    }
    void gradePoints()
    {
        QFETCH(QString, grades);
        QFETCH(QString, ip);
        QFETCH(QString, semesterSks);
        QFETCH(QString, courses);
        QFETCH(QString, ipk);
        QFETCH(QString, totalSks);
        setGrades(parse(grades));
        DialogDriver d;
        preview(d, Nim, "1", "2010");
        QCOMPARE(d.messages().size(), 1);   // the counter's message only
        QCOMPARE(w->edip->text(), ip);
        QCOMPARE(w->edsks->text(), semesterSks);
        QCOMPARE(w->edjmlmatakuliah->text(), courses);
        QCOMPARE(w->edipk->text(), ipk);
        QCOMPARE(w->edjmlsks->text(), totalSks);
        // The card shows the same values, and the dataset is back on the semester.
        QCOMPARE(ReportCapture::count(), 1);
        const ReportPage& page = ReportCapture::last().pages.value(0);
        QCOMPARE(page.textOf("lbip"), ip);
        QCOMPARE(page.textOf("lbip2"), ip);
        QCOMPARE(page.textOf("lbipk"), ipk);
        QCOMPARE(page.textOf("lbsks"), semesterSks);
        QCOMPARE(page.textOf("lbtotalsks"), totalSks);
        QCOMPARE(page.textOf("lbjmlmatakuliah"), courses);
        // One QRDBText6 per course row, so the row count equals the course count.
        QCOMPARE(page.textsOf("QRDBText6").size(), courses.toInt());
    }

    void roundingHalvesUp_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<double>("graded");
        QTest::addColumn<double>("gpa");
        // RoundedGpa must round half up to two places, also for 2.675 and 1.005, whose doubles lie
        // just below the half. 33349/10000 shows that the value is rounded once, not digit by
        // digit. QCOMPARE compares doubles fuzzily.
        QTest::newRow("3.125") << 25.0 << 8.0 << 3.13;
        QTest::newRow("2.571") << 18.0 << 7.0 << 2.57;
        QTest::newRow("2.675") << 107.0 << 40.0 << 2.68;    // not exact in binary
        QTest::newRow("1.005") << 201.0 << 200.0 << 1.01;   // not exact in binary
        QTest::newRow("3.3349") << 33349.0 << 10000.0 << 3.33;
        QTest::newRow("fractional sums") << 12.5 << 4.0 << 3.13;
    }
    void roundingHalvesUp()
    {
        QFETCH(double, points);
        QFETCH(double, graded);
        QFETCH(double, gpa);
        QCOMPARE(RoundedGpa(points, graded), gpa);
    }

    // A semester without a graded row gives a clear message; neither the
    // counter nor the card is touched.
    void noGradedRow_data()
    {
        QTest::addColumn<QString>("grades");
        QTest::newRow("no rows") << "";
        // Empty grades and rows of another semester give the same warning as no rows at all.
        QTest::newRow("only empty grades") << "-3 -2";
        QTest::newRow("only other semesters") << "@A3";
    }
    void noGradedRow()
    {
        QFETCH(QString, grades);
        setGrades(parse(grades));
        DialogDriver d;
        preview(d, Nim, "1", "2010");
        // The warning box titled "Peringatan", not the error box; the counter table stays empty.
        QCOMPARE(d.seen.size(), 1);
        QCOMPARE(d.seen[0].title, QString("Peringatan"));
        QCOMPARE(d.seen[0].icon, QMessageBox::Warning);
        QVERIFY(d.seen[0].objectName != "ErrorBox");
        QCOMPARE(ReportCapture::count(), 0);
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM tbl_jmlcetakkhs").toInt(), 0);
    }

    // The counter: 1 at the first request, one more at each further one, the
    // same count for another academic year, its own count per semester.
    void printCounter()
    {
        QList<Grade> g = parse("A3 B2");
        g << Grade{"MK101", 2, "A", "1", "2011/2012"} << Grade{"MK102", 2, "B", "2", "2011/2012"};
        setGrades(g);
        DialogDriver d;
        const struct {
            const char* semester;
            const char* year;
            int count;
        } steps[] = {{"1", "2010", 1}, {"1", "2010", 2}, {"1", "2011", 3}, {"2", "2011", 1}, {"1", "2010", 4}};
        for (const auto& s : steps) {
            preview(d, Nim, s.semester, s.year);
            QCOMPARE(d.seen.size(), 1);
            // The placeholders must be filled in this order: NIM and semester first, then the
            // count.
            QCOMPARE(d.seen[0].text, QString("Mahasiswa dengan NIM :  %1 Semester :  %2 Sudah Meminta KHS ke - :  %3")
                                         .arg(Nim, s.semester)
                                         .arg(s.count));
            QCOMPARE(d.seen[0].title, QString("Akademik"));
            QCOMPARE(d.seen[0].icon, QMessageBox::Information);
            QCOMPARE(TestDb::scalar("SELECT Jumlah_cetak FROM tbl_jmlcetakkhs WHERE NIM=? AND Semester=?",
                                    {Nim, s.semester})
                         .toInt(),
                     s.count);
        }
        QCOMPARE(TestDb::scalar("SELECT COUNT(*) FROM tbl_jmlcetakkhs").toInt(), 2);
        QCOMPARE(ReportCapture::count(), 5);
        QCOMPARE(w->findChildren<Tfrmcetakkhs*>().size(), 5);   // one report form per preview
    }

    // Typed quotes and wildcards are values, not SQL.
    void selectionIsBoundNotSql()
    {
        setGrades(parse("A3"));
        DialogDriver d;
        // Were the NIM pasted into the SQL text, this could match every student; bound as a value
        // it matches none, so the no-graded-row warning comes.
        preview(d, "\" OR \"1\"=\"1", "1", "2010");
        QCOMPARE(d.seen.size(), 1);
        QCOMPARE(d.seen[0].title, QString("Peringatan"));
        QCOMPARE(ReportCapture::count(), 0);
    }

    // A failure while counting stops the request before the card.
    void counterErrorStopsBeforePreview()
    {
        setGrades(parse("A3"));
        // The counter table is renamed so that counting fails; it is renamed back before the
        // checks, because a failing QCOMPARE returns at once and would leave it renamed for later
        // tests.
        TestDb::exec("RENAME TABLE tbl_jmlcetakkhs TO tbl_jmlcetakkhs_off");
        DialogDriver d;
        preview(d, Nim, "1", "2010");
        TestDb::exec("RENAME TABLE tbl_jmlcetakkhs_off TO tbl_jmlcetakkhs");
        QCOMPARE(d.seen.size(), 1);
        QCOMPARE(d.seen[0].objectName, QString("ErrorBox"));
        QCOMPARE(ReportCapture::count(), 0);
    }

    // Shown for real, the card opens in the preview over the window; closing
    // the preview activates the window again (grade query back on the student).
    void closingPreviewActivatesAgain()
    {
        setGrades(parse("A3 B2"));
        // Capture is stopped so the card opens in a real ReportPreview: A3 B2 gives 18/5 = 3.6,
        // "3,6".
        ReportCapture::end();
        DialogDriver d;
        preview(d, Nim, "1", "2010");
        auto* pv = w->findChild<ReportPreview*>();
        QVERIFY(pv);
        QVERIFY(pv->isVisible());
        QCOMPARE(pv->document().pages.value(0).textOf("lbip"), QString("3,6"));
        QVERIFY(DM->Qpenilaian->sqlText().contains("n.Semester="));
        pv->close();
        QVERIFY(!DM->Qpenilaian->sqlText().contains("n.Semester="));
        QVERIFY(DM->Qpenilaian->sqlText().contains("AND n.NIM="));
        QVERIFY(DM->Qpenilaian->active());
        // With the semester filter gone, both grade rows of the student are back.
        QCOMPARE(DM->Qpenilaian->recordCount(), 2);
    }

    void capturedCard()
    {
        // A3 B2 E2 C4: (12+6+0+8)/11 = 2.364, "2,36" over 11 credits. MK002 is renamed to show
        // that names come from the catalogue.
        setGrades(parse("A3 B2 E2 C4"));
        TestDb::exec("UPDATE mata_kuliah SET Nm_matakuliah='ALGORITMA DAN PEMROGRAMAN' WHERE Kd_matakuliah='MK002'");
        DialogDriver d;
        preview(d, Nim, "1", "2010");
        const ReportDocument& doc = ReportCapture::last();
        QCOMPARE(doc.name, QString("QuickRep1"));
        QCOMPARE(doc.pageCount(), 1);
        QCOMPARE(doc.orientation, QPageLayout::Portrait);
        QCOMPARE(doc.pageSize.id(), QPageSize::A4);
        const ReportPage& p = doc.pages[0];
        const QStringList texts = p.texts();
        const QStringList head = texts.mid(0, 34);
        QCOMPARE(head, QStringList({"KARTU HASIL STUDI", "STMIK KTZ CISARANI",
                                    "NIM", ":", Nim,
                                    "Nama", ":", "SITI AMINAH",
                                    "Jurusan", ":", "Manajemen Informatika",
                                    "Tahun Akademik", ":", "2010/2011",
                                    "Semester", ":", "1",
                                    "Status", ":", "Terakreditasi BAN-PT",
                                    "Nomor", ":", "035/BAN-PT/Ak-IV/S1/IX/2007",
                                    "Total SKS", ":", "11",
                                    "IP", ":", "2,36",
                                    "IPK", ":", "2,36",
                                    "Kode Matakuliah", "Nama Matakuliah"}));
        QCOMPARE(texts.mid(34, 2), QStringList({"SKS", "Nilai"}));
        QStringList rows;
        // Texts 36 to 51 are four rows of four cells; the rows are sorted because only their
        // content is checked, not their order.
        for (int i = 36; i < 36 + 16; i += 4)
            rows << texts.mid(i, 4).join('|');
        rows.sort();
        QCOMPARE(rows, QStringList({"MK001|MATAKULIAH MK001|3|A", "MK002|ALGORITMA DAN PEMROGRAMAN|2|B",
                                    "MK003|MATAKULIAH MK003|2|E", "MK004|MATAKULIAH MK004|4|C"}));
        QCOMPARE(texts.mid(52), QStringList({"Jumlah Matakuliah", "4", "Jumlah SKS", "11", "Indeks Prestasi", "2,36"}));
        // The emblem is on the card.
        bool picture = false;
        for (const ReportItem& it : p.items)
            picture = picture || (it.kind == ReportItem::Picture && !it.image.isNull());
        QVERIFY(picture);
    }

    // A long semester runs over pages; the title and column headings stay on
    // the first page, the totals close the last.
    void longCardRunsOverPages()
    {
        QStringList grades;
        // Sixty rows of B2 must take two pages: the title label (QRLabel1) on the first only, and
        // the course count on the last only.
        for (int i = 0; i < 60; ++i)
            grades << "B2";
        setGrades(parse(grades.join(' ')));
        DialogDriver d;
        preview(d, Nim, "1", "2010");
        const ReportDocument& doc = ReportCapture::last();
        QCOMPARE(doc.pageCount(), 2);
        int rows = 0;
        for (const ReportPage& p : doc.pages)
            rows += p.textsOf("QRDBText6").size();
        QCOMPARE(rows, 60);
        QCOMPARE(doc.pages[1].textsOf("QRLabel1").size(), 0);
        QCOMPARE(doc.pages[0].textsOf("QRLabel1").size(), 1);
        QCOMPARE(doc.pages[1].textOf("lbjmlmatakuliah"), QString("60"));
        QCOMPARE(doc.pages[0].textOf("lbjmlmatakuliah"), QString());
        for (const ReportPage& p : doc.pages)
            for (const ReportItem& it : p.items)
                QVERIFY(it.rect.bottom() <= 297 - 12.7 + 1e-6);
    }

    // "Simpan PDF" proposes the card's kind and key in the user's documents
    // folder; the PDF carries the card's title.
    void cardProposesItsFileName()
    {
        setGrades(parse("A3 B2"));
        DialogDriver d;
        preview(d, Nim, "1", "2010");
        const ReportDocument& doc = ReportCapture::last();
        QCOMPARE(doc.title, QString("Kartu Hasil Studi 32100001 Semester 1 2010/2011"));
        QCOMPARE(doc.pdfFileName(), QString("KHS_32100001_smt1_2010-2011.pdf"));
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        // HOME points at a temporary folder while the path is proposed, and it is restored before
        // any check can end the test early.
        qputenv("HOME", home.path().toLocal8Bit());
        ReportPreview pv(doc, w);
        const QString path = pv.proposedPdfPath();
        qputenv("HOME", oldHome);
        QCOMPARE(path, home.path() + "/Documents/KHS_32100001_smt1_2010-2011.pdf");
        QVERIFY(pv.savePdfTo(path));
        const QString tool = QStandardPaths::findExecutable("pdfinfo");
        if (tool.isEmpty())
            QSKIP("pdfinfo is not installed");
        QProcess p;
        p.start(tool, {path});
        QVERIFY(p.waitForFinished(30000));
        const QString info = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(info.contains(QRegularExpression("^Title: +Kartu Hasil Studi 32100001 Semester 1 2010/2011$",
                                                  QRegularExpression::MultilineOption)),
                 qPrintable(info));
        // The PDF title is the card's title, not the report object's name.
        QVERIFY(!info.contains("QuickRep1"));
    }

    void cardAsPdf()
    {
        setGrades(parse("A3 B2 E2"));
        DialogDriver d;
        preview(d, Nim, "1", "2010");
        QTemporaryDir dir;
        const QString path = dir.filePath("khs.pdf");
        QVERIFY(ReportCapture::last().writePdf(path));
        const QString tool = QStandardPaths::findExecutable("pdftotext");
        if (tool.isEmpty())
            QSKIP("pdftotext is not installed");
        QProcess p;
        // "-layout" keeps the column layout, and "-" writes the text to standard output.
        p.start(tool, {"-layout", path, "-"});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        for (const char* s : {"KARTU HASIL STUDI", "STMIK KTZ CISARANI", "SITI AMINAH", "Terakreditasi BAN-PT",
                              "MATAKULIAH MK003", "Indeks Prestasi", "2,57", Nim})
            QVERIFY2(text.contains(QLatin1String(s)), s);
    }
};

int main(int argc, char** argv)
{
    // The workstation's regional setting: Indonesian, decimal comma.
    qputenv("LC_ALL", "id_ID.UTF-8");
    // QApplication reads these when it is built, so they must be set first; initTestCase() then
    // checks the decimal comma.
    qputenv("LANG", "id_ID.UTF-8");
    QApplication app(argc, argv);
    TestMenuKhs t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_menukhs.moc"
