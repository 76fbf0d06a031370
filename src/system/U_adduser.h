#pragma once
#include "Form.h"

#include <functional>

// Adds a user account: a row of the login table with the user name, the
// password hash and the access right. With the server's accounts it makes or
// changes the person's account on the server through the server's procedure
// (the row of `login` follows), and "Delete" drops the account of the name.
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
    QPushButton* xpBitBtn4;   // "Delete": only with the server's accounts

public slots:
    void FormActivate() override;
    void xpBitBtn2Click();
    void xpBitBtn3Click();
    void xpBitBtn4Click();

private:
    // With the server's accounts: runs a call of the procedure; a refusal is
    // shown as its message. Returns whether it was done.
    bool callServer(const std::function<void()>& call);
    void clearFields();
};
