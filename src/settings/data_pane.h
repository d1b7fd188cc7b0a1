#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;

namespace Zarvel {

class FilePanels;
class Store;
class UrlOpener;

// The "Veri" settings pane: where the data file lives (this computer or the iCloud Drive folder),
// how much it holds, and the file viewer and export buttons. It follows the store as it changes.
class DataPane : public QWidget
{
    Q_OBJECT

public:
    DataPane(Store &store, UrlOpener &opener, FilePanels &panels, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *syncSection();
    QWidget *fileSection();
    void showStore();
    void elideLocation();
    void revealDataFile();

    Store &m_store;
    UrlOpener &m_opener;
    FilePanels &m_panels;
    QCheckBox *m_iCloud;
    QLabel *m_iCloudNote;
    QLabel *m_location;
    QLabel *m_counts;
    QString m_locationText;
};

} // namespace Zarvel
