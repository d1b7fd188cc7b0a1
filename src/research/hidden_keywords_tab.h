#pragma once

#include "core/model.h"

#include <QWidget>

#include <QCoroTask>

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
    struct Found
    {
        QString term;
        qint64 rank = 0;
        bool operator==(const Found &) const = default;
    };
    struct Word
    {
        QString word;
        qint64 best = 0;
        bool operator==(const Word &) const = default;
    };

    explicit HiddenKeywordsTab(Store &store, QWidget *parent = nullptr);

    // Lower-cased runs of letters, marks and digits.
    static QStringList words(const QString &text);
    // The found searches' words of two or more characters that are not in the title, best rank first.
    static QList<Word> hiddenWords(const QList<Found> &found, const QString &title);
    // The words joined by commas while they fit into 100 user-perceived characters.
    static QString field(const QList<Word> &hidden);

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
    QCoro::Task<> run(TrackedApp rival, quint64 id);
    void refresh();
    void fillPicker();
    void fillResults();

    Store &m_store;
    std::optional<qint64> m_rivalId;
    QString m_title;
    QList<Found> m_found;
    bool m_running = false;
    QString m_progress;
    // The scan that owns the results, and whether it was told to stop.
    quint64 m_scanId = 0;
    bool m_stopRequested = false;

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
