/*
 * Builds the shared blocks of printed documents. PageSetup is a value edited through copying
 * with-methods and then applied to a Report; the letterhead, identity and signature helpers add
 * labels, fields, pictures and lines to a band, drawing unnamed element names from one
 * ElementNames counter, so the names follow the order of the calls. The binding helpers point
 * elements at the report's own rows.
 */
#include "ReportKit.h"

#include "ReportPictures.h"

// ---------------------------------------------------------------- page set-up

PageSetup PageSetup::of(QPageSize::PageSizeId sheet, QPageLayout::Orientation o)
{
    PageSetup p;
    p.paper = sheet;
    p.orientation = o;
    return p;
}

PageSetup PageSetup::custom(double widthMm, double heightMm)
{
    PageSetup p;
    p.customMm = QSizeF(widthMm, heightMm);
    return p;
}

PageSetup PageSetup::withMargins(double left, double top, double right, double bottom) const
{
    // Each with-method edits a copy, so calls chain without touching the original:
    // of(QPageSize::A5).withMargins(10, 10, 10, 10).printedWhenEmpty().
    PageSetup p = *this;
    p.margins = QMarginsF(left, top, right, bottom);
    return p;
}

PageSetup PageSetup::printedWhenEmpty() const
{
    PageSetup p = *this;
    p.printIfEmpty = true;
    return p;
}

PageSetup PageSetup::withFont(const ReportFont& f) const
{
    PageSetup p = *this;
    p.font = f;
    return p;
}

void PageSetup::applyTo(Report* report) const
{
    // A custom size is used only when both sides are positive; QSizeF::isEmpty() is true when
    // either side is zero or less, so custom(0, 297) falls back to the paper id.
    if (customMm.isEmpty())
        report->setPageSize(paper);
    else
        report->setCustomPageSize(customMm);
    report->orientation = orientation;
    report->margins = margins;
    report->printIfEmpty = printIfEmpty;
    report->font = font;
}

Report* NewReport(QObject* owner, const QString& name, const PageSetup& page)
{
    auto* r = new Report(owner, name);
    page.applyTo(r);
    return r;
}

// ---------------------------------------------------------------- elements

ReportElement* Framed(ReportElement* e, Qt::Edges edges)
{
    e->frame = edges;
    return e;
}

ReportElement* OneLine(ReportElement* e, int lines)
{
    e->wordWrap = true;
    e->maxLines = lines;
    return e;
}

void BindToRows(std::initializer_list<FieldBinding> bindings)
{
    for (const FieldBinding& b : bindings) {
        // A null dataset together with a field is what makes the element read the report's rows.
        b.element->dataset = nullptr;
        b.element->field = QLatin1String(b.field);
    }
}

void BindNamedToRows(Report* report, std::initializer_list<std::pair<const char*, const char*>> nameAndField)
{
    // Every element of every band is checked against every pair: all elements sharing a name are
    // bound, and a name listed twice ends with its last field.
    for (ReportBand* band : report->bands())
        for (ReportElement* e : band->elements())
            for (const auto& [name, field] : nameAndField)
                if (e->objectName() == QLatin1String(name)) {
                    e->dataset = nullptr;
                    e->field = QLatin1String(field);
                }
}

// ---------------------------------------------------------------- letterhead

Letterhead Letterhead::examList(const QString& title)
{
    // Positions and heights are millimetres within the band: the title at 1, the college name at
    // 8, the address at 16.
    const ReportFont base;
    Letterhead h;
    h.emblem = QRectF(0, 0, 22, 22);
    h.lines = {{title, base.withSize(12).withBold(), 1, 6},
               {College::Name(), base.withSize(14).withBold(), 8, 7},
               {College::CampusAddress(), base.withBold(), 16, 5}};
    h.ruleY = 25;
    h.ruleWidth = 0.5;
    return h;
}

Letterhead Letterhead::foundation()
{
    const ReportFont base;
    Letterhead h;
    h.lines = {{QStringLiteral("YAYASAN NIRMALA CIPTA"), base.withSize(12).withBold(), 0, 6},
               {QStringLiteral("SEKOLAH TINGGI MANAJEMEN INFORMATIKA & KOMPUTER - KTZ"), base.withBold(), 6, 5},
               {QStringLiteral("STMIK - KTZ"), base.withSize(16).withBold(), 11, 8},
               {College::OfficeAddress(), base.withBold(), 19, 5},
               {QStringLiteral("home page : www.stmik-ktz.ac.id"), base, 24, 5}};
    h.ruleY = 30;
    h.ruleWidth = 0.6;
    return h;
}

void AddLetterhead(ReportBand* band, const Letterhead& head, ElementNames& names)
{
    const double bandWidth = band->report()->contentWidth();
    // A negative width runs to the band's right side: a content width of 180 and an x of 25 give
    // 155.
    const double width = head.width < 0 ? bandWidth - head.x : head.width;
    if (!head.emblem.isEmpty())
        band->addPicture(QStringLiteral("QRImage1"), head.emblem, ReportPictures::emblem());
    for (const HeadingLine& l : head.lines)
        band->addLabel(names.label(), QRectF(head.x, l.y, width, l.height), l.text, l.font, Qt::AlignHCenter);
    // The rule spans the whole band from 0, not just the heading's x range, and takes its shape
    // name after all the labels.
    if (head.ruleY >= 0)
        band->addLine(names.shape(), QPointF(0, head.ruleY), QPointF(bandWidth, head.ruleY), head.ruleWidth);
}

// ---------------------------------------------------------------- identity block

IdentityColumns IdentityColumns::at(double left, double captionWidth, double gap, double valueSpan, double rowHeight,
                                    const ReportFont& captions, const ReportFont& values)
{
    IdentityColumns c;
    c.x = left;
    c.colonX = left + captionWidth;
    c.valueX = left + captionWidth + gap;
    c.valueWidth = valueSpan;
    c.height = rowHeight;
    c.captionFont = captions;
    c.valueFont = values;
    return c;
}

ReportElement* AddIdentityRow(ReportBand* band, const IdentityColumns& cols, double y, const IdentityRow& row,
                              ElementNames& names)
{
    // The caption and the colon always take two label names, even for a caption-only row.
    band->addLabel(names.label(), QRectF(cols.x, y, cols.colonX - cols.x, cols.height), row.caption, cols.captionFont);
    band->addLabel(names.label(), QRectF(cols.colonX, y, cols.colonWidth, cols.height), QStringLiteral(":"),
                   cols.captionFont);
    // No name, field or text: a caption-only row, returned as null.
    if (row.name.isEmpty() && row.field.isEmpty() && row.text.isEmpty())
        return nullptr;
    // Only an unnamed value uses a third label name.
    const QString name = row.name.isEmpty() ? names.label() : row.name;
    const QRectF value(cols.valueX, y, cols.valueWidth, cols.height);
    // A field takes precedence over text when both are set.
    if (!row.field.isEmpty())
        return band->addField(name, value, row.field, cols.valueFont);
    return band->addLabel(name, value, row.text, cols.valueFont);
}

QList<ReportElement*> AddIdentityRows(ReportBand* band, const IdentityColumns& cols, double y, double step,
                                      const QList<IdentityRow>& rows, ElementNames& names)
{
    QList<ReportElement*> values;
    for (const IdentityRow& row : rows) {
        // Null values stay in the list, so its positions match the rows.
        values << AddIdentityRow(band, cols, y, row, names);
        y += step;
    }
    return values;
}

// ---------------------------------------------------------------- signature block

QList<ReportElement*> AddSignature(ReportBand* band, const Signature& sig, ElementNames& names)
{
    return AddSignatures(band, {sig}, names);
}

QList<ReportElement*> AddSignatures(ReportBand* band, const QList<Signature>& columns, ElementNames& names)
{
    QList<ReportElement*> out;
    qsizetype lines = 0;
    for (const Signature& s : columns)
        lines = qMax(lines, s.lines.size());
    // Row by row across the columns, so names alternate: two columns of three and two lines are
    // named left 1, right 1, left 2, right 2, left 3.
    for (qsizetype i = 0; i < lines; ++i)
        for (const Signature& s : columns) {
            if (i >= s.lines.size())
                continue;
            const SignatureLine& l = s.lines[i];
            // A line height of zero or less takes the column's lineHeight.
            out << band->addLabel(l.name.isEmpty() ? names.label() : l.name,
                                  QRectF(s.x, l.y, s.width, l.height > 0 ? l.height : s.lineHeight), l.text, l.font,
                                  s.alignment);
        }
    return out;
}
