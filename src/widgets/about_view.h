#pragma once

#include <QWidget>

class QLabel;

namespace Zarvel {

class Store;
class UrlOpener;

// The about content: the brand, the version, what the application does and the counts of what it
// tracks. With `showsClose` it is the about window's content (560 wide, with "Kapat"); without it
// the settings window embeds it, in a scroll area, at whatever width that gives.
class AboutView : public QWidget
{
    Q_OBJECT

public:
    AboutView(Store &store, UrlOpener &opener, bool showsClose = true, QWidget *parent = nullptr);

    static constexpr int windowWidth = 560;

private:
    void showCounts();

    Store &m_store;
    QLabel *m_counts;
};

} // namespace Zarvel
