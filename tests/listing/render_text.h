/*
 * Draws lines of bold text into an image and returns it as PNG bytes held in memory, with every
 * measure derived from the image size.
 */
#pragma once

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>

// A screenshot-sized PNG with large dark text on white, one line per entry.
inline QByteArray renderedText(const QStringList &lines, QSize size = {1290, 2796})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(size.width() / 20);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(20, 20, 20));
    // This is the first baseline. At the default size it is 466, with a 64 px font and 128 px
    // between lines.
    int y = size.height() / 6;
    for (const QString &line : lines) {
        painter.drawText(QPoint(size.width() / 12, y), line);
        y += font.pixelSize() * 2;
    }
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
