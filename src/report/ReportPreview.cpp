/*
 * Shows a report in a window of its own, page by page, either from a document laid out whole or
 * from a ReportJob that is still laying one out. With a job, layout runs in short slices driven by
 * a zero-interval single-shot timer that each slice restarts; the chain starts at the first paint
 * of the page view, or after 200 ms. Going to a page, printing and PDF export call waitForLayout
 * when the pages they need are not made yet. waitForLayout steps the job inside a progress
 * dialog's event loop. The zoom is shared with later previews through two file-level variables,
 * and render() redraws the current page after every change.
 */
#include "ReportPreview.h"

#include "Dialogs.h"
#include "ErrorBox.h"
#include "Form.h"
#include "Report.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Pixels per inch of the screen image at zoom 1. renderPage gets ScreenDpi times the zoom, so a
// zoom of 1.25 renders at 120 dpi, and fittedZoom turns millimetres into pixels with the same
// value.
constexpr double ScreenDpi = 96.0;

// The zoom of the next preview: the last one chosen while the program runs.
ReportPreview::ZoomMode g_lastMode = ReportPreview::FitWidth;
double g_lastZoom = 1.0;
}   // namespace

ReportPreview::ZoomMode ReportPreview::lastZoomMode() { return g_lastMode; }
double ReportPreview::lastZoom() { return g_lastZoom; }
// Back to the start-up choice of fit width with factor 1. An open preview keeps the zoom it copied
// in build().
void ReportPreview::forgetLastZoom()
{
    g_lastMode = FitWidth;
    g_lastZoom = 1.0;
}

// Shared by every preview, both for the timer slices and for the steps taken inside waitForLayout.
int ReportPreview::sliceMs = 16;

// Without a job m_job stays null, so document(), pagesReady() and layoutFinished() answer from
// m_doc and the slice timer is never connected.
ReportPreview::ReportPreview(const ReportDocument& doc, TForm* owner)
    : QWidget(owner, Qt::Window), m_doc(doc), m_owner(owner)
{
    build();
}

ReportPreview::ReportPreview(ReportJob* job, TForm* owner) : QWidget(owner, Qt::Window), m_job(job), m_owner(owner)
{
    // The preview becomes the job's parent, so the job is deleted with the window.
    job->setParent(this);
    connect(job, &ReportJob::finishedLayout, this, &ReportPreview::layoutDone);
    connect(job, &ReportJob::failed, this, &ReportPreview::layoutFailed);
    connect(job, &ReportJob::abandoned, this, &ReportPreview::layoutAbandoned);
    // A zero-interval single shot runs each slice once the event queue is empty, and layOutSlice
    // starts it again, so input and painting get their turn between slices.
    m_slices.setSingleShot(true);
    m_slices.setInterval(0);
    connect(&m_slices, &QTimer::timeout, this, &ReportPreview::layOutSlice);
    build();
    if (!job->finished()) {
        // The rest is laid out once page 1 is on screen (or shortly, when the
        // window is not painted at all).
        m_pageView->installEventFilter(this);
        // Both the paint filter and this fallback check m_slicesStarted, so whichever comes first
        // starts the chain and the other does nothing.
        QTimer::singleShot(200, this, [this] {
            if (!m_slicesStarted) {
                m_slicesStarted = true;
                m_slices.start();
            }
        });
    }
}

const ReportDocument& ReportPreview::document() const { return m_job ? m_job->document() : m_doc; }

bool ReportPreview::layoutFinished() const { return !m_job || m_job->finished(); }

// With a job the count grows as layout goes on; without one it is the whole document.
int ReportPreview::pagesReady() const { return m_job ? m_job->pagesDone() : m_doc.pageCount(); }

bool ReportPreview::eventFilter(QObject* watched, QEvent* e)
{
    // Only the first paint of the page view counts; the filter stays installed but does nothing
    // once the chain has started.
    if (watched == m_pageView && e->type() == QEvent::Paint && !m_slicesStarted) {
        m_slicesStarted = true;
        m_slices.start();
    }
    return QWidget::eventFilter(watched, e);
}

void ReportPreview::layOutSlice()
{
    // While waitForLayout steps the job itself, this returns without restarting the timer, which
    // ends the chain; waitForLayout starts it again when the wait is over.
    if (!m_job || m_job->finished() || m_waiting || m_closed)
        return;
    m_job->step(sliceMs);
    // Once the job has finished or stopped, or the window has closed, the timer is left off and
    // the chain ends.
    if (!m_job->finished() && !m_job->stopped() && !m_closed)
        m_slices.start();
}

void ReportPreview::layoutDone()
{
    m_slices.stop();
    // The page count is known: the label, and page numbers that show it.
    render();
}

void ReportPreview::layoutFailed(const QString& message, const QString& detail)
{
    m_slices.stop();
    // The document cannot be completed: the error is shown and the preview closes.
    hide();
    // The preview is hidden before the error box and closed after it; close() runs closeEvent,
    // which stops layout and reactivates the owner.
    ShowDataError(message, detail);
    close();
}

void ReportPreview::layoutAbandoned()
{
    m_slices.stop();
    // The report went away (its window is being destroyed): close without
    // activating the owner again.
    m_owner = nullptr;
    hide();
    // deleteLater is used rather than close(), so closeEvent does not run, and the window is
    // deleted once control returns to the event loop.
    deleteLater();
}

bool ReportPreview::waitForLayout(int pageIndex)
{
    // The default pageIndex of -1 is never in range, so only a finished layout satisfies it;
    // pageIndex 4 with 5 pages ready is satisfied at once.
    auto ready = [&] { return layoutFinished() || (pageIndex >= 0 && pageIndex < pagesReady()); };
    if (ready())
        return true;
    // Without a job there is nothing to wait for. A wait already under way, re-entered from the
    // nested event loop, is not nested again.
    if (!m_job || m_waiting)
        return false;
    m_waiting = true;
    QPointer<ReportPreview> self(this);
    // On the heap: the preview may be closed and deleted while it waits.
    QPointer<QProgressDialog> progress = new QProgressDialog(
        QStringLiteral("Menyusun halaman..."), QStringLiteral("Batal"), 0, qMax(1, m_job->rowCount()), this);
    progress->setObjectName(QStringLiteral("dlgMenyusun"));
    progress->setWindowTitle(windowTitle());
    progress->setWindowModality(Qt::WindowModal);
    // The dialog appears only if the wait lasts 300 ms. With auto-close and auto-reset off,
    // reaching the maximum neither hides nor resets it, so only the loop decides when the wait
    // ends.
    progress->setMinimumDuration(300);
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    progress->setValue(m_job->rowsDone());
    while (true) {
        // Events first: "Batal", and a window closed meanwhile.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // The wait ends when the preview was deleted, the dialog went away, the window closed, the
        // job stopped, "Batal" was pressed or the page is ready. The checks on self and progress
        // come first because processEvents may have deleted either.
        if (!self || !progress || m_closed || m_job->stopped() || progress->wasCanceled() || ready())
            break;
        m_job->step(sliceMs);
        progress->setLabelText(QStringLiteral("Menyusun halaman %1...").arg(m_job->pagesDone() + 1));
        // Rows done can exceed the count the maximum was made from, so the value is capped.
        progress->setValue(qMin(m_job->rowsDone(), progress->maximum()));
    }
    // If the preview was deleted while waiting, no member may be touched, so m_waiting is left as
    // it is.
    if (!self)
        return false;
    // If the dialog was already deleted, the QPointer is null and this deletes nothing.
    delete progress;
    m_waiting = false;
    // A wait given up: the layout goes on in slices.
    if (m_slicesStarted && !layoutFinished() && !m_closed)
        m_slices.start();
    // Checked again after the wait, so a wait ended by "Batal" or by a stopped job returns false.
    // A wait ended by a ready page refreshes the label.
    const bool ok = ready();
    if (ok)
        updatePageLabel();
    return ok;
}

void ReportPreview::build()
{
    const ReportDocument& doc = document();
    setObjectName(QStringLiteral("ReportPreview"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::NonModal);
    setWindowTitle(doc.title.isEmpty() ? QStringLiteral("Preview") : QStringLiteral("Preview - ") + doc.title);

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
    // Fit modes are stored as negated enum values (fit width -1, fit page -2) and fixed factors as
    // positive fractions. The sign of an item's data tells the two apart here and in syncZoomBox.
    m_zoomBox->addItem(QStringLiteral("Lebar halaman"), -double(FitWidth));
    m_zoomBox->addItem(QStringLiteral("Satu halaman"), -double(FitPage));
    for (int z : {50, 75, 100, 125, 150, 200})
        m_zoomBox->addItem(QString("%1%").arg(z), z / 100.0);
    // activated fires only on the user's choice, so syncZoomBox can set the index without running
    // this again.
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

    // The window opens with the zoom last chosen in any preview, and the box is set to match
    // before the first render.
    m_mode = g_lastMode;
    m_zoom = g_lastZoom;
    syncZoomBox();
    // A first size for a window that is not placed by showFitted().
    resize(900, 700);
    // The first image is set here; painting it later is what starts the layout slices in the job
    // constructor.
    render();
}

void ReportPreview::showFitted()
{
    // The owner's screen is preferred, so the preview opens on the screen of the window that asked
    // for it.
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
// No bounds check here: showPage clamps the index, and waits first when the next page is not laid
// out yet.
void ReportPreview::priorPage() { showPage(m_page - 1); }
void ReportPreview::nextPage() { showPage(m_page + 1); }

void ReportPreview::lastPage()
{
    // The last page is only known once the whole layout is done.
    if (!waitForLayout())
        return;
    showPage(document().pageCount() - 1);
}

void ReportPreview::showPage(int index)
{
    // A page not laid out yet is waited for.
    if (index >= pagesReady() && !waitForLayout(qMax(0, index)))
        return;
    // Example: with 3 pages ready, index 7 waits until the whole layout is done; if that gives 5
    // pages the index is clamped to 4. With no pages at all the index is 0.
    const int pages = pagesReady();
    if (pages == 0)
        index = 0;
    else
        index = qBound(0, index, pages - 1);
    m_page = index;
    render();
    // A new page starts at its top.
    m_scroll->verticalScrollBar()->setValue(0);
}

void ReportPreview::setZoom(double factor)
{
    m_mode = FixedZoom;
    // Factors are kept between 25 % and 400 %, and the choice is remembered for the next preview.
    m_zoom = qBound(0.25, factor, 4.0);
    g_lastMode = m_mode;
    g_lastZoom = m_zoom;
    syncZoomBox();
    render();
}

void ReportPreview::setZoomMode(ZoomMode mode)
{
    // Asking for the fixed mode keeps the current factor, which in a fit mode is the last fitted
    // one. It goes through setZoom so the factor is clamped and remembered.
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
    // The key uses the same encoding as the box's item data: a negated mode or a factor.
    const double key = m_mode == FixedZoom ? m_zoom : -double(m_mode);
    int found = -1;
    for (int i = 0; i < m_zoomBox->count(); ++i)
        if (qFuzzyCompare(m_zoomBox->itemData(i).toDouble() + 10, key + 10))
            found = i;
    // A factor not in the list, such as 0.8 from setZoom, gets its own item, here "80%", and that
    // item stays in the box.
    if (found < 0 && m_mode == FixedZoom) {
        m_zoomBox->addItem(QString("%1%").arg(qRound(m_zoom * 100)), m_zoom);
        found = m_zoomBox->count() - 1;
    }
    m_zoomBox->setCurrentIndex(found);
}

double ReportPreview::fittedZoom() const
{
    const QSizeF sheet = document().sheetSize();   // millimetres
    const double pageW = sheet.width() / 25.4 * ScreenDpi, pageH = sheet.height() / 25.4 * ScreenDpi;
    if (pageW <= 0 || pageH <= 0)
        return 1.0;
    // The viewport less a small margin, and less a vertical scroll bar that a
    // page taller than the window will need.
    const QSize area = m_scroll->maximumViewportSize();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
    const double w = area.width() - 8, h = area.height() - 8;
    // Example for an A4 sheet of 210 x 297 mm: about 794 x 1123 px at 96 dpi. With a 1000 x 700
    // viewport and a 16 px scroll bar, fit width gives (992 - 16) / 794 ≈ 1.23, and fit page gives
    // min(992 / 794, 692 / 1123) ≈ 0.62.
    double z = (w - bar) / pageW;
    if (m_mode == FitPage)
        z = qMin(w / pageW, h / pageH);
    else if (z * pageH <= h)
        z = w / pageW;   // the whole page fits in height: no scroll bar is taken
    // A fitted factor can go down to 0.1, below the 0.25 floor of setZoom.
    return qBound(0.1, z, 4.0);
}

void ReportPreview::updatePageLabel()
{
    // While layout runs, the total is shown as an ellipsis, e.g. "Halaman 3 dari …".
    if (!layoutFinished()) {
        m_pageLabel->setText(QStringLiteral("Halaman %1 dari %2").arg(m_page + 1).arg(QChar(0x2026)));
        return;
    }
    const int pages = document().pageCount();
    // An empty document reads "Halaman 0 dari 0".
    m_pageLabel->setText(QStringLiteral("Halaman %1 dari %2").arg(pages ? m_page + 1 : 0).arg(pages));
}

void ReportPreview::render()
{
    updatePageLabel();
    // Fit modes recompute the factor on every render, so in those modes m_zoom holds the fitted
    // size.
    if (m_mode != FixedZoom)
        m_zoom = fittedZoom();
    const QImage img = document().renderPage(m_page, ScreenDpi * m_zoom);
    m_pageView->setPixmap(QPixmap::fromImage(img));
    // The label is sized to the image so the scroll area scrolls over the whole page.
    m_pageView->resize(img.size());
}

void ReportPreview::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // A fixed zoom does not depend on the window size, so only fit modes redraw.
    if (m_mode != FixedZoom)
        render();
}

void ReportPreview::printDocument()
{
    // Printing needs the final page count for the dialog's range.
    if (!waitForLayout())
        return;
    const ReportDocument& doc = document();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(doc.pageLayout());
    printer.setDocName(doc.displayTitle());
    // qMax(1, ...) gives an empty document the range 1 to 1.
    printer.setFromTo(1, qMax(1, doc.pageCount()));
    QPrintDialog dlg(&printer, this);
    dlg.setMinMax(1, qMax(1, doc.pageCount()));
    if (dlg.exec() != QDialog::Accepted)
        return;
    // All pages, and any print range other than the two below, reach paint as from 1 to 0. The
    // current page is m_page + 1 because print pages count from 1.
    int from = 1, to = 0;
    if (printer.printRange() == QPrinter::PageRange) {
        from = printer.fromPage();
        to = printer.toPage();
    } else if (printer.printRange() == QPrinter::CurrentPage) {
        from = to = m_page + 1;
    }
    doc.paint(&printer, from, to);
}

QString ReportPreview::proposedPdfPath() const
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder is made when missing. When it has no path or cannot be made, the home
    // folder is used.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        folder = QDir::homePath();
    return QDir(folder).filePath(document().pdfFileName());
}

void ReportPreview::savePdf()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Simpan sebagai PDF"), proposedPdfPath(),
                                                      QStringLiteral("PDF (*.pdf)"));
    // The path is asked for before the wait. A cancelled dialog returns an empty path, and no
    // layout is waited for.
    if (path.isEmpty() || !waitForLayout())
        return;
    if (!document().writePdf(path))
        MessageDlg(QStringLiteral("File PDF tidak dapat ditulis: ") + path, QStringLiteral("Peringatan"),
                   QMessageBox::Warning);
}

// Works like savePdf without dialogs: false when the wait was given up or the PDF could not be
// written.
bool ReportPreview::savePdfTo(const QString& path) { return waitForLayout() && document().writePdf(path); }

void ReportPreview::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    // Only an accepted close stops layout and reactivates the owner; the base handler leaves the
    // event accepted.
    if (e->isAccepted()) {
        // The layout stops with the window.
        m_closed = true;
        m_slices.stop();
    }
    if (e->isAccepted() && m_owner) {
        // m_owner is cleared before reactivate(), so the owner is activated at most once even if
        // reactivation leads to another close event.
        TForm* owner = m_owner;
        m_owner = nullptr;
        owner->reactivate();
    }
}
