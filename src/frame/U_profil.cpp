/*
 * Draws the college emblem into a transparent pixmap with QPainter and shows it beside three
 * word-wrapped sayings and a bold italic dedication; OK closes the window. Every emblem
 * coordinate, pen width and font size is a fraction of the requested size, so the drawing scales
 * as a whole. The emblem is layered back to front: an outer ring, an inner disc, lettering on the
 * band between them, two stars, then a screen over an open book in the centre.
 */
#include "U_profil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtMath>

// At size 140 the outer ring has radius 65.8, the inner disc 43.4 and the lettering circle 54.6.
// The font is int(140 * 0.085) = 11 px; qMax keeps it at least 6 px, so at size 50 the 4 px result
// becomes 6.
QPixmap CollegeEmblem(int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal s = size;
    const QPointF c(s / 2, s / 2);

    // Outer ring: dark blue with a gold rim.
    p.setPen(QPen(QColor(0xc8, 0x9b, 0x1e), s * 0.03));
    p.setBrush(QColor(0x12, 0x3c, 0x78));
    p.drawEllipse(c, s * 0.47, s * 0.47);
    // Inner disc.
    p.setPen(QPen(QColor(0xc8, 0x9b, 0x1e), s * 0.015));
    p.setBrush(QColor(0xf4, 0xf1, 0xe6));
    p.drawEllipse(c, s * 0.31, s * 0.31);

    // Name of the college around the upper ring, city below.
    QFont f(QStringLiteral("Sans Serif"));
    f.setBold(true);
    f.setPixelSize(qMax(6, int(s * 0.085)));
    p.setFont(f);
    p.setPen(Qt::white);
    const QString top = QStringLiteral("STMIK KTZ");
    // The lettering circle at 0.39s sits midway between the inner disc (0.31s) and the outer ring
    // (0.47s), so the letters fall on the dark band.
    const qreal r = s * 0.39;
    const qreal span = 100.0;   // degrees covered by the text
    for (int i = 0; i < top.size(); ++i) {
        // Each letter gets an equal slice of the 100-degree span, centred on -90 degrees, which is
        // the top because y grows downward. For the 9 characters of the top text, letter 0 sits at
        // -90 - 50 + 100 * 0.5 / 9 ≈ -134.4 degrees and the last at ≈ -45.6 degrees.
        const qreal angle = -90.0 - span / 2 + span * (i + 0.5) / top.size();
        const qreal rad = qDegreesToRadians(angle);
        p.save();
        p.translate(c.x() + r * qCos(rad), c.y() + r * qSin(rad));
        // Rotating by angle + 90 turns each letter's baseline tangent to the circle with its top
        // pointing outward; at -90 degrees the rotation is 0, so that letter is upright.
        p.rotate(angle + 90);
        p.drawText(QRectF(-s * 0.06, -s * 0.06, s * 0.12, s * 0.12), Qt::AlignCenter, top.mid(i, 1));
        p.restore();
    }
    const QString bottom = QStringLiteral("CISARANI");
    for (int i = 0; i < bottom.size(); ++i) {
        // The angle decreases from about 133.75 degrees (lower left) toward 46.25 degrees (lower
        // right), so the bottom word still reads left to right.
        const qreal angle = 90.0 + span / 2 - span * (i + 0.5) / bottom.size();
        const qreal rad = qDegreesToRadians(angle);
        p.save();
        p.translate(c.x() + r * qCos(rad), c.y() + r * qSin(rad));
        // Rotating by angle - 90 keeps these letters upright, with their tops facing the centre;
        // at 90 degrees the rotation is 0.
        p.rotate(angle - 90);
        p.drawText(QRectF(-s * 0.06, -s * 0.06, s * 0.12, s * 0.12), Qt::AlignCenter, bottom.mid(i, 1));
        p.restore();
    }
    // Two stars between the texts.
    p.setBrush(QColor(0xc8, 0x9b, 0x1e));
    p.setPen(Qt::NoPen);
    // The stars sit at 180 and 0 degrees on the lettering circle, in the gaps left between the top
    // span (-140 to -40 degrees) and the bottom span (40 to 140 degrees).
    for (int side : {-1, 1}) {
        const QPointF sc(c.x() + side * r, c.y());
        QPainterPath star;
        for (int k = 0; k < 10; ++k) {
            // Ten vertices alternate between the outer radius 0.035s and 0.4 of it, 36 degrees
            // apart starting straight up, which draws a five-pointed star.
            const qreal rr = (k % 2 ? 0.4 : 1.0) * s * 0.035;
            const qreal a = qDegreesToRadians(-90.0 + k * 36.0);
            const QPointF pt(sc.x() + rr * qCos(a), sc.y() + rr * qSin(a));
            k ? star.lineTo(pt) : star.moveTo(pt);
        }
        star.closeSubpath();
        p.drawPath(star);
    }

    // Centre: an open book under a screen, for informatics.
    const QColor blue(0x12, 0x3c, 0x78);
    p.setPen(QPen(blue, s * 0.015));
    p.setBrush(QColor(0x6d, 0xa3, 0xe0));
    // The screen runs from 0.2s above the centre to 0.02s above it. The next line draws its 0.03s
    // stand down from the screen's bottom edge.
    const QRectF screen(c.x() - s * 0.15, c.y() - s * 0.2, s * 0.3, s * 0.18);
    p.drawRoundedRect(screen, s * 0.015, s * 0.015);
    p.drawLine(QPointF(c.x(), screen.bottom()), QPointF(c.x(), screen.bottom() + s * 0.03));
    p.setBrush(Qt::white);
    QPainterPath book;
    const qreal by = c.y() + s * 0.06;
    book.moveTo(c.x(), by + s * 0.03);
    // The two pages meet at the spine (c.x, by + 0.03s). Their top edges curve out to corners at
    // ±0.2s, and their bottom edges dip back to the spine at by + 0.16s.
    book.cubicTo(c.x() - s * 0.08, by - s * 0.02, c.x() - s * 0.16, by, c.x() - s * 0.2, by);
    book.lineTo(c.x() - s * 0.2, by + s * 0.13);
    book.cubicTo(c.x() - s * 0.16, by + s * 0.13, c.x() - s * 0.08, by + s * 0.11, c.x(), by + s * 0.16);
    book.cubicTo(c.x() + s * 0.08, by + s * 0.11, c.x() + s * 0.16, by + s * 0.13, c.x() + s * 0.2, by + s * 0.13);
    book.lineTo(c.x() + s * 0.2, by);
    book.cubicTo(c.x() + s * 0.16, by, c.x() + s * 0.08, by - s * 0.02, c.x(), by + s * 0.03);
    book.closeSubpath();
    p.drawPath(book);
    // The spine line joins the top and bottom meeting points of the two pages.
    p.drawLine(QPointF(c.x(), by + s * 0.03), QPointF(c.x(), by + s * 0.16));
    return pm;
}

Tfrmprofil::Tfrmprofil(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frmprofil"));
    setWindowTitle(QStringLiteral("Profil"));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(CollegeEmblem(140));
    Image1->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    // Each label is parented to the window and word-wrapped, so long sayings break across lines
    // instead of widening the window.
    auto text = [this](const char* name, const QString& t) {
        auto* l = new QLabel(t, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setWordWrap(true);
        return l;
    };
    Label1 = text("Label1", QStringLiteral("Belajarlah dari pengalaman orang lain, karena hidup terlalu singkat "
                                           "untuk mengalami semuanya sendiri."));
    Label2 = text("Label2", QStringLiteral("Sebuah gagasan baru bernilai setelah diwujudkan menjadi karya "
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
    texts->addStretch();
    texts->addWidget(Label4);
    auto* top = new QHBoxLayout;
    top->addWidget(Image1);
    // Stretch factor 1 gives the text column all the width the emblem does not need.
    top->addLayout(texts, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    resize(460, 220);
}

void Tfrmprofil::BitBtn1Click()
{
    close();
}
