// The shared grid behaviour of the record windows: columns fit their contents
// after every new listing (a search, a cleared search), cells are not
// wrapped, and fields the window gives no title get a readable one.
#include "DBGrid.h"
#include "DialogDriver.h"
#include "FieldTitle.h"
#include "TestDb.h"
#include "U_DM.h"
#include "U_dosen.h"
#include "U_mahasiswa.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QtTest>

namespace {

// Every shown column is at least as wide as its title and as the longest text
// among the rows listed (all of them here: the listings are short).
void checkColumnsReadable(DBGrid* g)
{
    // The grid must have a model with at least one column before any width is measured.
    QAbstractItemModel* m = g->model();
    QVERIFY(m);
    QVERIFY(m->columnCount() > 0);
    // Cells and titles are measured with their own fonts, because the header can use a different
    // font from the cells.
    const QFontMetrics fm(g->font());
    const QFontMetrics hfm(g->horizontalHeader()->font());
    // Collects the distinct widths so that the check after the loop can tell fitted columns from
    // uniform ones.
    QSet<int> widths;
    for (int c = 0; c < m->columnCount(); ++c) {
        const QString title = m->headerData(c, Qt::Horizontal).toString();
        // The needed width starts at the title's width and grows to the widest cell text in the
        // column.
        int need = hfm.horizontalAdvance(title);
        for (int r = 0; r < m->rowCount(); ++r)
            need = qMax(need, fm.horizontalAdvance(m->index(r, c).data().toString()));
        const int w = g->columnWidth(c);
        widths << w;
        // The demand is capped at MaxColumnChars average characters, so a very long text only
        // needs the capped width. For example, with an 8 px average and a cap of 40, a need of 900
        // px is met by 320 px.
        QVERIFY2(w >= qMin(need, fm.averageCharWidth() * DBGrid::MaxColumnChars),
                 qPrintable(QString("column %1 (%2) is %3 px, needs %4").arg(c).arg(title).arg(w).arg(need)));
    }
    // Not the one width every column gets from a header reset.
    QVERIFY(widths.size() > 1);
    // Wrapped cells would fit their text by growing taller instead of wider, so wrapping must stay
    // off.
    QVERIFY(!g->wordWrap());
}

// Returns the header titles in column order, so columns can be found by their title.
QStringList titles(DBGrid* g)
{
    QStringList out;
    for (int c = 0; c < g->model()->columnCount(); ++c)
        out << g->model()->headerData(c, Qt::Horizontal).toString();
    return out;
}

} // namespace

class TestGrids : public QObject {
    Q_OBJECT

private slots:
    // The "grids" database is set up once for every test in the class and removed after the last
    // one.
    void initTestCase() { TestDb::init("grids"); }
    void cleanupTestCase() { TestDb::cleanup(); }

    // Each row pairs a column name with the title the grid should show for it. Underscores become
    // spaces and abbreviations are spelled out, for example Nm, Kd, Thn and ortu. Names in
    // capitals, or without an underscore, stay as they are.
    void fieldTitles_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("title");
        QTest::newRow("abbreviated name") << "Nm_dosen" << "Nama Dosen";
        QTest::newRow("code") << "Kd_matakuliah" << "Kode Matakuliah";
        QTest::newRow("year") << "Thn_akademik" << "Tahun Akademik";
        QTest::newRow("student and parents") << "Telepon_ortu" << "Telepon Orang Tua";
        QTest::newRow("capitals stay") << "NIM" << "NIM";
        QTest::newRow("credits") << "SKS" << "SKS";
        QTest::newRow("plain word") << "Status" << "Status";
        QTest::newRow("two words") << "Jabatan_fungsional" << "Jabatan Fungsional";
        QTest::newRow("number") << "No_induk" << "No Induk";
    }
    void fieldTitles()
    {
        QFETCH(QString, field);
        QFETCH(QString, title);
        QCOMPARE(FieldTitle(field), title);
    }

    void lecturerGridAfterSearches()
    {
        // The table is emptied so that only the three rows below are listed. One name is very long
        // and one is very short, so the fitted columns have to come out at different widths.
        TestDb::clear({"dosen"});
        TestDb::exec("INSERT INTO dosen VALUES "
                     "('D001','Prof. Dr. Ir. BAMBANG SUTRISNO WIRAATMADJA, M.Sc.','Tetap','Ketua Jurusan MI',"
                     "50000,60000,'Lektor Kepala','S3'),"
                     "('D002','ANI','Tidak Tetap','Dosen',40000,45000,'Asisten Ahli','S2'),"
                     "('D003','BUDI HARTONO, M.Kom','Tetap','Dosen',40000,45000,'Lektor','S2')");
        // It is declared before the window, so it is already in place when the window opens and
        // while it searches.
        DialogDriver boxes;   // any message is answered with OK
        Tfrmdosen w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The grid is looked up by its object name in the window.
        DBGrid* g = w.findChild<DBGrid*>("DBGrid2");
        QVERIFY(g);
        checkColumnsReadable(g);
        QVERIFY(titles(g).contains("Nama Dosen"));
        QVERIFY(titles(g).contains("Pendidikan"));

        // The name box is ticked before anything is typed into edcarinama.
        w.cknama->setChecked(true);
        // The search text is narrowed, then widened, then cleared, and the empty string stands for
        // the cleared search. Each new listing must leave every column fitted again.
        for (const QString& typed : {QString("BAM"), QString("B"), QString()}) {
            w.edcarinama->setText(typed);   // runs the search
            QCoreApplication::processEvents();
            checkColumnsReadable(g);
        }
        // Once the search is cleared, all three lecturers are listed again.
        QCOMPARE(g->model()->rowCount(), 3);
    }

    void studentGridAfterSearches()
    {
        TestDb::clear({"mahasiswa"});
        // The first student has a long name and an address split over three lines by \n. The
        // second has short values, so widths differ and the multi-line cell gets exercised.
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs, Tempat_lahir, Tgl_lahir, Jenis_kelamin, Alamat, "
                     "Telepon_mhs, Asal_sekolah, Nm_ortu, Alamat_ortu, Pekerjaan, Telepon_ortu, Status) VALUES "
                     "('32100001','SITI AMINAH NURHALIZA PUTRI','Cisarani','2001-02-03','P',"
                     "'Jl. Kenanga Raya No. 122\nRT 03/RW 07\nSukamaju','081234567890','SMK Negeri 1 Cisarani',"
                     "'H. AHMAD SUBAGJA','Jl. Kenanga Raya No. 122','Wiraswasta','0262 512345','Aktif'),"
                     "('32100002','ADI','Garut','2000-12-01','L','Jl. Mawar 1','0812','SMA 2','UJANG','Jl. Mawar 1',"
                     "'Petani','-','Aktif')");
        DialogDriver boxes;
        Tfrmmahasiswa w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        DBGrid* g = w.findChild<DBGrid*>("DBGrid1");
        QVERIFY(g);
        checkColumnsReadable(g);
        QVERIFY(titles(g).contains("Nama Mahasiswa"));
        // An address of several lines shows on one line, wide enough to read.
        const int alamat = titles(g).indexOf("Alamat");
        QVERIFY(alamat >= 0);
        // The option is initialised from the grid, so the delegate measures sizes with the grid's
        // font.
        QStyleOptionViewItem opt;
        opt.initFrom(g);
        // The row holding 32100001 is chosen by looking at the first cell, so the test does not
        // rely on the listing's order.
        const QModelIndex cell = g->model()->index(g->model()->index(0, 0).data().toString() == "32100001" ? 0 : 1, alamat);
        // These are the three address lines joined with a comma and a space, which is the text the
        // cell is expected to show.
        const QString shown = "Jl. Kenanga Raya No. 122, RT 03/RW 07, Sukamaju";
        // The address cell must be exactly as tall as the plain first cell of row 0, which means
        // it takes a single line.
        QCOMPARE(g->itemDelegate()->sizeHint(opt, cell).height(), g->itemDelegate()->sizeHint(opt, g->model()->index(0, 0)).height());
        // The column must be wide enough for the whole joined address, not only its first line.
        QVERIFY(g->columnWidth(alamat) >= QFontMetrics(g->font()).horizontalAdvance(shown));

        // This box is ticked before typing into edcarinama, as cknama is ticked in the lecturer
        // test.
        w.xpCheckBox2->setChecked(true);
        for (const QString& typed : {QString("SITI"), QString("A"), QString()}) {
            w.edcarinama->setText(typed);
            QCoreApplication::processEvents();
            checkColumnsReadable(g);
        }
        // Both students are listed again once the search is cleared.
        QCOMPARE(g->model()->rowCount(), 2);
    }
};

// Creates the application object that the widgets need and runs every private slot in turn.
QTEST_MAIN(TestGrids)
#include "tst_grids.moc"
