#pragma once

#include <QWidget>

class QLabel;

namespace Zarvel {

class Spinner;
class Store;
class SymbolLabel;

// The thin bar under the app page: the refresh state on the left (its progress while it runs, the
// time of the last one, or that there was none), then the store country, the number of the
// selected app's keywords in that country and where the data file lives, and a warning while saves
// fail, with their reason. It only shows store state.
class StatusBar : public QWidget
{
    Q_OBJECT

public:
    explicit StatusBar(Store &store, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();

    Store &m_store;
    QWidget *m_progress;
    Spinner *m_spinner;
    QLabel *m_progressLabel;
    QWidget *m_lastRefresh;
    SymbolLabel *m_lastRefreshSymbol;
    QLabel *m_lastRefreshLabel;
    QLabel *m_countryLabel;
    QLabel *m_keywordsLabel;
    SymbolLabel *m_storageSymbol;
    QLabel *m_storageLabel;
    // Shown while the data reaches only memory; its tooltip tells why.
    QLabel *m_saveWarning;
};

} // namespace Zarvel
