#pragma once

#include "services/simulator.h"

#include <QWidget>

#include <optional>

class QGridLayout;
class QLabel;
class QPushButton;

namespace Zarvel {

class Card;
class EmptyCard;
class ListingCard;
class Store;
class SubTabs;

// "Ne olur?": tries a new title, subtitle and keyword field against the tracked keywords of the
// selected app before they are published. Both texts are kept per app in the preferences.
class SimulatorTab : public QWidget
{
    Q_OBJECT

public:
    enum class Filter { changed, all };

    explicit SimulatorTab(Store &store, QWidget *parent = nullptr);

    Simulator::Listing oldListing() const { return m_old; }
    Simulator::Listing newListing() const { return m_new; }
    std::optional<qint64> loadedFor() const { return m_loadedFor; }

    // The first listing of an app that has none saved: its name, split when it is too long for a title.
    static Simulator::Listing derived(const QString &name);
    static bool isRising(const Simulator::Row &row);
    static bool isFalling(const Simulator::Row &row);
    // The change of the popularity-weighted visibility, in percent.
    static double visibilityChange(const QList<Simulator::Row> &rows);
    static QString percentText(double change);
    static bool isShown(const Simulator::Row &row, Filter filter);
    // Words of `other` that `own` no longer has, each once, in code-point order.
    static QStringList removedWords(const Simulator::Listing &other, const Simulator::Listing &own);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildHeader();
    QWidget *buildTable();
    void loadState();
    void setListings(const Simulator::Listing &old, const Simulator::Listing &edited);
    void refresh();
    void refreshStats(const QList<Simulator::Row> &rows);
    void refreshRows(const QList<Simulator::Row> &rows);

    Store &m_store;
    Simulator::Listing m_old;
    Simulator::Listing m_new;
    std::optional<qint64> m_loadedFor;
    Filter m_filter = Filter::changed;

    QPushButton *m_reset;
    ListingCard *m_oldCard;
    ListingCard *m_newCard;
    QWidget *m_stats;
    EmptyCard *m_empty;
    Card *m_tableCard;
    SubTabs *m_filterTabs;
    QWidget *m_grid;
    QLabel *m_noChange;
};

} // namespace Zarvel
