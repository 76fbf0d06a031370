/*
 * Turns a laid-out report into output and answers text queries over its pages. Item rectangles
 * stay in millimetres until paintPage converts them for the device, so one painting routine serves
 * renderPage's image, paint's page loop over a paged device and writePdf's PDF writer.
 */
#include "ReportDocument.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

QFont ReportFont::toQFont() const
{
    QFont f(family);
    f.setPointSizeF(size);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

QStringList ReportPage::texts() const
{
    QStringList out;
    for (const ReportItem& it : items)
        if (it.kind == ReportItem::Text)
            out << it.text;
    return out;
}

QStringList ReportPage::textsOf(const QString& element) const
{
    QStringList out;
    for (const ReportItem& it : items)
        if (it.kind == ReportItem::Text && it.element == element)
            out << it.text;
    return out;
}

QString ReportPage::textOf(const QString& element) const
{
    for (const ReportItem& it : items)
        if (it.kind == ReportItem::Text && it.element == element)
            return it.text;
    return QString();
}

QSizeF ReportDocument::sheetSize() const
{
    // A4 is 210 × 297 mm; landscape transposes it to 297 × 210.
    QSizeF s = pageSize.size(QPageSize::Millimeter);
    if (orientation == QPageLayout::Landscape)
        s.transpose();
    return s;
}

QStringList ReportDocument::allTexts() const
{
    QStringList out;
    for (const ReportPage& p : pages)
        out << p.texts();
    return out;
}

QPageLayout ReportDocument::pageLayout() const
{
    // Zero margins put the page origin at the sheet's corner, which is where item rectangles are
    // measured from.
    return QPageLayout(pageSize, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void ReportDocument::paintPage(QPainter* p, int pageIndex, double dpiX, double dpiY) const
{
    if (pageIndex < 0 || pageIndex >= pages.size())
        return;
    // Millimetres to device pixels at 25.4 mm per inch: at 300 dpi one millimetre is about 11.8
    // pixels.
    const double sx = dpiX / 25.4, sy = dpiY / 25.4;
    auto px = [&](const QRectF& r) { return QRectF(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy); };
    p->save();
    p->setRenderHint(QPainter::Antialiasing, true);
    p->setRenderHint(QPainter::SmoothPixmapTransform, true);
    const ReportPage& page = pages[pageIndex];
    for (int i = 0; i < page.items.size(); ++i) {
        const ReportItem& it = page.items[i];
        switch (it.kind) {
        case ReportItem::Text: {
            if (it.text.isEmpty())
                break;
            p->setPen(Qt::black);
            p->setFont(it.font.toQFont());
            // A page count not known yet shows as an ellipsis.
            const QString text = page.awaitingCount.contains(i)
                ? QString(it.text).replace(QLatin1String("%2"), QString(QChar(0x2026)))
                : it.text;
            // TextDontClip lets a text wider than its rectangle spill over instead of being cut
            // off.
            p->drawText(px(it.rect), int(it.alignment) | Qt::TextDontClip, text);
            break;
        }
        case ReportItem::Frame: {
            // The millimetre width is scaled by the horizontal factor and never drops below one
            // device pixel: 0.2 mm at 96 dpi is about 0.76, so 1 is used.
            QPen pen(Qt::black, std::max(1.0, it.penWidth * sx));
            pen.setCapStyle(Qt::SquareCap);
            p->setPen(pen);
            const QRectF r = px(it.rect);
            // Each side is drawn on its own so a cell can draw only some of them, as row cells do
            // without their top.
            if (it.edges & Qt::TopEdge)
                p->drawLine(r.topLeft(), r.topRight());
            if (it.edges & Qt::BottomEdge)
                p->drawLine(r.bottomLeft(), r.bottomRight());
            if (it.edges & Qt::LeftEdge)
                p->drawLine(r.topLeft(), r.bottomLeft());
            if (it.edges & Qt::RightEdge)
                p->drawLine(r.topRight(), r.bottomRight());
            break;
        }
        case ReportItem::Line: {
            QPen pen(Qt::black, std::max(1.0, it.penWidth * sx));
            p->setPen(pen);
            const QRectF r = px(it.rect);
            // A line runs from the rectangle's top-left to its bottom-right corner, so a rectangle
            // of zero height gives a horizontal line.
            p->drawLine(r.topLeft(), r.bottomRight());
            break;
        }
        case ReportItem::Picture: {
            if (it.image.isNull())
                break;
            QRectF r = px(it.rect);
            if (it.keepAspect) {
                // A 200 × 100 image in a 100 × 100 rectangle scales to 100 × 50 and is centred 25
                // down.
                QSizeF s = QSizeF(it.image.size()).scaled(r.size(), Qt::KeepAspectRatio);
                r = QRectF(r.x() + (r.width() - s.width()) / 2, r.y() + (r.height() - s.height()) / 2, s.width(),
                           s.height());
            }
            p->drawImage(r, it.image);
            break;
        }
        }
    }
    p->restore();
}

QImage ReportDocument::renderPage(int pageIndex, double dpi) const
{
    const QSizeF s = sheetSize();
    // A4 portrait at 96 dpi: 210 / 25.4 × 96 ≈ 793.7 rounds to 794 pixels wide; qMax keeps each
    // side at least one pixel.
    QImage img(qMax(1, qRound(s.width() / 25.4 * dpi)), qMax(1, qRound(s.height() / 25.4 * dpi)), QImage::Format_RGB32);
    const int dpm = qRound(dpi / 0.0254);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    QPainter p(&img);
    paintPage(&p, pageIndex, dpi, dpi);
    p.end();
    return img;
}

bool ReportDocument::paint(QPagedPaintDevice* device, int fromPage, int toPage) const
{
    // Pages here are 1-based: a toPage of 0 or past the end means the last page, and a fromPage
    // below 1 means the first; paintPage takes i - 1.
    if (toPage <= 0 || toPage > pages.size())
        toPage = pages.size();
    if (fromPage < 1)
        fromPage = 1;
    device->setPageLayout(pageLayout());
    QPainter p;
    if (!p.begin(device))
        return false;
    for (int i = fromPage; i <= toPage; ++i) {
        // begin() opens the first page, so newPage() is needed only between pages.
        if (i > fromPage)
            device->newPage();
        paintPage(&p, i - 1, device->logicalDpiX(), device->logicalDpiY());
    }
    return p.end();
}

bool ReportDocument::writePdf(const QString& path) const
{
    QPdfWriter writer(path);
    writer.setResolution(300);
    writer.setTitle(displayTitle());
    writer.setCreator(QStringLiteral("Akademik"));
    if (pages.isEmpty()) {
        // A valid file with one blank page.
        writer.setPageLayout(pageLayout());
        QPainter p;
        return p.begin(&writer) && p.end();
    }
    return paint(&writer);
}

QString ReportDocument::pdfFileName() const
{
    // The suggested name wins; else the report's name, else a fixed default, each passed through
    // SafeFileName, which returns empty for blank input and so lets the fallback apply.
    const QString s = SafeFileName(suggestedFileName);
    return s.isEmpty() ? SafeFileName(name.isEmpty() ? QStringLiteral("laporan") : name) : s;
}

QString SafeFileName(const QString& name)
{
    QString out = name.trimmed();
    if (out.isEmpty())
        return out;
    for (QChar& c : out) {
        // Control characters and the reserved characters become '-': "a/b:c" gives "a-b-c.pdf".
        if (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('-');
    }
    // Checked case-insensitively, so "X.PDF" keeps its ending and gets no second one.
    if (!out.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        out += QLatin1String(".pdf");
    return out;
}
