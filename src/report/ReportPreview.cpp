#include "ReportPreview.h"

#include "Dialogs.h"
#include "Form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr double ScreenDpi = 96.0;

// The zoom of the next preview: the last one chosen while the program runs.
ReportPreview::ZoomMode g_lastMode = ReportPreview::FitWidth;
double g_lastZoom = 1.0;
} // namespace

ReportPreview::ZoomMode ReportPreview::lastZoomMode() { return g_lastMode; }
double ReportPreview::lastZoom() { return g_lastZoom; }
void ReportPreview::forgetLastZoom()
{
    g_lastMode = FitWidth;
    g_lastZoom = 1.0;
}

ReportPreview::ReportPreview(const ReportDocument& doc, TForm* owner)
    : QWidget(owner, Qt::Window), m_doc(doc), m_owner(owner)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::NonModal);
    setWindowTitle(doc.title.isEmpty() ? QStringLiteral("Preview")
                                       : QStringLiteral("Preview - ") + doc.title);

    auto* bar = new QHBoxLayout;
    bar->setSpacing(4);
    auto button = [&](const QString& name, const QString& text, const QString& tip, void (ReportPreview::*slot)()) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setText(text);
        b->setToolTip(tip);
        connect(b, &QToolButton::clicked, this, slot);
        bar->addWidget(b);
        return b;
    };
    button("btnFirst", "|<", "Halaman pertama (Home)", &ReportPreview::firstPage);
    button("btnPrior", "<", "Halaman sebelumnya (Page Up)", &ReportPreview::priorPage);
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName("lbPage");
    bar->addWidget(m_pageLabel);
    button("btnNext", ">", "Halaman berikutnya (Page Down)", &ReportPreview::nextPage);
    button("btnLast", ">|", "Halaman terakhir (End)", &ReportPreview::lastPage);
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName("cbZoom");
    m_zoomBox->addItem(QStringLiteral("Lebar halaman"), -double(FitWidth));
    m_zoomBox->addItem(QStringLiteral("Satu halaman"), -double(FitPage));
    for (int z : {50, 75, 100, 125, 150, 200})
        m_zoomBox->addItem(QString("%1%").arg(z), z / 100.0);
    connect(m_zoomBox, &QComboBox::activated, this, [this](int i) {
        const double v = m_zoomBox->itemData(i).toDouble();
        if (v < 0)
            setZoomMode(ZoomMode(int(-v)));
        else
            setZoom(v);
    });
    bar->addWidget(m_zoomBox);
    button("btnPrint", "Cetak", "Cetak ke printer", &ReportPreview::printDocument);
    button("btnPdf", "Simpan PDF", "Simpan sebagai PDF", &ReportPreview::savePdf);
    auto* closeBtn = new QToolButton(this);
    closeBtn->setObjectName("btnClose");
    closeBtn->setText("Tutup");
    connect(closeBtn, &QToolButton::clicked, this, &QWidget::close);
    bar->addWidget(closeBtn);
    bar->addStretch();

    auto key = [this](const QKeySequence& k, void (ReportPreview::*slot)()) {
        connect(new QShortcut(k, this), &QShortcut::activated, this, slot);
    };
    key(QKeySequence(Qt::Key_PageDown), &ReportPreview::nextPage);
    key(QKeySequence(Qt::Key_PageUp), &ReportPreview::priorPage);
    key(QKeySequence(Qt::CTRL | Qt::Key_Home), &ReportPreview::firstPage);
    key(QKeySequence(Qt::CTRL | Qt::Key_End), &ReportPreview::lastPage);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName("scrollPage");
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_pageView = new QLabel;
    m_pageView->setObjectName("pageView");
    m_scroll->setWidget(m_pageView);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(4, 4, 4, 4);
    lay->addLayout(bar);
    lay->addWidget(m_scroll, 1);

    m_mode = g_lastMode;
    m_zoom = g_lastZoom;
    syncZoomBox();
    // A first size for a window that is not placed by showFitted().
    resize(900, 700);
    render();
}

void ReportPreview::showFitted()
{
    QScreen* s = screen();
    if (m_owner && m_owner->screen())
        s = m_owner->screen();
    if (s) {
        // Maximized, the window manager keeps the frame and the task bar in view;
        // the geometry is for platforms that do not maximize.
        setGeometry(s->availableGeometry());
    }
    showMaximized();
}

void ReportPreview::firstPage() { showPage(0); }
void ReportPreview::priorPage() { showPage(m_page - 1); }
void ReportPreview::nextPage() { showPage(m_page + 1); }
void ReportPreview::lastPage() { showPage(m_doc.pageCount() - 1); }

void ReportPreview::showPage(int index)
{
    if (m_doc.pageCount() == 0)
        index = 0;
    else
        index = qBound(0, index, m_doc.pageCount() - 1);
    m_page = index;
    render();
    m_scroll->verticalScrollBar()->setValue(0);
}

void ReportPreview::setZoom(double factor)
{
    m_mode = FixedZoom;
    m_zoom = qBound(0.25, factor, 4.0);
    g_lastMode = m_mode;
    g_lastZoom = m_zoom;
    syncZoomBox();
    render();
}

void ReportPreview::setZoomMode(ZoomMode mode)
{
    if (mode == FixedZoom) {
        setZoom(m_zoom);
        return;
    }
    m_mode = mode;
    g_lastMode = mode;
    syncZoomBox();
    render();
}

void ReportPreview::syncZoomBox()
{
    const double key = m_mode == FixedZoom ? m_zoom : -double(m_mode);
    int found = -1;
    for (int i = 0; i < m_zoomBox->count(); ++i)
        if (qFuzzyCompare(m_zoomBox->itemData(i).toDouble() + 10, key + 10))
            found = i;
    if (found < 0 && m_mode == FixedZoom) {
        m_zoomBox->addItem(QString("%1%").arg(qRound(m_zoom * 100)), m_zoom);
        found = m_zoomBox->count() - 1;
    }
    m_zoomBox->setCurrentIndex(found);
}

double ReportPreview::fittedZoom() const
{
    const QSizeF sheet = m_doc.sheetSize();   // millimetres
    const double pageW = sheet.width() / 25.4 * ScreenDpi, pageH = sheet.height() / 25.4 * ScreenDpi;
    if (pageW <= 0 || pageH <= 0)
        return 1.0;
    // The viewport less a small margin, and less a vertical scroll bar that a
    // page taller than the window will need.
    const QSize area = m_scroll->maximumViewportSize();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
    const double w = area.width() - 8, h = area.height() - 8;
    double z = (w - bar) / pageW;
    if (m_mode == FitPage)
        z = qMin(w / pageW, h / pageH);
    else if (z * pageH <= h)
        z = w / pageW;   // the whole page fits in height: no scroll bar is taken
    return qBound(0.1, z, 4.0);
}

void ReportPreview::render()
{
    m_pageLabel->setText(QString("Halaman %1 dari %2").arg(m_doc.pageCount() ? m_page + 1 : 0).arg(m_doc.pageCount()));
    if (m_mode != FixedZoom)
        m_zoom = fittedZoom();
    const QImage img = m_doc.renderPage(m_page, ScreenDpi * m_zoom);
    m_pageView->setPixmap(QPixmap::fromImage(img));
    m_pageView->resize(img.size());
}

void ReportPreview::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (m_mode != FixedZoom)
        render();
}

void ReportPreview::printDocument()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(m_doc.pageLayout());
    printer.setDocName(m_doc.displayTitle());
    printer.setFromTo(1, qMax(1, m_doc.pageCount()));
    QPrintDialog dlg(&printer, this);
    dlg.setMinMax(1, qMax(1, m_doc.pageCount()));
    if (dlg.exec() != QDialog::Accepted)
        return;
    int from = 1, to = 0;
    if (printer.printRange() == QPrinter::PageRange) {
        from = printer.fromPage();
        to = printer.toPage();
    } else if (printer.printRange() == QPrinter::CurrentPage) {
        from = to = m_page + 1;
    }
    m_doc.paint(&printer, from, to);
}

QString ReportPreview::proposedPdfPath() const
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        folder = QDir::homePath();
    return QDir(folder).filePath(m_doc.pdfFileName());
}

void ReportPreview::savePdf()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Simpan sebagai PDF"), proposedPdfPath(),
                                                      QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!savePdfTo(path))
        MessageDlg(QStringLiteral("File PDF tidak dapat ditulis: ") + path, QStringLiteral("Peringatan"),
                   QMessageBox::Warning);
}

bool ReportPreview::savePdfTo(const QString& path)
{
    return m_doc.writePdf(path);
}

void ReportPreview::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    if (e->isAccepted() && m_owner) {
        TForm* owner = m_owner;
        m_owner = nullptr;
        owner->reactivate();
    }
}
