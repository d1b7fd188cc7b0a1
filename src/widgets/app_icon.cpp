#include "app_icon.h"

#include "core/snapshot.h"
#include "demo_icon.h"

#include "core/http.h"

#include <QPainter>
#include <QPainterPath>

namespace Zarvel {

namespace {
constexpr qreal cornerRatio = 0.22;

QColor placeholder()
{
    return QColor::fromRgbF(0.557f, 0.557f, 0.576f, 0.2f);
}

// Artwork comes from outside data: only web addresses are fetched.
bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}
} // namespace

AppIcon::AppIcon(const QString &url, int size, QWidget *parent) : QWidget(parent), m_size(size)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setUrl(url);
}

void AppIcon::setUrl(const QString &url)
{
    if (url == m_url && (hasImage() || isLoading()))
        return;
    m_load.cancel();
    m_url = url;
    m_image = QImage();
    update();
    // The demo app's icon is drawn here rather than read back from its file: no local file is
    // ever loaded.
    if (url == Snapshot::demoIconURL()) {
        m_image = DemoIcon::image();
        return;
    }
    const QUrl address(url, QUrl::StrictMode);
    if (isWebAddress(address))
        load(address);
}

QCoro::Task<> AppIcon::load(QUrl url)
{
    QPointer<AppIcon> self(this);
    const quint64 generation = m_load.begin(url.toString());
    try {
        const Http::Response answer = co_await Http::get(url, m_load.context());
        if (!self || !m_load.isCurrent(generation))
            co_return;
        m_load.cancel();
        QImage image;
        if (answer.status >= 200 && answer.status < 300 && image.loadFromData(answer.body)) {
            m_image = image;
            update();
        }
    } catch (...) {
        // An icon that cannot load keeps its placeholder.
        if (self && m_load.isCurrent(generation))
            m_load.cancel();
    }
}

void AppIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF square(0, 0, m_size, m_size);
    QPainterPath clip;
    clip.addRoundedRect(square, m_size * cornerRatio, m_size * cornerRatio);
    painter.setClipPath(clip);
    if (m_image.isNull())
        painter.fillRect(square, placeholder());
    else
        painter.drawImage(square, m_image);
}

} // namespace Zarvel
