#pragma once
#include "ReportDocument.h"

#include <QPointer>
#include <QWidget>

class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;
class TForm;

// The report preview: a non-modal window over the window that asked for it,
// with page navigation, zoom, printing and saving as PDF. Closing it runs
// the owner's FormActivate again.
//
// It opens over the available area of its screen (so that the page, its scroll
// bars and the navigation stay on screen on a small display) at "fit width";
// the zoom the user chooses is kept for the next preview while the program runs.
class ReportPreview : public QWidget {
    Q_OBJECT
public:
    // Zoom choices: a fixed factor, or fitted to the window.
    enum ZoomMode { FixedZoom, FitWidth, FitPage };

    ReportPreview(const ReportDocument& doc, TForm* owner);

    const ReportDocument& document() const { return m_doc; }
    int currentPage() const { return m_page; }    // 0-based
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

private:
    void render();
    double fittedZoom() const;
    void syncZoomBox();
    ReportDocument m_doc;
    QPointer<TForm> m_owner;
    int m_page = 0;
    double m_zoom = 1.0;
    ZoomMode m_mode = FitWidth;
    QLabel* m_pageView;
    QLabel* m_pageLabel;
    QScrollArea* m_scroll;
    QComboBox* m_zoomBox;
};
