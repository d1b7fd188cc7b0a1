#pragma once

#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <optional>

class QWidget;

namespace Zarvel {

// The capture run of the screenshot mode: shows each section of the app page in the main window in
// turn and writes it as "<section>.png" at twice the pixels into the folder ZARVEL_SNAPSHOT names
// (the current folder when it is empty), then quits the application. The window's client area is
// ZARVEL_SNAPSHOT_WIDTH × 780 points (1300 wide unless the variable holds a positive number).
class SnapshotRun : public QObject
{
    Q_OBJECT

public:
    // Starts the run when ZARVEL_SNAPSHOT is present and returns at once; nothing otherwise.
    static void runIfRequested();
    ~SnapshotRun() override;
    // The run started by runIfRequested(), while it lasts.
    static SnapshotRun *current();

    QString folder() const { return m_folder; }
    int width() const { return m_width; }

    // Twice the widget's size in pixels, with its logical size that of the widget; a null image
    // when it cannot be made.
    static QImage capture(QWidget *widget);

Q_SIGNALS:
    // The "section" preference now names the section to capture; the windows follow it.
    void sectionStored();

private:
    explicit SnapshotRun(QObject *parent = nullptr);
    QCoro::Task<> run();
    static QWidget *mainWindow();
    void present(QWidget *window) const;
    void restoreSection();

    QString m_folder;
    int m_width;
    // Before the first section, and before each capture: time for the pages to lay out and load.
    std::chrono::milliseconds m_settle;
    std::chrono::milliseconds m_pause;
    // The "section" preference before the run; absent when it had none.
    std::optional<QJsonValue> m_sectionBefore;
    bool m_restored = false;
};

} // namespace Zarvel
