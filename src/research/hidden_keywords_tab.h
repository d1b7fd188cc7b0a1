#pragma once

#include "core/model.h"
#include "core/net.h"
#include "services/hidden_keyword_scan.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

namespace Zarvel {

class FailureLine;
class Card;
class EmptyCard;
class HiddenWordChip;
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

    HiddenKeywordsTab(Store &store, Net net, QWidget *parent = nullptr);

    // Every tracked app but the selected one.
    QList<TrackedApp> rivals() const;
    std::optional<qint64> rivalId() const { return m_rivalId; }
    void setRivalId(std::optional<qint64> id);
    QString title() const { return m_title; }
    QList<Found> found() const { return m_found; }
    bool running() const { return m_scan.running(); }
    QString progress() const { return m_progress; }

    // Starts a scan of the chosen rival; returns at once.
    void scan();
    void stop();
    void copy() const;

private:
    QWidget *makeResults();
    void refresh();
    void fillPicker();
    void fillResults();
    void fillChips(const QList<Word> &hidden);
    void fillSearches();

    Store &m_store;
    std::optional<qint64> m_rivalId;
    QString m_title;
    QList<Found> m_found;
    QString m_progress;
    HiddenKeywordScan m_scan;

    QComboBox *m_picker;
    EmptyCard *m_noRivals;
    EmptyCard *m_noChoice;
    Card *m_scanCard;
    QPushButton *m_scanButton;
    QLabel *m_countLabel;
    Spinner *m_spinner;
    FailureLine *m_failure;
    QLabel *m_progressLabel;
    QPushButton *m_stopButton;
    // The result cards stay; a scan's step changes their texts, so a selection in the field or
    // an open picker is left alone.
    QWidget *m_results;
    Card *m_fieldCard;
    QLabel *m_fieldLabel;
    QWidget *m_chipBox;
    QList<HiddenWordChip *> m_chips;
    QWidget *m_searchBox;
    struct SearchRow
    {
        QWidget *row;
        QLabel *term;
        QLabel *rank;
    };
    QList<SearchRow> m_searchRows;
};

} // namespace Zarvel
