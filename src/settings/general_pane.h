#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;

namespace Zarvel {

class Keychain;
class Relauncher;
class Store;
class Updater;

// The first settings pane: language, default country, notifications, the background notice, what
// is connected and the keyboard shortcuts. The status rows follow what is saved, read again each
// time the pane is shown and whenever the key store or the preferences announce a change.
class GeneralPane : public QWidget
{
    Q_OBJECT

public:
    GeneralPane(Store &store, Keychain &keychain, Updater &updater, Relauncher &relauncher,
                QWidget *parent = nullptr);

    static constexpr auto noticeMutedKey = "backgroundNoticeMuted";

    void refreshStatus();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *basics(Relauncher &relauncher);
    QWidget *statusSection();
    QWidget *shortcuts();

    Store &m_store;
    Keychain &m_keychain;
    QCheckBox *m_notice;
    QLabel *m_claudeStatus;
    QLabel *m_hookStatus;
    QLabel *m_ascStatus;
    QLabel *m_syncStatus;
};

} // namespace Zarvel
