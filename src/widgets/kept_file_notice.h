#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace Zarvel {

class Store;
class UrlOpener;

// A band across the window while the store holds a data file it set aside: that the file could not be
// read and why, or that another program had changed it, and where it lies now, with a button that opens
// its folder. Closing it tells the store, so no window shows it again.
class KeptFileNotice : public QWidget
{
    Q_OBJECT

public:
    // The store and the opener outlive it.
    KeptFileNotice(Store &store, UrlOpener &opener, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();
    void openFolder();

    Store &m_store;
    UrlOpener &m_opener;
    QLabel *m_title;
    QLabel *m_detail;
    QPushButton *m_open;
    QPushButton *m_close;
};

} // namespace Zarvel
