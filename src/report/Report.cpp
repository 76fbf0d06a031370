#include "Report.h"

#include "Connection.h"
#include "Dataset.h"
#include "Form.h"
#include "ReportCapture.h"
#include "ReportPreview.h"

#include <QFontMetricsF>

// ---------------------------------------------------------------- elements

ReportElement::ReportElement(Kind kind, ReportBand* band, const QString& name) : QObject(band), m_kind(kind)
{
    setObjectName(name);
    if (band && band->report())
        font = band->report()->font;
}

ReportBand* ReportElement::band() const
{
    return qobject_cast<ReportBand*>(parent());
}

// ---------------------------------------------------------------- bands

ReportBand::ReportBand(Type type, double heightMm, Report* report, const QString& name)
    : QObject(report), height(heightMm), m_type(type)
{
    setObjectName(name);
}

Report* ReportBand::report() const
{
    return qobject_cast<Report*>(parent());
}

ReportElement* ReportBand::add(ReportElement* e)
{
    m_elements << e;
    return e;
}

ReportElement* ReportBand::addLabel(const QString& name, const QRectF& rect, const QString& text,
                                    const ReportFont& font, Qt::Alignment align)
{
    auto* e = new ReportElement(ReportElement::Label, this, name);
    e->rect = rect;
    e->caption = text;
    e->font = font;
    e->alignment = align;
    return add(e);
}

ReportElement* ReportBand::addField(const QString& name, const QRectF& rect, const QString& field,
                                    const ReportFont& font, Qt::Alignment align)
{
    auto* e = new ReportElement(ReportElement::DBText, this, name);
    e->rect = rect;
    e->field = field;
    e->font = font;
    e->alignment = align;
    return add(e);
}

ReportElement* ReportBand::addSystem(ReportElement::Kind kind, const QString& name, const QRectF& rect,
                                     const QString& pattern, const ReportFont& font, Qt::Alignment align)
{
    auto* e = new ReportElement(kind, this, name);
    e->rect = rect;
    e->caption = pattern;
    e->font = font;
    e->alignment = align;
    return add(e);
}

ReportElement* ReportBand::addBox(const QString& name, const QRectF& rect, Qt::Edges edges)
{
    auto* e = new ReportElement(ReportElement::Box, this, name);
    e->rect = rect;
    e->frame = edges;
    return add(e);
}

ReportElement* ReportBand::addLine(const QString& name, const QPointF& from, const QPointF& to, double penWidthMm)
{
    auto* e = new ReportElement(ReportElement::Line, this, name);
    e->rect = QRectF(from, to);
    e->penWidth = penWidthMm;
    return add(e);
}

ReportElement* ReportBand::addPicture(const QString& name, const QRectF& rect, const QImage& image)
{
    auto* e = new ReportElement(ReportElement::Picture, this, name);
    e->rect = rect;
    e->picture = image;
    return add(e);
}

// ---------------------------------------------------------------- report

Report::Report(QObject* parent, const QString& name) : QObject(parent)
{
    setObjectName(name);
}

double Report::contentWidth() const
{
    QSizeF s = m_pageSize.size(QPageSize::Millimeter);
    if (orientation == QPageLayout::Landscape)
        s.transpose();
    return s.width() - margins.left() - margins.right();
}

ReportBand* Report::addBand(ReportBand::Type type, double heightMm, const QString& name)
{
    auto* b = new ReportBand(type, heightMm, this, name);
    m_bands << b;
    return b;
}

ReportBand* Report::addChild(ReportBand* parentBand, double heightMm, const QString& name)
{
    auto* b = new ReportBand(ReportBand::Child, heightMm, this, name);
    b->parentBand = parentBand;
    m_bands << b;
    return b;
}

namespace {

// Text measurement for word wrap, at a fine fixed resolution so that the
// layout does not depend on the screen.
constexpr double MeasureDpi = 1200.0;

const QImage& measureDevice()
{
    static QImage img = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        const int dpm = int(MeasureDpi / 0.0254 + 0.5);
        i.setDotsPerMeterX(dpm);
        i.setDotsPerMeterY(dpm);
        return i;
    }();
    return img;
}

// Breaks the text into lines no wider than the width (millimetres), at
// word boundaries where possible; keeps at most maxLines lines.
QStringList wrapText(const QString& text, const ReportFont& font, double widthMm, int maxLines)
{
    QFontMetricsF fm(font.toQFont(), &measureDevice());
    const double limit = widthMm / 25.4 * MeasureDpi;
    QStringList lines;
    const QStringList paragraphs = text.split('\n');
    for (const QString& para : paragraphs) {
        const QStringList words = para.split(' ', Qt::KeepEmptyParts);
        QString line;
        for (const QString& w : words) {
            QString candidate = line.isEmpty() ? w : line + ' ' + w;
            if (line.isEmpty() || fm.horizontalAdvance(candidate) <= limit) {
                line = candidate;
            } else {
                lines << line;
                line = w;
            }
            // A single word wider than the cell is cut by characters.
            while (fm.horizontalAdvance(line) > limit && line.size() > 1) {
                int n = line.size() - 1;
                while (n > 1 && fm.horizontalAdvance(line.left(n)) > limit)
                    --n;
                lines << line.left(n);
                line = line.mid(n);
            }
        }
        lines << line;
        if (maxLines > 0 && lines.size() >= maxLines)
            break;
    }
    if (maxLines > 0 && lines.size() > maxLines)
        lines = lines.mid(0, maxLines);
    return lines;
}

double lineHeightMm(const ReportFont& font)
{
    QFontMetricsF fm(font.toQFont(), &measureDevice());
    return fm.lineSpacing() / MeasureDpi * 25.4;
}

class Layouter {
public:
    Layouter(Report* r, ReportDocument& doc) : m_r(r), m_doc(doc) {}

    void run()
    {
        const QSizeF sheet = m_doc.sheetSize();
        m_left = m_r->margins.left();
        m_top = m_r->margins.top();
        m_width = sheet.width() - m_r->margins.left() - m_r->margins.right();
        m_bottom = sheet.height() - m_r->margins.bottom();
        m_time = m_r->printTime.isValid() ? m_r->printTime : QDateTime::currentDateTime();

        for (ReportBand* b : m_r->bands()) {
            if (b->type() == ReportBand::Child) {
                if (b->parentBand)
                    m_children[b->parentBand] << b;
                continue;
            }
            m_byType[b->type()] << b;
        }
        m_footerHeight = 0;
        for (ReportBand* b : m_byType.value(ReportBand::PageFooter))
            if (b->enabled)
                m_footerHeight += b->height + childHeight(b);

        // A document reads its rows whole before it walks them, never a page
        // at a time as a grid does (the rows would be read at several moments).
        Dataset* ds = m_r->dataset;
        bool empty = false;
        if (ds) {
            if (ds->active()) {
                ds->fetchAll();
                ds->first();
            }
            empty = !ds->active() || ds->isEmpty();
        }
        if (empty && !m_r->printIfEmpty)
            return;

        newPage();
        const QList<ReportBand*> details = m_byType.value(ReportBand::Detail);
        const QList<ReportBand*> groups = m_byType.value(ReportBand::GroupHeader);
        QVector<QString> groupValues(groups.size());
        bool firstRow = true;
        auto detailRow = [&] {
            for (int g = 0; g < groups.size(); ++g) {
                const QString v = groups[g]->groupField.isEmpty() || !ds ? QString() : ds->asString(groups[g]->groupField);
                if (firstRow || v != groupValues[g]) {
                    groupValues[g] = v;
                    // An outer group that changes restarts every inner one.
                    for (int k = g; k < groups.size(); ++k) {
                        if (k > g)
                            groupValues[k] = groups[k]->groupField.isEmpty() || !ds ? QString()
                                                                                   : ds->asString(groups[k]->groupField);
                        placeWithChildren(groups[k]);
                    }
                    break;
                }
            }
            firstRow = false;
            ++m_rowNo;
            for (ReportBand* b : details)
                placeWithChildren(b);
            subDetails();
        };
        if (ds && !empty) {
            for (ds->first(); !ds->eof(); ds->next())
                detailRow();
        } else if (!ds) {
            detailRow();
        }
        for (ReportBand* b : m_byType.value(ReportBand::Summary))
            placeWithChildren(b);
        finishPage();

        // Page numbers that show the page count.
        const QString total = QString::number(m_doc.pages.size());
        for (const auto& ref : m_countRefs) {
            ReportItem& it = m_doc.pages[ref.first].items[ref.second];
            it.text = it.text.replace(QLatin1String("%2"), total);
        }
    }

private:
    double childHeight(ReportBand* b)
    {
        double h = 0;
        for (ReportBand* c : m_children.value(b))
            if (c->enabled)
                h += c->height + childHeight(c);
        return h;
    }

    void subDetails()
    {
        for (ReportBand* b : m_byType.value(ReportBand::SubDetail)) {
            if (!b->enabled)
                continue;
            Dataset* sd = b->dataset;
            if (!sd || !sd->active())
                continue;
            const int saved = m_rowNo;
            m_rowNo = 0;
            sd->fetchAll();
            for (sd->first(); !sd->eof(); sd->next()) {
                ++m_rowNo;
                placeWithChildren(b);
            }
            m_rowNo = saved;
        }
    }

    void newPage()
    {
        if (!m_doc.pages.isEmpty())
            finishPage();
        m_doc.pages.append(ReportPage());
        m_page = &m_doc.pages.last();
        m_y = m_top;
        emit m_r->startPage(m_doc.pages.size());
        for (ReportBand* b : m_byType.value(ReportBand::PageHeader))
            placeWithChildren(b, true);
        if (m_doc.pages.size() == 1)
            for (ReportBand* b : m_byType.value(ReportBand::Title))
                placeWithChildren(b, true);
        for (ReportBand* b : m_byType.value(ReportBand::ColumnHeader))
            placeWithChildren(b, true);
        m_bodyTop = m_y;
    }

    void finishPage()
    {
        if (!m_page || m_finished == m_doc.pages.size())
            return;
        m_finished = m_doc.pages.size();
        m_y = m_bottom - m_footerHeight;
        for (ReportBand* b : m_byType.value(ReportBand::PageFooter))
            placeWithChildren(b, true);
    }

    void placeWithChildren(ReportBand* b, bool fixed = false)
    {
        if (!b->enabled)
            return;
        if (b->beforePrint && !b->beforePrint())
            return;
        if (!fixed && m_y + b->height > m_bottom - m_footerHeight + 1e-6 && m_y > m_bodyTop + 1e-6)
            newPage();
        place(b);
        for (ReportBand* c : m_children.value(b))
            placeWithChildren(c, fixed);
    }

    void place(ReportBand* b)
    {
        const QString bandName = b->objectName();
        if (b->frame) {
            ReportItem f;
            f.kind = ReportItem::Frame;
            f.rect = QRectF(m_left, m_y, m_width, b->height);
            f.edges = b->frame;
            f.penWidth = b->penWidth;
            f.band = bandName;
            m_page->items.append(f);
        }
        for (ReportElement* e : b->elements()) {
            if (!e->enabled)
                continue;
            const QRectF r = e->rect.translated(m_left, m_y);
            // A frame, line or picture is placed as it stands.
            auto shape = [&](ReportItem::Kind kind) {
                ReportItem f;
                f.kind = kind;
                f.rect = r;
                f.band = bandName;
                f.element = e->objectName();
                return f;
            };
            switch (e->kind()) {
            case ReportElement::Box: {
                ReportItem f = shape(ReportItem::Frame);
                f.edges = e->frame;
                f.penWidth = e->penWidth;
                m_page->items.append(f);
                break;
            }
            case ReportElement::Line: {
                ReportItem f = shape(ReportItem::Line);
                f.penWidth = e->penWidth;
                m_page->items.append(f);
                break;
            }
            case ReportElement::Picture: {
                ReportItem f = shape(ReportItem::Picture);
                f.image = e->picture;
                m_page->items.append(f);
                break;
            }
            default:
                placeText(b, e, r, bandName);
                break;
            }
        }
        m_y += b->height;
    }

    // The text area of a text element: a boxed element (its own frame, or a
    // side on a vertical line of its band: the band's frame, a box, a rule)
    // keeps Report::CellPadding clear of that line, so that cell text never
    // touches the border. `r` is the element's rectangle on the page.
    QRectF paddedTextRect(ReportBand* b, ReportElement* e, const QRectF& r) const
    {
        const double pad = Report::CellPadding;
        if (e->frame)
            return r.adjusted(pad, 0, -pad, 0);
        // Vertical lines of the band, as page x positions, that the text's height meets.
        QVector<double> lines;
        const double bandLeft = m_left, bandTop = r.top() - e->rect.top();
        if (b->frame & Qt::LeftEdge)
            lines << bandLeft;
        if (b->frame & Qt::RightEdge)
            lines << bandLeft + m_width;
        for (ReportElement* o : b->elements()) {
            if (!o->enabled || o == e)
                continue;
            const QRectF orr = o->rect.translated(bandLeft, bandTop);
            const bool meets = orr.top() < r.bottom() && r.top() < orr.bottom();
            if (!meets)
                continue;
            if (o->kind() == ReportElement::Box) {
                if (o->frame & Qt::LeftEdge)
                    lines << orr.left();
                if (o->frame & Qt::RightEdge)
                    lines << orr.right();
            } else if (o->kind() == ReportElement::Line && qAbs(orr.width()) < 1e-6) {
                lines << orr.left();
            }
        }
        double left = r.left(), right = r.right();
        for (double x : lines) {
            // A line at or just inside the text's left side pushes the text right...
            if (x >= r.left() - 0.3 && x < r.left() + pad)
                left = qMax(left, x + pad);
            // ...and one at or just inside its right side pushes it left.
            if (x <= r.right() + 0.3 && x > r.right() - pad)
                right = qMin(right, x - pad);
        }
        if (right - left < 1.0)
            return r;   // too narrow to pad: keep the element's own area
        return QRectF(left, r.top(), right - left, r.height());
    }

    void placeText(ReportBand* b, ReportElement* e, const QRectF& r, const QString& bandName)
    {
        if (e->frame) {
            ReportItem f;
            f.kind = ReportItem::Frame;
            f.rect = r;
            f.edges = e->frame;
            f.penWidth = e->penWidth;
            f.band = bandName;
            f.element = e->objectName();
            m_page->items.append(f);
        }
        QString text;
        bool countRef = false;
        switch (e->kind()) {
        case ReportElement::Label:
            text = e->caption;
            break;
        case ReportElement::DBText: {
            Dataset* ds = e->dataset ? e->dataset : (b->dataset ? b->dataset : m_r->dataset);
            if (ds && ds->active())
                text = ds->asString(e->field);
            break;
        }
        case ReportElement::RowNumber:
            text = e->caption.isEmpty() ? QString::number(m_rowNo) : QString(e->caption).replace("%1", QString::number(m_rowNo));
            break;
        case ReportElement::PageNumber:
            text = e->caption.isEmpty() ? QString::number(m_doc.pages.size())
                                        : QString(e->caption).replace("%1", QString::number(m_doc.pages.size()));
            countRef = text.contains(QLatin1String("%2"));
            break;
        case ReportElement::PrintDate:
            text = m_time.toString(e->caption.isEmpty() ? QStringLiteral("dd/MM/yyyy") : e->caption);
            break;
        default:
            break;
        }
        ReportItem t;
        t.kind = ReportItem::Text;
        // Text inside a cell keeps clear of its lines.
        t.rect = paddedTextRect(b, e, r);
        t.font = e->font;
        t.alignment = e->alignment;
        if (!(t.alignment & Qt::AlignVertical_Mask))
            t.alignment |= Qt::AlignTop;
        t.band = bandName;
        t.element = e->objectName();
        if (e->wordWrap && !text.isEmpty()) {
            int lines = e->maxLines;
            if (lines <= 0)
                lines = qMax(1, int(r.height() / lineHeightMm(e->font) + 1e-6));
            text = wrapText(text, e->font, t.rect.width(), lines).join('\n');
        }
        t.text = text;
        m_page->items.append(t);
        if (countRef)
            m_countRefs.append({m_doc.pages.size() - 1, m_page->items.size() - 1});
    }

    Report* m_r;
    ReportDocument& m_doc;
    ReportPage* m_page = nullptr;
    QHash<int, QList<ReportBand*>> m_byType;
    QHash<ReportBand*, QList<ReportBand*>> m_children;
    QVector<QPair<int, int>> m_countRefs;
    QDateTime m_time;
    double m_left = 0, m_top = 0, m_width = 0, m_bottom = 0, m_y = 0, m_bodyTop = 0, m_footerHeight = 0;
    int m_rowNo = 0;
    int m_finished = 0;
};

} // namespace

void Report::setDocumentTitle(const QString& title)
{
    m_documentTitle = title;
}

void Report::setSuggestedFileName(const QString& fileName)
{
    m_suggestedFileName = fileName;
}

ReportDocument Report::layout()
{
    ReportDocument doc;
    doc.name = objectName();
    doc.pageSize = m_pageSize;
    doc.orientation = orientation;
    emit beforePrint();
    doc.title = m_documentTitle;
    doc.suggestedFileName = SafeFileName(m_suggestedFileName);
    Layouter(this, doc).run();
    return doc;
}

ReportPreview* Report::preview(TForm* owner)
{
    ReportDocument doc = layout();
    if (ReportCapture::active()) {
        ReportCapture::store(doc);
        return nullptr;
    }
    auto* w = new ReportPreview(doc, owner);
    w->showFitted();
    return w;
}

bool Report::exportPdf(const QString& path)
{
    return layout().writePdf(path);
}
