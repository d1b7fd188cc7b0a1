#pragma once

#include <QWidget>

class QPushButton;
class QToolButton;

namespace Zarvel {

// The brand row at the top of the sidebar: the mark, the name and the version open the about
// window; the gear opens the settings.
class BrandHeader : public QWidget
{
    Q_OBJECT

public:
    explicit BrandHeader(QWidget *parent = nullptr);

Q_SIGNALS:
    void aboutRequested();
    void settingsRequested();

private:
    QPushButton *m_about;
    QToolButton *m_settings;
};

} // namespace Zarvel
