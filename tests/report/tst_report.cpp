// The band-report layer: page set-up, band order and page breaks, element
// values, hooks, capture, PDF output and the preview window.
#include "DataError.h"
#include "Dataset.h"
#include "DialogDriver.h"
#include "Form.h"
#include "Report.h"
#include "ReportCapture.h"
#include "ReportPictures.h"
#include "ReportPreview.h"
#include "TestDb.h"
#include "MyUnit.h"
#include "U_DM.h"

#include <QComboBox>
#include <QLabel>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A window that counts its activations.
class CountingForm : public TForm {
public:
    int activations = 0;
    void FormActivate() override { ++activations; }
};

// Fills mahasiswa with n students 32100001... named "NAMA 1"...
void students(int n)
{
    TestDb::clear({"mahasiswa"});
    QStringList rows;
    QVariantList values;
    for (int i = 1; i <= n; ++i) {
        rows << "(?, ?, ?)";
        values << QString("3210%1").arg(i, 4, 10, QChar('0')) << QString("NAMA %1").arg(i) << (i % 2 ? "Aktif" : "Cuti");
    }
    if (n > 0)
        TestDb::exec("INSERT INTO mahasiswa (NIM, Nm_mhs, Status) VALUES " + rows.join(", "), values);
}

Dataset* openStudents()
{
    Dataset* q = DM->MyQuery1;
    q->setSql({"select NIM, Nm_mhs, Status from mahasiswa", "order by Status, NIM"});
    q->open();
    return q;
}

// A list report with every kind of band: page header with the page number,
// title, column header, group header on Status, detail with the row number,
// summary and page footer.
struct ListReport {
    Report r{nullptr, "rptList"};
    ReportBand* pageHeader;
    ReportBand* title;
    ReportBand* columns;
    ReportBand* group;
    ReportBand* detail;
    ReportBand* summary;
    ReportBand* footer;
    explicit ListReport(Dataset* ds, double detailHeight = 8)
    {
        r.dataset = ds;
        r.margins = QMarginsF(10, 10, 10, 10);
        pageHeader = r.addBand(ReportBand::PageHeader, 10, "PageHeader");
        pageHeader->addLabel("lbHead", QRectF(0, 0, 100, 6), "DAFTAR MAHASISWA");
        pageHeader->addSystem(ReportElement::PageNumber, "lbPage", QRectF(120, 0, 60, 6), "Halaman %1 dari %2");
        title = r.addBand(ReportBand::Title, 20, "Title");
        title->addLabel("lbTitle", QRectF(0, 0, 190, 8), "JUDUL LAPORAN");
        columns = r.addBand(ReportBand::ColumnHeader, 8, "Columns");
        columns->addLabel("lbColNim", QRectF(0, 0, 30, 6), "NIM");
        group = r.addBand(ReportBand::GroupHeader, 8, "Group");
        group->groupField = "Status";
        group->addField("grpStatus", QRectF(0, 0, 50, 6), "Status");
        detail = r.addBand(ReportBand::Detail, detailHeight, "Detail");
        detail->addSystem(ReportElement::RowNumber, "rowNo", QRectF(0, 0, 10, 6));
        detail->addField("fNim", QRectF(10, 0, 30, 6), "NIM");
        summary = r.addBand(ReportBand::Summary, 12, "Summary");
        summary->addLabel("lbEnd", QRectF(0, 0, 50, 6), "SELESAI");
        footer = r.addBand(ReportBand::PageFooter, 10, "Footer");
        footer->addLabel("lbFoot", QRectF(0, 0, 50, 6), "KAKI");
    }
};

// Every page's texts, for comparing two layouts of one report.
QList<QStringList> pageTexts(const ReportDocument& doc)
{
    QList<QStringList> out;
    for (int p = 0; p < doc.pageCount(); ++p)
        out << doc.texts(p);
    return out;
}

// A list long enough that the preview opens before its layout ends
// (more than Report::firstSliceBands detail rows).
constexpr int LongList = 1000;

double topOf(const ReportPage& p, const QString& element)
{
    for (const ReportItem& it : p.items)
        if (it.element == element)
            return it.rect.top();
    return -1;
}

} // namespace

class TestReport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestDb::init("report");
        DM->ConnectDatabase();
    }
    void cleanupTestCase() { TestDb::cleanup(); }
    void cleanup() { ReportCapture::end(); }

    void pageSetUp_data()
    {
        QTest::addColumn<int>("size");     // QPageSize::PageSizeId, or -1 for custom 100 x 150 mm
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QSizeF>("sheet");
        QTest::newRow("A4 portrait") << int(QPageSize::A4) << false << QSizeF(210, 297);
        QTest::newRow("A4 landscape") << int(QPageSize::A4) << true << QSizeF(297, 210);
        QTest::newRow("Legal portrait") << int(QPageSize::Legal) << false << QSizeF(215.9, 355.6);
        QTest::newRow("Letter landscape") << int(QPageSize::Letter) << true << QSizeF(279.4, 215.9);
        QTest::newRow("custom") << -1 << false << QSizeF(100, 150);
    }
    void pageSetUp()
    {
        QFETCH(int, size);
        QFETCH(bool, landscape);
        QFETCH(QSizeF, sheet);
        Report r(nullptr, "rpt");
        if (size < 0)
            r.setCustomPageSize(QSizeF(100, 150));
        else
            r.setPageSize(QPageSize::PageSizeId(size));
        r.orientation = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
        r.margins = QMarginsF(5, 7, 11, 13);
        r.printIfEmpty = true;
        ReportBand* t = r.addBand(ReportBand::Title, 10, "Title");
        t->addLabel("lb", QRectF(2, 3, 20, 5), "X");
        const ReportDocument doc = r.layout();
        QCOMPARE(doc.pageCount(), 1);
        QCOMPARE(doc.orientation, r.orientation);
        QVERIFY(qAbs(doc.sheetSize().width() - sheet.width()) < 0.2);
        QVERIFY(qAbs(doc.sheetSize().height() - sheet.height()) < 0.2);
        QVERIFY(qAbs(r.contentWidth() - (sheet.width() - 16)) < 0.2);
        // Elements sit inside the margins.
        const ReportItem& it = doc.pages[0].items.first();
        QCOMPARE(it.rect.topLeft(), QPointF(7, 10));
    }

    // One page: the bands come in the documents' order.
    void bandOrderOnOnePage()
    {
        students(3);
        ListReport l(openStudents());
        const ReportDocument doc = l.r.layout();
        QCOMPARE(doc.pageCount(), 1);
        QCOMPARE(doc.texts(0), QStringList({"DAFTAR MAHASISWA", "Halaman 1 dari 1", "JUDUL LAPORAN", "NIM", "Aktif",
                                            "1", "32100001", "2", "32100003", "Cuti", "3", "32100002", "SELESAI",
                                            "KAKI"}));
        // The page footer sits at the bottom of the page.
        QCOMPARE(topOf(doc.pages[0], "lbFoot"), 297.0 - 10 - 10);
    }

    // Many rows: details flow over pages, page header and column header are
    // repeated, the title is on the first page only, page numbers are right.
    void longReportBreaksPages()
    {
        students(80);
        ListReport l(openStudents());
        const ReportDocument doc = l.r.layout();
        QVERIFY(doc.pageCount() >= 3);
        QStringList nims;
        int rowNo = 0;
        for (int p = 0; p < doc.pageCount(); ++p) {
            const ReportPage& page = doc.pages[p];
            const QStringList texts = page.texts();
            QCOMPARE(texts.first(), QString("DAFTAR MAHASISWA"));
            QCOMPARE(page.textOf("lbPage"), QString("Halaman %1 dari %2").arg(p + 1).arg(doc.pageCount()));
            QCOMPARE(page.textsOf("lbTitle").size(), p == 0 ? 1 : 0);
            QCOMPARE(page.textsOf("lbColNim").size(), 1);
            QCOMPARE(texts.last(), QString("KAKI"));
            // No detail runs into the page footer.
            for (const ReportItem& it : page.items)
                if (it.band == "Detail")
                    QVERIFY(it.rect.bottom() <= 297.0 - 10 - 10 + 1e-6);
            for (const QString& s : page.textsOf("rowNo"))
                QCOMPARE(s.toInt(), ++rowNo);
            nims << page.textsOf("fNim");
        }
        QCOMPARE(rowNo, 80);
        QCOMPARE(nims.size(), 80);
        QCOMPARE(nims.first(), QString("32100001"));   // Aktif first, odd numbers
        QCOMPARE(doc.pages.last().textsOf("lbEnd").size(), 1);
        QCOMPARE(doc.pages.first().textsOf("grpStatus"), QStringList({"Aktif"}));
    }

    // A report reads its rows whole before laying them out: rows another
    // workstation inserts once the reading has begun (here: as soon as the
    // dataset has read on) are not printed, and no row is printed twice.
    void readsItsRowsWhole()
    {
        students(12);
        const int page = Dataset::pageSize;
        Dataset::pageSize = 5;
        Dataset* q = openStudents();
        bool inserted = false;
        QObject guard;
        QObject::connect(q, &Dataset::rowInserted, &guard, [&] {
            if (inserted)
                return;
            inserted = true;
            TestDb::exec("INSERT INTO mahasiswa (NIM, Status) VALUES ('32100000', 'Aktif'), ('32109999', 'Cuti')");
        });
        ListReport l(q);
        const ReportDocument doc = l.r.layout();
        Dataset::pageSize = page;
        QVERIFY(inserted);
        QStringList nims;
        for (const ReportPage& p : doc.pages)
            nims << p.textsOf("fNim");
        nims.sort();
        QStringList expected;
        for (int i = 1; i <= 12; ++i)
            expected << QString("3210%1").arg(i, 4, 10, QChar('0'));
        QCOMPARE(nims, expected);
    }

    void emptyDataset_data()
    {
        QTest::addColumn<bool>("printIfEmpty");
        QTest::addColumn<int>("pages");
        QTest::newRow("printed also when empty") << true << 1;
        QTest::newRow("not printed when empty") << false << 0;
    }
    void emptyDataset()
    {
        QFETCH(bool, printIfEmpty);
        QFETCH(int, pages);
        students(0);
        ListReport l(openStudents());
        l.r.printIfEmpty = printIfEmpty;
        const ReportDocument doc = l.r.layout();
        QCOMPARE(doc.pageCount(), pages);
        if (pages)
            QCOMPARE(doc.texts(0), QStringList({"DAFTAR MAHASISWA", "Halaman 1 dari 1", "JUDUL LAPORAN", "NIM",
                                                "SELESAI", "KAKI"}));
    }

    // Rows given as plain values lay out as the same rows of a dataset do
    // (groups, row numbers, page breaks), stay as they were when the layout
    // began, and a field they lack is the data layer's error.
    void plainRows()
    {
        students(80);
        ListReport bound(openStudents());
        const ReportDocument expected = bound.r.layout();
        const ReportRows rows = ReportRows::of(openStudents());
        QCOMPARE(rows.size(), 80);
        QCOMPARE(rows.value(0, "nim").toString(), QString("32100001"));   // letter case ignored
        QVERIFY(rows.value(0, "Alamat").isNull());
        QVERIFY(rows.value(80, "NIM").isNull());

        ListReport given(nullptr);
        given.r.setRows(rows);
        DM->MyQuery1->close();   // the rows do not depend on the dataset they came from
        QCOMPARE(pageTexts(given.r.layout()), pageTexts(expected));

        ReportRows none;
        none.fields = rows.fields;
        given.r.setRows(none);
        given.r.printIfEmpty = false;
        QCOMPARE(given.r.layout().pageCount(), 0);

        given.r.setRows(rows);
        given.detail->addField("fMissing", QRectF(50, 0, 30, 6), "Alamat");
        try {
            given.r.layout();
            QFAIL("a field the rows lack was laid out");
        } catch (const DataError& e) {
            QVERIFY2(e.message().contains("Alamat"), qPrintable(e.message()));
        }
    }

    // A band taller than what is left of the page goes whole to the next one.
    void bandThatDoesNotFitMovesWhole()
    {
        students(2);
        ListReport l(openStudents());
        l.summary->height = 240;
        const ReportDocument doc = l.r.layout();
        QCOMPARE(doc.pageCount(), 2);
        QCOMPARE(doc.pages[0].textsOf("lbEnd").size(), 0);
        QCOMPARE(doc.pages[1].textsOf("lbEnd").size(), 1);
        QCOMPARE(doc.pages[1].textsOf("lbColNim").size(), 1);
        QCOMPARE(doc.pages[1].textOf("lbPage"), QString("Halaman 2 dari 2"));
    }

    // The hooks: before-print runs once before the layout; the page hook at
    // the start of every page, before that page's header is placed.
    void hooks()
    {
        students(80);
        ListReport l(openStudents());
        int before = 0;
        QList<int> started;
        QObject::connect(&l.r, &Report::beforePrint, [&] {
            ++before;
            l.title->elements().first()->setCaption("DARI HOOK");
        });
        ReportElement* head = l.pageHeader->elements().first();
        QObject::connect(&l.r, &Report::startPage, [&](int page) {
            started << page;
            head->setCaption(QString("LEMBAR %1").arg(page));
        });
        const ReportDocument doc = l.r.layout();
        QCOMPARE(before, 1);
        QCOMPARE(started.size(), doc.pageCount());
        QCOMPARE(started.first(), 1);
        QCOMPARE(doc.pages[0].textOf("lbTitle"), QString("DARI HOOK"));
        for (int p = 0; p < doc.pageCount(); ++p)
            QCOMPARE(doc.pages[p].textOf("lbHead"), QString("LEMBAR %1").arg(p + 1));
    }

    // Child bands follow their band; a sub-detail lists its own dataset after
    // every detail row; a band hook can leave a band out.
    void childAndSubDetailBands()
    {
        students(2);
        TestDb::clear({"mata_kuliah"});
        TestDb::exec("INSERT INTO mata_kuliah (Kd_matakuliah, Nm_matakuliah, SKS) VALUES "
                     "('MK1','ALGORITMA',3),('MK2','BASIS DATA',2)");
        Dataset* courses = DM->Qmatakuliah;
        courses->setSql({"select Kd_matakuliah, Nm_matakuliah from mata_kuliah", "order by Kd_matakuliah"});
        courses->open();
        Report r(nullptr, "rpt");
        r.dataset = openStudents();
        ReportBand* d = r.addBand(ReportBand::Detail, 6, "Detail");
        d->addField("fNim", QRectF(0, 0, 30, 5), "NIM");
        ReportBand* c = r.addChild(d, 6, "Child");
        c->addField("fNama", QRectF(0, 0, 60, 5), "Nm_mhs");
        ReportBand* s = r.addBand(ReportBand::SubDetail, 6, "Sub");
        s->dataset = courses;
        s->addSystem(ReportElement::RowNumber, "subNo", QRectF(0, 0, 10, 5), "%1.");
        s->addField("fKode", QRectF(10, 0, 30, 5), "Kd_matakuliah");
        int calls = 0;
        c->beforePrint = [&] { return ++calls != 2; };   // the second child is left out
        const ReportDocument doc = r.layout();
        QCOMPARE(doc.texts(0), QStringList({"32100001", "NAMA 1", "1.", "MK1", "2.", "MK2", "32100002", "1.", "MK1",
                                            "2.", "MK2"}));
    }

    void elementsAndWordWrap()
    {
        Report r(nullptr, "rpt");
        r.printIfEmpty = true;
        r.printTime = QDateTime(QDate(2011, 3, 9), QTime(14, 5));
        ReportBand* t = r.addBand(ReportBand::Title, 40, "Title");
        ReportFont f;
        f.family = "Times New Roman";
        f.size = 11;
        f.bold = f.italic = f.underline = true;
        ReportElement* lb = t->addLabel("lbFont", QRectF(0, 0, 50, 6), "Tebal", f, Qt::AlignRight);
        lb->frame = Qt::TopEdge | Qt::BottomEdge;
        t->addSystem(ReportElement::PrintDate, "lbDate", QRectF(0, 6, 50, 5));
        t->addSystem(ReportElement::PrintDate, "lbTime", QRectF(0, 11, 50, 5), "dd/MM/yyyy hh:mm");
        ReportElement* w = t->addLabel("lbWrap", QRectF(0, 16, 30, 20),
                                       "Pemrograman Berorientasi Objek Lanjutan dengan Bahasa Pascal");
        w->wordWrap = true;
        w->maxLines = 2;
        t->addBox("box", QRectF(60, 0, 20, 10), Qt::LeftEdge);
        t->addLine("rule", QPointF(0, 38), QPointF(190, 38), 0.5);
        t->addPicture("logo", QRectF(100, 0, 20, 20), ReportPictures::emblem());
        const ReportDocument doc = r.layout();
        const ReportPage& p = doc.pages[0];
        QCOMPARE(p.textOf("lbDate"), QString("09/03/2011"));
        QCOMPARE(p.textOf("lbTime"), QString("09/03/2011 14:05"));
        const QStringList lines = p.textOf("lbWrap").split('\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].left(11), QString("Pemrograman"));
        QVERIFY(!p.textOf("lbWrap").contains("Pascal"));   // cut after two lines
        int frames = 0, lineItems = 0, pictures = 0;
        for (const ReportItem& it : p.items) {
            if (it.element == "lbFont" && it.kind == ReportItem::Text) {
                QCOMPARE(it.font.family, QString("Times New Roman"));
                QVERIFY(it.font.bold && it.font.italic && it.font.underline);
                QVERIFY(it.alignment & Qt::AlignRight);
            }
            if (it.kind == ReportItem::Frame) {
                ++frames;
                QVERIFY(it.edges == (Qt::TopEdge | Qt::BottomEdge) || it.edges == Qt::LeftEdge);
            }
            lineItems += it.kind == ReportItem::Line;
            pictures += it.kind == ReportItem::Picture;
        }
        QCOMPARE(frames, 2);
        QCOMPARE(lineItems, 1);
        QCOMPARE(pictures, 1);
        // The picture is painted: the rendered page is not blank where it sits.
        const QImage img = doc.renderPage(0, 72);
        const QPoint centre(int((10 + 110) / 25.4 * 72), int((10 + 10) / 25.4 * 72));
        QVERIFY(img.pixelColor(centre) != QColor(Qt::white));
    }

    // The same fonts the reports name are found on the workstation.
    void fontFamiliesResolve_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("Arial") << "Arial";
        QTest::newRow("Times New Roman") << "Times New Roman";
    }
    void fontFamiliesResolve()
    {
        QFETCH(QString, family);
        ReportFont f;
        f.family = family;
        const QString resolved = QFontInfo(f.toQFont()).family();
        QVERIFY2(resolved.contains("Liberation") || resolved == family, qPrintable(resolved));
    }

    void pdfHoldsTheTexts()
    {
        students(80);
        ListReport l(openStudents());
        const ReportDocument doc = l.r.layout();
        QTemporaryDir dir;
        const QString path = dir.filePath("list.pdf");
        QVERIFY(doc.writePdf(path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.read(5) == "%PDF-");
        const QString tool = QStandardPaths::findExecutable("pdftotext");
        if (tool.isEmpty())
            QSKIP("pdftotext is not installed");
        QProcess p;
        p.start(tool, {"-layout", path, "-"});
        QVERIFY(p.waitForFinished(30000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        QCOMPARE(text.count(QChar('\f')), doc.pageCount());   // one form feed per page
        QVERIFY(text.contains("JUDUL LAPORAN"));
        QVERIFY(text.contains(QString("Halaman %1 dari %1").arg(doc.pageCount())));
        QVERIFY(text.contains("32100079"));
    }

    void captureStoresInsteadOfShowing()
    {
        students(3);
        ListReport l(openStudents());
        CountingForm owner;
        ReportCapture::begin();
        QVERIFY(ReportCapture::active());
        QVERIFY(l.r.preview(&owner) == nullptr);
        QCOMPARE(ReportCapture::count(), 1);
        QCOMPARE(ReportCapture::last().name, QString("rptList"));
        QCOMPARE(ReportCapture::last().pageCount(), 1);
        QVERIFY(owner.findChildren<ReportPreview*>().isEmpty());
        ReportCapture::end();
        QVERIFY(!ReportCapture::active());
        QCOMPARE(ReportCapture::count(), 1);   // kept after end()
        ReportCapture::begin();
        QCOMPARE(ReportCapture::count(), 0);
    }

    // The preview is a non-modal window owned by the window that asked for it;
    // it pages through the document, and closing it activates its owner again.
    void previewWindow()
    {
        students(80);
        ListReport l(openStudents());
        CountingForm owner;
        owner.show();
        QCOMPARE(owner.activations, 1);
        ReportPreview* w = l.r.preview(&owner);
        QVERIFY(w);
        QPointer<ReportPreview> guard(w);
        QVERIFY(w->isVisible());
        QVERIFY(w->isWindow());
        QCOMPARE(w->windowModality(), Qt::NonModal);
        QCOMPARE(w->parentWidget(), static_cast<QWidget*>(&owner));
        const int pages = w->document().pageCount();
        QCOMPARE(w->currentPage(), 0);
        w->nextPage();
        QCOMPARE(w->currentPage(), 1);
        w->lastPage();
        QCOMPARE(w->currentPage(), pages - 1);
        w->nextPage();
        QCOMPARE(w->currentPage(), pages - 1);
        w->firstPage();
        w->priorPage();
        QCOMPARE(w->currentPage(), 0);
        w->setZoom(2.0);
        auto* view = w->findChild<QLabel*>("pageView");
        QVERIFY(view);
        QVERIFY(view->pixmap().width() > 1000);
        QTemporaryDir dir;
        QVERIFY(w->savePdfTo(dir.filePath("p.pdf")));
        QVERIFY(QFileInfo(dir.filePath("p.pdf")).size() > 0);
        w->close();
        QCOMPARE(owner.activations, 2);
        QTRY_VERIFY(guard.isNull());   // released when closed
    }

    // On a 1366x768 screen the preview shows the whole page width with its
    // navigation, opens at "fit width" and then at the zoom last chosen.
    void previewFitsASmallScreen()
    {
        students(80);
        ListReport l(openStudents());
        CountingForm owner;
        owner.show();
        ReportPreview::forgetLastZoom();
        ReportPreview* w = l.r.preview(&owner);
        QVERIFY(w);
        // Placed over the available area of its screen.
        QVERIFY(w->screen()->availableGeometry().contains(w->frameGeometry().topLeft()));
        QVERIFY(w->height() <= w->screen()->availableGeometry().height());
        // A 1366x768 screen less its task bar.
        w->showNormal();
        w->setGeometry(0, 0, 1366, 728);
        QCoreApplication::processEvents();
        QCOMPARE(w->zoomMode(), ReportPreview::FitWidth);
        auto* view = w->findChild<QLabel*>("pageView");
        auto* scroll = w->findChild<QScrollArea*>("scrollPage");
        QVERIFY(view && scroll);
        const int viewport = scroll->viewport()->width();
        QVERIFY2(view->pixmap().width() <= viewport && view->pixmap().width() >= viewport - 40,
                 qPrintable(QString("page %1 px in %2 px").arg(view->pixmap().width()).arg(viewport)));
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        for (const char* name : {"btnFirst", "btnPrior", "lbPage", "btnNext", "btnLast", "cbZoom", "btnPdf", "btnClose"}) {
            QWidget* c = w->findChild<QWidget*>(name);
            QVERIFY2(c && c->isVisible(), name);
            QVERIFY2(w->rect().contains(QRect(c->mapTo(w, QPoint(0, 0)), c->size())), name);
        }
        const QString shot = qEnvironmentVariable("AKD_PREVIEW_PNG");
        if (!shot.isEmpty())
            QVERIFY(w->grab().save(shot));
        // The zoom chosen is the next preview's.
        w->setZoom(0.75);
        w->close();
        w = l.r.preview(&owner);
        QCOMPARE(w->zoomMode(), ReportPreview::FixedZoom);
        QCOMPARE(w->zoom(), 0.75);
        QCOMPARE(w->findChild<QComboBox*>("cbZoom")->currentText(), QString("75%"));
        w->setZoomMode(ReportPreview::FitPage);
        w->close();
        w = l.r.preview(&owner);
        QCOMPARE(w->zoomMode(), ReportPreview::FitPage);
        w->close();
        ReportPreview::forgetLastZoom();
    }

    // ---------------------------------------------------------------- a long document on screen

    // A long document opens at page 1, laid out and painted, with "Halaman 1
    // dari …" while the rest is laid out on the event loop; then the count.
    // The pages are those of the whole layout that capture sees.
    void longDocumentOpensAtPageOne()
    {
        students(LongList);
        ListReport l(openStudents());
        ReportCapture::begin();
        QVERIFY(l.r.preview(nullptr) == nullptr);
        ReportCapture::end();
        const ReportDocument whole = ReportCapture::last();
        QCOMPARE(whole.pages.last().textsOf("rowNo").last(), QString::number(LongList));
        QCOMPARE(whole.pages[0].textOf("lbPage"), QString("Halaman 1 dari %1").arg(whole.pageCount()));

        CountingForm owner;
        owner.show();
        ReportPreview* w = l.r.preview(&owner);
        QPointer<ReportPreview> guard(w);
        QVERIFY(w && w->isVisible());
        QVERIFY(!w->layoutFinished());
        QVERIFY(w->pagesReady() >= 1);
        QVERIFY(w->pagesReady() < whole.pageCount());
        auto* label = w->findChild<QLabel*>("lbPage");
        QCOMPARE(label->text(), QString("Halaman 1 dari \u2026"));
        QVERIFY(!w->findChild<QLabel*>("pageView")->pixmap().isNull());
        // Page 1's own page number waits for the count.
        QCOMPARE(w->document().pages[0].textOf("lbPage"), QString("Halaman 1 dari %2"));

        QTRY_VERIFY_WITH_TIMEOUT(w->layoutFinished(), 30000);
        QCOMPARE(label->text(), QString("Halaman 1 dari %1").arg(whole.pageCount()));
        QCOMPARE(pageTexts(w->document()), pageTexts(whole));
        QVERIFY(w->document().pages[0].awaitingCount.isEmpty());
        w->close();
        QCOMPARE(owner.activations, 2);
        QTRY_VERIFY(guard.isNull());
    }

    // Pages already laid out are shown at once; the last page, a PDF and the
    // printer wait for the layout to end.
    void pagingPrintingAndPdfWait()
    {
        students(LongList);
        ListReport l(openStudents());
        const int pages = l.r.layout().pageCount();
        CountingForm owner;
        owner.show();

        ReportPreview* w = l.r.preview(&owner);
        QVERIFY(w->pagesReady() >= 2 && !w->layoutFinished());
        w->nextPage();
        QCOMPARE(w->currentPage(), 1);
        QVERIFY(!w->layoutFinished());
        w->lastPage();
        QVERIFY(w->layoutFinished());
        QCOMPARE(w->currentPage(), pages - 1);
        QCOMPARE(w->findChild<QLabel*>("lbPage")->text(), QString("Halaman %1 dari %1").arg(pages));
        w->close();

        w = l.r.preview(&owner);
        QVERIFY(!w->layoutFinished());
        QTemporaryDir dir;
        const QString pdf = dir.filePath("daftar.pdf");
        QVERIFY(w->savePdfTo(pdf));
        QVERIFY(w->layoutFinished());
        const QString tool = QStandardPaths::findExecutable("pdfinfo");
        if (!tool.isEmpty()) {
            QProcess p;
            p.start(tool, {pdf});
            QVERIFY(p.waitForFinished(30000));
            QVERIFY(QString::fromUtf8(p.readAllStandardOutput())
                        .contains(QRegularExpression(QString("^Pages: +%1$").arg(pages), QRegularExpression::MultilineOption)));
        }
        w->close();

        // The print dialog opens once every page is laid out, for every page.
        w = l.r.preview(&owner);
        QVERIFY(!w->layoutFinished());
        bool dialogSeen = false, finishedThen = false;
        int maxPage = 0;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* dlg = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                dialogSeen = true;
                finishedThen = w->layoutFinished();
                maxPage = dlg->maxPage();
                dlg->reject();
            }
        });
        poll.start(10);
        w->printDocument();
        poll.stop();
        QVERIFY(dialogSeen);
        QVERIFY(finishedThen);
        QCOMPARE(maxPage, pages);
        w->close();
    }

    // The wait can be given up ("Batal"): nothing is written, the preview
    // stays where it was, and the layout goes on to the end.
    void waitCanBeCancelled_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("Simpan PDF") << "pdf";
        QTest::newRow("last page") << "last";
        QTest::newRow("Cetak") << "print";
    }
    void waitCanBeCancelled()
    {
        QFETCH(QString, action);
        students(LongList);
        ListReport l(openStudents());
        CountingForm owner;
        owner.show();
        ReportPreview* w = l.r.preview(&owner);
        QVERIFY(!w->layoutFinished());
        bool cancelled = false, printDialog = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* progress = w->findChild<QProgressDialog*>("dlgMenyusun"); progress && !cancelled) {
                cancelled = true;
                progress->cancel();
            }
            if (auto* dlg = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                printDialog = true;
                dlg->reject();
            }
        });
        poll.start(0);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("batal.pdf");
        if (action == "pdf")
            QVERIFY(!w->savePdfTo(pdf));
        else if (action == "last")
            w->lastPage();
        else
            w->printDocument();
        poll.stop();
        QVERIFY(cancelled);
        QVERIFY(!printDialog);
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(w->currentPage(), 0);
        QVERIFY(!w->layoutFinished());
        QCOMPARE(w->findChild<QLabel*>("lbPage")->text(), QString("Halaman 1 dari \u2026"));
        QTRY_VERIFY_WITH_TIMEOUT(w->layoutFinished(), 30000);
        w->close();
    }

    // What the layout reads is its own: the window re-querying or closing the
    // dataset, the rows changing on the server, or the window closing, leaves
    // the document as it was when the preview opened.
    void layoutKeepsItsRows()
    {
        students(LongList);
        ListReport l(openStudents());
        const ReportDocument whole = l.r.layout();
        CountingForm owner;
        owner.show();
        ReportPreview* w = l.r.preview(&owner);
        QVERIFY(!w->layoutFinished());
        Dataset* q = DM->MyQuery1;
        q->setSql({"select NIM, Nm_mhs, Status from mahasiswa", "where NIM='32100002'"});
        q->open();
        QCOMPARE(q->recordCount(), 1);
        TestDb::exec("UPDATE mahasiswa SET Status='Lulus'");
        TestDb::exec("DELETE FROM mahasiswa WHERE NIM > '32100500'");
        q->close();
        CloseAllDatasets();
        owner.close();
        QTRY_VERIFY_WITH_TIMEOUT(w->layoutFinished(), 30000);
        QCOMPARE(pageTexts(w->document()), pageTexts(whole));
        w->close();
    }

    // A new layout first finishes the one still going on, so that the
    // template's before-print step cannot change what that one reads.
    void newLayoutFinishesThePendingOne()
    {
        students(LongList);
        ListReport l(openStudents());
        int prints = 0;
        QObject::connect(&l.r, &Report::beforePrint, [&] {
            ++prints;
            l.title->elements().first()->setCaption(QString("CETAKAN %1").arg(prints));
        });
        CountingForm owner;
        owner.show();
        ReportPreview* first = l.r.preview(&owner);
        QVERIFY(!first->layoutFinished());
        ReportPreview* second = l.r.preview(&owner);
        QVERIFY(first->layoutFinished());
        QCOMPARE(first->document().pages[0].textOf("lbTitle"), QString("CETAKAN 1"));
        QCOMPARE(first->document().pages.last().textsOf("rowNo").last(), QString::number(LongList));
        QTRY_VERIFY_WITH_TIMEOUT(second->layoutFinished(), 30000);
        QCOMPARE(second->document().pages[0].textOf("lbTitle"), QString("CETAKAN 2"));
        QCOMPARE(pageTexts(second->document()).mid(1), pageTexts(first->document()).mid(1));
        // layout() (a PDF, batch printing) does the same.
        ReportPreview* third = l.r.preview(&owner);
        QVERIFY(!third->layoutFinished());
        QCOMPARE(l.r.layout().pageCount(), first->document().pageCount());
        QVERIFY(third->layoutFinished());
        for (ReportPreview* w : {first, second, third})
            w->close();
    }

    // The template going away mid-layout (its window destroyed) closes the
    // preview without activating the window again.
    void reportDestroyedMidLayout()
    {
        students(LongList);
        auto* l = new ListReport(openStudents());
        CountingForm owner;
        owner.show();
        ReportPreview* w = l->r.preview(&owner);
        QPointer<ReportPreview> guard(w);
        QVERIFY(!w->layoutFinished());
        delete l;
        QVERIFY(!w->isVisible());
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(owner.activations, 1);
    }

    // An error of the data layer after page 1 (a field the dataset does not
    // have, in the summary) shows the standard error box and closes the preview.
    void errorAfterPageOneClosesThePreview()
    {
        students(LongList);
        ListReport l(openStudents());
        l.summary->addField("fMissing", QRectF(60, 0, 40, 6), "Tidak_ada");
        CountingForm owner;
        owner.show();
        DialogDriver d;
        ReportPreview* w = l.r.preview(&owner);
        QPointer<ReportPreview> guard(w);
        QVERIFY(!w->layoutFinished());
        QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 30000);
        QCOMPARE(d.seen.size(), 1);
        QCOMPARE(d.seen[0].objectName, QString("ErrorBox"));
        QVERIFY(d.seen[0].text.contains("Tidak_ada"));
        // The same error in a layout done at once is thrown.
        QVERIFY_THROWS_EXCEPTION(DataError, l.r.layout());
    }

    // Boxed text keeps CellPadding clear of its lines: its own frame, a box
    // around it, the band's frame, a vertical rule; free text does not move.
    void boxedTextIsPadded()
    {
        Report r(nullptr, "rptCells");
        r.margins = QMarginsF(10, 10, 10, 10);
        ReportBand* b = r.addBand(ReportBand::Detail, 30, "Cells");
        b->frame = Qt::LeftEdge | Qt::RightEdge;
        ReportElement* own = b->addLabel("own", QRectF(20, 0, 40, 6), "framed");
        own->frame = Qt::Edges(0xF);
        b->addBox("box", QRectF(70, 0, 40, 6));
        b->addLabel("inBox", QRectF(70, 0, 40, 6), "in a box");
        b->addLabel("onBand", QRectF(0, 8, 40, 6), "on the band's left");
        b->addLabel("onBandRight", QRectF(150, 8, r.contentWidth() - 150, 6), "right", ReportFont(), Qt::AlignRight);
        b->addLine("rule", QPointF(100, 8), QPointF(100, 14));
        b->addLabel("afterRule", QRectF(100, 8, 30, 6), "after a rule");
        b->addLabel("free", QRectF(50, 20, 40, 6), "free");
        const ReportDocument doc = r.layout();
        auto textRect = [&](const QString& element) {
            for (const ReportItem& it : doc.pages[0].items)
                if (it.kind == ReportItem::Text && it.element == element)
                    return it.rect;
            return QRectF();
        };
        const double pad = Report::CellPadding, left = 10;
        QCOMPARE(textRect("own").left(), left + 20 + pad);
        QCOMPARE(textRect("own").right(), left + 60 - pad);
        QCOMPARE(textRect("inBox").left(), left + 70 + pad);
        QCOMPARE(textRect("inBox").right(), left + 110 - pad);
        QCOMPARE(textRect("onBand").left(), left + pad);
        QCOMPARE(textRect("onBandRight").right(), left + r.contentWidth() - pad);
        QCOMPARE(textRect("afterRule").left(), left + 100 + pad);
        QCOMPARE(textRect("free"), QRectF(left + 50, 10 + 20, 40, 6));
    }

    void pdfNameAndTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("pdfTitle");
        QTest::newRow("none given") << "" << "" << "rptList.pdf" << "rptList";
        QTest::newRow("given") << "Daftar Mahasiswa 2023/2024" << "DaftarMhs_2023-2024.pdf" << "DaftarMhs_2023-2024.pdf"
                               << "Daftar Mahasiswa 2023/2024";
        QTest::newRow("extension added") << "" << "KHS_1_smt1" << "KHS_1_smt1.pdf" << "rptList";
        QTest::newRow("unsafe characters") << "" << "a/b\\c:d*e?f\"g<h>i|j.pdf" << "a-b-c-d-e-f-g-h-i-j.pdf" << "rptList";
    }
    void pdfNameAndTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, fileName);
        QFETCH(QString, proposed);
        QFETCH(QString, pdfTitle);
        students(3);
        ListReport l(openStudents());
        l.r.setDocumentTitle(title);
        l.r.setSuggestedFileName(fileName);
        const ReportDocument doc = l.r.layout();
        QCOMPARE(doc.pdfFileName(), proposed);
        QCOMPARE(doc.displayTitle(), pdfTitle);
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        CountingForm owner;
        ReportPreview w(doc, &owner);
        const QString path = w.proposedPdfPath();
        qputenv("HOME", oldHome);
        QCOMPARE(path, home.path() + "/Documents/" + proposed);
        QVERIFY(QFileInfo(home.path() + "/Documents").isDir());
        QVERIFY(w.savePdfTo(path));
        const QString tool = QStandardPaths::findExecutable("pdfinfo");
        if (tool.isEmpty())
            QSKIP("pdfinfo is not installed");
        QProcess p;
        p.start(tool, {path});
        QVERIFY(p.waitForFinished(30000));
        const QString info = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(info.contains(QRegularExpression("^Title: +" + QRegularExpression::escape(pdfTitle) + "$",
                                                  QRegularExpression::MultilineOption)),
                 qPrintable(info));
    }
};

QTEST_MAIN(TestReport)
#include "tst_report.moc"
