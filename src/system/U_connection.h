#pragma once
#include "Form.h"

// Connection settings: the host, user and password written to akademik.ini.
class Tfrmconnect : public TForm {
    Q_OBJECT
public:
    explicit Tfrmconnect(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* lbenkripsi;   // whether the link to the server is encrypted
    QLabel* lbmode;   // the server's accounts, or the shared account of akademik.ini
    QLabel* lbserveraktif;   // the server in use (of a host list, the one that answered)
    QLineEdit* edhost;
    QLineEdit* eduser;
    QLineEdit* edpassword;
    QLabel* Image1;
    QPushButton* BitBtn4;
    QPushButton* BitBtn2;

public slots:
    void FormActivate() override;
    // The text about the link: encrypted or not, or what the settings will do.
    QString LinkState();
    QString ServerInUse();
    void BitBtn4Click();
    void BitBtn2Click();
    void edhostKeyPress();
    void eduserKeyPress();

signals:
    // Emitted after saving with the host and user read back from the file.
    void settingsSaved(const QString& host, const QString& user);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};
