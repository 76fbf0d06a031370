// The synthetic college obeys the formats the windows rely on.
#include "Generator.h"
#include "MyUnit.h"
#include "TestDb.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

// Test class whose slots generate a synthetic college into one shared test database and check its
// rows with the private helpers; QtTest runs the slots in the order they are declared, and
// smallCollege depends on that order.
class tst_generator : public QObject {
    Q_OBJECT

private:
    // Rows of a query as lists of text.
    static QList<QStringList> rows(const QString& sql)
    {
        // Every query runs on the shared test connection. A failed statement aborts the whole run
        // with the SQL and the driver's error, rather than failing one check.
        QSqlQuery q(TestDb::db());
        if (!q.exec(sql))
            qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
        QList<QStringList> out;
        while (q.next()) {
            QStringList r;
            // Each column is read as text, so a NULL comes back as an empty string; the checks on
            // empty grades, weights and semesters rely on this.
            for (int i = 0; i < q.record().count(); ++i)
                r << q.value(i).toString();
            out << r;
        }
        return out;
    }
    static bool isAcademicYear(const QString& t)
    {
        // Compiled once because it is static. "2023/2024" matches, but "2023/2025" fails the check
        // that the second year is the first plus one.
        static const QRegularExpression re(QStringLiteral("^(\\d{4})/(\\d{4})$"));
        const auto m = re.match(t);
        return m.hasMatch() && m.captured(2).toInt() == m.captured(1).toInt() + 1;
    }
    static int weight(const QString& letter)
    {
        // A letter's position in "DCBA" plus one gives its weight, so "B" sits at index 2 and
        // weighs 3. "E" and "T" are not in the string: indexOf gives -1, so their weight is 0.
        // Callers only pass non-empty letters.
        return QStringLiteral("DCBA").indexOf(letter) + 1;   // A 4 ... D 1, else 0
    }
    // Runs the five parts in order and stops after the first one that fails.
    void checkCollege(const Generator::Size& size);
    // The parts of checkCollege: students, catalogues, plans, grades, and
    // short semesters, leave and final projects.
    void checkStudents(const Generator::Size& size);
    void checkCatalogues();
    void checkPlans();
    void checkGrades();
    void checkOtherRecords();

private slots:
    // All slots share the database named here, and each generate call writes into it.
    void initTestCase() { TestDb::init(QStringLiteral("generator")); }
    void cleanupTestCase() { TestDb::cleanup(); }

    void sizesByName()
    {
        Generator::Size s;
        // Lower-case "l" and capitalised "Demo" are both accepted, while an unknown name such as
        // "XL" returns false.
        QVERIFY(Generator::sizeByName("l", &s));
        QCOMPARE(s.students, 10000);
        QVERIFY(Generator::sizeByName("Demo", &s));
        QVERIFY(!Generator::sizeByName("XL", &s));
    }

    // The demo's photographs: every second student in NIM order, named by
    // NIM as the student window looks for them, the same pictures every time.
    void demoPhotographs()
    {
        Generator::Size s;
        QVERIFY(Generator::sizeByName("demo", &s));
        Generator::generate(TestDb::db(), s);
        QTemporaryDir dir;
        // The return value is the number of photographs written, compared below with the student
        // count.
        const int written = Generator::writePhotos(TestDb::db(), dir.path());
        const QList<QStringList> nims = rows("select NIM, Jenis_kelamin from mahasiswa order by NIM");
        // Students at even positions get a photograph. For five students, positions 0, 2 and 4 do,
        // so the count is (5+1)/2 = 3.
        QCOMPARE(written, int(nims.size() + 1) / 2);
        for (int i = 0; i < nims.size(); ++i) {
            const QString base = dir.filePath(nims[i][0]);
            // Either image format satisfies the student window's lookup by NIM.
            const bool has = QFileInfo::exists(base + ".jpg") || QFileInfo::exists(base + ".png");
            QCOMPARE(has, i % 2 == 0);
        }
        const QImage a = Generator::drawPhoto(nims[0][0], nims[0][1]);
        QCOMPARE(a.size(), QSize(300, 400));
        // Drawing the same NIM and gender twice must give an identical image, which shows the
        // picture depends only on its inputs.
        QCOMPARE(Generator::drawPhoto(nims[0][0], nims[0][1]), a);
        QVERIFY(Generator::drawPhoto(nims[2][0], nims[2][1]) != a);
        // The first student's file is read back, trying JPEG first and then PNG, to confirm the
        // written size matches the drawn 300x400.
        QImage read(dir.filePath(nims[0][0] + ".jpg"));
        if (read.isNull())
            read.load(dir.filePath(nims[0][0] + ".png"));
        QCOMPARE(read.size(), a.size());
        // AKD_PHOTO_PNG names a sheet of the first photographs to look at.
        const QString sheet = qEnvironmentVariable("AKD_PHOTO_PNG");
        if (!sheet.isEmpty()) {
            // Four portraits placed side by side give a 1200x400 sheet.
            QImage all(4 * 300, 400, QImage::Format_RGB32);
            QPainter p(&all);
            for (int i = 0; i < 4 && i < nims.size(); ++i)
                p.drawImage(i * 300, 0, Generator::drawPhoto(nims[i][0], nims[i][1]));
            // Painting must be ended before the sheet is saved.
            p.end();
            QVERIFY(all.save(sheet));
        }
    }

    void demoCollege()
    {
        Generator::Size s;
        QVERIFY(Generator::sizeByName("demo", &s));
        // The third argument is the admin password. With it, the login table ends up holding
        // exactly one Admin account.
        Generator::generate(TestDb::db(), s, QStringLiteral("rahasia"));
        checkCollege(s);
        const auto login = rows("select `User`, `Password`, Hak_akses from login");
        QCOMPARE(login.size(), 1);
        QCOMPARE(login[0][0], QStringLiteral("Admin"));
        QCOMPARE(login[0][2], QStringLiteral("Admin"));
        // The stored value is checked only through VerifyPassword, with both the right and a wrong
        // password.
        QVERIFY(VerifyPassword(login[0][1], QStringLiteral("rahasia")));
        QVERIFY(!VerifyPassword(login[0][1], QStringLiteral("salah")));
    }

    void smallCollege()
    {
        Generator::Size s;
        QVERIFY(Generator::sizeByName("S", &s));
        Generator::generate(TestDb::db(), s);
        checkCollege(s);
        // Without an admin password the accounts are left as they were.
        QCOMPARE(TestDb::scalar("select count(*) from login").toInt(), 1);
    }

    void sameCollegeEveryTime()
    {
        Generator::Size s;
        QVERIFY(Generator::sizeByName("demo", &s));
        // Collects MySQL CHECKSUM TABLE rows (table name and checksum) for every table the
        // generator fills, joined as "name:sum".
        auto checksums = [] {
            QStringList out;
            for (const QString& t : Generator::filledTables())
                for (const QStringList& r : rows(QStringLiteral("checksum table `%1`").arg(t)))
                    out << r.join(':');
            return out;
        };
        Generator::generate(TestDb::db(), s);
        const QStringList first = checksums();
        Generator::generate(TestDb::db(), s);
        // Two runs of the same size must give byte-identical table contents.
        QCOMPARE(checksums(), first);
    }
};

void tst_generator::checkStudents(const Generator::Size& size)
{
    // For example, with CurrentYear 2024 and 4 intakes, the first intake is 2021.
    const int firstIntake = Generator::CurrentYear - size.intakes + 1;

    // Students: NIM = programme code, intake year, serial; names in upper case.
    const auto students = rows("select NIM, Nm_mhs, Status, Jenis_kelamin from mahasiswa");
    QCOMPARE(students.size(), size.students);
    QSet<QString> intakes;
    for (const QStringList& r : students) {
        const QString nim = r[0];
        // Eight digits: a programme prefix, a two-digit intake year and a four-digit serial.
        // "32210015" is a 2021 intake with serial 15.
        QVERIFY2(QRegularExpression("^(32|11|13)\\d{6}$").match(nim).hasMatch(), qPrintable(nim));
        // The two-digit year is read as 20xx.
        const int year = 2000 + nim.mid(2, 2).toInt();
        QVERIFY2(year >= firstIntake && year <= Generator::CurrentYear, qPrintable(nim));
        intakes.insert(nim.mid(2, 2));
        QVERIFY2(nim.mid(4).toInt() > 0, qPrintable(nim));
        QCOMPARE(r[1], r[1].toUpper());
        QVERIFY(QStringList({"Aktif", "Cuti", "Lulus", "Keluar"}).contains(r[2]));
        QVERIFY(r[3] == "L" || r[3] == "P");
    }
    // Every intake year in the range must have at least one student.
    QCOMPARE(intakes.size(), size.intakes);
}

void tst_generator::checkCatalogues()
{
    // Catalogues: semesters 1-8 with their parity, or a short-semester mark and no semester.
    for (const QString table : {"mata_kuliah", "matakuliah_karyawan", "matakuliah_malam"}) {
        for (const QStringList& r : rows(QStringLiteral("select Kd_matakuliah, Semester, Status, SKS, Jurusan, Kelas, "
                                                        "Nm_dosen from %1").arg(table))) {
            QCOMPARE(r[0].size(), 8);
            // An empty (NULL) Semester marks a short-semester course, whose Status must then be
            // "SP I" or "SP II".
            if (r[1].isEmpty())
                QVERIFY2(r[2] == "SP I" || r[2] == "SP II", qPrintable(r.join(',')));
            else {
                // Comparing strings is enough here because the length is held to one character.
                QVERIFY2(r[1] >= "1" && r[1] <= "8" && r[1].size() == 1, qPrintable(r.join(',')));
                QCOMPARE(r[2], ParityOfSemester(r[1]));
            }
            QVERIFY(r[3].toInt() >= 2 && r[3].toInt() <= 4);
            QVERIFY(r[4] == "Manajemen Informatika" || r[4] == "Teknik Informatika");
            QVERIFY(QStringList({"Reguler", "Karyawan", "Malam"}).contains(r[5]));
            // The lecturer's name must match exactly one row in dosen.
            QCOMPARE(TestDb::scalar("select count(*) from dosen where Nm_dosen=?", {r[6]}).toInt(), 1);
        }
    }
}

void tst_generator::checkPlans()
{
    // Plans: one semester and year per plan, its parity, within the credit
    // limit, totals the same on every row, programme and class of the student.
    const auto plans = rows(
        "select f.NIM, f.Semester, f.Thn_akademik, f.Keterangan, sum(m.SKS), count(*), "
        "min(f.Jml_SKS), max(f.Jml_SKS), min(f.Jml_matakuliah), max(f.Jml_matakuliah), "
        "min(f.Jurusan), max(f.Jurusan), count(distinct f.Status_kelas), min(f.Status_kelas), count(m.Kd_matakuliah), "
        "count(distinct f.Kd_matakuliah) "
        "from frs f left join mata_kuliah m on m.Kd_matakuliah=f.Kd_matakuliah "
        "group by f.NIM, f.Semester, f.Thn_akademik, f.Keterangan");
    QVERIFY(!plans.isEmpty());
    QSet<QString> planKeys;
    for (const QStringList& r : plans) {
        const QString what = r.join(',');
        // Plans exist only for semesters 1 to 7.
        QVERIFY2(r[1].size() == 1 && r[1] >= "1" && r[1] <= "7", qPrintable(what));
        QVERIFY2(isAcademicYear(r[2]), qPrintable(what));
        QCOMPARE(r[3], ParityOfSemester(r[1]));
        // The semester follows from the intake: semester s falls in intake + (s-1)/2.
        const int intake = 2000 + r[0].mid(2, 2).toInt();
        // For example, a 2021 intake in semester 3 gives 2021 + (3-1)/2 = 2022, so the year must
        // be 2022/2023.
        QCOMPARE(r[2].left(4).toInt(), intake + (r[1].toInt() - 1) / 2);
        QVERIFY2(r[14] == r[5], qPrintable("course missing from the catalogue: " + what));
        // The summed catalogue credits of one plan must lie between 18 and 24.
        QVERIFY2(r[4].toInt() >= 18 && r[4].toInt() <= 24, qPrintable("credits: " + what));
        // The Jml_SKS column is copied onto every row of the plan, so its min, max and the real
        // sum must all agree.
        QVERIFY2(r[6] == r[7] && r[6] == r[4], qPrintable("Jml_SKS: " + what));
        QVERIFY2(r[8] == r[9] && r[8] == r[5], qPrintable("Jml_matakuliah: " + what));
        QVERIFY2(r[15] == r[5], qPrintable("a course twice in one plan: " + what));
        QVERIFY2(r[10] == r[11] && r[10] == ProgrammeOfNim(r[0]), qPrintable(what));
        // A plan uses one class only, either Reguler or Karyawan.
        QVERIFY2(r[12] == "1" && (r[13] == "Reguler" || r[13] == "Karyawan"), qPrintable(what));
        // One plan per student and semester.
        const QString key = r[0] + '/' + r[1];
        QVERIFY2(!planKeys.contains(key), qPrintable("two plans: " + what));
        planKeys.insert(key);
    }
}

void tst_generator::checkGrades()
{
    // Grades: one row per student, course and year; letters A-E, T or empty;
    // weight points = credits x weight; the semester of the plan.
    QCOMPARE(TestDb::scalar("select count(*) from (select 1 from penilaian group by NIM, Kd_matakuliah, Thn_akademik "
                            "having count(*) > 1) x").toInt(), 0);
    QSet<QString> letters;
    // f.c counts plan rows with the same student, course, year and semester, and p.c counts
    // short-semester registrations with the same student, course and year. coalesce turns "no
    // match" into 0.
    for (const QStringList& r : rows(
             "select n.Nilai, n.Bobot, m.SKS, n.Thn_akademik, n.Semester, coalesce(f.c, 0), coalesce(p.c, 0) "
             "from penilaian n left join mata_kuliah m on m.Kd_matakuliah=n.Kd_matakuliah "
             "left join (select NIM, Kd_matakuliah, Thn_akademik, Semester, count(*) c from frs "
             "           group by NIM, Kd_matakuliah, Thn_akademik, Semester) f "
             "  on f.NIM=n.NIM and f.Kd_matakuliah=n.Kd_matakuliah and f.Thn_akademik=n.Thn_akademik "
             "  and f.Semester=n.Semester "
             "left join (select NIM, Kd_matakuliah, Thn_akademik, count(*) c from sp "
             "           group by NIM, Kd_matakuliah, Thn_akademik) p "
             "  on p.NIM=n.NIM and p.Kd_matakuliah=n.Kd_matakuliah and p.Thn_akademik=n.Thn_akademik")) {
        const QString what = r.join(',');
        QVERIFY2(QStringList({"A", "B", "C", "D", "E", "T", ""}).contains(r[0]), qPrintable(what));
        letters.insert(r[0]);
        QVERIFY2(!r[2].isEmpty(), qPrintable("course missing: " + what));
        if (r[0].isEmpty())
            QVERIFY2(r[1].isEmpty(), qPrintable(what));
        else
            QCOMPARE(r[1].toInt(), r[2].toInt() * weight(r[0]));
        QVERIFY2(isAcademicYear(r[3]), qPrintable(what));
        // A grade with no semester is a short-semester grade and needs exactly one sp
        // registration. Any other grade needs exactly one matching plan row.
        if (r[4].isEmpty())
            QVERIFY2(r[6] == "1", qPrintable("short-semester grade without registration: " + what));
        else
            QVERIFY2(r[5] == "1", qPrintable("grade without plan: " + what));
    }
    // Every letter except T, plus the empty grade, must occur at least once.
    for (const QString l : {"A", "B", "C", "D", "E", ""})
        QVERIFY2(letters.contains(l), qPrintable("no grade " + l));
}

void tst_generator::checkOtherRecords()
{
    // Short semesters: one registration per student and year.
    for (const QStringList& r : rows("select NIM, Thn_akademik, count(distinct Jurusan), min(Jurusan) from sp "
                                     "group by NIM, Thn_akademik")) {
        QVERIFY(isAcademicYear(r[1]));
        // The programme is compared through min(Jurusan) of the group.
        QCOMPARE(r[3], ProgrammeOfNim(r[0]));
    }

    // Leave: intake year from the NIM, last semester two later, student on leave now.
    for (const QStringList& r : rows("select c.NIM, c.Semester_berjalan, c.Thn_akademik, c.Thn_angkatan, "
                                     "c.Batas_max_semester, s.Status from cuti c join mahasiswa s on s.NIM=c.NIM")) {
        // Thn_angkatan is rebuilt from the NIM, so "3221..." gives "2021".
        QCOMPARE(r[3], QStringLiteral("20") + r[0].mid(2, 2));
        // The maximum semester is the current one plus two: leave in semester 3 gives 5.
        QCOMPARE(r[4].toInt(), r[1].toInt() + 2);
        QVERIFY(isAcademicYear(r[2]));
        // Only leave in the current year requires the student to be on leave now; earlier leave
        // may have ended.
        if (r[2].left(4).toInt() == Generator::CurrentYear)
            QCOMPARE(r[5], QStringLiteral("Cuti"));
    }

    // Final projects: graduates only, one each.
    for (const QStringList& r : rows("select t.NIM, t.Thn_akademik, t.Nilai, t.Jurusan, s.Status "
                                     "from tugas_akhir t left join mahasiswa s on s.NIM=t.NIM")) {
        QCOMPARE(r[4], QStringLiteral("Lulus"));
        QVERIFY(isAcademicYear(r[1]));
        QVERIFY(QStringList({"A", "B", "C", "D", "E", "T"}).contains(r[2]));
        QCOMPARE(r[3], ProgrammeOfNim(r[0]));
    }
}

void tst_generator::checkCollege(const Generator::Size& size)
{
    checkStudents(size);
    // A failed QVERIFY only returns from the part it sits in, so checkCollege checks after each
    // part and skips the rest.
    if (QTest::currentTestFailed())
        return;
    checkCatalogues();
    if (QTest::currentTestFailed())
        return;
    checkPlans();
    if (QTest::currentTestFailed())
        return;
    checkGrades();
    if (QTest::currentTestFailed())
        return;
    checkOtherRecords();
}

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is defined in
// this .cpp file.
QTEST_MAIN(tst_generator)
#include "tst_generator.moc"
