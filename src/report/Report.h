#pragma once
#include "ReportDocument.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QRectF>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

class Dataset;
class Report;
class ReportBand;
class ReportJob;
class ReportLayout;
class ReportPreview;
class TForm;

// Detail rows given as plain values: the field names and, for every row, one
// value per field. A document's service returns its rows this way; a report
// given them (Report::setRows) lays out one detail band per row, and its field
// elements read them by name, as they read a dataset's.
struct ReportRows {
    QStringList fields;
    QVector<QVector<QVariant>> rows;

    int size() const { return rows.size(); }
    bool isEmpty() const { return rows.isEmpty(); }
    // The column of a field (letter case ignored); -1 when there is none.
    int column(const QString& field) const;
    // The value of a field in a row; null when the row or the field is missing.
    QVariant value(int row, const QString& field) const;
    // Every row of an open dataset, read whole from its first row.
    static ReportRows of(Dataset* ds);
};

// One element of a band: a fixed label, a text bound to a dataset field, a
// system value (row number, page number, date and time of printing), a box,
// a line or a picture. Positions are millimetres inside the band.
class ReportElement : public QObject {
    Q_OBJECT
public:
    enum Kind { Label, DBText, RowNumber, PageNumber, PrintDate, Box, Line, Picture };

    ReportElement(Kind kind, ReportBand* band, const QString& name);

    Kind kind() const { return m_kind; }
    ReportBand* band() const;

    QRectF rect;   // millimetres inside the band
    // Label: the text. RowNumber, PageNumber: a pattern where "%1" is the
    // number (and, for PageNumber, "%2" the page count); empty means the
    // number alone. PrintDate: the date/time format (default dd/MM/yyyy).
    QString caption;
    QString field;   // DBText: field name
    Dataset* dataset = nullptr;   // DBText: null means the band's (or the report's) dataset
    ReportFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    int maxLines = 0;   // word wrap: lines kept (0: as many as the height holds)
    Qt::Edges frame;   // sides of the cell drawn around the element
    double penWidth = 0.2;   // frame, box and line width in millimetres
    QImage picture;
    bool enabled = true;

    void setCaption(const QString& text) { caption = text; }

private:
    Kind m_kind;
};

// A horizontal strip of the report. Bands are printed in the order the
// report defines: page header, title (first page), column header (every
// page), group headers, details with their child and sub-detail bands,
// summary, page footer (every page, at the bottom).
class ReportBand : public QObject {
    Q_OBJECT
public:
    enum Type { Title, PageHeader, ColumnHeader, GroupHeader, Detail, SubDetail, Summary, PageFooter, Child };

    ReportBand(Type type, double heightMm, Report* report, const QString& name);

    Type type() const { return m_type; }
    Report* report() const;

    double height;   // millimetres
    Qt::Edges frame;   // frame lines around the band
    double penWidth = 0.2;
    bool enabled = true;
    ReportBand* parentBand = nullptr;   // Child: the band it follows
    Dataset* dataset = nullptr;   // SubDetail: its rows
    QString groupField;   // GroupHeader: printed when this field's value changes
    // Runs before the band is placed; returning false leaves the band out this time.
    std::function<bool()> beforePrint;

    QList<ReportElement*> elements() const { return m_elements; }

    ReportElement* addLabel(const QString& name, const QRectF& rect, const QString& text,
                            const ReportFont& font = ReportFont(), Qt::Alignment align = Qt::AlignLeft);
    ReportElement* addField(const QString& name, const QRectF& rect, const QString& field,
                            const ReportFont& font = ReportFont(), Qt::Alignment align = Qt::AlignLeft);
    ReportElement* addSystem(ReportElement::Kind kind, const QString& name, const QRectF& rect,
                             const QString& pattern = QString(), const ReportFont& font = ReportFont(),
                             Qt::Alignment align = Qt::AlignLeft);
    ReportElement* addBox(const QString& name, const QRectF& rect, Qt::Edges edges = Qt::Edges(0xF));
    ReportElement* addLine(const QString& name, const QPointF& from, const QPointF& to, double penWidthMm = 0.2);
    ReportElement* addPicture(const QString& name, const QRectF& rect, const QImage& image);

private:
    friend class ReportElement;
    ReportElement* add(ReportElement* e);
    // A text element: its caption (a label's text, a system value's pattern) or its field.
    ReportElement* addText(ReportElement::Kind kind, const QString& name, const QRectF& rect, const QString& caption,
                           const QString& field, const ReportFont& font, Qt::Alignment align);
    Type m_type;
    QList<ReportElement*> m_elements;
};

// A band report: page set-up, bands and the dataset whose rows make the
// details. layout() lays it out once into a ReportDocument; preview() shows
// that document in the preview window (or hands it to ReportCapture) while
// it is laid out.
class Report : public QObject {
    Q_OBJECT
public:
    explicit Report(QObject* parent = nullptr, const QString& name = QString());
    ~Report() override;

    // ---- page set-up
    void setPageSize(QPageSize::PageSizeId id) { m_pageSize = QPageSize(id); }
    void setCustomPageSize(const QSizeF& millimetres) { m_pageSize = QPageSize(millimetres, QPageSize::Millimeter); }
    QPageSize pageSize() const { return m_pageSize; }
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins = QMarginsF(10, 10, 10, 10);   // millimetres: left, top, right, bottom
    bool printIfEmpty = false;
    Dataset* dataset = nullptr;
    // The detail rows as plain values instead of a dataset's: field elements
    // without a dataset of their own read them. The dataset, when set, wins.
    void setRows(const ReportRows& rows);
    const ReportRows* rows() const { return m_rows ? &*m_rows : nullptr; }
    ReportFont font;   // base font; new elements start from it

    // Width of the printable area in millimetres.
    double contentWidth() const;

    // Inner padding of boxed text, left and right, in millimetres.
    static constexpr double CellPadding = 1.0;

    // ---- the document as the user keeps it
    // The document's title (the PDF's title, the preview's caption), e.g.
    // "Kartu Hasil Studi 11220001 Semester 3 2023/2024". Empty: the report's name.
    void setDocumentTitle(const QString& title);
    QString documentTitle() const { return m_documentTitle; }
    // The file name "Simpan PDF" proposes: the document's kind and key, e.g.
    // "KHS_11220001_smt3_2023-2024.pdf" (".pdf" is added when missing;
    // characters a file name cannot hold become '-'). Empty: the report's name.
    // Both may be set in the template's beforePrint step.
    void setSuggestedFileName(const QString& fileName);
    QString suggestedFileName() const { return m_suggestedFileName; }

    // ---- bands
    ReportBand* addBand(ReportBand::Type type, double heightMm, const QString& name = QString());
    ReportBand* addChild(ReportBand* parentBand, double heightMm, const QString& name = QString());
    QList<ReportBand*> bands() const { return m_bands; }

    // ---- output
    // Lays the whole report out now.
    ReportDocument layout();
    // Lays out page 1 and shows it in a non-modal preview owned by the
    // window; the rest is laid out in slices on the event loop while the
    // preview is open (see ReportJob). Closing the preview runs the window's
    // FormActivate again. While ReportCapture is on, the whole document is
    // laid out and stored there instead and no window opens (the result is
    // then null).
    ReportPreview* preview(TForm* owner);
    bool exportPdf(const QString& path);

    // Bands that preview() places before the window opens: page 1 always, and
    // a short document whole (the rest goes to the event loop).
    static int firstSliceBands;
    // Lays out, now, the rest of every document still being laid out for a
    // preview. Every new layout does this first, so that a template's
    // before-print step never changes what an earlier layout still reads.
    static void finishPendingLayouts();

    // The time printed by PrintDate elements; the time of the layout when not set.
    QDateTime printTime;

signals:
    // Before the layout: the template binds its fields and copies its values.
    void beforePrint();
    // At the start of every page (1-based).
    void startPage(int pageNumber);

private:
    friend class ReportJob;
    QPageSize m_pageSize = QPageSize(QPageSize::A4);
    std::optional<ReportRows> m_rows;
    QList<ReportBand*> m_bands;
    QString m_documentTitle;
    QString m_suggestedFileName;
    QPointer<ReportJob> m_job;   // the layout of a preview still going on
};

// A report being laid out for a preview, one step (a detail row) at a time.
//
// It runs the report's before-print step and takes, at once, the rows it
// will lay out: every row of the report's dataset and of its sub-detail
// datasets, and the current row of any other dataset an element names. What
// the window or other windows do with those datasets afterwards (a re-query,
// a move, a close) does not change the document. The bands, the elements and
// the start-page hooks of the template are read as the layout goes: a new
// layout of any report first finishes every pending one
// (Report::finishPendingLayouts), and a report destroyed mid-way abandons its
// job (the preview then closes).
class ReportJob : public QObject {
    Q_OBJECT
public:
    ~ReportJob() override;

    // The document as laid out so far (the whole document once finished()).
    const ReportDocument& document() const { return m_doc; }
    // True once every page is laid out and the page count is final.
    bool finished() const;
    // Pages whose content is complete (the page being filled is not).
    int pagesDone() const;
    // True when the layout stopped before the end (an error, or the report
    // went away): the document stays incomplete.
    bool stopped() const { return m_stopped; }
    // Detail rows laid out, and in all (for a progress indication).
    int rowsDone() const;
    int rowCount() const;

    // Lays out for about `ms` milliseconds, at least one step; returns
    // finished(). An error of the data layer stops the layout (failed()).
    bool step(int ms);
    // Lays out the rest now (errors are thrown).
    void finish();

signals:
    void finishedLayout();   // the page count is final
    void failed(const QString& message, const QString& detail);
    void abandoned();   // the report went away before the layout ended

private:
    friend class Report;
    explicit ReportJob(Report* report);
    void layOutFirstPage();
    void layOutWhile(const std::function<bool()>& more);
    void abandon();
    void stop();

    QPointer<Report> m_report;
    ReportDocument m_doc;
    std::unique_ptr<ReportLayout> m_layout;
    bool m_stepping = false;
    bool m_stopped = false;
};
