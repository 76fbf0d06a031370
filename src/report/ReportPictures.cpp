/*
 * Paints the emblem and a wide letterhead banner with QPainter into images, each drawn once on the
 * first call into a function-local static and then returned. drawEmblem places every shape at
 * fractions of its target rectangle, so the same code fills the 480-pixel emblem and the 300-pixel
 * copy at the banner's left.
 */
#include "ReportPictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace {

void drawEmblem(QPainter& p, const QRectF& r)
{
    const double w = r.width(), h = r.height();
    // Fractions to points: (0.5, 0.5) in a 480-pixel square is (240, 240).
    auto at = [&](double x, double y) { return QPointF(r.x() + x * w, r.y() + y * h); };
    QPainterPath shield;
    shield.moveTo(at(0.08, 0.06));
    shield.lineTo(at(0.92, 0.06));
    shield.lineTo(at(0.92, 0.50));
    // The two quadratic curves bend the sides into a point at 96 % of the height.
    shield.quadTo(at(0.90, 0.82), at(0.50, 0.96));
    shield.quadTo(at(0.10, 0.82), at(0.08, 0.50));
    shield.closeSubpath();
    // The outline scales with the width: 0.035 × 480 ≈ 16.8 pixels.
    p.setPen(QPen(QColor(0x10, 0x2a, 0x6b), w * 0.035));
    p.setBrush(QColor(0x1d, 0x4e, 0xa8));
    p.drawPath(shield);

    // An open book.
    p.setPen(QPen(Qt::white, w * 0.012));
    p.setBrush(Qt::white);
    QPainterPath left, right;
    left.moveTo(at(0.50, 0.50));
    left.quadTo(at(0.36, 0.42), at(0.22, 0.46));
    left.lineTo(at(0.22, 0.66));
    left.quadTo(at(0.36, 0.62), at(0.50, 0.70));
    left.closeSubpath();
    right.moveTo(at(0.50, 0.50));
    right.quadTo(at(0.64, 0.42), at(0.78, 0.46));
    right.lineTo(at(0.78, 0.66));
    right.quadTo(at(0.64, 0.62), at(0.50, 0.70));
    right.closeSubpath();
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(QPen(QColor(0x1d, 0x4e, 0xa8), w * 0.01));
    // The spine is drawn in the shield's fill colour over the white pages, splitting the book in
    // two.
    p.drawLine(at(0.50, 0.50), at(0.50, 0.70));

    // A star above the book.
    QPainterPath star;
    const QPointF c = at(0.50, 0.33);
    const double ro = w * 0.07, ri = w * 0.03;
    for (int i = 0; i < 10; ++i) {
        // Ten points start at the top (−π/2) and sit 36° apart, even ones on the outer radius and
        // odd ones on the inner: 33.6 and 14.4 pixels at 480.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = (i % 2) ? ri : ro;
        const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf2, 0xc0, 0x1e));
    p.drawPath(star);

    // The college's name.
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    // Pixel size follows the height, and int() truncates: 0.12 × 480 = 57.6 becomes 57.
    f.setPixelSize(int(h * 0.12));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(at(0.08, 0.08), at(0.92, 0.24)), Qt::AlignCenter, QStringLiteral("STMIK"));
    f.setPixelSize(int(h * 0.10));
    p.setFont(f);
    p.drawText(QRectF(at(0.20, 0.72), at(0.80, 0.86)), Qt::AlignCenter, QStringLiteral("KTZ"));
}

}   // namespace

QImage ReportPictures::emblem()
{
    static const QImage img = [] {
        QImage i(480, 480, QImage::Format_ARGB32_Premultiplied);
        // A transparent fill leaves the corners outside the shield see-through.
        i.fill(Qt::transparent);
        QPainter p(&i);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        drawEmblem(p, QRectF(0, 0, 480, 480));
        return i;
    }();
    return img;
}

QImage ReportPictures::letterhead()
{
    static const QImage img = [] {
        const int W = 2400, H = 360;
        QImage i(W, H, QImage::Format_ARGB32_Premultiplied);
        i.fill(Qt::transparent);
        QPainter p(&i);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        drawEmblem(p, QRectF(10, 10, 300, 300));
        QFont f(QStringLiteral("Arial"));
        f.setBold(true);
        p.setPen(Qt::black);
        f.setPixelSize(64);
        p.setFont(f);
        // Text starts at x 340, right of the 300-pixel emblem placed at x 10, and is 2040 pixels
        // wide.
        p.drawText(QRectF(340, 20, W - 360, 90), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("SEKOLAH TINGGI MANAJEMEN INFORMATIKA DAN KOMPUTER"));
        f.setPixelSize(110);
        p.setFont(f);
        p.drawText(QRectF(340, 105, W - 360, 120), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("STMIK KTZ"));
        f.setBold(false);
        f.setPixelSize(52);
        p.setFont(f);
        p.drawText(QRectF(340, 230, W - 360, 70), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Jl. Kenanga No. 22 Telp. (0200) 512301 Fax.(0200) 512302 Cisarani"));
        p.setPen(QPen(Qt::black, 8));
        // The 8-pixel rule runs at y 340, 20 pixels above the bottom.
        p.drawLine(QPointF(10, H - 20), QPointF(W - 10, H - 20));
        return i;
    }();
    return img;
}
