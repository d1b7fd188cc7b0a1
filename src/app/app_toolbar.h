#pragma once

#include <QToolBar>

class QLabel;
class QToolButton;

namespace Zarvel {

class FilePanels;
class Refresher;
class Store;
class UrlOpener;

// The app page's toolbar: the store country, the PDF report, the CSV export and the refresh of
// all ranks, which gives way to the refresh's progress while any refresh runs.
class AppToolbar : public QToolBar
{
    Q_OBJECT

public:
    AppToolbar(Store &store, Refresher &refresher, UrlOpener &opener, FilePanels &panels,
               QWidget *parent = nullptr);

private:
    QToolButton *addButton(const QString &name, const QString &text, const QString &symbol,
                           const QString &help);
    QWidget *buildRefreshItem();
    void showRefreshState();

    Store &m_store;
    Refresher &m_refresher;
    UrlOpener &m_opener;
    FilePanels &m_panels;
    QWidget *m_refreshItem;
    QToolButton *m_refreshButton;
    QWidget *m_progress;
    QLabel *m_progressLabel;
};

} // namespace Zarvel
