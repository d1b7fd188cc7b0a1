#pragma once

#include "core/model.h"
#include "core/net.h"
#include "core/store_records.h"
#include "services/screenshot_load.h"

#include <QWidget>

class QVBoxLayout;

namespace Zarvel {

class FailureLine;
class FlowLayout;
class Spinner;
class Store;
class UrlOpener;

// "Görseller": the store screenshots of the picked apps, one strip per app, the selected app first.
class ScreenshotsTab : public QWidget
{
    Q_OBJECT

public:
    ScreenshotsTab(Store &store, Net net, UrlOpener &opener, QWidget *parent = nullptr);

    QList<qint64> picked() const { return m_picked; }
    QList<StoreApp> apps() const { return m_apps; }
    bool isLoading() const { return m_loading; }

    // The first three tracked apps and the selected one.
    static QList<qint64> defaultChoice(const QList<TrackedApp> &apps, std::optional<qint64> selected);
    // The part of a name before the first ":", "-", "–" or "|", trimmed.
    static QString shortName(const QString &name);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void toggle(qint64 id);
    void refreshChips();
    void showStrips();
    void load();

    Store &m_store;
    Http::Client &m_http;
    UrlOpener &m_opener;
    QList<qint64> m_picked;
    QList<StoreApp> m_apps;
    bool m_loading = false;
    ScreenshotLoad m_load;

    QWidget *m_chips;
    FlowLayout *m_chipFlow;
    Spinner *m_spinner;
    FailureLine *m_failure;
    QVBoxLayout *m_strips;
};

} // namespace Zarvel
