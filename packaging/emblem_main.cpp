// Writes the college emblem, as the program draws it, to a PNG file: the
// icon of the desktop entry. Run at build time.
//
//   akademik-emblem FILE.png [SIZE]
#include "ReportPictures.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: akademik-emblem FILE.png [SIZE]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int size = argc > 2 ? QByteArray(argv[2]).toInt() : 256;
    const QImage icon = ReportPictures::emblem().scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (!icon.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "akademik-emblem: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
