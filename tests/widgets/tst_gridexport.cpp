// Grid export to Excel and CSV: every row of the dataset's statement, read
// back from the file and compared with the database.
#include "DBGrid.h"
#include "DataError.h"
#include "DialogDriver.h"
#include "FolderEvents.h"
#include "GridExport.h"
#include "MyUnit.h"
#include "TestDb.h"
#include "U_DM.h"
#include "U_dosen.h"
#include "U_mahasiswa.h"

#include <QAction>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One cell read back: its type as the file declares it and its text.
struct Cell {
    QString type;   // "s" (text), "n" (number), "date" (number with a date format), "" (empty)
    QString text;   // text, number as written, or date as yyyy-MM-dd
};
using Sheet = QVector<QVector<Cell>>;

QByteArray unzipEntry(const QString& file, const QString& entry)
{
    QProcess p;
    p.start("unzip", {"-p", file, entry});
    p.waitForFinished(60000);
    return p.readAllStandardOutput();
}

int columnOfRef(const QString& ref)
{
    int c = 0;
    for (QChar ch : ref) {
        if (!ch.isLetter())
            break;
        c = c * 26 + (ch.toLatin1() - 'A' + 1);
    }
    return c - 1;
}

// A small reader of the first sheet: shared or inline strings, numbers, and
// numbers whose cell style carries a date format (numFmt with d, m and y).
Sheet readXlsx(const QString& file)
{
    QStringList shared;
    {
        QXmlStreamReader x(unzipEntry(file, "xl/sharedStrings.xml"));
        QString cur;
        bool inSi = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == u"si") {
                inSi = true;
                cur.clear();
            } else if (x.isStartElement() && x.name() == u"t" && inSi) {
                cur += x.readElementText();
            } else if (x.isEndElement() && x.name() == u"si") {
                shared << cur;
                inSi = false;
            }
        }
    }
    // Cell styles that show a date.
    QSet<int> dateStyles;
    {
        QXmlStreamReader x(unzipEntry(file, "xl/styles.xml"));
        QSet<int> dateFormats{14, 15, 16, 17, 22};
        bool inXfs = false;
        int xf = 0;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == u"numFmt") {
                const QString code = x.attributes().value("formatCode").toString().toLower();
                if (code.contains('d') && code.contains('m') && code.contains('y'))
                    dateFormats << x.attributes().value("numFmtId").toInt();
            } else if (x.isStartElement() && x.name() == u"cellXfs") {
                inXfs = true;
            } else if (x.isEndElement() && x.name() == u"cellXfs") {
                inXfs = false;
            } else if (inXfs && x.isStartElement() && x.name() == u"xf") {
                if (dateFormats.contains(x.attributes().value("numFmtId").toInt()))
                    dateStyles << xf;
                ++xf;
            }
        }
    }
    Sheet sheet;
    QXmlStreamReader x(unzipEntry(file, "xl/worksheets/sheet1.xml"));
    Cell* cell = nullptr;
    int style = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"row") {
            const int r = x.attributes().value("r").toInt() - 1;
            while (sheet.size() <= r)
                sheet.append(QVector<Cell>());
        } else if (x.isStartElement() && x.name() == u"c") {
            const int c = columnOfRef(x.attributes().value("r").toString());
            auto& row = sheet.last();
            while (row.size() <= c)
                row.append(Cell());
            cell = &row[c];
            cell->type = x.attributes().value("t").toString();
            if (cell->type.isEmpty())
                cell->type = "n";
            style = x.attributes().value("s").toInt();
        } else if (cell && x.isStartElement() && x.name() == u"v") {
            const QString v = x.readElementText();
            if (cell->type == "s") {
                cell->text = shared.value(v.toInt());
            } else if (cell->type == "n" && dateStyles.contains(style)) {
                cell->type = "date";
                cell->text = QDate(1899, 12, 30).addDays(qint64(v.toDouble())).toString(Qt::ISODate);
            } else {
                cell->text = v;
            }
        } else if (cell && x.isStartElement() && x.name() == u"t") {   // inline string
            cell->type = "s";
            cell->text += x.readElementText();
        } else if (x.isEndElement() && x.name() == u"c") {
            cell = nullptr;
        }
    }
    return sheet;
}

// CSV as RFC 4180, after the byte order mark; every field is typed "s"
// except empty ones.
Sheet readCsv(const QString& file, bool* bom, QChar separator = ',')
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = f.readAll();
    *bom = bytes.startsWith("\xEF\xBB\xBF");
    if (*bom)
        bytes.remove(0, 3);
    const QString text = QString::fromUtf8(bytes);
    Sheet sheet;
    QVector<Cell> row;
    QString field;
    bool quoted = false;
    auto endField = [&] {
        row.append({field.isEmpty() ? QString() : QString("s"), field});
        field.clear();
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (quoted) {
            if (ch == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (ch == '"') {
                quoted = false;
            } else {
                field += ch;
            }
        } else if (ch == '"') {
            quoted = true;
        } else if (ch == separator) {
            endField();
        } else if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            endField();
            sheet.append(row);
            row.clear();
            ++i;
        } else {
            field += ch;
        }
    }
    if (!field.isEmpty() || !row.isEmpty()) {
        endField();
        sheet.append(row);
    }
    return sheet;
}

Sheet readBack(const QString& file, GridExport::Format format)
{
    bool bom = false;
    Sheet s = format == GridExport::Xlsx ? readXlsx(file) : readCsv(file, &bom);
    if (format == GridExport::Csv && !bom)
        qWarning("CSV without byte order mark");
    return format == GridExport::Csv && !bom ? Sheet() : s;
}

QStringList texts(const QVector<Cell>& row)
{
    QStringList out;
    for (const Cell& c : row)
        out << c.text;
    return out;
}

// The rows a grid lists, as text of the columns it shows: the rows read so
// far (call after scrolling it to the end to have them all).
QVector<QStringList> gridRows(DBGrid* grid)
{
    QVector<QStringList> out;
    QAbstractItemModel* m = grid->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < m->columnCount(); ++c) {
            const QVariant v = m->data(m->index(r, c), Qt::EditRole);
            row << (v.metaType().id() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString());
        }
        out << row;
    }
    return out;
}

// The rows of a sheet read back, without its title row, as text.
QVector<QStringList> sheetRows(const Sheet& sheet, int columns)
{
    QVector<QStringList> out;
    for (int r = 1; r < sheet.size(); ++r) {
        QStringList row = texts(sheet[r]);
        while (row.size() < columns)
            row << QString();
        out << row;
    }
    return out;
}

void scrollToEnd(DBGrid* grid)
{
    QAbstractItemModel* m = grid->model();
    while (m->canFetchMore(QModelIndex()))
        m->fetchMore(QModelIndex());
}

} // namespace

class TestGridExport : public QObject {
    Q_OBJECT
    QTemporaryDir tmp;
    static constexpr int Students = 437;   // many pages of 50

    static QString nameOf(int i)
    {
        // Indonesian names with letters outside ASCII, and text a CSV must quote.
        switch (i % 4) {
        case 0: return QString::fromUtf8("Ni Luh Putu Ayu Ségara %1").arg(i);
        case 1: return QString::fromUtf8("Muhammad Ḥusain \"Ucok\", S.Kom %1").arg(i);
        case 2: return QString::fromUtf8("Ñoman Sitompul %1").arg(i);
        default: return QString("Siti Rahayu %1").arg(i);
        }
    }

private slots:
    void initTestCase()
    {
        TestDb::init("gridexport");
        QStringList values;
        for (int i = 0; i < Students; ++i) {
            const QString nim = QString("0%1").arg(2100000 + i);   // leading zero: stays text
            const QString date = i % 10 == 9 ? "NULL" : QDate(2000, 1, 1).addDays(i * 37).toString("''yyyy-MM-dd''");
            values << QString("('%1','%2',%3,'Jl. Merdeka No. %4\nRT 01','Aktif')")
                          .arg(nim, QString(nameOf(i)).replace("'", "''"), date)
                          .arg(i);
        }
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs, Tgl_lahir, Alamat, Status) VALUES " + values.join(','));
        TestDb::exec("INSERT INTO dosen VALUES ('007','Dr. Ayu Ṭarigan','Tetap','Dosen',1250000,NULL,'Lektor','S3'),"
                     "('D001','ANI, M.Kom','Tidak Tetap','PUKET I',40000,45000,'Asisten Ahli','S2')");
    }
    void cleanupTestCase()
    {
        GridExport::askFileName = nullptr;
        TestDb::cleanup();
    }
    void init() { Dataset::pageSize = 50; }
    void cleanup() { Dataset::pageSize = 200; }

    void formats_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("xlsx") << int(GridExport::Xlsx);
        QTest::newRow("csv") << int(GridExport::Csv);
    }

    // The student window's context menu writes every student, in the grid's
    // columns under its titles, though the grid has read one page only.
    void studentGridFromTheContextMenu_data() { formats_data(); }
    void studentGridFromTheContextMenu()
    {
        QFETCH(int, format);
        const auto fmt = GridExport::Format(format);
        const QString path = tmp.filePath(fmt == GridExport::Xlsx ? "mahasiswa.xlsx" : "mahasiswa.csv");
        QFile::remove(path);
        DialogDriver d;   // the window may say that its photograph folder is not set
        Tfrmmahasiswa w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        DBGrid* grid = w.findChild<DBGrid*>("DBGrid1");
        QVERIFY(grid);
        QCOMPARE(grid->contextMenuPolicy(), Qt::ActionsContextMenu);
        QCOMPARE(DM->Qmahasiswa->fetchedCount(), 50);
        QString suggested;
        GridExport::askFileName = [&](QWidget*, const QString& s, GridExport::Format, QChar*) {
            suggested = s;
            return path.chopped(fmt == GridExport::Xlsx ? 5 : 4);   // the extension is added
        };
        d.clearSeen();
        auto* action = grid->findChild<QAction*>(fmt == GridExport::Xlsx ? "actEksporXlsx" : "actEksporCsv");
        QVERIFY(action);
        QCOMPARE(action->text(), fmt == GridExport::Xlsx ? QString("Ekspor ke Excel (.xlsx)") : QString("Ekspor ke CSV"));
        action->trigger();
        QCOMPARE(d.seen.size(), 1);
        QCOMPARE(d.seen[0].icon, QMessageBox::Information);
        QVERIFY2(d.seen[0].text.contains(QString::number(Students)), qPrintable(d.seen[0].text));
        QVERIFY(suggested.endsWith(fmt == GridExport::Xlsx ? ".xlsx" : ".csv"));
        QCOMPARE(DM->Qmahasiswa->fetchedCount(), 50);   // streamed, not read into the grid

        const Sheet sheet = readBack(path, fmt);
        QCOMPARE(sheet.size(), Students + 1);
        QCOMPARE(texts(sheet[0]).mid(0, 5),
                 (QStringList{"NIM", "Nama Mahasiswa", "Tempat Lahir", "Tanggal Lahir", "L/P"}));
        QCOMPARE(sheet[0].size(), 13);
        QSqlQuery q(TestDb::db());
        QVERIFY(q.exec("SELECT NIM, Nm_mhs, Tgl_lahir, Alamat, Status FROM mahasiswa ORDER BY NIM"));
        int r = 1;
        while (q.next()) {
            const QVector<Cell>& row = sheet[r];
            QCOMPARE(row.value(0).type, QString("s"));
            QCOMPARE(row.value(0).text, q.value(0).toString());
            QCOMPARE(row.value(1).text, q.value(1).toString());
            if (q.value(2).isNull()) {
                QCOMPARE(row.value(3).text, QString());
            } else {
                QCOMPARE(row.value(3).text, q.value(2).toDate().toString(Qt::ISODate));
                if (fmt == GridExport::Xlsx)
                    QCOMPARE(row.value(3).type, QString("date"));
            }
            QCOMPARE(row.value(5).text, q.value(3).toString());   // a line break inside the address
            QCOMPARE(row.value(12).text, q.value(4).toString());
            ++r;
        }
        QCOMPARE(r, Students + 1);
        // No partial file is left beside it.
        QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden).filter(".part").size(), 0);
    }

    // Numbers are numbers (an empty one stays empty); a key of digits with a
    // leading zero stays text.
    void numbersAndTextFromTheFunction_data() { formats_data(); }
    void numbersAndTextFromTheFunction()
    {
        QFETCH(int, format);
        const auto fmt = GridExport::Format(format);
        const QString path = tmp.filePath(QString("dosen.%1").arg(fmt == GridExport::Xlsx ? "xlsx" : "csv"));
        DM->ConnectDatabase();
        QueryDosen(Condition().orderBy("No_induk"));
        DM->Qdosen->model()->setTitle("Honor_teori", "Honor Teori");
        QCOMPARE(GridExport::exportDataset(DM->Qdosen, path, fmt), qint64(2));
        const Sheet sheet = readBack(path, fmt);
        QCOMPARE(sheet.size(), 3);
        // The titles the grid shows (the one set here among them).
        QStringList titles;
        for (int i = 0; i < DM->Qdosen->model()->columnCount(); ++i)
            titles << DM->Qdosen->model()->headerData(i, Qt::Horizontal).toString();
        QCOMPARE(texts(sheet[0]), titles);
        QCOMPARE(titles.value(4), QString("Honor Teori"));
        QCOMPARE(sheet[1][0].text, QString("007"));
        QCOMPARE(sheet[1][0].type, QString("s"));
        QCOMPARE(sheet[1][1].text, QString::fromUtf8("Dr. Ayu Ṭarigan"));
        QCOMPARE(sheet[1][4].text, QString("1250000"));
        if (fmt == GridExport::Xlsx)
            QCOMPARE(sheet[1][4].type, QString("n"));
        QCOMPARE(sheet[1].value(5).text, QString());
        QCOMPARE(sheet[2][1].text, QString("ANI, M.Kom"));
        QCOMPARE(sheet[2][5].text, QString("45000"));
    }

    // Text that a spreadsheet would run as a formula stays text: in CSV it
    // gets a leading apostrophe; the workbook stores it as a string cell.
    void formulaLikeTextStaysText_data() { formats_data(); }
    void formulaLikeTextStaysText()
    {
        QFETCH(int, format);
        const auto fmt = GridExport::Format(format);
        const QString path = tmp.filePath(QString("formula.%1").arg(fmt == GridExport::Xlsx ? "xlsx" : "csv"));
        DM->ConnectDatabase();
        Dataset* q = DM->MyQuery1;
        q->setSql({"select '=HYPERLINK(\"http://x\")' as a, '+62 812 3456' as b, '-' as c, '@SUM(A1)' as d, -5 as e"});
        q->open();
        QCOMPARE(GridExport::exportDataset(q, path, fmt), qint64(1));
        const Sheet sheet = readBack(path, fmt);
        QCOMPARE(sheet.size(), 2);
        if (fmt == GridExport::Csv) {
            QCOMPARE(texts(sheet[1]), (QStringList{"'=HYPERLINK(\"http://x\")", "'+62 812 3456", "-", "'@SUM(A1)", "-5"}));
        } else {
            QCOMPARE(texts(sheet[1]), (QStringList{"=HYPERLINK(\"http://x\")", "+62 812 3456", "-", "@SUM(A1)", "-5"}));
            QCOMPARE(sheet[1][0].type, QString("s"));
            QCOMPARE(sheet[1][4].type, QString("n"));
        }
    }

    // The CSV field separator: "," or ";" (what spreadsheets set up for
    // Indonesia expect); each file reads back in columns with its own
    // separator, a text holding either separator stays one field, and beside
    // ";" numbers take the decimal comma.
    void csvSeparators_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("row");
        QTest::newRow("comma") << ","
                               << QStringList{"32100001", "Jl. Mawar; No. 5, Bali", "3.25", "1250000", "2024-01-02", ""};
        QTest::newRow("semicolon") << ";"
                                   << QStringList{"32100001", "Jl. Mawar; No. 5, Bali", "3,25", "1250000", "2024-01-02", ""};
    }
    void csvSeparators()
    {
        QFETCH(QString, separator);
        QFETCH(QStringList, row);
        const QString path = tmp.filePath("pemisah.csv");
        DM->ConnectDatabase();
        Dataset* q = DM->MyQuery1;
        q->setSql({"select '32100001' as NIM, 'Jl. Mawar; No. 5, Bali' as Alamat, 3.25e0 as IPK, 1250000 as Gaji,",
                   "cast('2024-01-02' as date) as Tgl, null as Kosong"});
        q->open();
        QCOMPARE(GridExport::exportDataset(q, GridExport::columnsOf(q), path, GridExport::Csv, {}, separator[0]),
                 qint64(1));
        bool bom = false;
        const Sheet sheet = readCsv(path, &bom, separator[0]);
        QVERIFY(bom);
        QCOMPARE(sheet.size(), 2);
        QCOMPARE(texts(sheet[0]), (QStringList{"NIM", "Alamat", "IPK", "Gaji", "Tanggal", "Kosong"}));
        QCOMPARE(texts(sheet[1]), row);
    }

    // The separator the save dialog starts at is the workstation's: ";" where
    // the decimal separator is ","; the one chosen there is the file's.
    void csvSeparatorOfTheWorkstation_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("id_ID, kept") << "id_ID" << ";" << ";";
        QTest::newRow("id_ID, comma chosen") << "id_ID" << ";" << ",";
        QTest::newRow("en_US, kept") << "en_US" << "," << ",";
        QTest::newRow("de_DE") << "de_DE" << ";" << ";";
    }
    void csvSeparatorOfTheWorkstation()
    {
        QFETCH(QString, locale);
        QFETCH(QString, offered);
        QFETCH(QString, chosen);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(GridExport::workstationCsvSeparator(), offered[0]);
        const QString path = tmp.filePath("dosen-pemisah.csv");
        DialogDriver d;
        Tfrmdosen w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QChar seen;
        GridExport::askFileName = [&](QWidget*, const QString&, GridExport::Format, QChar* sep) {
            seen = *sep;
            *sep = chosen[0];
            return path;
        };
        w.DBGrid2->findChild<QAction*>("actEksporCsv")->trigger();
        QLocale::setDefault(before);
        QCOMPARE(seen, offered[0]);
        bool bom = false;
        const Sheet sheet = readCsv(path, &bom, chosen[0]);
        QVERIFY(sheet.size() >= 3);
        QVERIFY2(sheet[0].size() > 3, qPrintable(texts(sheet[0]).join('|')));
        QCOMPARE(sheet[0][0].text, QString("No Induk"));
        w.close();
    }

    // A narrowed listing (a name search) to which the window then added two
    // students and in which it renamed one out of the search: the grid lists
    // them all, and the file holds exactly the grid's rows, in its order,
    // with its values.
    void narrowedListingAsTheGridListsIt_data() { formats_data(); }
    void narrowedListingAsTheGridListsIt()
    {
        QFETCH(int, format);
        const auto fmt = GridExport::Format(format);
        const QString path = tmp.filePath(fmt == GridExport::Xlsx ? "cari.xlsx" : "cari.csv");
        DialogDriver d;
        Tfrmmahasiswa w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Students 20, 200, 204 and 208 (12, 120, 124 and 128).
        w.edcarinama->setText(QString::fromUtf8(fmt == GridExport::Xlsx ? "Ayu Ségara 20" : "Ayu Ségara 12"));
        QCOMPARE(w.DBGrid1->model()->rowCount(), 4);
        const QString suffix = fmt == GridExport::Xlsx ? "1" : "2";
        const QStringList renamed = gridRows(w.DBGrid1).value(1);
        const auto restore = qScopeGuard([&] {
            TestDb::exec("DELETE FROM mahasiswa WHERE NIM LIKE '99%'");
            TestDb::exec("UPDATE mahasiswa SET Nm_mhs=? WHERE NIM=?", {renamed.value(1), renamed.value(0)});
        });
        for (const QString& nim : {"9900000" + suffix, "9910000" + suffix}) {
            w.xpBitBtn3Click();
            w.ednim->setText(nim);
            w.ednama->setText("ANAK BARU " + nim);
            w.xpBitBtn1Click();
        }
        w.DBGrid1->clickRow(1);
        w.ednama->setText("SUDAH DIGANTI " + suffix);
        w.xpBitBtn2Click();
        const QVector<QStringList> listed = gridRows(w.DBGrid1);
        QCOMPARE(listed.size(), 6);
        QCOMPARE(listed[1].value(1), "SUDAH DIGANTI " + suffix);
        QCOMPARE(listed[5].value(0), "9910000" + suffix);

        GridExport::askFileName = [&](QWidget*, const QString&, GridExport::Format, QChar*) { return path; };
        w.DBGrid1->findChild<QAction*>(fmt == GridExport::Xlsx ? "actEksporXlsx" : "actEksporCsv")->trigger();
        const Sheet sheet = readBack(path, fmt);
        QVERIFY(!sheet.isEmpty());
        QCOMPARE(texts(sheet[0]).size(), w.DBGrid1->model()->columnCount());
        QCOMPARE(sheetRows(sheet, 13), listed);
    }

    // A narrowed listing longer than a page: the file holds the rows the grid
    // has not read yet too, before and after the grid read them, and a row
    // the window changed as the grid lists it.
    void listingLongerThanAPage_data() { formats_data(); }
    void listingLongerThanAPage()
    {
        QFETCH(int, format);
        const auto fmt = GridExport::Format(format);
        const QString path = tmp.filePath(fmt == GridExport::Xlsx ? "halaman.xlsx" : "halaman.csv");
        DialogDriver d;
        Tfrmmahasiswa w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.edcarinama->setText("Rahayu");   // every fourth student
        const int expected = TestDb::scalar("SELECT COUNT(*) FROM mahasiswa WHERE Nm_mhs LIKE '%Rahayu%'").toInt();
        QVERIFY(expected > 2 * Dataset::pageSize);
        QCOMPARE(w.DBGrid1->model()->rowCount(), Dataset::pageSize);
        GridExport::askFileName = [&](QWidget*, const QString&, GridExport::Format, QChar*) { return path; };
        auto* action = w.DBGrid1->findChild<QAction*>(fmt == GridExport::Xlsx ? "actEksporXlsx" : "actEksporCsv");
        action->trigger();
        const QVector<QStringList> firstFile = sheetRows(readBack(path, fmt), 13);
        QCOMPARE(DM->Qmahasiswa->fetchedCount(), Dataset::pageSize);   // streamed, not read into the grid

        scrollToEnd(w.DBGrid1);
        QCOMPARE(gridRows(w.DBGrid1).size(), expected);
        QCOMPARE(firstFile, gridRows(w.DBGrid1));

        // A student of the listing renamed out of the search: the grid keeps listing him.
        const QStringList renamed = gridRows(w.DBGrid1).value(expected - 3);
        const auto restore = qScopeGuard(
            [&] { TestDb::exec("UPDATE mahasiswa SET Nm_mhs=? WHERE NIM=?", {renamed.value(1), renamed.value(0)}); });
        w.DBGrid1->clickRow(expected - 3);
        w.ednama->setText("BUKAN LAGI " + QString::number(format));
        w.xpBitBtn2Click();
        const QVector<QStringList> listed = gridRows(w.DBGrid1);
        QCOMPARE(listed.size(), expected);
        action->trigger();
        QCOMPARE(sheetRows(readBack(path, fmt), 13), listed);
    }

    // Text that a spreadsheet program would run as a formula when it opens a
    // CSV file gets a leading apostrophe; other text, plain numbers among it,
    // stays exactly as it is.
    void csvFormulaDefusing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::newRow("formula") << "=HYPERLINK(\"http://x\")" << "'=HYPERLINK(\"http://x\")";
        QTest::newRow("lone equals") << "=" << "'=";
        QTest::newRow("equals after blanks") << "  =1+2" << "'  =1+2";
        QTest::newRow("plus after a blank") << " +62 812 3456" << "' +62 812 3456";
        QTest::newRow("equals after a no-break space") << QString::fromUtf8("\u00a0=1+2")
                                                       << QString::fromUtf8("'\u00a0=1+2");
        QTest::newRow("equals after a line feed") << "\n=1+2" << "'\n=1+2";
        QTest::newRow("plus") << "+62 812 3456" << "'+62 812 3456";
        QTest::newRow("minus formula") << "-2+3" << "'-2+3";
        QTest::newRow("minus text") << "- catatan" << "'- catatan";
        QTest::newRow("at") << "@SUM(A1)" << "'@SUM(A1)";
        QTest::newRow("tab") << "\tx" << "'\tx";
        QTest::newRow("carriage return") << "\rx" << "'\rx";
        QTest::newRow("negative number as text") << "-5" << "-5";
        QTest::newRow("negative decimal as text") << "-1250.75" << "-1250.75";
        QTest::newRow("negative number after a blank") << " -5" << " -5";
        QTest::newRow("lone minus") << "-" << "-";
        QTest::newRow("lone plus") << "+" << "+";
        QTest::newRow("lone at") << "@" << "@";
        QTest::newRow("NIM") << "32220001" << "32220001";
        QTest::newRow("leading zero") << "007" << "007";
        QTest::newRow("telephone") << "0812-3456-789" << "0812-3456-789";
        QTest::newRow("equals inside") << "Nilai = A" << "Nilai = A";
        QTest::newRow("e-mail") << "ani@kampus.ac.id" << "ani@kampus.ac.id";
        QTest::newRow("empty") << "" << "";
    }
    void csvFormulaDefusing()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        TestDb::exec("CREATE TABLE IF NOT EXISTS teks (t VARCHAR(100))");
        TestDb::exec("DELETE FROM teks");
        TestDb::exec("INSERT INTO teks VALUES (?)", {text});
        DM->ConnectDatabase();
        Dataset* q = DM->MyQuery1;
        q->setSql({"select t, -5 as n from teks"});
        q->open();
        const QString path = tmp.filePath("rumus.csv");
        QCOMPARE(GridExport::exportDataset(q, path, GridExport::Csv), qint64(1));
        const Sheet sheet = readBack(path, GridExport::Csv);
        QCOMPARE(sheet.size(), 2);
        QCOMPARE(texts(sheet[1]), (QStringList{written, "-5"}));
    }

    // An older file of the name is replaced in one step, never removed
    // before the new one takes its name: a failure at the end leaves it.
    void olderFileReplacedInOneStep_data() { formats_data(); }
    void olderFileReplacedInOneStep()
    {
        QFETCH(int, format);
        const auto fmt = GridExport::Format(format);
        QTemporaryDir dir;
        const QString name = fmt == GridExport::Xlsx ? "lama.xlsx" : "lama.csv";
        const QString path = dir.filePath(name);
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("lama");
        }
        DM->ConnectDatabase();
        QueryDosen(Condition().orderBy("No_induk"));
        FolderEvents events(dir.path());
        QVERIFY(events.valid());
        QCOMPARE(GridExport::exportDataset(DM->Qdosen, path, fmt), qint64(2));
        QStringList deleted, movedIn;
        events.read(&deleted, &movedIn);
        QVERIFY2(!deleted.contains(name), qPrintable(deleted.join(", ")));
        QCOMPARE(movedIn.filter(name).size(), 1);
        QCOMPARE(movedIn.last(), name);
        QCOMPARE(readBack(path, fmt).size(), 3);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    // Progress hears "n of N"; a stop leaves no file, not even an older one
    // is touched; a folder that does not exist is a clear error.
    void progressCancelAndFailure_data() { formats_data(); }
    void progressCancelAndFailure()
    {
        QFETCH(int, format);
        const auto fmt = GridExport::Format(format);
        DM->ConnectDatabase();
        QueryMahasiswa(Condition().orderBy("NIM"));
        const QString path = tmp.filePath(fmt == GridExport::Xlsx ? "batal.xlsx" : "batal.csv");
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("lama");
        }
        QList<QPair<qint64, qint64>> heard;
        bool cancelled = false;
        try {
            GridExport::exportDataset(DM->Qmahasiswa, path, fmt, [&](qint64 n, qint64 total) {
                heard.append({n, total});
                return n < 100;
            });
        } catch (const GridExport::ExportCancelled&) {
            cancelled = true;
        }
        QVERIFY(cancelled);
        QCOMPARE(heard.first(), qMakePair(qint64(0), qint64(Students)));
        QCOMPARE(heard.last(), qMakePair(qint64(200), qint64(Students)));
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("lama"));
        QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden).filter(".part").size(), 0);

        heard.clear();
        QCOMPARE(GridExport::exportDataset(DM->Qmahasiswa, path, fmt, [&](qint64 n, qint64 total) {
                     heard.append({n, total});
                     return true;
                 }),
                 qint64(Students));
        QCOMPARE(heard.last(), qMakePair(qint64(Students), qint64(Students)));

        try {
            GridExport::exportDataset(DM->Qmahasiswa, tmp.filePath("tidak-ada/x.csv"), fmt);
            QFAIL("no error");
        } catch (const DataError& e) {
            QVERIFY2(e.message().contains("tidak-ada"), qPrintable(e.message()));
        }
    }
};

QTEST_MAIN(TestGridExport)
#include "tst_gridexport.moc"
