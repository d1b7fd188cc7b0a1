#pragma once

#include <QWidget>

namespace Zarvel {

// The brand row at the top of the sidebar, which opens the about and the settings window. Until it
// is built it shows the name.
class BrandHeader : public QWidget
{
    Q_OBJECT

public:
    explicit BrandHeader(QWidget *parent = nullptr);

Q_SIGNALS:
    void aboutRequested();
    void settingsRequested();
};

} // namespace Zarvel
