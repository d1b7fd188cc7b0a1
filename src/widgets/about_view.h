#pragma once

#include <QWidget>

namespace Zarvel {

class Store;

// The about content: the brand, the version and what the application does. With `showsClose` it
// is the about window's content, without it the settings window's about pane. Until it is built it
// shows its title.
class AboutView : public QWidget
{
    Q_OBJECT

public:
    explicit AboutView(Store &store, bool showsClose = true, QWidget *parent = nullptr);

private:
    Store &m_store;
    bool m_showsClose;
};

} // namespace Zarvel
