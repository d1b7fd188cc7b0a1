/*
 * Turns SVG resources into pixmaps and icons of one colour. apply() and icon() wrap a symbol in a
 * SymbolEngine, which stores only name and colour and asks pixmap() for pixels whenever Qt needs a
 * size. pixmap() looks in the shared QPixmapCache first and otherwise renders the SVG, tints it
 * and stores the result. Both icon() and pixmap() go through has(), so an unknown name ends in a
 * null result before a file is opened.
 */
#include "icons.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace Zarvel::Icons {

namespace {
QString resourcePath(const QString &symbol)
{
    return QStringLiteral(":/icons/") + symbol + QStringLiteral(".svg");
}

// The drawings are black strokes and fills with white marks; black becomes the colour and
// white becomes transparent, so marks inside filled shapes stay holes whatever the colour.
QImage tinted(const QImage &drawing, const QColor &color)
{
    // The format without premultiplied alpha keeps a pixel's grey apart from its coverage;
    // otherwise the half-covered white edge of a mark would read as grey and receive ink.
    QImage out = drawing.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb pixel = line[x];
            // Black gives 1 and white 0. An opaque mid grey of 128 gives about 0.498, so with an
            // opaque colour its alpha becomes 127, which keeps smooth edges smooth.
            const qreal ink = 1.0 - qGray(pixel) / 255.0;
            const int alpha = int(std::lround(qAlpha(pixel) * ink * color.alphaF()));
            line[x] = qRgba(color.red(), color.green(), color.blue(), alpha);
        }
    }
    return out;
}

class SymbolEngine : public QIconEngine
{
public:
    SymbolEngine(const QString &symbol, const QColor &color) : m_symbol(symbol), m_color(color) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        // Taking the ratio of the device painted on gives the pixmap enough pixels for a
        // high-density screen.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, colouredPixmap(std::min(rect.width(), rect.height()), mode, ratio));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        return colouredPixmap(std::min(size.width(), size.height()), mode, 1.0);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        return colouredPixmap(std::min(size.width(), size.height()), mode, scale);
    }

    QIconEngine *clone() const override { return new SymbolEngine(m_symbol, m_color); }
    QString key() const override { return QStringLiteral("zarvel-symbol"); }

private:
    QPixmap colouredPixmap(int size, QIcon::Mode mode, qreal ratio) const
    {
        // Works on a copy, since the same engine also serves the other modes. The factor
        // multiplies the alpha the colour already has, so a translucent colour gets fainter still
        // when disabled.
        QColor color = m_color;
        if (mode == QIcon::Disabled)
            color.setAlphaF(color.alphaF() * 0.35f);
        return Icons::pixmap(m_symbol, size, color, ratio);
    }

    QString m_symbol;
    QColor m_color;
};
} // namespace

bool has(const QString &symbol)
{
    // Names are plain symbol names, never paths.
    const bool plain = std::all_of(symbol.cbegin(), symbol.cend(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'.';
    });
    // Single dots are part of names, so a double dot needs its own test. The file lookup comes
    // last, once the name is known to be plain.
    return !symbol.isEmpty() && plain && !symbol.contains(QStringLiteral("..")) &&
           QFile::exists(resourcePath(symbol));
}

QStringList symbols()
{
    QStringList names;
    const QStringList files =
        QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.svg")}, QDir::Files);
    // Dropping four characters removes the .svg ending and keeps dots inside the name.
    for (const QString &file : files)
        names.append(file.chopped(4));
    return names;
}

QPixmap pixmap(const QString &symbol, int size, const QColor &color, qreal devicePixelRatio)
{
    if (size <= 0 || !has(symbol))
        return {};
    // Rounded up, so a fractional ratio does not lose the last partial pixel: size 15 at 1.5 gives
    // 23.
    const int pixels = int(std::ceil(size * devicePixelRatio));
    const QString key =
        QStringLiteral("zarvel-symbol|%1|%2|%3").arg(symbol).arg(pixels).arg(color.rgba(), 8, 16);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;

    QSvgRenderer renderer(resourcePath(symbol));
    if (!renderer.isValid())
        return {};
    QImage drawing(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    drawing.fill(Qt::transparent);
    QPainter painter(&drawing);
    renderer.render(&painter);
    // Painting has to be finished before the image is read for tinting.
    painter.end();

    QPixmap result = QPixmap::fromImage(tinted(drawing, color));
    result.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, result);
    return result;
}

QIcon icon(const QString &symbol, const QColor &color)
{
    if (!has(symbol))
        return {};
    return QIcon(new SymbolEngine(symbol, color));
}

void apply(QAbstractButton *button, const QString &symbol, const QColor &color)
{
    button->setIcon(icon(symbol, color));
    button->setProperty("symbol", symbol);
}

} // namespace Zarvel::Icons
