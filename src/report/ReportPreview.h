#pragma once
#include "ReportDocument.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include "WidgetsFwd.h"

class ReportJob;
class TForm;

// The report preview: a non-modal window over the window that asked for it,
// with page navigation, zoom, printing and saving as PDF. Closing it runs
// the owner's FormActivate again.
//
// It opens over the available area of its screen (so that the page, its scroll
// bars and the navigation stay on screen on a small display) at "fit width";
// the zoom the user chooses is kept for the next preview while the program runs.
//
// Opened on a report still being laid out (Report::preview), it shows page 1
// at once with "Halaman 1 dari …" and lays out the rest in slices on the event
// loop; the page count follows when the layout ends. Going to a page not laid
// out yet, printing and saving a PDF wait for the layout with a progress
// dialog whose "Batal" gives up the wait (the layout goes on). Closing the
// preview stops the layout.
class ReportPreview : public QWidget {
    Q_OBJECT
public:
    // Zoom choices: a fixed factor, or fitted to the window.
    enum ZoomMode { FixedZoom, FitWidth, FitPage };

    // A document laid out whole.
    ReportPreview(const ReportDocument& doc, TForm* owner);
    // A report being laid out: the preview takes the job.
    ReportPreview(ReportJob* job, TForm* owner);

    // The document as laid out so far.
    const ReportDocument& document() const;
    // True once every page is laid out and the page count is final.
    bool layoutFinished() const;
    // Pages the user can go to now.
    int pagesReady() const;
    // Waits until the page (0-based; -1: every page) is laid out, showing the
    // progress; false when the user gave up waiting ("Batal") or the layout
    // stopped.
    bool waitForLayout(int pageIndex = -1);

    // Milliseconds of layout per slice on the event loop (0: one detail row
    // per slice, for tests that watch the layout between slices).
    static int sliceMs;

    int currentPage() const { return m_page; }   // 0-based
    double zoom() const { return m_zoom; }
    ZoomMode zoomMode() const { return m_mode; }

    // The path "Simpan PDF" proposes: the document's file name in the user's
    // documents folder (made when missing; the home folder when it cannot be).
    QString proposedPdfPath() const;

    // The zoom the next preview opens with (the last one chosen while the
    // program runs; "fit width" at first).
    static ZoomMode lastZoomMode();
    static double lastZoom();
    static void forgetLastZoom();

    // Places and shows the window over the available area of its screen.
    void showFitted();

public slots:
    void firstPage();
    void priorPage();
    void nextPage();
    void lastPage();
    void showPage(int index);
    void setZoom(double factor);
    void setZoomMode(ZoomMode mode);
    void printDocument();
    void savePdf();
    bool savePdfTo(const QString& path);

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build();
    void render();
    void updatePageLabel();
    double fittedZoom() const;
    void syncZoomBox();
    void layOutSlice();
    void layoutDone();
    void layoutFailed(const QString& message, const QString& detail);
    void layoutAbandoned();
    ReportDocument m_doc;   // a document laid out whole
    ReportJob* m_job = nullptr;   // or the report being laid out (a child of the preview)
    QTimer m_slices;
    bool m_slicesStarted = false;
    bool m_waiting = false;
    bool m_closed = false;
    QPointer<TForm> m_owner;
    int m_page = 0;
    double m_zoom = 1.0;
    ZoomMode m_mode = FitWidth;
    QLabel* m_pageView;
    QLabel* m_pageLabel;
    QScrollArea* m_scroll;
    QComboBox* m_zoomBox;
};
