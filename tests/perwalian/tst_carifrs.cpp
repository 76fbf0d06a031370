// The study plan search: the four conditions of "Cari", the search by course
// name, and the grid of the plan rows with the names of students and courses.
#include "DBGrid.h"
#include "DialogDriver.h"
#include "MyUnit.h"
#include "TestDb.h"
#include "U_DM.h"
#include "U_carifrs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

class TestCariFRS : public QObject {
    Q_OBJECT
    Tfrmcarifrs* w = nullptr;

    void run(const char* handler) { QVERIFY(QMetaObject::invokeMethod(w, handler)); }
    // Walks the plan dataset from first row to end, collecting one field per row, so the order is
    // the query's order. The cursor is left at the end.
    QStringList listed(const QString& field = "NIM")
    {
        QStringList out;
        Dataset* q = DM->QFRS;
        for (q->first(); !q->eof(); q->next())
            out << q->asString(field);
        return out;
    }

private slots:
    void initTestCase()
    {
        // The rows are stored once for the whole case, since the tests only search them; a fresh
        // window is made for each test in init.
        TestDb::init("carifrs");
        TestDb::exec("INSERT INTO mata_kuliah (Kd_matakuliah, Nm_matakuliah, SKS, Semester, Status, Jurusan) VALUES "
                     "('MI101','Algoritma',4,'1','Ganjil','Manajemen Informatika'),"
                     "('MI102','Basis Data',4,'1','Ganjil','Manajemen Informatika'),"
                     "('TI101','Algoritma',3,'1','Ganjil','Teknik Informatika'),"
                     "('TI102','Logika',3,'1','Ganjil','Teknik Informatika')");
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs) VALUES ('32100001','ANI'),('11100001','BUDI')");
        // Two students each have two semester-1 plans, ANI also has a semester-3 plan, and one
        // plan has a NIM with no student row.
        const char* rows[][5] = {
            {"32100001", "MI101", "1", "2010/2011", "Manajemen Informatika"},
            {"32100001", "MI102", "1", "2010/2011", "Manajemen Informatika"},
            {"32100001", "MI101", "3", "2011/2012", "Manajemen Informatika"},
            {"11100001", "TI101", "1", "2010/2011", "Teknik Informatika"},
            {"11100001", "TI102", "1", "2010/2011", "Teknik Informatika"},
            {"32100002", "MI102", "1", "2010/2011", "Manajemen Informatika"},   // student not registered
        };
        // Each row binds its five values; SKS, course count, date and remark are the same for
        // every row.
        for (auto& r : rows)
            TestDb::exec("INSERT INTO frs (NIM, Kd_matakuliah, Semester, Thn_akademik, Jml_SKS, Jml_matakuliah, "
                         "Tgl_FRS, Jurusan, Keterangan) VALUES (?,?,?,?,'8','2','2010-08-01',?,'Ganjil')",
                         {r[0], r[1], r[2], r[3], r[4]});
    }
    void cleanupTestCase() { TestDb::cleanup(); }
    void init()
    {
        w = new Tfrmcarifrs;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    void cleanup()
    {
        delete w;
        w = nullptr;
    }

    void activation()
    {
        QCOMPARE(w->xpPanel1->text(), QString("Data FRS MAHASISWA"));
        QCOMPARE(w->gbpencarian->title(), QString("Pencarian Data"));
        QCOMPARE(w->gbmatakuliah->title(), QString("Berdasarkan Nama Matakuliah"));
        // Nothing is listed until a search is run. The course combo holds every course name in
        // stored order, duplicates included, so "Algoritma" appears twice.
        QCOMPARE(DM->QFRS->recordCount(), 0);
        QStringList names;
        for (int i = 0; i < w->cbmatakuliah->count(); ++i)
            names << w->cbmatakuliah->itemText(i);
        QCOMPARE(names, (QStringList{"Algoritma", "Basis Data", "Algoritma", "Logika"}));
        QCOMPARE(DM->QFRS->fieldNames(),
                 (QStringList{"NIM", "Nm_mhs", "Kd_matakuliah", "Nm_matakuliah", "Semester", "Thn_akademik", "Jml_SKS",
                              "Jml_matakuliah", "Tgl_FRS", "Tgl_PRS", "Jurusan", "Keterangan"}));
    }

    // "Cari" applies all four conditions: a field left empty lists nothing.
    void search_data()
    {
        QTest::addColumn<QString>("npm");
        QTest::addColumn<QString>("semester");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("programme");
        QTest::addColumn<QStringList>("codes");
        // "2010" in the first year field selects plans of "2010/2011". Every case with an empty
        // field or the wrong programme lists nothing. A double quote in the NPM lists nothing and
        // raises no message.
        QTest::newRow("all four") << "32100001" << "1" << "2010" << "ckmanajemen" << QStringList{"MI101", "MI102"};
        QTest::newRow("other semester") << "32100001" << "3" << "2011" << "ckmanajemen" << QStringList{"MI101"};
        QTest::newRow("wrong programme") << "32100001" << "1" << "2010" << "ckteknik" << QStringList();
        QTest::newRow("no NPM") << "" << "1" << "2010" << "ckmanajemen" << QStringList();
        QTest::newRow("no semester") << "32100001" << "" << "2010" << "ckmanajemen" << QStringList();
        QTest::newRow("no year") << "32100001" << "1" << "" << "ckmanajemen" << QStringList();
        QTest::newRow("no programme") << "32100001" << "1" << "2010" << "" << QStringList();
        QTest::newRow("quote in NPM") << "3210\"01" << "1" << "2010" << "ckmanajemen" << QStringList();
    }
    void search()
    {
        QFETCH(QString, npm);
        QFETCH(QString, semester);
        QFETCH(QString, year);
        QFETCH(QString, programme);
        QFETCH(QStringList, codes);
        DialogDriver d;
        w->ednpm->setText(npm);
        // findText("") returns -1, which leaves no semester selected for the "no semester" row.
        w->cbsemester->setCurrentIndex(w->cbsemester->findText(semester));
        w->edtahun1->setText(year);
        // An empty programme leaves both boxes unticked.
        if (!programme.isEmpty())
            w->findChild<QCheckBox*>(programme)->setChecked(true);
        run("xpButton1Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(listed("Kd_matakuliah"), codes);
        // The student name comes from the student table, so the first row must name ANI.
        if (!codes.isEmpty())
            QCOMPARE(listed("Nm_mhs").first(), QString("ANI"));
    }

    // Either programme box sets its programme, ticked or not, and clears the other.
    void programmeBoxes()
    {
        w->ednpm->setText("11100001");
        w->cbsemester->setCurrentIndex(0);
        w->edtahun1->setText("2010");
        w->ckmanajemen->setChecked(true);
        // Ticking Teknik unticks Manajemen and sets Programme to Teknik Informatika.
        w->ckteknik->setChecked(true);
        QVERIFY(!w->ckmanajemen->isChecked());
        QCOMPARE(w->Programme, QString("Teknik Informatika"));
        w->ckmanajemen->setChecked(true);
        // Programme follows the last box touched, even when that touch unticks it.
        w->ckmanajemen->setChecked(false);   // unticked: still its programme
        QCOMPARE(w->Programme, QString("Manajemen Informatika"));
        w->ckteknik->setChecked(true);
        run("xpButton1Click");
        // With Teknik set last, BUDI's two semester-1 plans of 2010/2011 are listed.
        QCOMPARE(listed("Kd_matakuliah"), (QStringList{"TI101", "TI102"}));
    }

    // Search by course name: every plan row of a course of that name, of
    // every programme and year, ordered by NIM.
    void searchByCourseName()
    {
        const int i = w->cbmatakuliah->findText("Algoritma");
        w->cbmatakuliah->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, so the signal is emitted by hand to run the
        // search.
        emit w->cbmatakuliah->activated(i);
        // "Algoritma" matches both MI101 and TI101, across programmes and years. Ordered by NIM,
        // BUDI's row comes first, then ANI's semester-1 and semester-3 rows.
        QCOMPARE(listed(), (QStringList{"11100001", "32100001", "32100001"}));
        QCOMPARE(listed("Nm_matakuliah"), (QStringList{"Algoritma", "Algoritma", "Algoritma"}));
        const int j = w->cbmatakuliah->findText("Basis Data");
        w->cbmatakuliah->setCurrentIndex(j);
        emit w->cbmatakuliah->activated(j);
        QCOMPARE(listed(), (QStringList{"32100001", "32100002"}));
        // The unregistered student's plan is listed with an empty name.
        QCOMPARE(listed("Nm_mhs"), (QStringList{"ANI", ""}));   // a plan of an unregistered student is listed
    }

    // Closed after a search by course, the window leaves the plan dataset
    // on the empty listing: a later window opening it unread reads nothing.
    void closingLeavesTheEmptyListing()
    {
        const int i = w->cbmatakuliah->findText("Algoritma");
        w->cbmatakuliah->setCurrentIndex(i);
        emit w->cbmatakuliah->activated(i);
        QCOMPARE(DM->QFRS->recordCount(), 3);
        run("xpButton2Click");
        QVERIFY(!w->isVisible());
        // After the window closes, reopening every dataset reads 0 plan rows, although the course
        // search had listed 3. Closing them again keeps later tests from starting with datasets
        // open.
        OpenAllDatasets();
        QCOMPARE(DM->QFRS->recordCount(), 0);
        CloseAllDatasets();
    }

    void yearFields()
    {
        // The second year field shows the first year plus one: 2014 gives 2015.
        w->edtahun1->setText("2014");
        QCOMPARE(w->edtahun2->text(), QString("2015"));
        w->edtahun1->clear();
        QCOMPARE(w->edtahun2->text(), QString());
        DialogDriver d;
        // A non-number entered here shows exactly one error dialog, and the second field stays
        // read-only.
        w->edtahun1->setText("20x4");   // pasted: not a number
        QCOMPARE(d.seen.size(), 1);
        QCOMPARE(d.seen.first().objectName, QString("ErrorBox"));
        QVERIFY(w->edtahun2->isReadOnly());
    }

    void layoutAt1366x768()
    {
        w->resize(1366, 768);
        QCoreApplication::processEvents();
        const QRect inside = w->rect();
        // Every named, visible child not created by Qt must lie wholly inside the window; mapTo
        // gives its top-left corner in window coordinates.
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (c->objectName().isEmpty() || !c->isVisible() || c->objectName().startsWith("qt_"))
                continue;
            QVERIFY2(inside.contains(QRect(c->mapTo(w, QPoint(0, 0)), c->size())), qPrintable(c->objectName()));
        }
        // When AKD_SHOT_DIR names a folder, a picture of a course-name search is saved there;
        // otherwise this part is skipped.
        const QByteArray dir = qgetenv("AKD_SHOT_DIR");
        if (!dir.isEmpty()) {
            const int i = w->cbmatakuliah->findText("Algoritma");
            w->cbmatakuliah->setCurrentIndex(i);
            emit w->cbmatakuliah->activated(i);
            QCoreApplication::processEvents();
            QVERIFY(w->grab().save(QString::fromLocal8Bit(dir) + "/carifrs.png"));
        }
    }
};

QTEST_MAIN(TestCariFRS)
#include "tst_carifrs.moc"
