/*
 * Models a banded report and lays it out into a ReportDocument of pages of placed items. Report
 * owns its bands and each band its elements as QObject children; bands keep the order they were
 * added in, and child bands name a parent band. ReportLayout takes the rows it needs when it
 * begins. Each step then places one detail row with its group headers, children and sub-details,
 * opening a page whenever a band would run into the footer area. The last step places the summary
 * and final footer and writes the page total into page numbers. ReportJob runs a layout in slices
 * for a preview, and each unfinished job is stepped to its end before a new layout starts, while
 * layout() and exportPdf lay out in one go.
 */
#include "Report.h"

#include "Connection.h"
#include "DataError.h"
#include "Dataset.h"
#include "Form.h"
#include "ReportCapture.h"
#include "ReportPreview.h"

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <limits>
#include <memory>

// ---------------------------------------------------------------- plain rows

namespace {
// Case-insensitive; the first match wins, and -1 means no field has the name.
int columnOf(const QStringList& fields, const QString& field)
{
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}
}   // namespace

int ReportRows::column(const QString& field) const { return columnOf(fields, field); }

QVariant ReportRows::value(int row, const QString& field) const
{
    const int c = column(field);
    // An unknown field or a row outside the list gives an invalid QVariant rather than an error.
    return c >= 0 && row >= 0 && row < rows.size() ? rows[row].value(c) : QVariant();
}

// Moves the dataset to its first row, fetches everything and copies each fetched row by column
// index, so the result no longer depends on the dataset.
ReportRows ReportRows::of(Dataset* ds)
{
    ReportRows out;
    out.fields = ds->fieldNames();
    ds->first();
    ds->fetchAll();
    const int n = ds->fetchedCount();
    out.rows.reserve(n);
    for (int r = 0; r < n; ++r) {
        QVector<QVariant> row(out.fields.size());
        for (int c = 0; c < row.size(); ++c)
            row[c] = ds->valueAt(r, c);
        out.rows << row;
    }
    return out;
}

// ---------------------------------------------------------------- elements

ReportElement::ReportElement(Kind kind, ReportBand* band, const QString& name) : QObject(band), m_kind(kind)
{
    setObjectName(name);
    // Default font from the report; addText replaces it with the font it is given.
    if (band && band->report())
        font = band->report()->font;
}

// The owning band is the QObject parent; null when the parent is not a band.
ReportBand* ReportElement::band() const { return qobject_cast<ReportBand*>(parent()); }

// ---------------------------------------------------------------- bands

ReportBand::ReportBand(Type type, double heightMm, Report* report, const QString& name)
    : QObject(report), height(heightMm), m_type(type)
{
    setObjectName(name);
}

Report* ReportBand::report() const { return qobject_cast<Report*>(parent()); }

ReportElement* ReportBand::add(ReportElement* e)
{
    // The band already owns e as its QObject parent; the list keeps placement order.
    m_elements << e;
    return e;
}

ReportElement* ReportBand::addText(ReportElement::Kind kind, const QString& name, const QRectF& rect,
                                   const QString& caption, const QString& field, const ReportFont& font,
                                   Qt::Alignment align)
{
    auto* e = new ReportElement(kind, this, name);
    e->rect = rect;
    e->caption = caption;
    e->field = field;
    e->font = font;
    e->alignment = align;
    return add(e);
}

ReportElement* ReportBand::addLabel(const QString& name, const QRectF& rect, const QString& text,
                                    const ReportFont& font, Qt::Alignment align)
{
    return addText(ReportElement::Label, name, rect, text, QString(), font, align);
}

ReportElement* ReportBand::addField(const QString& name, const QRectF& rect, const QString& field,
                                    const ReportFont& font, Qt::Alignment align)
{
    return addText(ReportElement::DBText, name, rect, QString(), field, font, align);
}

ReportElement* ReportBand::addSystem(ReportElement::Kind kind, const QString& name, const QRectF& rect,
                                     const QString& pattern, const ReportFont& font, Qt::Alignment align)
{
    return addText(kind, name, rect, pattern, QString(), font, align);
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
    // Stored as the rectangle between the two points, so a vertical line has zero width, which
    // paddedTextRect checks with qAbs.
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

Report::Report(QObject* parent, const QString& name) : QObject(parent) { setObjectName(name); }

double Report::contentWidth() const
{
    // Page size in millimetres, turned for landscape; A4 landscape with 10 mm side margins gives
    // 297 - 10 - 10 = 277.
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
    // A child goes into the same band list; ReportLayout files it under parentBand instead of by
    // type.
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
    // Built once on first use: 1200 / 0.0254 rounds to 47244 dots per metre on both axes.
    static QImage img = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        const int dpm = qRound(MeasureDpi / 0.0254);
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
    // Width in measuring pixels: 50 mm is 50 / 25.4 * 1200, about 2362.
    const double limit = widthMm / 25.4 * MeasureDpi;
    QStringList lines;
    const QStringList paragraphs = text.split('\n');
    for (const QString& para : paragraphs) {
        // KeepEmptyParts keeps runs of spaces, since each empty part adds one space when the line
        // is joined back.
        const QStringList words = para.split(' ', Qt::KeepEmptyParts);
        QString line;
        for (const QString& w : words) {
            QString candidate = line.isEmpty() ? w : line + ' ' + w;
            // The first word of a line is taken even when too wide; the loop below then cuts it.
            if (line.isEmpty() || fm.horizontalAdvance(candidate) <= limit) {
                line = candidate;
            } else {
                lines << line;
                line = w;
            }
            // A single word wider than the cell is cut by characters.
            while (fm.horizontalAdvance(line) > limit && line.size() > 1) {
                int n = line.size() - 1;
                // n falls from size-1 until the prefix fits but never below 1, so each pass moves
                // at least one character onto its own line and the loop ends.
                while (n > 1 && fm.horizontalAdvance(line.left(n)) > limit)
                    --n;
                lines << line.left(n);
                line = line.mid(n);
            }
        }
        // Each paragraph adds its last line, empty or not, so a blank paragraph keeps a blank
        // line.
        lines << line;
        // Stops reading paragraphs once enough lines exist; one paragraph can add several, so the
        // list is cut to maxLines below.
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
    // Line spacing in measuring pixels back to millimetres: 120 pixels give 120 / 1200 * 25.4 =
    // 2.54 mm.
    return fm.lineSpacing() / MeasureDpi * 25.4;
}

}   // namespace

// ---------------------------------------------------------------- the layout

namespace {

// Rows the layout reads, taken from a dataset when the layout starts: the
// report's and the sub-details' rows whole, any other dataset's current row.
// Later re-queries, moves or closes of the dataset do not change them, so a
// layout that goes on after control went back to the event loop lays out
// the rows as they were when it started.
struct RowSet {
    QString name;   // the dataset's name, for error messages
    bool active = false;
    QStringList fields;
    QVector<QVector<QVariant>> rows;
    // Index of the current row in rows, -1 when there is none.
    int cur = -1;

    // An inactive dataset gives an inactive, empty set; allRows copies every row, otherwise only
    // the row at recNo, and none when recNo is negative.
    static RowSet take(Dataset* ds, bool allRows)
    {
        RowSet s;
        s.name = ds->objectName();
        s.active = ds->active();
        if (!s.active)
            return s;
        if (allRows) {
            const ReportRows all = ReportRows::of(ds);
            s.fields = all.fields;
            s.rows = all.rows;
        } else {
            const int at = ds->recNo();
            s.fields = ds->fieldNames();
            if (at < 0)
                return s;
            QVector<QVariant> row(s.fields.size());
            for (int c = 0; c < row.size(); ++c)
                row[c] = ds->valueAt(at, c);
            s.rows << row;
        }
        s.cur = s.rows.isEmpty() ? -1 : 0;
        return s;
    }

    // Rows given as plain values.
    static RowSet of(const ReportRows& given, const QString& name)
    {
        RowSet s;
        s.name = name;
        s.active = true;
        s.fields = given.fields;
        s.rows = given.rows;
        s.cur = s.rows.isEmpty() ? -1 : 0;
        return s;
    }

    int column(const QString& field) const
    {
        const int i = columnOf(fields, field);
        if (i >= 0)
            return i;
        // An unknown field stops the layout with a DataError naming the dataset and the field.
        throw DataError(QStringLiteral("%1: Field '%2' not found").arg(name, field));
    }
    // An out-of-range cur or column gives an invalid QVariant.
    QVariant value(int col) const { return cur >= 0 && cur < rows.size() ? rows[cur].value(col) : QVariant(); }
};

}   // namespace

// Lays a report out one step at a time: a step is one detail row (with its
// group headers, children and sub-details), or the summary and the end.
class ReportLayout {
public:
    ReportLayout(Report* r, ReportDocument& doc) : m_r(r), m_doc(doc) {}

    // Takes the rows and places the first page's headers.
    void begin()
    {
        const QSizeF sheet = m_doc.sheetSize();
        m_left = m_r->margins.left();
        m_top = m_r->margins.top();
        // Content area in millimetres, from the margins to the sheet's right and bottom edges less
        // their margins.
        m_width = sheet.width() - m_r->margins.left() - m_r->margins.right();
        m_bottom = sheet.height() - m_r->margins.bottom();
        // An invalid printTime means now, taken once so every page shows the same time.
        m_time = m_r->printTime.isValid() ? m_r->printTime : QDateTime::currentDateTime();

        for (ReportBand* b : m_r->bands()) {
            // A child band with no parentBand is never placed; the rest are filed by type in the
            // report's band order.
            if (b->type() == ReportBand::Child) {
                if (b->parentBand)
                    m_children[b->parentBand] << b;
                continue;
            }
            m_byType[b->type()] << b;
        }
        m_footerHeight = 0;
        // Height kept free at the bottom of every page for the enabled page footers and their
        // enabled children.
        for (ReportBand* b : m_byType.value(ReportBand::PageFooter))
            if (b->enabled)
                m_footerHeight += b->height + childHeight(b);
        m_details = m_byType.value(ReportBand::Detail);
        m_groups = m_byType.value(ReportBand::GroupHeader);
        m_groupValues.resize(m_groups.size());

        // Every dataset the layout reads, taken now.
        m_ds = m_r->dataset;
        if (m_ds)
            m_sets.insert(m_ds, RowSet::take(m_ds, true));
        // Sub-detail datasets are taken whole; a dataset already taken keeps its first snapshot.
        for (ReportBand* b : m_r->bands()) {
            if (b->type() == ReportBand::SubDetail && b->dataset && !m_sets.contains(b->dataset))
                m_sets.insert(b->dataset, RowSet::take(b->dataset, true));
        }
        // Datasets read only by field elements keep just their current row.
        for (ReportBand* b : m_r->bands())
            for (ReportElement* e : b->elements())
                if (e->kind() == ReportElement::DBText && e->dataset && !m_sets.contains(e->dataset))
                    m_sets.insert(e->dataset, RowSet::take(e->dataset, false));
        // m_main points into m_sets, which gets no inserts after this, so the pointer stays valid
        // for the whole layout.
        m_main = m_ds ? &m_sets[m_ds] : nullptr;
        if (!m_ds && m_r->rows()) {
            m_given = RowSet::of(*m_r->rows(), m_r->objectName());
            m_main = &m_given;
        }

        bool empty = false;
        if (m_main)
            empty = !m_main->active || m_main->rows.isEmpty();
        if (empty && !m_r->printIfEmpty) {
            m_done = true;
            return;
        }
        // With neither dataset nor rows, the details are placed once; an empty source that is
        // still printed gives no detail rows, only headers, summary and footers.
        m_rowCount = m_main ? (empty ? 0 : m_main->rows.size()) : 1;
        newPage();
    }

    bool done() const { return m_done; }
    // Pages whose content is complete: the last one only once the layout is done.
    int pagesComplete() const { return m_done ? m_doc.pages.size() : qMax(0, int(m_doc.pages.size()) - 1); }
    int rowsDone() const { return m_row; }
    int rowCount() const { return m_rowCount; }
    int bandsPlaced() const { return m_bands; }

    // One step; returns false when the layout is done.
    bool step()
    {
        if (m_done)
            return false;
        if (m_row < m_rowCount) {
            // The main rows' current row follows the step, so field and group lookups read row
            // m_row.
            if (m_main)
                m_main->cur = m_row;
            detailRow();
            ++m_row;
            return true;
        }
        // Once all rows are placed: the summaries, the last page's footers, then the page total.
        for (ReportBand* b : m_byType.value(ReportBand::Summary))
            placeWithChildren(b);
        finishPage();
        // The page count, now known, in every page number that shows it.
        const QString total = QString::number(m_doc.pages.size());
        for (ReportPage& p : m_doc.pages) {
            for (int i : std::as_const(p.awaitingCount))
                p.items[i].text.replace(QLatin1String("%2"), total);
            p.awaitingCount.clear();
        }
        m_done = true;
        return false;
    }

private:
    void detailRow()
    {
        // Finds the first group whose value changed (every group on the first row), places its
        // header and each inner one, and stops; with groups by year then class, a new year prints
        // both headers and a new class only the class header.
        for (int g = 0; g < m_groups.size(); ++g) {
            const QString v = groupValue(g);
            if (m_firstRow || v != m_groupValues[g]) {
                m_groupValues[g] = v;
                // An outer group that changes restarts every inner one.
                for (int k = g; k < m_groups.size(); ++k) {
                    if (k > g)
                        m_groupValues[k] = groupValue(k);
                    placeWithChildren(m_groups[k]);
                }
                break;
            }
        }
        m_firstRow = false;
        // m_rowNo numbers the detail rows for RowNumber elements, starting at 1.
        ++m_rowNo;
        for (ReportBand* b : m_details)
            placeWithChildren(b);
        subDetails();
    }

    QString groupValue(int g)
    {
        const QString& field = m_groups[g]->groupField;
        // A group without a field, or with no active main rows, gives an empty value, so its
        // header appears only on the first row and when an outer group changes.
        if (field.isEmpty() || !m_main || !m_main->active)
            return QString();
        return DisplayText(m_main->value(m_main->column(field)));
    }

    // Sums enabled children and their own children recursively; a disabled child leaves its whole
    // subtree out of the sum.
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
            if (!b->enabled || !b->dataset)
                continue;
            auto it = m_sets.find(b->dataset);
            if (it == m_sets.end() || !it->active)
                continue;
            RowSet& sd = *it;
            // Each sub-detail numbers its rows from 1, walks every row taken at begin, and
            // restores the main row number and the set's current row afterwards.
            const int saved = m_rowNo;
            m_rowNo = 0;
            for (sd.cur = 0; sd.cur < sd.rows.size(); ++sd.cur) {
                ++m_rowNo;
                placeWithChildren(b);
            }
            sd.cur = sd.rows.isEmpty() ? -1 : 0;
            m_rowNo = saved;
        }
    }

    void newPage()
    {
        // The page before gets its footers first; headers are placed fixed, so they never start
        // another page.
        if (!m_doc.pages.isEmpty())
            finishPage();
        m_doc.pages.append(ReportPage());
        m_page = &m_doc.pages.last();
        m_y = m_top;
        emit m_r->startPage(m_doc.pages.size());
        for (ReportBand* b : m_byType.value(ReportBand::PageHeader))
            placeWithChildren(b, true);
        // The title band appears on the first page only, between the page and column headers.
        if (m_doc.pages.size() == 1)
            for (ReportBand* b : m_byType.value(ReportBand::Title))
                placeWithChildren(b, true);
        for (ReportBand* b : m_byType.value(ReportBand::ColumnHeader))
            placeWithChildren(b, true);
        // Where the page's body starts; the page-break test compares against it.
        m_bodyTop = m_y;
    }

    void finishPage()
    {
        // Each page gets its footers once: m_finished holds the count of pages already finished.
        if (!m_page || m_finished == m_doc.pages.size())
            return;
        m_finished = m_doc.pages.size();
        // Footers go at the bottom of the page, in the reserved height above the bottom margin.
        m_y = m_bottom - m_footerHeight;
        for (ReportBand* b : m_byType.value(ReportBand::PageFooter))
            placeWithChildren(b, true);
    }

    void placeWithChildren(ReportBand* b, bool fixed = false)
    {
        if (!b->enabled)
            return;
        // A beforePrint that returns false skips the band and all its children.
        if (b->beforePrint && !b->beforePrint())
            return;
        // Breaks when the band would cross into the footer area, but not on a page whose body is
        // still empty, so a too-tall band is placed anyway; with bottom 287, footers 10 and y 270,
        // a band of 8 ends at 278 > 277 and goes to a new page.
        if (!fixed && m_y + b->height > m_bottom - m_footerHeight + 1e-6 && m_y > m_bodyTop + 1e-6)
            newPage();
        place(b);
        // Children follow their parent at once and take its fixed flag.
        for (ReportBand* c : m_children.value(b))
            placeWithChildren(c, fixed);
    }

    void place(ReportBand* b)
    {
        const QString bandName = b->objectName();
        // A band frame spans the full content width at the band's height.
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
            // Element rectangles are relative to the band; this puts them on the page.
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
        // Each band moves down by its declared height whatever it holds; m_bands feeds the
        // preview's first-slice count.
        m_y += b->height;
        ++m_bands;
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
        // The band's top on the page, got back from the element's placed and own rectangles.
        const double bandLeft = m_left, bandTop = r.top() - e->rect.top();
        if (b->frame & Qt::LeftEdge)
            lines << bandLeft;
        if (b->frame & Qt::RightEdge)
            lines << bandLeft + m_width;
        for (ReportElement* o : b->elements()) {
            if (!o->enabled || o == e)
                continue;
            const QRectF orr = o->rect.translated(bandLeft, bandTop);
            // Only items that overlap the text's height can push it.
            const bool meets = orr.top() < r.bottom() && r.top() < orr.bottom();
            if (!meets)
                continue;
            if (o->kind() == ReportElement::Box) {
                if (o->frame & Qt::LeftEdge)
                    lines << orr.left();
                if (o->frame & Qt::RightEdge)
                    lines << orr.right();
            } else if (o->kind() == ReportElement::Line && qAbs(orr.width()) < 1e-6) {
                // Only a zero-width line, a vertical one, adds its x.
                lines << orr.left();
            }
        }
        double left = r.left(), right = r.right();
        // A line up to 0.3 mm outside a side, or less than the padding inside it, moves that side
        // to the line plus or minus the padding: a box edge at x 20, with the text starting at 20,
        // starts the text at 20 + padding.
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
        // The element's own frame is placed before its text, so the text item follows it on the
        // page.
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
        case ReportElement::DBText:
            text = fieldText(b, e);
            break;
        case ReportElement::RowNumber:
            // An empty caption shows just the number, otherwise %1 in the caption becomes it;
            // inside a sub-detail m_rowNo is that sub-detail's own count.
            text = e->caption.isEmpty() ? QString::number(m_rowNo)
                                        : QString(e->caption).replace("%1", QString::number(m_rowNo));
            break;
        case ReportElement::PageNumber:
            // The page number is the number of pages begun; a %2 left in the text marks the item
            // for the total once it is known.
            text = e->caption.isEmpty() ? QString::number(m_doc.pages.size())
                                        : QString(e->caption).replace("%1", QString::number(m_doc.pages.size()));
            countRef = text.contains(QLatin1String("%2"));
            break;
        case ReportElement::PrintDate:
            // dd/MM/yyyy unless the caption gives another QDateTime format.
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
        // Without a vertical alignment the text sits at the top.
        if (!(t.alignment & Qt::AlignVertical_Mask))
            t.alignment |= Qt::AlignTop;
        t.band = bandName;
        t.element = e->objectName();
        if (e->wordWrap && !text.isEmpty()) {
            int lines = e->maxLines;
            // Without maxLines, as many lines as fit the height, at least one: 10 mm at 4 mm a
            // line gives 2; the 1e-6 keeps a fit that is exact up to rounding from losing a line.
            if (lines <= 0)
                lines = qMax(1, int(r.height() / lineHeightMm(e->font) + 1e-6));
            // Wrapped to the padded width, not the element's own.
            text = wrapText(text, e->font, t.rect.width(), lines).join('\n');
        }
        t.text = text;
        m_page->items.append(t);
        // The item's index is kept so the page total can be filled in later.
        if (countRef)
            m_page->awaitingCount.append(m_page->items.size() - 1);
    }

    // The text of a field element: from the rows taken at the start when its
    // dataset was one of them, else from the dataset as it stands.
    QString fieldText(ReportBand* b, ReportElement* e)
    {
        // The dataset is the element's own, else its band's, else the report's.
        Dataset* ds = e->dataset ? e->dataset : (b->dataset ? b->dataset : m_r->dataset);
        const RowSet* set = nullptr;
        if (ds) {
            const auto found = m_sets.constFind(ds);
            // A dataset not taken at begin is read as it stands now, by field name.
            if (found == m_sets.constEnd())
                return ds->active() ? ds->asString(e->field) : QString();
            set = &*found;
        } else if (m_main == &m_given) {
            // With no dataset anywhere, only given rows can supply the field; otherwise the text
            // is empty.
            set = &m_given;   // the rows the report was given
        } else {
            return QString();
        }
        if (!set->active)
            return QString();
        // The column of the element's field, looked up once per field name.
        Bound& bound = m_bound[e];
        // Rebinds when the element's set or field name changed; an unknown field throws from
        // column.
        if (bound.set != set || bound.field != e->field) {
            bound.set = set;
            bound.field = e->field;
            bound.column = set->column(e->field);
        }
        return DisplayText(set->value(bound.column));
    }

    // Cached column of one element's field in one row set.
    struct Bound {
        const RowSet* set = nullptr;
        QString field;
        int column = -1;
    };

    Report* m_r;
    ReportDocument& m_doc;
    // The page being filled, set again by each newPage.
    ReportPage* m_page = nullptr;
    QHash<int, QList<ReportBand*>> m_byType;
    QHash<ReportBand*, QList<ReportBand*>> m_children;
    QList<ReportBand*> m_details;
    QList<ReportBand*> m_groups;
    QVector<QString> m_groupValues;
    QHash<Dataset*, RowSet> m_sets;
    RowSet m_given;   // the report's plain rows, when it has no dataset
    QHash<ReportElement*, Bound> m_bound;
    Dataset* m_ds = nullptr;
    RowSet* m_main = nullptr;
    QDateTime m_time;
    // Millimetres on the sheet; m_y is where the next band goes.
    double m_left = 0, m_top = 0, m_width = 0, m_bottom = 0, m_y = 0, m_bodyTop = 0, m_footerHeight = 0;
    int m_rowNo = 0;
    // Number of pages whose footers are placed.
    int m_finished = 0;
    // m_row is the main row index for steps, m_rowNo the printed number.
    int m_row = 0;
    int m_rowCount = 0;
    int m_bands = 0;
    bool m_firstRow = true;
    bool m_done = false;
};


void Report::setRows(const ReportRows& rows) { m_rows = rows; }

void Report::setDocumentTitle(const QString& title) { m_documentTitle = title; }

void Report::setSuggestedFileName(const QString& fileName) { m_suggestedFileName = fileName; }

// ---------------------------------------------------------------- layout jobs

namespace {
// Jobs whose layout is not finished yet (a preview laying out its rest).
QList<QPointer<ReportJob>>& pendingJobs()
{
    static QList<QPointer<ReportJob>> jobs;
    return jobs;
}
}   // namespace

// The preview's first slice goes on until one page is complete and this many bands are placed.
int Report::firstSliceBands = 400;

ReportJob::ReportJob(Report* report) : m_report(report)
{
    m_doc.name = report->objectName();
    m_doc.pageSize = report->pageSize();
    m_doc.orientation = report->orientation;
    // beforePrint handlers run before the title and file name are read, so they can still change
    // them.
    emit report->beforePrint();
    m_doc.title = report->documentTitle();
    m_doc.suggestedFileName = SafeFileName(report->suggestedFileName());
    m_layout = std::make_unique<ReportLayout>(report, m_doc);
    m_layout->begin();
    // A layout already done at begin, such as an empty report that is not printed, is never
    // registered as pending.
    if (!m_layout->done()) {
        pendingJobs().append(this);
        report->m_job = this;
    }
}

// Also drops entries whose job is gone.
ReportJob::~ReportJob()
{
    pendingJobs().removeAll(this);
    pendingJobs().removeAll(nullptr);
}

bool ReportJob::finished() const { return m_layout && m_layout->done(); }

int ReportJob::pagesDone() const { return m_layout ? m_layout->pagesComplete() : m_doc.pages.size(); }

int ReportJob::rowsDone() const { return m_layout ? m_layout->rowsDone() : 0; }

int ReportJob::rowCount() const { return m_layout ? m_layout->rowCount() : 0; }

void ReportJob::layOutWhile(const std::function<bool()>& more)
{
    if (m_stopped || !m_layout || m_layout->done())
        return;
    // A deleted report abandons the job instead of stepping on.
    if (!m_report) {
        abandon();
        return;
    }
    try {
        // step runs before more(), so each call advances at least one step while the layout is
        // unfinished.
        while (m_layout->step() && more()) {}
    } catch (...) {
        // Any exception stops the job before it goes on up.
        stop();
        throw;
    }
    if (m_layout->done()) {
        stop();
        emit finishedLayout();
    }
}

void ReportJob::layOutFirstPage()
{
    // A report of 300 bands never reaches 400, so its first slice lays it out whole.
    layOutWhile([this] { return pagesDone() < 1 || m_layout->bandsPlaced() < Report::firstSliceBands; });
}

bool ReportJob::step(int ms)
{
    // A nested call during a step, or a stopped job, only reports whether it has finished.
    if (m_stepping || m_stopped)
        return finished();
    m_stepping = true;
    QElapsedTimer t;
    t.start();
    try {
        layOutWhile([&] { return t.elapsed() < qint64(ms); });
    } catch (const DataError& e) {
        // Errors become the failed signal and a false result instead of leaving step.
        m_stepping = false;
        emit failed(e.message(), e.detail());
        return false;
    } catch (const std::exception& e) {
        m_stepping = false;
        emit failed(QString::fromLocal8Bit(e.what()), QString());
        return false;
    }
    m_stepping = false;
    return finished();
}

void ReportJob::finish()
{
    // Unlike step, finish has no time limit and lets errors through.
    if (m_stepping)
        return;
    m_stepping = true;
    try {
        layOutWhile([] { return true; });
    } catch (...) {
        m_stepping = false;
        throw;
    }
    m_stepping = false;
}

void ReportJob::abandon()
{
    if (m_stopped || finished())
        return;
    stop();
    emit abandoned();
}

void ReportJob::stop()
{
    // Only an unfinished job counts as stopped; either way it leaves the pending list and the
    // report.
    m_stopped = !finished();
    pendingJobs().removeAll(this);
    if (m_report && m_report->m_job == this)
        m_report->m_job = nullptr;
}

void Report::finishPendingLayouts()
{
    // A copy: finishing a job takes it off the list. An error stops that job
    // alone (its preview shows it and closes).
    const QList<QPointer<ReportJob>> jobs = pendingJobs();
    // An int-max budget in milliseconds lets each job run to its end.
    for (const QPointer<ReportJob>& job : jobs)
        if (job)
            job->step(std::numeric_limits<int>::max());
}

Report::~Report()
{
    // A preview still laying this report out cannot go on without it.
    if (m_job)
        m_job->abandon();
}

ReportDocument Report::layout()
{
    // Earlier unfinished previews are laid out first; this job lives only for the call, and its
    // document is moved out.
    finishPendingLayouts();
    ReportJob job(this);
    job.finish();
    return std::move(job.m_doc);
}

ReportPreview* Report::preview(TForm* owner)
{
    // In capture mode the whole document is stored at once and no window opens.
    if (ReportCapture::active()) {
        // Tests see the whole document, laid out at once.
        ReportCapture::store(layout());
        return nullptr;
    }
    finishPendingLayouts();
    std::unique_ptr<ReportJob> job(new ReportJob(this));
    job->layOutFirstPage();
    // The preview receives the job from the unique_ptr after the first page is laid out.
    auto* w = new ReportPreview(job.release(), owner);
    w->showFitted();
    return w;
}

// Lays the report out whole, then returns writePdf's result.
bool Report::exportPdf(const QString& path) { return layout().writePdf(path); }
