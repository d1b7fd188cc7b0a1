#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

class QWidget;

namespace Zarvel {

class Notifier;
class Preferences;

// Says once per run that the program keeps going in the tray after its last window closed, as a
// desktop notification with the buttons "Tamam" and "Bir daha gösterme", unless the
// "backgroundNoticeMuted" preference is on. It goes away after six seconds, when a button is
// pressed, or when a window comes back.
class BackgroundNotice
{
public:
    static constexpr std::chrono::milliseconds hideAfter = std::chrono::seconds(6);

    BackgroundNotice(std::unique_ptr<Notifier> notifier, Preferences &preferences,
                     std::chrono::milliseconds hideDelay = hideAfter);
    ~BackgroundNotice();

    void show();
    // Takes the notice away; nothing happens when none is shown.
    void hide();
    bool shownThisLaunch() const { return m_shownThisLaunch; }
    bool isShown() const { return m_shown.has_value(); }

private:
    void chosen(const QString &key);

    std::unique_ptr<Notifier> m_notifier;
    Preferences &m_preferences;
    bool m_shownThisLaunch = false;
    std::optional<quint64> m_shown;
    QTimer m_hideTimer;
};

// Follows the application windows: while one is open the program is a windowed application; when
// the last one closes and the tray keeps the program running, it lives on in the tray and says so
// once. Without a tray, closing the last window quits (the application entry sets that).
class DockPolicy : public QObject
{
    Q_OBJECT

public:
    explicit DockPolicy(BackgroundNotice &notice, QObject *parent = nullptr);

    // Installs the application's policy, with the desktop's notifications, for the life of `owner`
    // (which the preferences outlive).
    static void start(Preferences &preferences, QObject *owner);

    // Whether a visible, titled application window other than `excluding` is open.
    static bool hasAppWindow(const QWidget *excluding = nullptr);
    // Applies what the open windows call for; shows the notice on the switch to the tray.
    void update(const QWidget *excluding = nullptr);
    bool isRegular() const { return m_regular; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    BackgroundNotice &m_notice;
    // The notice of a policy installed by start(), which goes with it.
    std::unique_ptr<BackgroundNotice> m_ownNotice;
    bool m_regular = true;
};

} // namespace Zarvel
