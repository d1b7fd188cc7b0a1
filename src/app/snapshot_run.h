#pragma once

#include "core/run.h"
#include "widgets/app_section.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

#include <optional>

class QWidget;

namespace Zarvel {

class Navigation;

// What the screenshot mode asks for. The application entry reads it from the environment once and
// hands it down.
struct SnapshotRequest
{
    // ZARVEL_SNAPSHOT, or the current folder when it is empty.
    QString folder;
    // ZARVEL_SNAPSHOT_WIDTH: 1300 unless the variable holds a positive number.
    int width = 1300;

    // Absent unless ZARVEL_SNAPSHOT is present, whatever its value (an empty one counts).
    static std::optional<SnapshotRequest> fromEnvironment();
};

// The capture run of the screenshot mode: shows each section of the app page in the main window in
// turn and writes it as "<section>.png" at twice the pixels into the request's folder, then quits
// the application. The window's client area is the request's width × 780 points.
class SnapshotRun : public QObject
{
    Q_OBJECT

public:
    // Starts the run and returns at once; it rests at `pace` (real timers when null) and ends with
    // the navigation. The navigation stores nothing in this mode, so the user's section stays as it
    // was.
    static void start(const SnapshotRequest &request, Navigation &navigation, Pace *pace = nullptr);

    // Twice the widget's size in pixels, with its logical size that of the widget; a null image
    // when it cannot be made.
    static QImage capture(QWidget *widget);

private:
    SnapshotRun(SnapshotRequest request, Navigation &navigation, Pace *pace);
    QCoro::Task<> walk(Run run);
    static QWidget *mainWindow();
    void present(QWidget *window) const;

    SnapshotRequest m_request;
    Navigation &m_navigation;
    Runner m_runner;
};

} // namespace Zarvel
