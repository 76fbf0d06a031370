#pragma once
#include <QMainWindow>

class QLabel;
class QAction;

// The main window. It runs the start-up checks when first shown and opens
// every other window modally.
class Tfrmmenu : public QMainWindow {
    Q_OBJECT
public:
    explicit Tfrmmenu(QWidget* parent = nullptr);

    QLabel* lbserver;
    QLabel* lbuser;
    QAction* mnKoneksi;

public slots:
    void FormActivate();
    void KoneksiDatabaseClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool m_activated = false;
};

extern Tfrmmenu* frmmenu;
