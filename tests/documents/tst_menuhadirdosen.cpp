// The lecturer teaching-attendance form: the course list by programme, the
// course read by its code, and the laid-out form.
#include "DialogDriver.h"
#include "Navigation.h"
#include "ReportCapture.h"
#include "TestDb.h"
#include "U_DM.h"
#include "U_hadirdosen.h"
#include "U_menuhadirdosen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Qt Test fixture for Tfrmmenuhadirdosen: init() rebuilds the course table and makes a fresh
// window and DialogDriver before each slot, and cleanup() deletes both, so no widget state carries
// over from one test to the next.
class TestMenuHadirDosen : public QObject {
    Q_OBJECT
    Tfrmmenuhadirdosen* w = nullptr;
    // Records the message boxes the window shows; preview() clears it, so after a press `seen`
    // holds only what that press produced.
    DialogDriver* d = nullptr;

    // Ticks the programme box only when it is unticked, because click() toggles and a second click
    // would untick it; nullptr leaves the programme as it is. The course is found by prefix
    // because items read "code  name", e.g. "TI2" matches "TI2  Basis Data"; an empty kode keeps
    // the current item.
    void preview(QCheckBox* programme, const QString& kode, const QString& year)
    {
        if (programme && !programme->isChecked())
            programme->click();
        if (!kode.isEmpty()) {
            const int i = w->cbmatakuliah->findText(kode, Qt::MatchStartsWith);
            QVERIFY2(i >= 0, qPrintable(kode));
            w->cbmatakuliah->setCurrentIndex(i);
        }
        w->edth1->setText(year);
        d->clearSeen();
        // Calls the Preview slot by name, as the button would; in the same thread the call runs
        // directly and returns after the slot has finished.
        QMetaObject::invokeMethod(w, "xpBitBtn1Click");
    }

private slots:
    void initTestCase() { TestDb::init("menuhadirdosen"); }
    void cleanupTestCase() { TestDb::cleanup(); }
    void init()
    {
        // Three courses: codes of five and three characters for Teknik Informatika and one of
        // eight characters for Manajemen Informatika. The form_data rows use them to show that
        // codes of any length are read.
        TestDb::clear({"mata_kuliah"});
        TestDb::exec("INSERT INTO mata_kuliah (Kd_matakuliah, Nm_matakuliah, Nm_dosen, Status, Jurusan) VALUES "
                     "('TI101', 'Pemrograman Dasar', 'Ir. Bambang Susilo, M.Kom.', 'Ganjil', 'Teknik Informatika'),"
                     "('TI2', 'Basis Data', 'Dra. Wulan', 'Genap', 'Teknik Informatika'),"
                     "('MI101ABC', 'Akuntansi', 'Drs. Hadi', 'Ganjil', 'Manajemen Informatika')");
        d = new DialogDriver;
        w = new Tfrmmenuhadirdosen;
        w->show();
        // Between begin() and end(), previews are collected as documents for count() and last()
        // instead of being opened on screen.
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

    // Item texts are the code, two blanks and the name, listed for the ticked programme only.
    void windowAndCourseList()
    {
        QCOMPARE(w->objectName(), QString("frmmenuhadirdosen"));
        if (!qEnvironmentVariableIsEmpty("AKD_PAGE_DIR"))   // a picture of the window, to look at
            w->grab().save(QDir(qEnvironmentVariable("AKD_PAGE_DIR")).filePath("frmmenuhadirdosen.png"));
        QCOMPARE(w->windowTitle(), QString("Menu Cetak Form Kehadiran Dosen"));
        QCOMPARE(w->ckmanejemen->text(), QString("Manajemen Informatika"));
        QCOMPARE(w->ckteknik->text(), QString("Teknik Informatika"));
        QCOMPARE(w->xpBitBtn1->text(), QString("&Preview"));
        QCOMPARE(w->xpBitBtn3->text(), QString("Close"));
        QCOMPARE(w->edth1->maxLength(), 4);
        QVERIFY(w->edth2->isReadOnly());
        w->ckteknik->click();
        QCOMPARE(w->jurusan(), QString("Teknik Informatika"));
        QCOMPARE(w->cbmatakuliah->count(), 2);
        QCOMPARE(w->cbmatakuliah->itemText(0), QString("TI2  Basis Data"));
        QCOMPARE(w->cbmatakuliah->itemText(1), QString("TI101  Pemrograman Dasar"));
        // The programme boxes exclude each other: ticking Manajemen unticks Teknik, and jurusan()
        // follows the ticked box.
        w->ckmanejemen->click();
        QVERIFY(!w->ckteknik->isChecked());
        QCOMPARE(w->jurusan(), QString("Manajemen Informatika"));
        QCOMPARE(w->cbmatakuliah->itemText(0), QString("MI101ABC  Akuntansi"));
        // The key filter drops the letters, so "20x1o0" keeps "2010"; the read-only second box
        // follows with the next year.
        QTest::keyClicks(w->edth1, "20x1o0");
        QCOMPARE(w->edth1->text(), QString("2010"));
        QCOMPARE(w->edth2->text(), QString("2011"));
        QVERIFY(Navigation::isBuilt("Tfrmmenuhadirdosen"));
        QCOMPARE(Navigation::routeOf("CetakFormKehadiranDosen1")->windowClass, QString("Tfrmmenuhadirdosen"));
    }

    // Codes of any length are read up to the blanks.
    void form_data()
    {
        QTest::addColumn<bool>("teknik");
        QTest::addColumn<QString>("kode");
        QTest::addColumn<QString>("nama");
        QTest::addColumn<QString>("dosen");
        QTest::addColumn<QString>("jurusan");
        QTest::addColumn<QString>("status");
        QTest::newRow("five characters") << true << "TI101" << "Pemrograman Dasar" << "Ir. Bambang Susilo, M.Kom."
                                         << "Teknik Informatika" << "Ganjil";
        QTest::newRow("three characters") << true << "TI2" << "Basis Data" << "Dra. Wulan" << "Teknik Informatika"
                                          << "Genap";
        QTest::newRow("eight characters") << false << "MI101ABC" << "Akuntansi" << "Drs. Hadi"
                                          << "Manajemen Informatika" << "Ganjil";
    }
    void form()
    {
        QFETCH(bool, teknik);
        QFETCH(QString, kode);
        QFETCH(QString, nama);
        QFETCH(QString, dosen);
        QFETCH(QString, jurusan);
        QFETCH(QString, status);
        // The year 2012 must come back as lbth1 2012 and lbth2 2013.
        preview(teknik ? w->ckteknik : w->ckmanejemen, kode, "2012");
        QVERIFY(d->seen.isEmpty());
        QCOMPARE(ReportCapture::count(), 1);
        const ReportDocument& doc = ReportCapture::last();
        QCOMPARE(doc.name, QString("QuickRep1"));
        QCOMPARE(doc.pageSize.id(), QPageSize::Legal);
        QCOMPARE(doc.orientation, QPageLayout::Landscape);
        QCOMPARE(doc.pageCount(), 1);
        const ReportPage& p = doc.pages[0];
        QStringList t = p.texts();
        // Newlines are turned into blanks so that headings wrapped in their cells compare as
        // single lines.
        t.replaceInStrings("\n", " ");   // headings wrapped in their cells
        for (const char* s : {"FORM KEHADIRAN MENGAJAR DOSEN - STMIK KTZ", "Tahun Akademik", ".............", " /",
                              "................", "MATA KULIAH", "NAMA DOSEN", "JURUSAN", "SEMESTER", "Kuliah Ke",
                              "Tgl / bln", "Jam", "Masuk", "Keluar", "Topik materi kuliah", "Paraf", "Dosen",
                              "Mahasiswa", "Kendala / hambatan saat berlangsung perkuliahan"})
            QVERIFY2(t.contains(QString::fromLatin1(s)), s);
        QCOMPARE(p.textOf("lbth1"), QString("2012"));
        QCOMPARE(p.textOf("lbth2"), QString("2013"));
        QCOMPARE(p.textOf("QRDBText1"), nama);
        QCOMPARE(p.textOf("QRDBText2"), dosen);
        QCOMPARE(p.textOf("QRDBText3"), jurusan);
        QCOMPARE(p.textOf("QRDBText4"), status);
        QCOMPARE(t.count("Materi  :"), Tfrmhadirdosen::Meetings);
        QCOMPARE(t.count("Tugas :"), Tfrmhadirdosen::Meetings);
        // QStringList::contains matches whole items, so this fails only if some text is exactly
        // "1".
        QVERIFY(!t.contains("1"));   // the meetings carry no numbers
        // 215.9 mm is the short side of a Legal sheet, the page height in landscape; 12.7 mm is
        // left for the bottom margin, and 1e-6 absorbs rounding.
        for (const ReportItem& it : p.items)
            QVERIFY(it.rect.bottom() <= 215.9 - 12.7 + 1e-6);
        const QString dir = qEnvironmentVariable("AKD_PAGE_DIR");
        if (!dir.isEmpty())
            doc.renderPage(0, 90).save(QDir(dir).filePath("kehadiran-dosen-" + kode + ".png"));
    }

    // No programme, or a course of the other programme: the message, nothing previewed.
    void courseNotFound()
    {
        // No programme is ticked and the list is empty after init(), so the item is added by hand
        // for preview() to select; the lookup then finds no course.
        w->cbmatakuliah->addItem("TI101  Pemrograman Dasar");
        preview(nullptr, "TI101", "2012");
        QCOMPARE(d->messages(), QStringList({"Mata Kuliah Tidak Ditemukan"}));
        QCOMPARE(ReportCapture::count(), 0);
        // Manajemen lists only MI101ABC, so a Teknik course added by hand is still not found.
        w->ckmanejemen->click();
        w->cbmatakuliah->addItem("TI101  Pemrograman Dasar");
        preview(nullptr, "TI101", "2012");
        QCOMPARE(d->messages(), QStringList({"Mata Kuliah Tidak Ditemukan"}));
        QCOMPARE(ReportCapture::count(), 0);
    }

    // Empty year boxes leave the dots unfilled.
    void emptyYears()
    {
        // With an empty year, lbth2 stays empty as well rather than showing a following year.
        preview(w->ckteknik, "TI2", "");
        QCOMPARE(ReportCapture::count(), 1);
        const ReportPage& p = ReportCapture::last().pages[0];
        QCOMPARE(p.textOf("lbth1"), QString());
        QCOMPARE(p.textOf("lbth2"), QString());
        QVERIFY(p.texts().contains("............."));
    }
};

int main(int argc, char** argv)
{
    // Set before QApplication is built, so the system locale the window reads is Indonesian.
    qputenv("LC_ALL", "id_ID.UTF-8");
    qputenv("LANG", "id_ID.UTF-8");
    QApplication app(argc, argv);
    TestMenuHadirDosen t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_menuhadirdosen.moc"
