// The admissions desk driven as the committee uses it: guest book,
// registration form, transfer into the student records and the
// entrance-test card; the tables are checked on the server and the card is
// captured instead of previewed.
#include "DBGrid.h"
#include "DialogDriver.h"
#include "MyUnit.h"
#include "ReportCapture.h"
#include "TestDb.h"
#include "U_DM.h"
#include "U_inputtamu.h"

#include <QAction>
#include <QTabWidget>
#include <QtTest>

// Each test opens a new desk with a fixed print date and datasets left narrowed by init; the
// helpers read the server tables, except keys and applicantRow, which walk the window's datasets.
class TestInputTamu : public QObject {
    Q_OBJECT
    Tfrminputtamu* w = nullptr;

    // Calls the slot by its exact name; a wrong name makes invokeMethod return false and fails the
    // check.
    void run(const char* handler) { QVERIFY(QMetaObject::invokeMethod(w, handler)); }
    // Both table and where are spliced in unquoted; the default "1=1" counts every row of the
    // table.
    static int count(const QString& table, const QString& where = "1=1")
    {
        return TestDb::scalar("select count(*) from " + table + " where " + where).toInt();
    }
    // No_daftar is bound as a value; the column name is spliced into the text and must exist in
    // tb_pendaftaran.
    static QVariant applicant(const QString& column, const QString& no)
    {
        return TestDb::scalar("select " + column + " from tb_pendaftaran where No_daftar=?", {no});
    }
    // Same pattern for mahasiswa, keyed by NIM.
    static QVariant student(const QString& column, const QString& nim)
    {
        return TestDb::scalar("select " + column + " from mahasiswa where NIM=?", {nim});
    }
    // Sorted so the result does not depend on the dataset's order; the walk leaves the dataset's
    // cursor past its last row.
    static QStringList keys(Dataset* q, const QString& field)
    {
        QStringList out;
        for (q->first(); !q->eof(); q->next())
            out << q->asString(field);
        out.sort();
        return out;
    }
    // Scans only the fetched rows of Qpendaftaran and moves its cursor; an absent number gives -1.
    int applicantRow(const QString& no)
    {
        Dataset* q = DM->Qpendaftaran;
        for (int i = 0; i < q->fetchedCount(); ++i) {
            q->setRecNo(i);
            if (q->asString("No_daftar") == no)
                return i;
        }
        return -1;
    }
    // The row number always comes from Qpendaftaran, whichever grid is clicked, so it matches only
    // while that grid shows this dataset in the same order.
    void pickApplicant(DBGrid* grid, const QString& no) { grid->clickRow(applicantRow(no)); }
    // Fills every registration field except the checkboxes. The number is a parameter so that
    // tests can pass an empty, blank, lower-case or duplicate one, and the fee "150000" is plain
    // digits so that it is accepted.
    void fillApplicant(const QString& no)
    {
        w->edno->setText(no);
        w->ednmsiswa->setText("Rina Wati");
        w->edtempat->setText("Cisarani");
        w->edlahir->setDate(QDate(2000, 4, 5));
        w->edalamatsiswa->setText("Jl. Asal 1");
        w->edteleponsiswa->setText("0812");
        w->edalamatsekarang->setPlainText("Kost Melati 3");
        w->edasal->setText("SMA 1");
        w->ednamatua->setText("Pak Wawan");
        w->edalamattua->setText("Jl. Ortu 9");
        w->edtelepontua->setText("0813");
        w->cbpekerjaan->setEditText("Tani");
        w->cbjurusan->setEditText("S1");
        w->edtgldaftar->setDate(QDate(2018, 7, 1));
        w->eduang->setText("150000");
        w->edref->setText("Bu Ani");
    }

private slots:
    void initTestCase() { TestDb::init("inputtamu"); }
    void cleanupTestCase() { TestDb::cleanup(); }
    // Lecturers are inserted out of key order, so the chair list can be checked for its order. Two
    // guests, two applicants and one student, 32120001, give the duplicate, search and delete
    // cases.
    void init()
    {
        TestDb::clear({"tb_tamu", "tb_pendaftaran", "mahasiswa", "dosen"});
        TestDb::exec("INSERT INTO dosen (No_induk, Nm_dosen) VALUES ('D02','Dr. BUDI'),('D01','ANI, M.Kom'),('D03','CITRA')");
        TestDb::exec("INSERT INTO tb_tamu VALUES ('2012/2013','2012-05-06','ANDI','SMA 2','0811','Brosur','Pak Dedi'),"
                     "('2012/2013','2012-05-07','BAYU','SMK 1','0812','Teman','Pak Dedi')");
        TestDb::exec("INSERT INTO tb_pendaftaran (No_daftar, Nama_siswa, Tempat_lahir, Tgl_lahir, Telepon_siswa, "
                     "Alamat_sekarang, Jenis_kelamin, Asal_sekolah, Nama_orang_tua, Alamat_orang_tua, Pekerjaan, "
                     "Telepon_orang_tua) VALUES "
                     "('PMB-001','SITI AMINAH','Bandung','2001-02-03','0851','Jl. Kini 4','P','SMA 3','H. Amin',"
                     "'Jl. Ortu 1','PNS','0852'),"
                     "('PMB-002','JOKO','Garut','2000-12-31','0853','Jl. Baru 5','L','SMK 2','Pak Jo','Jl. Ortu 2',"
                     "'Tani','0854')");
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs) VALUES ('32120001','LAMA')");
        // Left narrowed by other windows: the desk does not rely on them.
        DM->ConnectDatabase();
        QueryDosen(Condition().eq("d.No_induk", "D03"));
        QueryMahasiswa(Condition().eq("s.NIM", "NONE"));
        w = new Tfrminputtamu;
        // Set before show so that the card's place-and-date line is the same on every run: 1
        // November 2012 gives "Cisarani 01 Nopember 2012".
        w->printDate = QDate(2012, 11, 1);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    void cleanup()
    {
        delete w;
        w = nullptr;
    }

    // The desk opens on the transfer tab, index 2. Its chair list holds every lecturer sorted by
    // No_induk, although the lecturer dataset was narrowed to D03; the year list has 20 entries,
    // the third being 2011/2012 and the last 2030/2031.
    void opensOnTransferTabWithEveryLecturer()
    {
        QCOMPARE(w->PageControl1->currentIndex(), 2);
        QCOMPARE(w->PageControl1->tabText(3), QString("CETAK KARTU UJIAN SARINGAN MASUK ( USM )"));
        QStringList chairs;
        for (int i = 0; i < w->cbketuapmb->count(); ++i)
            chairs << w->cbketuapmb->itemText(i);
        QCOMPARE(chairs, (QStringList{"ANI, M.Kom", "Dr. BUDI", "CITRA"}));
        QCOMPARE(keys(DM->Qpendaftaran, "No_daftar"), (QStringList{"PMB-001", "PMB-002"}));
        QCOMPARE(w->cbtahun->count(), 20);
        QCOMPARE(w->cbtahun->itemText(2), QString("2011/2012"));   // the list keeps its gaps
        QCOMPARE(w->cbtahun->itemText(19), QString("2030/2031"));
    }

    // ---------------------------------------------------------------- guest book

    void guestSavedInUpperCase()
    {
        DialogDriver d;
        w->PageControl1->setCurrentIndex(0);
        w->cbtahun->setEditText("2013/2014");
        w->edtgl->setDate(QDate(2013, 1, 2));
        // keyClicks sends real key presses, and the name is upper-cased as it is typed; the
        // school, set with setText, is also stored upper-cased. After the save, name and year are
        // cleared while the date keeps its value.
        QTest::keyClicks(w->ednama, "dewi lestari");
        QCOMPARE(w->ednama->text(), QString("DEWI LESTARI"));
        w->edsekolah->setText("sma 5");
        w->edtelepon->setText("0899");
        w->cbinformasi->setEditText("Radio");
        w->edpenerima->setText("Bu Sari");
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(TestDb::scalar("select Asal_sekolah from tb_tamu where Nama='DEWI LESTARI'").toString(), QString("SMA 5"));
        QCOMPARE(TestDb::scalar("select Tanggal from tb_tamu where Nama='DEWI LESTARI'").toDate(), QDate(2013, 1, 2));
        QCOMPARE(TestDb::scalar("select Informasi from tb_tamu where Nama='DEWI LESTARI'").toString(), QString("Radio"));
        QCOMPARE(TestDb::scalar("select Thn_akademik from tb_tamu where Nama='DEWI LESTARI'").toString(), QString("2013/2014"));
        QCOMPARE(w->ednama->text(), QString());
        QCOMPARE(w->cbtahun->currentText(), QString());
        QCOMPARE(w->edtgl->date(), QDate(2013, 1, 2));
    }

    // Each row leaves one of the three required fields empty; the other fields are never filled,
    // so only these three are checked.
    void guestRefused_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("school");
        QTest::newRow("no year") << "" << "X" << "Y";
        QTest::newRow("no name") << "2012/2013" << "" << "Y";
        QTest::newRow("no school") << "2012/2013" << "X" << "";
    }
    // Any missing field gives one Warning box titled INFORMASI, and the guest table keeps its two
    // rows.
    void guestRefused()
    {
        QFETCH(QString, year);
        QFETCH(QString, name);
        QFETCH(QString, school);
        DialogDriver d;
        w->cbtahun->setEditText(year);
        w->ednama->setText(name);
        w->edsekolah->setText(school);
        run("xpBitBtn1Click");
        QCOMPARE(d.messages(), QStringList{"MAAF,DATA BELUM LENGKAP,SILAHKAN LENGKAPI"});
        QCOMPARE(d.seen.first().title, QString("INFORMASI"));
        QCOMPARE(d.seen.first().icon, QMessageBox::Warning);
        QCOMPARE(count("tb_tamu"), 2);
    }

    // The search matches names from their start without regard to case, so "ba" finds BAYU only;
    // clicking row 0 loads that guest, including date and information source, into the form.
    void guestSearchShowAndRefresh()
    {
        DialogDriver d;
        w->edcarinama->setText("ba");
        QCOMPARE(keys(DM->Qtamu, "Nama"), QStringList{"BAYU"});
        w->DBGrid1->clickRow(0);
        QCOMPARE(w->ednama->text(), QString("BAYU"));
        QCOMPARE(w->edsekolah->text(), QString("SMK 1"));
        QCOMPARE(w->cbinformasi->currentText(), QString("Teman"));
        QCOMPARE(w->edtgl->date(), QDate(2012, 5, 7));
        w->edcarinama->setText("AY");   // inside a name: no match
        QCOMPARE(keys(DM->Qtamu, "Nama"), QStringList{});
        // Clicking the grid while the listing is empty raises the empty-listing box instead of
        // loading a row.
        run("DBGrid1CellClick");
        QCOMPARE(d.messages(), QStringList{"MAAF,DATA KOSONG,TIDAK BISA DITAMPILKAN"});
        // Text holding a double quote and a percent sign lists nothing; xpBitBtn7Click then lists
        // every guest again and xpBitBtn3Click clears the form.
        w->edcarinama->setText("\"%");
        QCOMPARE(keys(DM->Qtamu, "Nama"), QStringList{});
        run("xpBitBtn7Click");
        QCOMPARE(keys(DM->Qtamu, "Nama"), (QStringList{"ANDI", "BAYU"}));
        run("xpBitBtn3Click");
        QCOMPARE(w->ednama->text(), QString());
    }

    // ---------------------------------------------------------------- registration

    void registrationStoresApplicant()
    {
        DialogDriver d;
        fillApplicant("PMB-010");
        w->cklaki->setChecked(true);
        run("BitBtn1Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(applicant("Nama_siswa", "PMB-010").toString(), QString("Rina Wati"));
        QCOMPARE(applicant("Tgl_lahir", "PMB-010").toDate(), QDate(2000, 4, 5));
        QCOMPARE(applicant("Alamat_sekarang", "PMB-010").toString(), QString("Kost Melati 3"));
        QCOMPARE(applicant("Jenis_kelamin", "PMB-010").toString(), QString("L"));
        QCOMPARE(applicant("Pekerjaan", "PMB-010").toString(), QString("Tani"));
        QCOMPARE(applicant("Jurusan", "PMB-010").toString(), QString("S1"));
        QCOMPARE(applicant("Tgl_daftar", "PMB-010").toDate(), QDate(2018, 7, 1));
        QCOMPARE(applicant("Uang_daftar", "PMB-010").toLongLong(), 150000LL);
        QCOMPARE(applicant("Ref_penerima", "PMB-010").toString(), QString("Bu Ani"));
        QCOMPARE(w->edno->text(), QString());
        QCOMPARE(w->edalamatsekarang->toPlainText(), QString());
        QVERIFY(!w->cklaki->isChecked());
        QCOMPARE(w->edlahir->date(), QDate(2000, 4, 5));   // dates keep their values
    }

    // ticked holds checkbox object names separated by spaces. Kelas and Jenis_kelamin are null
    // when their boxes are unticked, and Syarat is "FULL" unless a requirement box is ticked. When
    // reguler and another class are both ticked, the other one is stored; when both sexes are
    // ticked, "P" is stored.
    void registrationBoxRules_data()
    {
        QTest::addColumn<QString>("ticked");   // object names of the boxes ticked
        QTest::addColumn<QVariant>("kelas");
        QTest::addColumn<QString>("syarat");
        QTest::addColumn<QVariant>("sex");
        QTest::newRow("nothing ticked") << "" << QVariant() << "FULL" << QVariant();
        QTest::newRow("reguler and karyawan") << "ckreguler ckkaryawan" << QVariant("Karyawan") << "FULL" << QVariant();
        QTest::newRow("reguler and sore") << "ckreguler cksore" << QVariant("Sore") << "FULL" << QVariant();
        QTest::newRow("photo only") << "ckphoto" << QVariant() << "B" << QVariant();
        QTest::newRow("both requirements") << "cksttb ckphoto" << QVariant() << "A" << QVariant();
        QTest::newRow("both sexes") << "cklaki ckperempuan" << QVariant() << "FULL" << QVariant("P");
        QTest::newRow("perempuan") << "ckperempuan ckreguler" << QVariant("Reguler") << "FULL" << QVariant("P");
    }
    // Each name is looked up with findChild, so it must match a checkbox's object name exactly.
    // Only the number is filled, so the empty fee is stored as 0.
    void registrationBoxRules()
    {
        QFETCH(QString, ticked);
        QFETCH(QVariant, kelas);
        QFETCH(QString, syarat);
        QFETCH(QVariant, sex);
        DialogDriver d;
        w->edno->setText("PMB-020");
        for (const QString& name : ticked.split(' ', Qt::SkipEmptyParts))
            w->findChild<QCheckBox*>(name)->setChecked(true);
        run("BitBtn1Click");
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(applicant("Kelas", "PMB-020").isNull(), kelas.isNull());
        if (!kelas.isNull())
            QCOMPARE(applicant("Kelas", "PMB-020").toString(), kelas.toString());
        QCOMPARE(applicant("Syarat", "PMB-020").toString(), syarat);
        QCOMPARE(applicant("Jenis_kelamin", "PMB-020").isNull(), sex.isNull());
        if (!sex.isNull())
            QCOMPARE(applicant("Jenis_kelamin", "PMB-020").toString(), sex.toString());
        QCOMPARE(applicant("Uang_daftar", "PMB-020").toLongLong(), 0LL);   // empty fee
    }

    // The name search hides PMB-001 from the listing, and the number is typed in lower case, so
    // the refusal shows that the duplicate check reads the table and does not depend on case; the
    // stored applicant keeps its name.
    void registrationRefused()
    {
        DialogDriver d;
        w->edfind->setText("JOKO");   // the listing no longer shows PMB-001
        fillApplicant("pmb-001");
        run("BitBtn1Click");
        QCOMPARE(d.messages(), QStringList{"MAAF,NOMOR PENDAFTARAN SUDAH TERDAFTAR,SILAHKAN GANTI"});
        QCOMPARE(d.seen.first().title, QString("INFORMASI"));
        QCOMPARE(d.seen.first().icon, QMessageBox::Critical);
        QCOMPARE(applicant("Nama_siswa", "PMB-001").toString(), QString("SITI AMINAH"));
        QCOMPARE(count("tb_pendaftaran"), 2);

        // A fee that is not a number stores nothing.
        d.clearSeen();
        // A fee with a dot is not accepted as a number: one box named ErrorBox appears, nothing is
        // stored, and the form keeps the typed number.
        fillApplicant("PMB-030");
        w->eduang->setText("150.000");
        run("BitBtn1Click");
        QCOMPARE(d.seen.size(), 1);
        QCOMPARE(d.seen.first().objectName, QString("ErrorBox"));
        QCOMPARE(count("tb_pendaftaran"), 2);
        QCOMPARE(w->edno->text(), QString("PMB-030"));
    }

    // The registration number is the applicant's key: an applicant without
    // one is refused and the form stays as typed.
    void registrationWithoutNumberRefused_data()
    {
        QTest::addColumn<QString>("no");
        QTest::newRow("empty") << "";
        // A number of blanks alone counts as no number.
        QTest::newRow("blanks") << "   ";
    }
    void registrationWithoutNumberRefused()
    {
        QFETCH(QString, no);
        DialogDriver d;
        fillApplicant(no);
        run("BitBtn1Click");
        QCOMPARE(d.messages(), QStringList{"MAAF,NOMOR PENDAFTARAN HARUS DIISI"});
        QCOMPARE(d.seen.first().title, QString("INFORMASI"));
        QCOMPARE(d.seen.first().icon, QMessageBox::Warning);
        QCOMPARE(count("tb_pendaftaran"), 2);
        QCOMPARE(w->ednmsiswa->text(), QString("Rina Wati"));
    }

    // ---------------------------------------------------------------- applicants

    void applicantSearches()
    {
        w->edfind->setText("jo");
        QCOMPARE(keys(DM->Qpendaftaran, "No_daftar"), QStringList{"PMB-002"});
        w->Edit1->setText("SITI");
        QCOMPARE(keys(DM->Qpendaftaran, "No_daftar"), QStringList{"PMB-001"});
        w->Edit1->setText("AMINAH");   // inside the name: no match
        QCOMPARE(keys(DM->Qpendaftaran, "No_daftar"), QStringList{});
        w->Refresh1->trigger();
        QCOMPARE(keys(DM->Qpendaftaran, "No_daftar"), (QStringList{"PMB-001", "PMB-002"}));
        QCOMPARE(w->DBGrid2->model()->rowCount(), 2);
        QCOMPARE(w->DBGrid3->model()->rowCount(), 2);
    }

    // The student dataset was narrowed to "NONE" in init. The answer is set before the trigger
    // because the action opens exactly one input box; the new student row copies the applicant's
    // data, takes Alamat from Alamat_sekarang and Status "Aktif", and the applicant row is kept.
    void toRegistrasiCopiesApplicant()
    {
        DialogDriver d;
        pickApplicant(w->DBGrid2, "PMB-001");
        d.type("32120002");
        w->oRegistrasi1->trigger();
        QCOMPARE(d.seen.size(), 1);
        QCOMPARE(d.seen.first().title, QString("REGISTRASI MAHASISWA"));
        QCOMPARE(d.seen.first().text, QString("Masukkan NIM Mahasiswa : "));
        QCOMPARE(student("Nm_mhs", "32120002").toString(), QString("SITI AMINAH"));
        QCOMPARE(student("Tempat_lahir", "32120002").toString(), QString("Bandung"));
        QCOMPARE(student("Tgl_lahir", "32120002").toDate(), QDate(2001, 2, 3));
        QCOMPARE(student("Jenis_kelamin", "32120002").toString(), QString("P"));
        QCOMPARE(student("Alamat", "32120002").toString(), QString("Jl. Kini 4"));
        QCOMPARE(student("Telepon_mhs", "32120002").toString(), QString("0851"));
        QCOMPARE(student("Nm_ortu", "32120002").toString(), QString("H. Amin"));
        QCOMPARE(student("Alamat_ortu", "32120002").toString(), QString("Jl. Ortu 1"));
        QCOMPARE(student("Pekerjaan", "32120002").toString(), QString("PNS"));
        QCOMPARE(student("Telepon_ortu", "32120002").toString(), QString("0852"));
        QCOMPARE(student("Status", "32120002").toString(), QString("Aktif"));
        QCOMPARE(student("Asal_sekolah", "32120002").toString(), QString("SMA 3"));
        QCOMPARE(count("tb_pendaftaran", "No_daftar='PMB-001'"), 1);   // the applicant stays
    }

    // 32120001 exists only in the table, since the student dataset shows "NONE", and the trailing
    // blank is ignored; an empty answer, a cancel or blanks alone end the action without any box.
    void toRegistrasiRefused_data()
    {
        QTest::addColumn<QString>("answer");   // "<cancel>" cancels the box
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("number taken, not listed anywhere") << "32120001" << QStringList{"MAAF,NIM SUDAH TERDAFTAR,SILAHKAN GANTI"};
        QTest::newRow("number taken, typed with a blank") << "32120001 " << QStringList{"MAAF,NIM SUDAH TERDAFTAR,SILAHKAN GANTI"};
        QTest::newRow("empty answer") << "" << QStringList{};
        QTest::newRow("cancelled") << "<cancel>" << QStringList{};
        QTest::newRow("blanks only") << "   " << QStringList{};
    }
    void toRegistrasiRefused()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, messages);
        DialogDriver d;
        pickApplicant(w->DBGrid2, "PMB-002");
        if (answer == "<cancel>")
            d.cancelInput();
        else
            d.type(answer);
        w->oRegistrasi1->trigger();
        // The first entry in seen is the input box itself; it is removed so that only the boxes
        // raised after the answer are compared.
        d.seen.removeFirst();
        QCOMPARE(d.messages(), messages);
        if (!messages.isEmpty())
            QCOMPARE(d.seen.first().icon, QMessageBox::Warning);
        QCOMPARE(count("mahasiswa"), 1);
        QCOMPARE(student("Nm_mhs", "32120001").toString(), QString("LAMA"));
    }

    void deleteApplicant_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    // Only the applicant picked in DBGrid2 is affected, and only after a yes to the confirmation;
    // PMB-001 stays in both cases.
    void deleteApplicant()
    {
        QFETCH(bool, yes);
        DialogDriver d;
        pickApplicant(w->DBGrid2, "PMB-002");
        d.press(yes ? QMessageBox::Yes : QMessageBox::No);
        w->Delete1->trigger();
        QCOMPARE(d.messages(), QStringList{"YAKIN DATA INI AKAN DIHAPUS?"});
        QCOMPARE(count("tb_pendaftaran", "No_daftar='PMB-002'"), yes ? 0 : 1);
        QCOMPARE(count("tb_pendaftaran", "No_daftar='PMB-001'"), 1);
    }

    // With the listing empty, delete raises this Warning text, compared exactly as written, and
    // removes nothing.
    void deleteOnEmptyListing()
    {
        DialogDriver d;
        w->edfind->setText("ZZZ");
        w->Delete1->trigger();
        QCOMPARE(d.messages(), QStringList{"MAAF,DATA KOSONG,TIDK BISA DIHAPUS"});
        QCOMPARE(d.seen.first().icon, QMessageBox::Warning);
        QCOMPARE(count("tb_pendaftaran"), 2);
    }

    // ---------------------------------------------------------------- entrance-test card

    void followingYear()
    {
        QCOMPARE(w->edth1->maxLength(), 4);
        QVERIFY(w->edth2->isReadOnly());
        w->edth1->setText("2012");
        QCOMPARE(w->edth2->text(), QString("2013"));
        w->edth1->clear();
        QCOMPARE(w->edth2->text(), QString());
    }

    // Worked inputs: year 2012 gives "2012/2013", wave index 1 gives "GELOMBANG II", Monday 5
    // March 2012 gives "Senin, 05/03/2012" with the announcement a day later, and chair index 1 of
    // the sorted list is "Dr. BUDI".
    void cardTextsAndGeometry()
    {
        DialogDriver d;
        w->PageControl1->setCurrentIndex(3);
        w->edth1->setText("2012");
        w->cbgelombang->setCurrentIndex(1);
        w->edtanggal->setDate(QDate(2012, 3, 5));   // a Monday
        w->edjam->setText("08.00");
        w->cbketuapmb->setCurrentIndex(1);
        pickApplicant(w->DBGrid3, "PMB-002");
        // Capturing between begin and end records the card as a document instead of previewing it,
        // so no dialog appears and exactly one document is counted.
        ReportCapture::begin();
        w->CetakKartuUSM1->trigger();
        ReportCapture::end();
        QCOMPARE(d.seen.size(), 0);
        QCOMPARE(ReportCapture::count(), 1);
        const ReportDocument& doc = ReportCapture::last();
        QCOMPARE(doc.pageCount(), 1);
        QCOMPARE(doc.orientation, QPageLayout::Portrait);
        const QSizeF sheet = doc.sheetSize();
        // The sheet must be 215.9 by 150 within 0.1 of each side.
        QVERIFY(qAbs(sheet.width() - 215.9) < 0.1 && qAbs(sheet.height() - 150) < 0.1);
        const ReportPage& p = doc.pages[0];
        QCOMPARE(p.textOf("QRLabel1"), QString("TANDA PESERTA TEST MASUK"));
        QCOMPARE(p.textOf("QRLabel2"), QString("SEKOLAH TINGGI MANAJEMEN INFORMATIKA DAN KOMPUTER KTZ ( STMIK KTZ )"));
        QCOMPARE(p.textOf("lbtahun"), QString("TAHUN AKADEMIK 2012/2013"));
        QCOMPARE(p.textOf("lbgelombang"), QString("GELOMBANG II"));
        QCOMPARE(p.textOf("lbhari"), QString("Senin, 05/03/2012"));
        QCOMPARE(p.textOf("lbwaktu"), QString("08.00 WIB"));
        QCOMPARE(p.textOf("lbhariumum"), QString("06/03/2012"));   // the day after the test
        QCOMPARE(p.textOf("QRLabel33"), QString("09.00 WIB"));
        QCOMPARE(p.textOf("lbtanggal"), QString("Cisarani 01 Nopember 2012"));
        QCOMPARE(p.textOf("lbketua"), QString("Dr. BUDI"));
        QCOMPARE(p.textOf("QRDBText1"), QString("JOKO"));
        QCOMPARE(p.textOf("QRDBText2"), QString("PMB-002"));
        const QStringList all = p.texts();
        for (const char* t : {"NAMA PESERTA", "NOMOR PESERTA", "TANDA TANGAN", "Pas Photo", "TATA TERTIB",
                              "PENGUMUMAN TEST", "Ketua PMB", "Lab. Komputer", "Kampus STMIK KTZ",
                              "Jl. Cempaka Raya No. 158 A.", "Cisarani ( 0200 ) 512303",
                              "1. Peserta sudah hadir paling lambat 15 menit sebelum test dimulai",
                              "10. Dilarang menulisi atau memberi tanda-tanda apapun pada lembaran soal."})
            QVERIFY2(all.contains(QString::fromUtf8(t)), t);
        // Everything lies inside the margins, and texts are Times New Roman.
        const QRectF inside(2, 5, 215.9 - 7, 150 - 7);
        // The margin box spans 2 to 210.9 across and 5 to 148 down; each item must lie inside it,
        // with 0.01 of slack, and every text item must use Times New Roman.
        for (const ReportItem& it : p.items) {
            QVERIFY2(inside.adjusted(-0.01, -0.01, 0.01, 0.01).contains(it.rect), qPrintable(it.element));
            if (it.kind == ReportItem::Text)
                QCOMPARE(it.font.family, QString("Times New Roman"));
        }
        // The applicant lists show that applicant alone until the next search.
        QCOMPARE(keys(DM->Qpendaftaran, "No_daftar"), QStringList{"PMB-002"});
        // The picture of the card is written to the temp folder, and its path is logged for
        // inspection.
        const QString png = QDir::temp().filePath("kartu_usm.png");
        QVERIFY(doc.renderPage(0, 110).save(png));
        qInfo() << "card:" << png;
    }

    void closeButtons_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::newRow("guest book Close") << "xpBitBtn5Click";
        QTest::newRow("registration Close") << "BitBtn2Click";
    }
    // The handler name is converted to Latin-1 bytes for invokeMethod; either close button hides
    // the window.
    void closeButtons()
    {
        QFETCH(QString, handler);
        run(handler.toLatin1().constData());
        QVERIFY(!w->isVisible());
    }

    // Each of the four tabs is saved at the same fixed size, numbered from 1.
    void screenshots()
    {
        w->resize(1366, 768);
        for (int i = 0; i < 4; ++i) {
            w->PageControl1->setCurrentIndex(i);
            QVERIFY(w->grab().save(QDir::temp().filePath(QStringLiteral("frminputtamu_%1.png").arg(i + 1))));
        }
    }
};

// QTEST_MAIN runs the private slots; the moc include is needed for the Q_OBJECT class in this
// file.
QTEST_MAIN(TestInputTamu)
#include "tst_inputtamu.moc"
