#include "app_icon.h"

#include "core/snapshot.h"
#include "demo_icon.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>

#include <QCoroNetworkReply>

namespace Zarvel {

namespace {
constexpr qreal cornerRatio = 0.22;

// One manager for every icon, living as long as the application.
QNetworkAccessManager &network()
{
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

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

AppIcon::~AppIcon()
{
    abortLoad();
}

void AppIcon::setUrl(const QString &url)
{
    if (url == m_url && (hasImage() || isLoading()))
        return;
    abortLoad();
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
        load(address, m_generation);
}

void AppIcon::abortLoad()
{
    // A newer generation makes the running load drop its result, even when the abort
    // resumes it at once.
    ++m_generation;
    if (m_reply)
        m_reply->abort();
    m_reply = nullptr;
}

QCoro::Task<> AppIcon::load(QUrl url, quint64 generation)
{
    try {
        QPointer<AppIcon> self(this);
        QNetworkReply *reply = network().get(QNetworkRequest(url));
        m_reply = reply;
        co_await reply;
        reply->deleteLater();
        if (!self || generation != m_generation)
            co_return;
        m_reply = nullptr;
        QImage image;
        if (reply->error() == QNetworkReply::NoError && image.loadFromData(reply->readAll())) {
            m_image = image;
            update();
        }
    } catch (...) {
        // An icon that cannot load keeps its placeholder.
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
