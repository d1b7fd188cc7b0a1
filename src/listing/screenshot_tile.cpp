/*
 * Downloads one screenshot and draws it in a tile whose height never changes while its width
 * follows the image. The constructor starts fetch() through m_runner; fetch() puts the decoded
 * picture in m_image, and sizeHint() and paintEvent() choose between placeholder and picture by
 * whether m_image is null. Mouse and keyboard input both end in open(), which applies the same
 * address check as the download.
 */
#include "screenshot_tile.h"

#include "core/http.h"
#include "ui/ds.h"
#include "ui/url_opener.h"

#include <QBuffer>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace Zarvel {

namespace {
constexpr int tileHeight = 380;
// A phone screenshot's shape until the image says otherwise.
constexpr int placeholderWidth = 176;
constexpr int cornerRadius = 10;
constexpr double placeholderOpacity = 0.12;
constexpr double borderOpacity = 0.08;

// Scales while decoding, so a tall picture is never held at full size. A 1290 x 2796 image gives
// 1290 * 380 / 2796 = 175, so it is read as 175 x 380. Smaller images, and those whose size can't
// be told beforehand, are read as they are; bytes that are no image give a null QImage.
QImage decoded(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isValid() && size.height() > tileHeight)
        reader.setScaledSize(QSize(qMax(1, size.width() * tileHeight / size.height()), tileHeight));
    return reader.read();
}
} // namespace

ScreenshotTile::ScreenshotTile(Http::Client &http, UrlOpener &opener, const QString &address, QWidget *parent)
    : QWidget(parent), m_http(http), m_opener(opener), m_url(QUrl(address, QUrl::StrictMode))
{
    setObjectName(QStringLiteral("screenshotTile"));
    setFixedHeight(tileHeight);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(address);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Only web addresses from the store are downloaded or opened.
    connect(&m_runner, &Runner::finished, this, [this] {
        // Without an image no signal goes out, however the run ended.
        if (!m_image.isNull())
            Q_EMIT loaded();
    });
    if (Http::isWebAddress(m_url)) {
        m_runner.launch(&ScreenshotTile::fetch, this);
    }
}

QSize ScreenshotTile::sizeHint() const
{
    if (m_image.isNull())
        return {placeholderWidth, tileHeight};
    // A 200 x 190 image asks for 200 * 380 / 190 = 400 pixels of width. Both qMax calls keep very
    // narrow images from giving a width of zero or a division by zero.
    return {qMax(1, m_image.width() * tileHeight / qMax(1, m_image.height())), tileHeight};
}

QCoro::Task<> ScreenshotTile::fetch(Run run)
{
    // A failed download ends the fetch as failed: the tile keeps its placeholder.
    const Http::Response response = co_await run(m_http.get(m_url, run.context(), Http::imageAnswerLimit));
    m_image = decoded(response.body);
    if (m_image.isNull())
        co_return;
    // The size policy is Fixed, so the width has to be set anew once the image's proportions are
    // known.
    setFixedWidth(sizeHint().width());
    updateGeometry();
    update();
}

void ScreenshotTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath shape;
    // The half-pixel inset puts the one-pixel border on whole pixels inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    shape.addRoundedRect(box, cornerRadius, cornerRadius);
    painter.setClipPath(shape);
    if (m_image.isNull()) {
        QColor grey(Qt::gray);
        grey.setAlphaF(placeholderOpacity);
        painter.fillRect(rect(), grey);
    } else {
        const QSize fitted = m_image.size().scaled(size(), Qt::KeepAspectRatio);
        const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        painter.drawImage(target, m_image);
    }
    // With the clip still on, the outer half of the border would be cut away.
    painter.setClipping(false);
    QColor border = DS::primary();
    border.setAlphaF(borderOpacity);
    painter.setPen(QPen(border, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
}

void ScreenshotTile::mouseReleaseEvent(QMouseEvent *event)
{
    // Letting go outside the tile cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        open();
}

void ScreenshotTile::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        open();
    else
        QWidget::keyPressEvent(event);
}

void ScreenshotTile::open()
{
    if (Http::isWebAddress(m_url))
        m_opener.open(m_url);
}

} // namespace Zarvel
