// Two workstations past the same "already registered" check. The other
// workstation is a connection of its own in a thread: it writes the same
// record in a transaction, the window's check does not see it (not committed
// yet) and lets the save go on, and the other commits while the window's save
// waits for it. One record is stored, and the window shows its own duplicate
// message, never the server's error.
#include "DialogDriver.h"
#include "MyUnit.h"
#include "TestDb.h"
#include "U_DM.h"
#include "U_menu.h"
#include "U_mahasiswa.h"
#include "U_FRS.h"
#include "U_Nilai_UTS.h"
#include "U_inputdatanilai.h"
#include "U_nilai.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSemaphore>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

namespace {

// Another workstation: writes its statements in one transaction and commits
// `holdMs` after they are written, while this workstation goes on.
class OtherWorkstation : public QThread {
public:
    OtherWorkstation(QStringList statements, int holdMs = 700) : m_statements(std::move(statements)), m_hold(holdMs) {}
    ~OtherWorkstation() override { wait(); }

    // Starts and returns once its rows are written (not committed).
    void writeAndHold()
    {
        start();
        m_written.acquire();
    }
    QString error;

protected:
    void run() override
    {
        {
            QSqlDatabase db = TestDb::addConnection("other_workstation");
            QSqlQuery q(db);
            if (!db.open())
                error = db.lastError().text();
            for (const QString& s : QStringList{"START TRANSACTION"} + m_statements)
                if (error.isEmpty() && !q.exec(s))
                    error = s + ": " + q.lastError().text();
            m_written.release();
            msleep(m_hold);
            if (error.isEmpty() && !q.exec("COMMIT"))
                error = q.lastError().text();
            db.close();
        }
        QSqlDatabase::removeDatabase("other_workstation");
    }

private:
    QStringList m_statements;
    int m_hold;
    QSemaphore m_written;
};

bool errorShown(const DialogDriver& d)
{
    for (const auto& b : d.seen)
        if (b.objectName == "ErrorBox")
            return true;
    return false;
}

QStringList column(const QString& sql)
{
    QSqlQuery q(TestDb::db());
    q.exec(sql);
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

void pick(QComboBox* cb, const QString& text)
{
    const int i = cb->findText(text, Qt::MatchStartsWith);
    QVERIFY2(i >= 0, qPrintable(text));
    cb->setCurrentIndex(i);
    emit cb->activated(i);
}

} // namespace

class TestRaces : public QObject {
    Q_OBJECT
    Tfrmmenu* menu = nullptr;

private slots:
    void initTestCase()
    {
        TestDb::init("races");
        menu = new Tfrmmenu;
        TestDb::actAs("Admin");
    }
    void cleanupTestCase()
    {
        delete menu;
        frmmenu = nullptr;
        TestDb::cleanup();
    }
    void init()
    {
        TestDb::clear({"frs", "penilaian", "tb_nilai_uts", "mahasiswa", "mata_kuliah"});
        TestDb::exec("INSERT INTO mata_kuliah (Kd_matakuliah, Nm_matakuliah, SKS, Semester, Status, Jurusan) VALUES "
                     "('MI101','Algoritma',4,'1','Ganjil','Manajemen Informatika'),"
                     "('MI102','Basis Data',4,'1','Ganjil','Manajemen Informatika'),"
                     "('MI103','Kalkulus',4,'1','Ganjil','Manajemen Informatika'),"
                     "('MI104','Agama',4,'1','Ganjil','Manajemen Informatika'),"
                     "('MK101','BASIS DATA',3,'3','Ganjil','Teknik Informatika')");
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs, Status) VALUES ('32100001','ANI','Cuti'),"
                     "('11100001','ANDI','Aktif'),('11100002','BUDI','Aktif')");
    }

    // A study plan: another workstation stores a plan of the same student, year, parity and semester, of other
    // courses (the student's row makes the saves wait for each other) or of the same courses for a number
    // not registered (the primary key refuses the row).
    void studyPlan_data()
    {
        QTest::addColumn<QString>("nim");
        QTest::addColumn<QStringList>("otherCourses");
        QTest::newRow("other courses") << "32100001" << QStringList{"MI103", "MI104"};
        QTest::newRow("the same courses, number not registered") << "32100099" << QStringList{"MI101", "MI102"};
    }
    void studyPlan()
    {
        QFETCH(QString, nim);
        QFETCH(QStringList, otherCourses);
        QStringList statements{QString("SELECT 1 FROM mahasiswa WHERE NIM = '%1' FOR UPDATE").arg(nim)};
        for (const QString& c : otherCourses)
            statements << QString("INSERT INTO frs (NIM, Kd_matakuliah, Semester, Thn_akademik, Jml_SKS, Jml_matakuliah, "
                                  "Tgl_FRS, Jurusan, Keterangan, Status_kelas) VALUES ('%1', '%2', '1', '2010/2011', '8', "
                                  "'2', CURDATE(), 'Manajemen Informatika', 'Ganjil', 'Reguler')")
                              .arg(nim, c);
        statements << QString("UPDATE mahasiswa SET Status = 'Aktif' WHERE NIM = '%1'").arg(nim);

        TfrmFRS w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        pick(w.cbjurusan, "Manajemen Informatika");
        w.edth1->setText("2010");
        pick(w.cbsemester, "Ganjil");
        pick(w.cbberjalan, "1");
        w.ednim->setText(nim.mid(2));
        for (const QString name : {"Algoritma", "Basis Data"})
            w.list1->findItems(name, Qt::MatchExactly).first()->setCheckState(Qt::Checked);

        OtherWorkstation other(statements);
        other.writeAndHold();
        DialogDriver d;
        QVERIFY(QMetaObject::invokeMethod(&w, "xpBitBtn1Click"));
        other.wait();
        QCOMPARE(other.error, QString());
        QCOMPARE(d.messages(), QStringList{"Data FRS Sudah Terdaftar"});
        QVERIFY(!errorShown(d));
        QCOMPARE(column("SELECT Kd_matakuliah FROM frs ORDER BY Kd_matakuliah"), otherCourses);
        QCOMPARE(w.EntryMode, 1);
    }

    // A grade of the single entry: another workstation stores the student's grade of the course in the same
    // year (the primary key) or in another year (one grade per student and course, whatever the year).
    void singleGrade_data()
    {
        QTest::addColumn<QString>("otherYear");
        QTest::newRow("the same year") << "2012/2013";
        QTest::newRow("another year") << "2011/2012";
    }
    void singleGrade()
    {
        QFETCH(QString, otherYear);
        Tfrminputdatanilai e;
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        e.edth1->setText("2012");
        pick(e.cbnim, "11100001");
        pick(e.cbmatakuliah, "MK101");
        e.ednilai->setText("B");

        OtherWorkstation other({QString("INSERT INTO penilaian (NIM, Kd_matakuliah, Thn_akademik, Semester, Nilai) VALUES "
                                        "('11100001', 'MK101', '%1', '3', 'A')")
                                    .arg(otherYear)});
        other.writeAndHold();
        DialogDriver d;
        e.BitBtn1Click();
        other.wait();
        QCOMPARE(other.error, QString());
        QCOMPARE(d.messages(), QStringList{"Data Nilai Sudah Terdaftar"});
        QVERIFY(!errorShown(d));
        QCOMPARE(column("SELECT CONCAT(Thn_akademik, ' ', Nilai) FROM penilaian"), QStringList{otherYear + " A"});
    }

    // A student's record: the number taken meanwhile.
    void studentRecord()
    {
        DialogDriver d;   // the window's activation asks for the photograph folder
        Tfrmmahasiswa w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.ednim->setText("32100005");
        w.ednama->setText("DARI JENDELA");
        OtherWorkstation other({"INSERT INTO mahasiswa (NIM, Nm_mhs) VALUES ('32100005', 'DARI MEJA LAIN')"});
        other.writeAndHold();
        d.clearSeen();
        QVERIFY(QMetaObject::invokeMethod(&w, "xpBitBtn1Click"));
        other.wait();
        QCOMPARE(other.error, QString());
        QCOMPARE(d.messages(), QStringList{"Nomor Induk Mahasiswa Sudah Terdaftar"});
        QVERIFY(!errorShown(d));
        QCOMPARE(column("SELECT Nm_mhs FROM mahasiswa WHERE NIM = '32100005'"), QStringList{"DARI MEJA LAIN"});
        QCOMPARE(w.ednim->text(), QString());   // as when the check refuses
    }

    // The midterm sheet of a course and year, prepared by two workstations at once: one sheet, one row per
    // student, and the window's own message that the course has its sheet.
    void midtermSheet()
    {
        for (const char* nim : {"11100001", "11100002"})
            TestDb::exec("INSERT INTO frs (NIM, Kd_matakuliah, Semester, Thn_akademik, Jurusan) VALUES "
                         "(?, 'MK101', '3', '2010/2011', 'Teknik Informatika')",
                         {QString(nim)});
        Tfrmnilaiuts w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.ckteknik->setChecked(true);
        w.edth1->setText("2010");
        w.cbmatakuliah->setCurrentIndex(w.cbmatakuliah->findText("MK101 | ", Qt::MatchStartsWith));   // chosen below
        OtherWorkstation other({"INSERT INTO tb_nilai_uts (NIM, Kd_matakuliah, Semester, Thn_akademik) VALUES "
                                "('11100001', 'MK101', '3', '2010/2011'), ('11100002', 'MK101', '3', '2010/2011')"});
        other.writeAndHold();
        DialogDriver d;
        QVERIFY(QMetaObject::invokeMethod(&w, "cbmatakuliahClick"));
        other.wait();
        QCOMPARE(other.error, QString());
        QVERIFY(!errorShown(d));
        QCOMPARE(d.messages(), QStringList{"Mata Kuliah Tersebut Sudah Terdaftar di Data Nilai"});
        QCOMPARE(column("SELECT NIM FROM tb_nilai_uts ORDER BY NIM"), (QStringList{"11100001", "11100002"}));
    }

    // The grade sheet of a course and year, prepared by two workstations at once: one row per student, no
    // message (the sheet shows the rows, whoever made them).
    void gradeSheet()
    {
        for (const char* nim : {"11100001", "11100002"})
            TestDb::exec("INSERT INTO frs (NIM, Kd_matakuliah, Semester, Thn_akademik, Jurusan) VALUES "
                         "(?, 'MK101', '3', '2010/2011', 'Teknik Informatika')",
                         {QString(nim)});
        TestDb::exec("INSERT INTO penilaian (NIM, Kd_matakuliah, Thn_akademik, Semester, Nilai) VALUES "
                     "('11100001', 'MK101', '2010/2011', '3', 'A')");
        Tfrmnilai w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.ckteknik->setChecked(true);
        w.edth1->setText("2010");
        w.cbmatakuliah->setCurrentIndex(w.cbmatakuliah->findText("MK101 | ", Qt::MatchStartsWith));   // chosen below
        OtherWorkstation other({"INSERT INTO penilaian (NIM, Kd_matakuliah, Thn_akademik, Semester) VALUES "
                                "('11100002', 'MK101', '2010/2011', '3')"});
        other.writeAndHold();
        DialogDriver d;
        QVERIFY(QMetaObject::invokeMethod(&w, "cbmatakuliahClick"));
        other.wait();
        QCOMPARE(other.error, QString());
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(column("SELECT CONCAT(NIM, ' ', IFNULL(Nilai, '-')) FROM penilaian ORDER BY NIM"),
                 (QStringList{"11100001 A", "11100002 -"}));
        QCOMPARE(w.Qnilai->recordCount(), 2);
    }
};

QTEST_MAIN(TestRaces)
#include "tst_races.moc"
