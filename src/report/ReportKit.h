#pragma once
// The blocks the printed documents share, declared instead of drawn element by
// element: the page set-up, the college's heading (letterhead), the identity
// block ("Nama : ...", "NIM : ...") and the signature block (place and date, the
// office, the space, the name).
#include "Report.h"

#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <initializer_list>
#include <utility>

// ---------------------------------------------------------------- page set-up

// Paper, orientation, margins, "printed also when empty" and the base font of
// a document, applied in one call. Margins default to half an inch (12.7 mm).
struct PageSetup {
    QPageSize::PageSizeId paper = QPageSize::A4;
    QSizeF customMm;   // not empty: a paper of this size in millimetres instead
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins = QMarginsF(12.7, 12.7, 12.7, 12.7);   // left, top, right, bottom
    bool printIfEmpty = false;
    ReportFont font;   // Arial 10

    static PageSetup of(QPageSize::PageSizeId sheet, QPageLayout::Orientation o = QPageLayout::Portrait);
    static PageSetup custom(double widthMm, double heightMm);
    PageSetup withMargins(double left, double top, double right, double bottom) const;
    PageSetup printedWhenEmpty() const;
    PageSetup withFont(const ReportFont& f) const;

    void applyTo(Report* report) const;
};

// A report named `name` (owned by `owner`) on that page.
Report* NewReport(QObject* owner, const QString& name, const PageSetup& page);

// ---------------------------------------------------------------- element names

// The running names a template gives its elements without a name of their own:
// "QRLabel1", "QRLabel2", ... and "QRShape1", ...; a template may start a run
// further on, to keep the names its elements always had.
class ElementNames {
public:
    explicit ElementNames(int firstLabel = 1, int firstShape = 1) : m_label(firstLabel), m_shape(firstShape) {}
    // Labels and shapes numbered in one run: QRLabel1, QRShape2, QRLabel3, ...
    static ElementNames oneRun(int first = 1)
    {
        ElementNames n(first, first);
        n.m_oneRun = true;
        return n;
    }
    QString label() { return QStringLiteral("QRLabel%1").arg(m_label++); }
    QString shape() { return QStringLiteral("QRShape%1").arg(m_oneRun ? m_label++ : m_shape++); }
    // The number the next label will carry.
    int nextLabel() const { return m_label; }

private:
    int m_label;
    int m_shape;
    bool m_oneRun = false;
};

// The sides of a table's row cell: the top is the line of the row above.
constexpr Qt::Edges RowCellEdges = Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;

// A text element with a frame (all four sides unless given).
ReportElement* Framed(ReportElement* e, Qt::Edges edges = Qt::Edges(0xF));
// A text element kept to one line (cut at a word) or to `lines` lines.
ReportElement* OneLine(ReportElement* e, int lines = 1);

// An element and the field of the report's rows it prints.
struct FieldBinding {
    ReportElement* element;
    const char* field;
};
// Binds each element to its field of the report's rows (setRows), never a dataset's.
void BindToRows(std::initializer_list<FieldBinding> bindings);
// The same by element name ("QRDBText1"), in every band of the report.
void BindNamedToRows(Report* report, std::initializer_list<std::pair<const char*, const char*>> nameAndField);

// ---------------------------------------------------------------- letterhead

// The college and its addresses as the documents print them.
namespace College {
inline QString Name() { return QStringLiteral("STMIK KTZ"); }
inline QString NameAndTown() { return QStringLiteral("STMIK KTZ CISARANI"); }
// The campus: the exam lists and the temporary transcript.
inline QString CampusAddress()
{
    return QStringLiteral("Jl. Cempaka Raya No. 158A Telp. (0200) 512303 Fax. (0200) 512304 Cisarani");
}
// The office of the foundation: the student lists.
inline QString OfficeAddress()
{
    return QStringLiteral("Jl. Kenanga No. 22 Telp. (0200) 512301 Fax.(0200) 512302 Cisarani");
}
}   // namespace College

// One line of a heading, centred between the heading's sides.
struct HeadingLine {
    QString text;
    ReportFont font;
    double y = 0;
    double height = 5;
};

// The heading block at the top of a document: the emblem, lines centred
// between `x` and `x + width`, and a rule across the band.
struct Letterhead {
    QRectF emblem;   // empty: no emblem
    double x = 0;
    double width = -1;   // negative: to the band's right side
    QList<HeadingLine> lines;
    double ruleY = -1;   // negative: no rule
    double ruleWidth = 0.5;

    // Emblem 22 mm at the top left, the document's title (12 pt bold),
    // "STMIK KTZ" (14 pt bold), the campus address (bold) and a rule at 25 mm:
    // the heading of the exam lists.
    static Letterhead examList(const QString& title);
    // The foundation, the college's full name, "STMIK - KTZ" (16 pt bold), the
    // office address and the home page, a rule at 30 mm: the student lists.
    static Letterhead foundation();
};

// Adds the heading to the band: the emblem ("QRImage1"), the lines (the next
// label names) and the rule (the next shape name).
void AddLetterhead(ReportBand* band, const Letterhead& head, ElementNames& names);

// ---------------------------------------------------------------- identity block

// Where the parts of "Caption : value" rows stand: the caption from `x`, the
// colon from `colonX` (the caption is as wide as the room up to it), the value
// from `valueX`, `valueWidth` wide. The colon takes the caption's font.
struct IdentityColumns {
    double x = 0;
    double colonX = 0;
    double valueX = 0;
    double valueWidth = 0;
    double height = 5;
    double colonWidth = 3;
    ReportFont captionFont;
    ReportFont valueFont;

    // The caption from `left`, `captionWidth` wide, the colon right after it,
    // the value `gap` after the caption and `valueSpan` wide; rows `rowHeight` high.
    static IdentityColumns at(double left, double captionWidth, double gap, double valueSpan, double rowHeight,
                              const ReportFont& captions, const ReportFont& values);
};

// One row: its caption and its value, a field of the rows or a label of a
// fixed (or later set) text. A value without a name of its own takes the next
// label name; a row without a value prints the caption and the colon only.
struct IdentityRow {
    QString caption;
    QString name;   // the value's element name
    QString field;   // the value's field; empty: a label showing `text`
    QString text;

    static IdentityRow ofField(const QString& caption, const QString& name, const QString& field)
    {
        return {caption, name, field, QString()};
    }
    static IdentityRow ofLabel(const QString& caption, const QString& name, const QString& text = QString())
    {
        return {caption, name, QString(), text};
    }
    // A fixed text under the next label name.
    static IdentityRow ofText(const QString& caption, const QString& text)
    {
        return {caption, QString(), QString(), text};
    }
    static IdentityRow captionOnly(const QString& caption) { return {caption, QString(), QString(), QString()}; }
};

// One row at `y`: the caption and the colon (the next two label names) and the
// value; returns the value (null for a caption-only row).
ReportElement* AddIdentityRow(ReportBand* band, const IdentityColumns& cols, double y, const IdentityRow& row,
                              ElementNames& names);
// Rows one under the other from `y`, `step` apart; returns their values in order.
QList<ReportElement*> AddIdentityRows(ReportBand* band, const IdentityColumns& cols, double y, double step,
                                      const QList<IdentityRow>& rows, ElementNames& names);

// ---------------------------------------------------------------- signature block

// One line of a signature block: the place and date, the office, the name
// below the space, the staff number.
struct SignatureLine {
    SignatureLine(double top = 0, const QString& shown = QString(), const QString& elementName = QString(),
                  const ReportFont& textFont = ReportFont(), double lineHeight = 0)
        : y(top), text(shown), name(elementName), font(textFont), height(lineHeight)
    {}
    double y;
    QString text;
    QString name;   // empty: the next label name
    ReportFont font;
    double height;   // 0: the block's line height
};

// A signature column `width` wide from `x`; its lines share the alignment.
struct Signature {
    double x = 0;
    double width = 0;
    double lineHeight = 5;
    Qt::Alignment alignment = Qt::AlignHCenter;
    QList<SignatureLine> lines;
};

// Adds the lines of the signature block; returns them in order.
QList<ReportElement*> AddSignature(ReportBand* band, const Signature& sig, ElementNames& names);
// Signature blocks side by side (the head of the programme at the left, the
// lecturer at the right): the first line of each, then the second of each, ...
QList<ReportElement*> AddSignatures(ReportBand* band, const QList<Signature>& columns, ElementNames& names);
