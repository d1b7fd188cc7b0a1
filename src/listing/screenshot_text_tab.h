#pragma once

#include "screenshot_reader.h"

#include "core/net.h"
#include "services/screenshot_text_scan.h"

#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace Zarvel {

class FailureLine;
class Spinner;
class Store;

// "Görsel metinleri": the text in the store screenshots of every tracked app, read on this machine,
// and the words that at least two rivals' screenshots share and the selected app's lack.
class ScreenshotTextTab : public QWidget
{
    Q_OBJECT

public:
    using AppText = ScreenshotTextScan::AppText;

    ScreenshotTextTab(Store &store, Net net, QWidget *parent = nullptr);

    QList<AppText> results() const { return m_results; }
    bool isRunning() const { return m_scan.running(); }
    // Words in the screenshots of at least two other apps and not in mine, most shared first.
    static QList<std::pair<QString, int>> missing(const QList<AppText> &results,
                                                  std::optional<qint64> selected);

    static constexpr int linesShown = 12;
    static constexpr int chipsShown = 40;

    // Reads the screenshots of every tracked app afresh; returns at once.
    void run();

private:
    // Shows the reading's state; `name` is the app being read.
    void showProgress(const QString &name);
    void refresh();
    QWidget *appCard(const AppText &text);

    Store &m_store;
    QList<AppText> m_results;
    // Outlives the scan, whose readings it waits for when it goes.
    ScreenshotReader m_reader;
    ScreenshotTextScan m_scan;

    QPushButton *m_read;
    QWidget *m_progressRow;
    QLabel *m_progress;
    FailureLine *m_failure;
    QVBoxLayout *m_content;
};

} // namespace Zarvel
