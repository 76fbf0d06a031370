#pragma once
#include "Form.h"

// The about box of the program.
class Tfrmprofil : public TForm {
    Q_OBJECT
public:
    explicit Tfrmprofil(QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QPushButton* BitBtn1;

public slots:
    void BitBtn1Click();
};

// The college's emblem drawn at the given size (the main window's logo and the about box).
QPixmap CollegeEmblem(int size);
