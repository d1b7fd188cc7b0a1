#pragma once

#include "core/http.h"
#include "core/run.h"

#include <QImage>
#include <QWidget>

#include <QCoroTask>

namespace Zarvel {

// An app's store artwork, `size` points square with rounded corners (radius 0.22 × size),
// loaded from an http or https address (the screenshot mode's demo icon address shows the demo
// icon); a light grey fill stands in while it loads, when there is no usable address and when
// loading fails.
class AppIcon : public QWidget
{
    Q_OBJECT

public:
    // Loads through `http`, which outlives it.
    explicit AppIcon(Http::Client &http, const QString &url = {}, int size = 40, QWidget *parent = nullptr);

    QString url() const { return m_url; }
    // A new address drops the image and any load still running, then loads afresh.
    void setUrl(const QString &url);
    int iconSize() const { return m_size; }
    bool hasImage() const { return !m_image.isNull(); }
    bool isLoading() const { return m_load.active(); }

    QSize sizeHint() const override { return {m_size, m_size}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QCoro::Task<> load(Run run, QUrl url);

    Http::Client &m_http;
    QString m_url;
    int m_size;
    QImage m_image;
    Runner m_load;
};

} // namespace Zarvel
