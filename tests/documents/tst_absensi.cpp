// The class attendance lists: which plan or short-semester rows each kind
// of list prints, the course lists of the selection window, and the laid-out
// sheets (Legal, landscape, headings repeated on every page).
#include "DialogDriver.h"
#include "ListsTestSupport.h"
#include "ReportCapture.h"
#include "ReportPreview.h"
#include "TestDb.h"
#include "U_DM.h"
#include "U_absensi2.h"
#include "U_menuabsensi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
const QString MI = "Manajemen Informatika";
const QString TI = "Teknik Informatika";

void student(const QString& nim, const QString& name)
{
    TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs) VALUES (?, ?)", {nim, name});
}

void course(const QString& table, const QString& code, const QString& name, const QString& jurusan,
            const QString& dosen = "Drs. Budi Santoso", const QString& semester = "3")
{
    TestDb::exec(QString("INSERT INTO %1 (Kd_matakuliah, Nm_matakuliah, SKS, Nm_dosen, Semester, Jurusan) "
                         "VALUES (?,?,3,?,?,?)")
                     .arg(table),
                 {code, name, dosen, semester, jurusan});
}

void plan(const QString& nim, const QString& code, const QString& kelas, const QString& jurusan,
          const QString& year = "2010/2011", const QString& semester = "1")
{
    TestDb::exec("INSERT INTO frs (NIM, Kd_matakuliah, Semester, Thn_akademik, Jml_SKS, Jurusan, Status_kelas) "
                 "VALUES (?,?,?,?, '20', ?, ?)",
                 {nim, code, semester, year, jurusan, kelas});
}

void sp(const QString& nim, const QString& code, const QString& kelas, const QString& jurusan,
        const QString& year = "2010/2011")
{
    TestDb::exec("INSERT INTO sp (NIM, Kd_matakuliah, Thn_akademik, Jurusan, Kelas) VALUES (?,?,?,?,?)",
                 {nim, code, year, jurusan, kelas});
}

// A small college: three regular courses (two of MI), one employee-class and
// one evening course, plans and short-semester registrations.
void college()
{
    TestDb::clear({"mahasiswa", "mata_kuliah", "matakuliah_karyawan", "matakuliah_malam", "frs", "sp"});
    student("32100001", "ANI LESTARI");
    student("32100002", "BUDI HARTONO");
    student("32100003", "CITRA DEWI");
    student("11100001", "DODI PERMANA");
    student("11100002", "EKA PUTRI");
    course("mata_kuliah", "MI301", "Sistem Basis Data", MI, "Dr. Rina Wijaya", "3");
    course("mata_kuliah", "MI101", "Algoritma", MI, "Ir. Joko", "1");
    course("mata_kuliah", "TI501", "Kecerdasan Buatan", TI, "Dr. Heru", "5");
    course("matakuliah_karyawan", "KR201", "Jaringan Komputer", TI, "Ir. Slamet", "2");
    course("matakuliah_karyawan", "KR101", "Akuntansi Dasar", MI, "Dra. Wati", "1");
    course("matakuliah_malam", "ML301", "Sistem Operasi", TI, "M. Yusuf, MT", "3");
    // Regular plans, out of NIM order; one student of another year and one of another class.
    plan("32100003", "MI301", "Reguler", MI);
    plan("32100001", "MI301", "Reguler", MI);
    plan("32100002", "MI301", "Reguler", MI);
    plan("32100002", "MI301", "Reguler", MI, "2011/2012");
    plan("11100001", "MI301", "Karyawan", MI);
    // Employee class, a special class and short-semester rows.
    plan("11100002", "KR201", "Karyawan", TI);
    plan("11100001", "KR201", "Karyawan", TI);
    plan("32100001", "MI101", "Khusus", MI);
    sp("11100002", "MI101", "Reguler", MI);
    sp("32100002", "MI101", "Reguler", MI);
    sp("11100001", "KR201", "Karyawan", TI);
}

QStringList items(QComboBox* c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}
} // namespace

class TestAbsensi : public QObject {
    Q_OBJECT
    Tfrmmenuabsensi* w = nullptr;

    // Regular-semester selection: class box, programme box, year, course.
    void normal(QCheckBox* kelas, QCheckBox* jurusan, const QString& year, const QString& course)
    {
        w->ckabnormal->setChecked(true);
        kelas->setChecked(true);
        jurusan->setChecked(false);
        jurusan->setChecked(true);
        w->edth1->setText(year);
        w->cbmatakuliah->setCurrentIndex(w->cbmatakuliah->findText(course));
    }
    void pickSp(QCheckBox* jurusan, QCheckBox* kelas, const QString& year, const QString& code)
    {
        w->ckabsp->setChecked(true);
        if (jurusan)
            jurusan->setChecked(true);
        kelas->setChecked(false);
        kelas->setChecked(true);
        w->edtahun1->setText(year);
        for (int i = 0; i < w->cbmtkuliah->count(); ++i)
            if (w->cbmtkuliah->itemText(i).startsWith(code + " "))
                w->cbmtkuliah->setCurrentIndex(i);
    }
    void press(DialogDriver& d)
    {
        d.clearSeen();
        QMetaObject::invokeMethod(w, "xpButton1Click");
    }

private slots:
    void initTestCase() { TestDb::init("absensi"); }
    void cleanupTestCase() { TestDb::cleanup(); }
    void init()
    {
        college();
        Tfrmmenuabsensi::jurusan.clear();
        Tfrmmenuabsensi::kelas.clear();
        w = new Tfrmmenuabsensi;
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

    void windowAndModes()
    {
        QCOMPARE(w->objectName(), QString("frmmenuabsensi"));
        QCOMPARE(w->xpPanel1->text(), QString("Menu Cetak Absensi"));
        QCOMPARE(w->boxnormal->title(), QString("Absensi Normal"));
        QCOMPARE(w->boxsp->title(), QString("Absensi Semester Pendek (SP)"));
        QVERIFY(w->boxnormal->isHidden() && w->boxsp->isHidden() && w->boxsemester->isHidden());
        QCOMPARE(w->ckmalam->text(), QString("Sore/Malam"));
        QCOMPARE(w->ckkhusus->text(), QString("Kelas Khusus"));
        QCOMPARE(w->cbsemester->count(), 7);
        w->ckabnormal->setChecked(true);
        QVERIFY(!w->boxnormal->isHidden() && w->boxsp->isHidden());
        w->ckabsp->setChecked(true);
        QVERIFY(w->boxnormal->isHidden() && !w->boxsp->isHidden());
        QVERIFY(!w->ckabnormal->isChecked());
        // One class at a time, one status at a time; "Transisi" shows the semester box.
        w->ckreguler->setChecked(true);
        w->ckkhusus->setChecked(true);
        QVERIFY(!w->ckreguler->isChecked());
        QCOMPARE(Tfrmmenuabsensi::kelas, QString("Khusus"));
        w->cktransisi->setChecked(true);
        QVERIFY(!w->boxsemester->isHidden());
        w->ckabnormal->setChecked(true);
        RenderWindowForPeople(w, "win_absensi_normal");
        w->ckabnormal->setChecked(false);
        w->cknormal->setChecked(true);
        QVERIFY(w->boxsemester->isHidden() && !w->cktransisi->isChecked());
        // The years.
        w->edth1->setText("2010");
        QCOMPARE(w->edth2->text(), QString("2011"));
        w->edth1->clear();
        QCOMPARE(w->edth2->text(), QString());
        w->edtahun1->setText("2012");
        QCOMPARE(w->edtahun2->text(), QString("2013"));
        w->edtahun1->clear();
        QCOMPARE(w->edtahun2->text(), QString("0"));
        DialogDriver d;
        w->edth1->setText("20x");
        QCOMPARE(d.seen.size(), 1);
        QCOMPARE(d.seen[0].objectName, QString("ErrorBox"));
    }

    // The course names come from the catalogue the programme and class name,
    // read from the table even when another window narrowed the shared dataset.
    void courseLists()
    {
        DM->Qmatakuliahkaryawan->setSql({"select * from matakuliah_karyawan where Kd_matakuliah='none'"});
        DM->Qmatakuliahkaryawan->open();
        w->ckabnormal->setChecked(true);
        w->ckmanejemen->setChecked(true);
        QCOMPARE(items(w->cbmatakuliah), QStringList({"Algoritma", "Sistem Basis Data"}));
        w->ckreguler->setChecked(true);
        w->ckteknik->setChecked(true);
        QCOMPARE(items(w->cbmatakuliah), QStringList({"Kecerdasan Buatan"}));
        w->ckkaryawan->setChecked(true);
        w->ckteknik->setChecked(false);
        w->ckteknik->setChecked(true);
        QCOMPARE(items(w->cbmatakuliah), QStringList({"Akuntansi Dasar", "Jaringan Komputer"}));
        w->ckmalam->setChecked(true);
        w->ckteknik->setChecked(false);
        w->ckteknik->setChecked(true);
        QCOMPARE(items(w->cbmatakuliah), QStringList({"Sistem Operasi"}));
        // Short semester: code, three blanks, name.
        w->ckabsp->setChecked(true);
        w->ckmi->setChecked(true);
        QCOMPARE(items(w->cbmtkuliah), QStringList({"MI101   Algoritma", "MI301   Sistem Basis Data"}));
        w->ckkar->setChecked(true);
        QCOMPARE(items(w->cbmtkuliah), QStringList({"KR201   Jaringan Komputer"}));
        RenderWindowForPeople(w, "win_absensi_sp");
        QCOMPARE(Tfrmmenuabsensi::jurusan, TI);
        w->cksore->setChecked(true);
        QVERIFY(!w->ckkar->isChecked());
        QCOMPARE(items(w->cbmtkuliah), QStringList({"ML301   Sistem Operasi"}));
        w->ckreg->setChecked(true);
        QCOMPARE(Tfrmmenuabsensi::jurusan, MI);   // ckmi is ticked
        QCOMPARE(items(w->cbmtkuliah), QStringList({"MI101   Algoritma", "MI301   Sistem Basis Data"}));
    }

    // The regular list: the course's students of that year and class in NIM
    // order, numbered from 1, on Legal paper, landscape, with 16 meetings.
    void regularList()
    {
        normal(w->ckreguler, w->ckmanejemen, "2010", "Sistem Basis Data");
        DialogDriver d;
        press(d);
        QCOMPARE(d.seen.size(), 0);
        QCOMPARE(ReportCapture::count(), 1);
        const ReportDocument& doc = ReportCapture::last();
        RenderForPeople(doc, "absensi_reguler");
        QCOMPARE(doc.name, QString("QuickRep1"));
        QCOMPARE(doc.pageSize.id(), QPageSize::Legal);
        QCOMPARE(doc.orientation, QPageLayout::Landscape);
        QCOMPARE(doc.sheetSize().width(), 355.6);
        QCOMPARE(doc.pageCount(), 1);
        const ReportPage& p = doc.pages[0];
        QCOMPARE(RectOf(p, "QRLabel1").top(), 35.0);    // top margin
        QCOMPARE(RectOf(p, "QRImage1").left(), 10.0);   // left margin
        QCOMPARE(RectOf(p, "QRLabel25").right(), 355.6 - 10);   // the right margin closes the grid
        QCOMPARE(p.textsOf("QRDBText1"), QStringList({"32100001", "32100002", "32100003"}));
        QCOMPARE(p.textsOf("QRDBText2"), QStringList({"ANI LESTARI", "BUDI HARTONO", "CITRA DEWI"}));
        QCOMPARE(p.textsOf("QRSysData1"), QStringList({"1", "2", "3"}));
        QCOMPARE(p.textOf("QRLabel1"), QString("ABSENSI KEHADIRAN MAHASISWA"));
        QCOMPARE(p.textOf("QRLabel2"), QString());   // no short-semester line
        QCOMPARE(p.textOf("QRLabel3"), QString("Program Studi :"));
        QCOMPARE(p.textOf("QRDBText5"), MI);
        QCOMPARE(p.textOf("QRLabel4"), QString("STMIK KTZ CISARANI"));
        QCOMPARE(p.textOf("QRDBText3"), QString("Sistem Basis Data"));
        QCOMPARE(p.textOf("QRDBText4"), QString("Dr. Rina Wijaya"));
        QCOMPARE(p.textOf("QRDBText6"), QString("3"));   // the course's semester
        QCOMPARE(p.textOf("QRDBText7"), QString("2010/2011"));
        const QStringList texts = p.texts();
        for (const char* t : {"Mata Kuliah", "Nama Dosen", "Waktu", "Tingkat", "Semester", "Th. Akademik", "No.",
                              "NPM", "Nama Mahasiswa", "Tanggal / bulan --->", "Perkuliahan ke :", "Keterangan"})
            QVERIFY2(texts.contains(t), t);
        QCOMPARE(p.textOf("QRLabelKe16"), QString("16"));
        int boxes = 0;
        for (const ReportItem& it : p.items)
            boxes += it.element.startsWith("QRShapeHadir") ? 1 : 0;
        QCOMPARE(boxes, 3 * 16);
    }

    // Each class reaches its own dataset and template; evening and special
    // classes under "Normal" answer with their own message.
    void listKinds_data()
    {
        QTest::addColumn<QString>("kelas");
        QTest::addColumn<bool>("transisi");
        QTest::addColumn<QString>("course");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QStringList>("nims");
        QTest::addColumn<QString>("message");
        QTest::newRow("employee") << "ckkaryawan" << false << "Jaringan Komputer" << "QuickRep4"
                                  << QStringList{"11100001", "11100002"} << "";
        QTest::newRow("evening") << "ckmalam" << false << "Sistem Operasi" << "" << QStringList{}
                                 << "Data Tidak Terdaftar mang";
        QTest::newRow("special, normal") << "ckkhusus" << false << "Sistem Operasi" << "" << QStringList{}
                                         << "Data Tidak Terdaftar mang";
        QTest::newRow("special, transisi") << "ckkhusus" << true << "Algoritma" << "QuickRep1"
                                           << QStringList{"32100001"} << "";
        QTest::newRow("regular, none that year") << "ckreguler" << false << "Kecerdasan Buatan" << ""
                                                 << QStringList{} << "Data Tidak Terdaftar";
    }
    void listKinds()
    {
        QFETCH(QString, kelas);
        QFETCH(bool, transisi);
        QFETCH(QString, course);
        QFETCH(QString, report);
        QFETCH(QStringList, nims);
        QFETCH(QString, message);
        auto* k = w->findChild<QCheckBox*>(kelas);
        // The course list of Teknik Informatika follows the class; the
        // special class under "Transisi" goes through the regular catalogue.
        QCheckBox* jur = transisi ? w->ckmanejemen : w->ckteknik;
        normal(k, jur, "2010", course);
        if (transisi) {
            w->cktransisi->setChecked(true);
            w->cbsemester->setCurrentIndex(2);
        }
        QVERIFY2(w->cbmatakuliah->currentText() == course, qPrintable(w->cbmatakuliah->currentText()));
        DialogDriver d;
        press(d);
        if (!message.isEmpty()) {
            QCOMPARE(d.messages(), QStringList{message});
            QCOMPARE(ReportCapture::count(), 0);
            return;
        }
        QCOMPARE(d.seen.size(), 0);
        QCOMPARE(ReportCapture::count(), 1);
        const ReportDocument& doc = ReportCapture::last();
        RenderForPeople(doc, "absensi_" + QString(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "_"));
        QCOMPARE(doc.name, report);
        QCOMPARE(doc.pages[0].textsOf("QRDBText1"), nims);
        QCOMPARE(doc.pageSize.id(), QPageSize::Legal);
        QCOMPARE(doc.orientation, QPageLayout::Landscape);
    }

    // A plan row of the evening class (none is stored by the study plans
    // today) prints on the evening template through the evening catalogue.
    void eveningTemplate()
    {
        plan("11100002", "ML301", "Malam", TI);
        normal(w->ckmalam, w->ckteknik, "2010", "Sistem Operasi");
        DialogDriver d;
        press(d);
        QCOMPARE(d.seen.size(), 0);
        const ReportDocument& doc = ReportCapture::last();
        RenderForPeople(doc, "absensi_malam");
        QCOMPARE(doc.name, QString("QuickRep5"));
        QCOMPARE(doc.pages[0].textsOf("QRDBText1"), QStringList{"11100002"});
        QCOMPARE(doc.pages[0].textOf("QRDBText4"), QString("M. Yusuf, MT"));
        QCOMPARE(doc.pages[0].textOf("QRLabelKe16"), QString("16"));
    }

    // Short semester: 10 meetings, no remarks column, "SEMESTER PENDEK WAJIB";
    // the employee and evening template leaves the semester blank.
    void shortSemesterLists()
    {
        // A course code shorter than 8 characters is read whole from the item.
        TestDb::exec("INSERT INTO mata_kuliah (Kd_matakuliah, Nm_matakuliah, SKS, Nm_dosen, Semester, Jurusan) "
                     "VALUES ('SP1', 'Etika \"Profesi\"', 2, 'Dra. Ina', '2', ?)",
                     {MI});
        sp("32100003", "SP1", "Reguler", MI);
        pickSp(w->ckmi, w->ckreg, "2010", "SP1");
        DialogDriver d;
        press(d);
        QCOMPARE(d.seen.size(), 0);
        const ReportDocument& doc = ReportCapture::last();
        RenderForPeople(doc, "absensi_sp_reguler");
        QCOMPARE(doc.name, QString("QuickRep2"));
        const ReportPage& p = doc.pages[0];
        QCOMPARE(p.textsOf("QRDBText1"), QStringList{"32100003"});
        QCOMPARE(p.textOf("QRLabel2"), QString("SEMESTER PENDEK WAJIB"));
        QCOMPARE(p.textOf("QRDBText3"), QString("Etika \"Profesi\""));
        QCOMPARE(p.textOf("QRDBText6"), QString("2"));
        QCOMPARE(p.textOf("QRLabelKe10"), QString("10"));
        QCOMPARE(p.textOf("QRLabelKe11"), QString());
        QVERIFY(!p.texts().contains("Keterangan"));

        pickSp(nullptr, w->ckkar, "2010", "KR201");
        press(d);
        QCOMPARE(d.seen.size(), 0);
        const ReportDocument& kar = ReportCapture::last();
        RenderForPeople(kar, "absensi_sp_karyawan");
        QCOMPARE(kar.name, QString("QuickRep3"));
        QCOMPARE(kar.pages[0].textsOf("QRDBText1"), QStringList{"11100001"});
        QCOMPARE(kar.pages[0].textOf("QRDBText3"), QString("Jaringan Komputer"));
        QCOMPARE(kar.pages[0].textOf("QRDBText6"), QString());   // semester left blank
        QCOMPARE(kar.pages[0].textOf("QRLabel2"), QString("SEMESTER PENDEK WAJIB"));

        // Regular course list, none registered that year.
        pickSp(w->ckmi, w->ckreg, "2011", "MI101");
        press(d);
        QCOMPARE(d.messages(), QStringList{"Data Tidak Terdaftar"});
        // The evening list: nobody registered in the evening class.
        pickSp(nullptr, w->cksore, "2010", "ML301");
        press(d);
        QCOMPARE(d.messages(), QStringList{"Data Tidak Terdaftar mang"});
        QCOMPARE(ReportCapture::count(), 2);
    }

    // Identical plan rows of one student print once; rows that differ print twice.
    void distinctRows()
    {
        // The same student and course again, in a plan of the other parity (the key keeps plan rows apart).
        TestDb::exec("INSERT INTO frs (NIM, Kd_matakuliah, Semester, Thn_akademik, Jml_SKS, Jurusan, Status_kelas, "
                     "Keterangan) VALUES ('32100001', 'MI301', '1', '2010/2011', '20', ?, 'Reguler', 'Genap')", {MI});
        plan("32100003", "MI301", "Reguler", MI, "2010/2011", "2");   // another plan semester
        normal(w->ckreguler, w->ckmanejemen, "2010", "Sistem Basis Data");
        DialogDriver d;
        press(d);
        QCOMPARE(ReportCapture::last().pages[0].textsOf("QRDBText1"),
                 QStringList({"32100001", "32100002", "32100003", "32100003"}));
    }

    // A class long enough for several pages repeats the column headings on
    // every page and numbers its rows on.
    void longClassRepeatsHeadings()
    {
        for (int i = 10; i < 70; ++i) {
            const QString nim = QString("321000%1").arg(i);
            student(nim, "MAHASISWA " + nim);
            plan(nim, "MI301", "Reguler", MI);
        }
        normal(w->ckreguler, w->ckmanejemen, "2010", "Sistem Basis Data");
        DialogDriver d;
        press(d);
        const ReportDocument& doc = ReportCapture::last();
        QVERIFY(doc.pageCount() >= 3);
        RenderForPeople(doc, "absensi_page2", 1);
        QStringList numbers;
        for (const ReportPage& p : doc.pages) {
            QCOMPARE(p.textsOf("QRLabel24"), QStringList{"Perkuliahan ke :"});
            QCOMPARE(p.textsOf("QRLabel22"), QStringList{"Nama Mahasiswa"});
            numbers << p.textsOf("QRSysData1");
        }
        QCOMPARE(numbers.size(), 63);
        QCOMPARE(numbers.last(), QString("63"));
        QCOMPARE(doc.pages[1].textsOf("QRLabel1").size(), 0);   // the title only on the first page
    }

    // The programme and class stay for the rest of the run, also in a new window.
    void programmeAndClassAreRemembered()
    {
        pickSp(w->ckti, w->ckkar, "2010", "KR201");
        DialogDriver d;
        press(d);
        QCOMPARE(ReportCapture::count(), 1);
        w->close();
        delete w;
        w = new Tfrmmenuabsensi;
        w->show();
        QCOMPARE(Tfrmmenuabsensi::jurusan, TI);
        QCOMPARE(Tfrmmenuabsensi::kelas, QString("Karyawan"));
        QVERIFY(!w->ckti->isChecked());
        // A regular-semester list under "Transisi" uses the remembered class.
        Tfrmmenuabsensi::kelas = "Karyawan";
        w->ckabnormal->setChecked(true);
        w->ckteknik->setChecked(true);
        w->cktransisi->setChecked(true);
        w->edth1->setText("2010");
        // Through the regular catalogue: the employee course has no name there.
        press(d);
        QCOMPARE(d.messages(), QStringList{"Data Tidak Terdaftar"});
    }

    // Shown for real, the list opens in the preview over the window; closing
    // it activates the window again: the programme boxes are unticked, the
    // remembered programme and class stay.
    void closingPreviewActivatesAgain()
    {
        normal(w->ckreguler, w->ckmanejemen, "2010", "Sistem Basis Data");
        ReportCapture::end();
        DialogDriver d;
        press(d);
        auto* pv = w->findChild<ReportPreview*>();
        QVERIFY(pv);
        QVERIFY(pv->isVisible());
        QCOMPARE(pv->document().pages.value(0).textsOf("QRDBText1").size(), 3);
        pv->close();
        QVERIFY(!w->ckmanejemen->isChecked());
        QCOMPARE(Tfrmmenuabsensi::jurusan, MI);
        QCOMPARE(Tfrmmenuabsensi::kelas, QString("Reguler"));
        QVERIFY(DM->Qmatakuliahmalam->active());
        QCOMPARE(d.seen.size(), 0);
    }

    // Without a mode nothing happens.
    void noModeNoAction()
    {
        DialogDriver d;
        press(d);
        QCOMPARE(d.seen.size(), 0);
        QCOMPARE(ReportCapture::count(), 0);
    }
};

QTEST_MAIN(TestAbsensi)
#include "tst_absensi.moc"
