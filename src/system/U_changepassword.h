#pragma once
#include "Form.h"

// The logged-in user changes his own password. The user name and the
// password of the log-in come from the session (Session); the box of the old
// password shows only as many stars. With the server's accounts the server
// checks the old password and changes it.
class Tfrmchangepassword : public TForm {
    Q_OBJECT
public:
    explicit Tfrmchangepassword(QWidget* parent = nullptr);

    QGroupBox* GroupBox1;   // "Password Lama"
    QLabel* Label1;
    QLineEdit* eduserold;
    QLabel* Label2;
    QLineEdit* edpasswordold;
    QGroupBox* GroupBox2;   // "Password Baru"
    QLabel* Label3;
    QLineEdit* ednewpassword;
    QPushButton* xpButton1;
    QPushButton* xpButton2;

public slots:
    void FormActivate() override;
    void xpButton1Click();
    void xpButton2Click();

private:
    void passwordChanged();
    QString m_oldPassword;
};
