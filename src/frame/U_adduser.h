#pragma once
#include "Form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Adds a user account: a row of the login table with the user name, the
// password hash and the access right.
class Tfrmadduser : public TForm {
    Q_OBJECT
public:
    explicit Tfrmadduser(QWidget* parent = nullptr);

    QLabel* xpPanel1;   // title of the panel, "Add User"
    QLabel* Label2;
    QLineEdit* eduser;
    QLabel* Label3;
    QLineEdit* edpassword;
    QLabel* Label1;
    QComboBox* cbhak;
    QPushButton* xpBitBtn2;
    QPushButton* xpBitBtn3;

public slots:
    void FormActivate() override;
    void xpBitBtn2Click();
    void xpBitBtn3Click();
};
