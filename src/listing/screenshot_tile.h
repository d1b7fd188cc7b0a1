#pragma once

#include "core/http.h"
#include "core/run.h"

#include <QImage>
#include <QUrl>
#include <QWidget>

#include <QCoroTask>

namespace Zarvel {

class UrlOpener;

// One store screenshot, fitted into a fixed height, loaded from an http(s) address; a grey fill
// stands in while it loads and when the answer is no image. A click hands the address to the desktop.
class ScreenshotTile : public QWidget
{
    Q_OBJECT

public:
    ScreenshotTile(Http::Client &http, UrlOpener &opener, const QString &address, QWidget *parent = nullptr);

    QUrl url() const { return m_url; }
    bool hasImage() const { return !m_image.isNull(); }
    bool isLoading() const { return m_runner.active(); }

    QSize sizeHint() const override;

Q_SIGNALS:
    void loaded();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QCoro::Task<> fetch(Run run);
    void open();

    Http::Client &m_http;
    UrlOpener &m_opener;
    QUrl m_url;
    QImage m_image;
    Runner m_runner;
};

} // namespace Zarvel
