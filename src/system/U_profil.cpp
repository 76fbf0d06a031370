/*
 * Builds the about box: the college emblem on the left, three sayings and a dedication line on the
 * right, and an OK button that closes the window. CollegeEmblem is declared for use outside this
 * window as well.
 */
#include "U_profil.h"
#include "ReportPictures.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

// Scales the shared emblem into a size × size square while keeping its proportions, so a size of
// 140 gives at most 140 pixels on either side and less on the shorter side.
QPixmap CollegeEmblem(int size)
{
    // One emblem for the windows and the printed documents.
    return QPixmap::fromImage(
        ReportPictures::emblem().scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

Tfrmprofil::Tfrmprofil(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frmprofil"));
    setWindowTitle(QStringLiteral("Profil"));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(CollegeEmblem(140));
    Image1->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    // Each label made here wraps its text and gets the given object name, so it can be found by
    // that name.
    auto text = [this](const char* name, const QString& t) {
        auto* l = new QLabel(t, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setWordWrap(true);
        return l;
    };
    Label1 = text("Label1",
                  QStringLiteral("Belajarlah dari pengalaman orang lain, karena hidup terlalu singkat "
                                 "untuk mengalami semuanya sendiri."));
    Label2 = text("Label2",
                  QStringLiteral("Sebuah gagasan baru bernilai setelah diwujudkan menjadi karya "
                                 "yang berguna bagi banyak orang."));
    Label3 = text("Label3", QStringLiteral("Berbagi ilmu tidak mengurangi ilmu, justru melipatgandakan manfaatnya."));
    Label4 = text("Label4", QStringLiteral("In Dedication of Student, Nov 2006"));
    QFont f = Label4->font();
    f.setItalic(true);
    f.setBold(true);
    Label4->setFont(f);

    BitBtn1 = new QPushButton(QStringLiteral("&OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    connect(BitBtn1, &QPushButton::clicked, this, &Tfrmprofil::BitBtn1Click);

    auto* texts = new QVBoxLayout;
    texts->addWidget(Label1);
    texts->addWidget(Label2);
    texts->addWidget(Label3);
    // The stretch keeps the sayings at the top and pushes the dedication to the bottom of the
    // column.
    texts->addStretch();
    texts->addWidget(Label4);
    auto* top = new QHBoxLayout;
    top->addWidget(Image1);
    top->addLayout(texts, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    resize(460, 220);
}

void Tfrmprofil::BitBtn1Click() { close(); }
