// The exam cards: the student lists of the selection windows, the semester
// card and the short-semester card as laid out, each course printed once.
#include "DialogDriver.h"
#include "ListsTestSupport.h"
#include "Report.h"
#include "ReportCapture.h"
#include "TestDb.h"
#include "MyUnit.h"
#include "U_DM.h"
#include "ShortExamCardService.h"
#include "U_kartu_sp.h"
#include "U_kartumahasiswa.h"
#include "U_menucetakkartu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
const QString MI = "Manajemen Informatika";
const QString TI = "Teknik Informatika";

// Students are inserted out of NIM order so that the sorted lists prove the ordering. The
// semester-3 plan stores Jml_SKS 20, although the catalogue credits of MI301 to MI303 add up to
// only 7. The semester-2 plan of 2009/2010 must never reach the semester-3 card.
void college()
{
    TestDb::clear({"mahasiswa", "mata_kuliah", "frs", "sp"});
    TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs) VALUES ('32100002','BUDI HARTONO'), ('11100001','DODI PERMANA'), "
                 "('32100001','ANI LESTARI'), ('13100001','FAJAR NUGRAHA')");
    TestDb::exec("INSERT INTO mata_kuliah (Kd_matakuliah, Nm_matakuliah, SKS, Jurusan) VALUES "
                 "('MI301','Sistem Basis Data',3,?), ('MI302','Statistika',2,?), ('MI303','Bahasa Inggris II',2,?), "
                 "('TI501','Kecerdasan Buatan',3,?)",
                 {MI, MI, MI, TI});
    // The plan of semester 3: three catalogue courses and one that is not in
    // the regular catalogue; the stored total is 20.
    for (const char* code : {"MI301", "MI302", "MI303", "KR999"})
        TestDb::exec("INSERT INTO frs (NIM, Kd_matakuliah, Semester, Thn_akademik, Jml_SKS, Jurusan, Status_kelas) "
                     "VALUES ('32100001', ?, '3', '2010/2011', '20', ?, 'Reguler')",
                     {code, MI});
    TestDb::exec("INSERT INTO frs (NIM, Kd_matakuliah, Semester, Thn_akademik, Jml_SKS, Jurusan) "
                 "VALUES ('32100001', 'MI301', '2', '2009/2010', '18', ?)",
                 {MI});
    // Short semester: courses of both programmes in one year.
    TestDb::exec("INSERT INTO sp (NIM, Kd_matakuliah, Thn_akademik, Jurusan, Kelas) VALUES "
                 "('32100001','MI301','2010/2011',?,'Reguler'), ('32100001','MI302','2010/2011',?,'Reguler'), "
                 "('32100001','TI501','2010/2011',?,'Reguler'), ('32100001','MI303','2011/2012',?,'Reguler')",
                 {MI, MI, TI, MI});
}

// Reads a combo box's item texts in display order.
QStringList items(QComboBox* c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}
} // namespace

class TestKartu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestDb::init("kartu"); }
    void cleanupTestCase() { TestDb::cleanup(); }
    // Reseeds before each test and data row. Windows are created inside each test.
    void init()
    {
        college();
        ReportCapture::begin();
    }
    void cleanup() { ReportCapture::end(); }

    // Every student in NIM order, read from the table whatever another window
    // left in the shared student dataset; a programme box narrows the list by
    // the NIM's first two characters; activating again lists each student once.
    void studentLists()
    {
        // The shared student dataset is narrowed to one student before the window opens. The
        // window still lists all four, so it must query the table itself.
        DM->ConnectDatabase();
        QueryMahasiswa(Condition().eq("s.NIM", "11100001"));
        Tfrmmenucetakkartu w;
        w.show();
        QCOMPARE(w.xpPanel1->text(), QString("Menu Cetak Kartu Ujian"));
        const QStringList all{"11100001  DODI PERMANA", "13100001  FAJAR NUGRAHA", "32100001  ANI LESTARI",
                              "32100002  BUDI HARTONO"};
        QCOMPARE(items(w.ednim), all);
        // Activating the window again rebuilds the list without appending duplicates.
        QMetaObject::invokeMethod(&w, "FormActivate");
        QCOMPARE(items(w.ednim), all);
        // Ticking a programme keeps the NIMs that start with 32 (MI) or 11 (TI), so 13100001 falls
        // out of both lists. The filtered items use three spaces between NIM and name, the full
        // list two.
        w.ckmanajemen->setChecked(true);
        QCOMPARE(items(w.ednim), QStringList({"32100001   ANI LESTARI", "32100002   BUDI HARTONO"}));
        w.ckteknik->setChecked(true);
        QVERIFY(!w.ckmanajemen->isChecked());
        QCOMPARE(items(w.ednim), QStringList({"11100001   DODI PERMANA", "13100001   FAJAR NUGRAHA"}));
        // One entry per semester. Index i stands for semester i+1, as semesterCardEmpty's
        // setCurrentIndex(semester - 1) shows.
        QCOMPARE(w.cbsemester2->count(), 7);
        // The end year follows the start year plus one: 2010 gives 2011, i.e. 2010/2011.
        w.edtahun1->setText("2010");
        QCOMPARE(w.edtahun2->text(), QString("2011"));
        RenderWindowForPeople(&w, "win_kartu");
        w.close();

        Tfrmkartusp sp;
        sp.show();
        QCOMPARE(sp.xpPanel1->text(), QString("Menu Cetak Kartu Ujian SP"));
        RenderWindowForPeople(&sp, "win_kartusp");
        // The short-semester window separates NIM and name with " | ". shortSemesterCard selects
        // by that exact text.
        QCOMPARE(items(sp.ednim), QStringList({"11100001 | DODI PERMANA", "13100001 | FAJAR NUGRAHA",
                                               "32100001 | ANI LESTARI", "32100002 | BUDI HARTONO"}));
        sp.close();
    }

    // The semester card: the student once, every course of the plan once
    // (also one missing from the catalogue), the stored total credits.
    void semesterCard()
    {
        Tfrmmenucetakkartu w;
        w.show();
        w.ckmanajemen->setChecked(true);
        // Index 0 of the MI list is 32100001 ANI LESTARI, and index 2 picks semester 3.
        w.ednim->setCurrentIndex(0);
        w.cbsemester2->setCurrentIndex(2);
        w.edtahun1->setText("2010");
        DialogDriver d;
        QMetaObject::invokeMethod(&w, "xpBitBtn1Click");
        QCOMPARE(d.seen.size(), 0);
        // The stored plan total of 20 is shown, not the catalogue sum of 7.
        QCOMPARE(w.edsks->text(), QString("20"));
        QCOMPARE(ReportCapture::count(), 1);
        const ReportDocument& doc = ReportCapture::last();
        RenderForPeople(doc, "kartu");
        QCOMPARE(doc.pageCount(), 1);
        QCOMPARE(doc.pageSize.id(), QPageSize::A4);
        QCOMPARE(doc.orientation, QPageLayout::Portrait);
        const ReportPage& p = doc.pages[0];
        // The title sits inside the card frame: the left margin of 12.7 plus CellPadding, and the
        // top margin of 12.7 plus 4.
        QCOMPARE(RectOf(p, "QRLabel1").left(), 12.7 + Report::CellPadding);   // inside the card's frame
        QCOMPARE(RectOf(p, "QRLabel1").top(), 12.7 + 4);
        QCOMPARE(p.textsOf("QRLabel1"), QStringList{"KARTU TANDA PESERTA UJIAN"});
        // The plan has four rows, yet the student's details appear once.
        QCOMPARE(p.textsOf("QRDBText1"), QStringList{"ANI LESTARI"});
        QCOMPARE(p.textsOf("QRDBText2"), QStringList{"32100001"});
        QCOMPARE(p.textsOf("QRDBText3"), QStringList{MI});
        QCOMPARE(p.textsOf("QRDBText4"), QStringList{"3"});
        QStringList codes = p.textsOf("QRDBText5");
        codes.sort();
        QCOMPARE(codes, QStringList({"KR999", "MI301", "MI302", "MI303"}));
        QStringList names = p.textsOf("QRDBText6");
        names.sort();
        // KR999 is missing from mata_kuliah, so it prints with an empty name instead of being
        // dropped.
        QCOMPARE(names, QStringList({"", "Bahasa Inggris II", "Sistem Basis Data", "Statistika"}));
        QCOMPARE(p.textsOf("QRDBText7").size(), 4);
        QCOMPARE(p.textOf("lbsks"), QString("20"));
        const QStringList texts = p.texts();
        for (const char* t : {"Nama", "NIM", "Jurusan", "Semester", "Kode Matakuliah", "Nama Matakuliah", "SKS",
                              "Tanggal Ujian", "Paraf Pengawas UTS/UAS", "Total SKS :", "Perhatian  :",
                              "-  Kartu ini harus dibawa pada saat mengikuti ujian",
                              "-  Bila kartu ketinggalan/hilang harap menghubungi BAAK", "Wakil Ketua I",
                              "Bidang Akademik & Kemahasiswaan", "Hendra Wiguna Saputra, MT.", "NIK. 120477105016"})
            QVERIFY2(texts.contains(t), t);
        // The card must carry QRImage1 as a picture item.
        bool signature = false;
        for (const ReportItem& it : p.items)
            signature = signature || (it.kind == ReportItem::Picture && it.element == "QRImage1");
        QVERIFY(signature);
        // The title font.
        for (const ReportItem& it : p.items)
            if (it.element == "QRLabel1" && it.kind == ReportItem::Text) {
                QCOMPARE(it.font.family, QString("Times New Roman"));
                QCOMPARE(it.font.size, 14.0);
                QVERIFY(it.font.bold);
            }
    }

    void semesterCardEmpty_data()
    {
        QTest::addColumn<QString>("nim");
        QTest::addColumn<int>("semester");
        QTest::addColumn<QString>("year");
        // Each row misses the plan: semester 4 has no plan, 2011/2012 has no plan, and a text with
        // quotes matches no NIM. All three must end in the same information box.
        QTest::newRow("other semester") << "32100001  ANI LESTARI" << 4 << "2010";
        QTest::newRow("other year") << "32100001" << 3 << "2011";
        QTest::newRow("not a student") << "\" OR \"1\"=\"1" << 3 << "2010";
    }
    void semesterCardEmpty()
    {
        QFETCH(QString, nim);
        QFETCH(int, semester);
        QFETCH(QString, year);
        Tfrmmenucetakkartu w;
        w.show();
        w.ednim->setEditText(nim);
        w.cbsemester2->setCurrentIndex(semester - 1);
        w.edtahun1->setText(year);
        DialogDriver d;
        QMetaObject::invokeMethod(&w, "xpBitBtn1Click");
        // The box is titled INFORMASI, uses the Information icon, and prints nothing.
        QCOMPARE(d.messages(), QStringList{"Data Kosong,Tidak Bisa Ditampilkan"});
        QCOMPARE(d.seen[0].title, QString("INFORMASI"));
        QCOMPARE(d.seen[0].icon, QMessageBox::Information);
        QCOMPARE(ReportCapture::count(), 0);
    }

    // The short-semester card: the ticked programme's courses of the year,
    // their credits summed, "SP WAJIB" for the semester.
    void shortSemesterCard_data()
    {
        QTest::addColumn<bool>("teknik");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("total");
        // MI 2010 sums to 3 + 2 = 5. TI has only TI501, worth 3. MI303 of 2011/2012 is left out.
        QTest::newRow("Manajemen Informatika") << false << QStringList{"MI301", "MI302"} << "5";
        QTest::newRow("Teknik Informatika") << true << QStringList{"TI501"} << "3";
    }
    void shortSemesterCard()
    {
        QFETCH(bool, teknik);
        QFETCH(QStringList, codes);
        QFETCH(QString, total);
        Tfrmkartusp w;
        w.show();
        (teknik ? w.ckteknik : w.ckmanajemen)->setChecked(true);
        w.ednim->setCurrentIndex(w.ednim->findText("32100001 | ANI LESTARI"));
        w.edtahun1->setText("2010");
        DialogDriver d;
        QMetaObject::invokeMethod(&w, "xpBitBtn1Click");
        QCOMPARE(d.seen.size(), 0);
        const ReportDocument& doc = ReportCapture::last();
        if (!teknik)
            RenderForPeople(doc, "kartu_sp");
        QCOMPARE(doc.pageCount(), 1);
        QCOMPARE(doc.pageSize.id(), QPageSize::A4);
        const ReportPage& p = doc.pages[0];
        QStringList got = p.textsOf("QRDBText5");
        got.sort();
        QCOMPARE(got, codes);
        QCOMPARE(p.textsOf("QRDBText1"), QStringList{"ANI LESTARI"});
        // The semester cell holds "SP WAJIB" instead of a number.
        QCOMPARE(p.textOf("QRLabel10"), QString("SP WAJIB"));
        QCOMPARE(p.textOf("lbsks"), total);
        const QStringList texts = p.texts();
        // The short-semester signature block differs from the semester card: it reads "Wakil
        // Ketua" without the "I", and it has no NIK line.
        QVERIFY(texts.contains("Wakil Ketua"));
        QVERIFY(texts.contains("Hendra Wiguna Saputra, MT."));
        QVERIFY(!texts.contains("NIK. 120477105016"));
        QVERIFY(!texts.contains("Wakil Ketua I"));
    }

    // The short-semester card's data: the courses of the programme and year
    // asked, a course missing from the catalogue printed with no credits;
    // nothing for another year or a student without short-semester courses.
    void shortSemesterCardService()
    {
        // Adds a short-semester course that is not in the catalogue. It is listed but adds no
        // credits, so the total stays 5.
        TestDb::exec("INSERT INTO sp (NIM, Kd_matakuliah, Thn_akademik, Jurusan, Kelas) "
                     "VALUES ('32100001','KR999','2010/2011',?,'Reguler')",
                     {MI});
        // The service is called without a window, so the connection is opened first.
        DM->ConnectDatabase();
        const std::optional<ShortExamCard> card = ShortExamCardService::Read("32100001", MI, "2010/2011");
        QVERIFY(card);
        QStringList codes;
        for (int r = 0; r < card->rows.size(); ++r)
            codes << card->rows.value(r, "Kd_matakuliah").toString();
        codes.sort();
        QCOMPARE(codes, QStringList({"KR999", "MI301", "MI302"}));
        QCOMPARE(card->sks, 5.0);
        // Another year, or a student with no short-semester rows, yields no card at all rather
        // than an empty one.
        QVERIFY(!ShortExamCardService::Read("32100001", MI, "2012/2013"));
        QVERIFY(!ShortExamCardService::Read("32100002", MI, "2010/2011"));
    }

    void shortSemesterCardEmpty()
    {
        Tfrmkartusp w;
        w.show();
        w.ckmanajemen->setChecked(true);
        // 32100002 has no rows in sp, so the window answers with a message and prints nothing.
        w.ednim->setEditText("32100002 | BUDI HARTONO");
        w.edtahun1->setText("2010");
        DialogDriver d;
        QMetaObject::invokeMethod(&w, "xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList{"Mahasiswa Tersebut Tidak Mengambil SP,Dasar Mahasiswa Maless ha..ha.."});
        QCOMPARE(d.seen[0].title, QString("INFORMASI"));
        QCOMPARE(d.seen[0].icon, QMessageBox::Information);
        QCOMPARE(ReportCapture::count(), 0);
    }
};

QTEST_MAIN(TestKartu)
#include "tst_kartu.moc"
