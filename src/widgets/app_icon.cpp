#include "app_icon.h"

#include "core/http.h"
#include "core/snapshot.h"
#include "demo_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace Zarvel {

namespace {
constexpr qreal cornerRatio = 0.22;

QColor placeholder()
{
    return QColor::fromRgbF(0.557f, 0.557f, 0.576f, 0.2f);
}
} // namespace

AppIcon::AppIcon(Http::Client &http, const QString &url, int size, QWidget *parent)
    : QWidget(parent), m_http(http), m_size(size)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setUrl(url);
}

void AppIcon::setUrl(const QString &url)
{
    if (url == m_url && (hasImage() || isLoading()))
        return;
    m_load.stop();
    m_url = url;
    m_image = QImage();
    update();
    // The demo app's icon is drawn here rather than read back from its file: no local file is
    // ever loaded.
    if (url == Snapshot::demoIconURL()) {
        m_image = DemoIcon::image();
        return;
    }
    // Artwork comes from outside data: only web addresses are fetched.
    const QUrl address(url, QUrl::StrictMode);
    if (Http::isWebAddress(address)) {
        m_load.launch(&AppIcon::load, this, address);
    }
}

QCoro::Task<> AppIcon::load(Run run, QUrl url)
{
    // A failed request ends the load as failed: the icon keeps its placeholder.
    const Http::Response answer = co_await run(m_http.get(url, run.context(), Http::imageAnswerLimit));
    QImage image;
    if (answer.status >= 200 && answer.status < 300 && image.loadFromData(answer.body)) {
        m_image = image;
        update();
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
