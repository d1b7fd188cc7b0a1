#pragma once

#include <QAbstractButton>

namespace Zarvel {

namespace Http {
class Client;
}

// A toggle chip for one tracked app: its icon and short name on a capsule.
class AppChip : public QAbstractButton
{
    Q_OBJECT

public:
    AppChip(Http::Client &http, qint64 appId, const QString &iconUrl, const QString &name,
            QWidget *parent = nullptr);

    qint64 appId() const { return m_appId; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qint64 m_appId;
};

} // namespace Zarvel
