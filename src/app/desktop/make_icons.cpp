// Writes the application icon for the desktop's icon theme: the brand mark as a scalable SVG and as a
// PNG at each usual size, in the theme's folder layout under the folder it is given.
#include "ui/brand_mark.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

namespace {
constexpr int svgSide = 512;
}

int main(int argc, char *argv[])
{
    // No display is needed to draw into files.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: make_icons FOLDER NAME\n");
        return 2;
    }
    const QDir folder(arguments.at(1));
    const QString name = arguments.at(2);

    const QString scalable = QStringLiteral("scalable/apps");
    if (!folder.mkpath(scalable))
        return 1;
    QSvgGenerator svg;
    svg.setFileName(folder.filePath(scalable + u'/' + name + QStringLiteral(".svg")));
    svg.setSize(QSize(svgSide, svgSide));
    svg.setViewBox(QRect(0, 0, svgSide, svgSide));
    svg.setTitle(QStringLiteral("Zarvel"));
    QPainter vector;
    if (!vector.begin(&svg))
        return 1;
    Zarvel::BrandMark::draw(vector, svgSide);
    vector.end();

    for (const int side : Zarvel::BrandMark::iconSizes()) {
        const QString sized = QStringLiteral("%1x%1/apps").arg(side);
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        Zarvel::BrandMark::draw(painter, side);
        painter.end();
        if (!folder.mkpath(sized) ||
            !image.save(folder.filePath(sized + u'/' + name + QStringLiteral(".png"))))
            return 1;
    }
    return 0;
}
