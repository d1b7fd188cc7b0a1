#pragma once

#include "core/model.h"
#include "services/hidden_keyword_scan.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

namespace Zarvel {

class Card;
class EmptyCard;
class Spinner;
class Store;

// A rival's hidden keywords: the words of searches the rival ranks in that are not in its title,
// as a guessed keyword field of at most 100 characters.
class HiddenKeywordsTab : public QWidget
{
    Q_OBJECT

public:
    using Found = HiddenKeywordScan::Found;
    using Word = HiddenKeywordScan::Word;

    explicit HiddenKeywordsTab(Store &store, QWidget *parent = nullptr);

    // Every tracked app but the selected one.
    QList<TrackedApp> rivals() const;
    std::optional<qint64> rivalId() const { return m_rivalId; }
    void setRivalId(std::optional<qint64> id);
    QString title() const { return m_title; }
    QList<Found> found() const { return m_found; }
    bool running() const { return m_running; }
    QString progress() const { return m_progress; }

    // Starts a scan of the chosen rival; returns at once.
    void scan();
    void stop();
    void copy() const;

private:
    void refresh();
    void fillPicker();
    void fillResults();

    Store &m_store;
    std::optional<qint64> m_rivalId;
    QString m_title;
    QList<Found> m_found;
    bool m_running = false;
    QString m_progress;
    HiddenKeywordScan m_scan;

    QComboBox *m_picker;
    EmptyCard *m_noRivals;
    EmptyCard *m_noChoice;
    Card *m_scanCard;
    QPushButton *m_scanButton;
    QLabel *m_countLabel;
    Spinner *m_spinner;
    QLabel *m_progressLabel;
    QPushButton *m_stopButton;
    QWidget *m_results;
};

} // namespace Zarvel
