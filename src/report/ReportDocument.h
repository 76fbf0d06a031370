#pragma once
#include <QFont>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

class QPainter;
class QPagedPaintDevice;

// Font of a report element: family, size in points and style.
struct ReportFont {
    QString family = QStringLiteral("Arial");
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    QFont toQFont() const;
    ReportFont withSize(double pt) const
    {
        ReportFont f = *this;
        f.size = pt;
        return f;
    }
    ReportFont withBold(bool b = true) const
    {
        ReportFont f = *this;
        f.bold = b;
        return f;
    }
    ReportFont withItalic(bool b = true) const
    {
        ReportFont f = *this;
        f.italic = b;
        return f;
    }
    ReportFont withUnderline(bool b = true) const
    {
        ReportFont f = *this;
        f.underline = b;
        return f;
    }
};

// One thing placed on a laid-out page. Positions are millimetres from the
// sheet's top-left corner.
struct ReportItem {
    enum Kind { Text, Frame, Line, Picture };
    Kind kind = Text;
    QRectF rect;
    QString text;   // Text: the lines shown, joined by '\n'
    ReportFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    Qt::Edges edges;   // Frame: the sides drawn
    double penWidth = 0.2;   // Frame and Line, millimetres
    QImage image;   // Picture
    bool keepAspect = true;   // Picture
    QString band;   // object name of the band that placed it
    QString element;   // object name of the element that placed it
};

struct ReportPage {
    QVector<ReportItem> items;
    // Items whose "%2" is the page count, while the layout has not reached
    // the end (a preview painting an early page shows "…" in its place).
    QVector<int> awaitingCount;
    // Texts of the page in the order they were placed (band order, then element order).
    QStringList texts() const;
    // Texts placed by the named element, in order.
    QStringList textsOf(const QString& element) const;
    // The first text placed by the named element, empty when there is none.
    QString textOf(const QString& element) const;
};

// A report laid out once: pages of positioned items, painted to any paged
// device (the preview, a printer, a PDF file).
class ReportDocument {
public:
    QString name;   // object name of the report
    QString title;   // the document's title (Report::setDocumentTitle); empty: none given
    QString suggestedFileName;   // the PDF file name to propose (Report::setSuggestedFileName); empty: none

    // The title shown and written into the PDF: the document's title, else the report's name.
    QString displayTitle() const { return title.isEmpty() ? name : title; }
    // The PDF file name to propose: the suggested one, else the report's name with ".pdf".
    QPageSize pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QVector<ReportPage> pages;

    int pageCount() const { return pages.size(); }
    // Size of the sheet as printed (landscape swaps the sides), in millimetres.
    QSizeF sheetSize() const;
    QStringList texts(int pageIndex) const { return pages.value(pageIndex).texts(); }
    // Every text of every page, pages in order.
    QStringList allTexts() const;

    // Paints one page (0-based) on a painter whose device has the given resolution.
    void paintPage(QPainter* painter, int pageIndex, double dpiX, double dpiY) const;
    QImage renderPage(int pageIndex, double dpi) const;
    // Writes the pages (1-based range; 0 = to the last) to a paged device.
    bool paint(QPagedPaintDevice* device, int fromPage = 1, int toPage = 0) const;
    bool writePdf(const QString& path) const;
    QPageLayout pageLayout() const;
    QString pdfFileName() const;
};

// A file name made safe to use: characters that a file name cannot hold on
// the usual systems (/ \ : * ? " < > |, control characters) become '-',
// blanks around it are dropped and ".pdf" is added when it has no ".pdf" end.
// Empty stays empty.
QString SafeFileName(const QString& name);
