#pragma once

#include <QGroupBox>

class QCheckBox;
class QPushButton;

namespace Zarvel {

class Updater;

// The "Güncelleme" section of the settings' general pane: automatic checks, the version with a
// check button, and what a check reads. Hidden for good when updating is off.
class UpdateSettings : public QGroupBox
{
    Q_OBJECT

public:
    explicit UpdateSettings(Updater &updater, QWidget *parent = nullptr);

    void setVisible(bool visible) override;

private:
    Updater &m_updater;
    QCheckBox *m_automatic;
    QPushButton *m_checkNow;
};

} // namespace Zarvel
