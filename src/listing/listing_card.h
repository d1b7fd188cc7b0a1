#pragma once

#include "services/simulator.h"
#include "ui/card.h"

#include <optional>

namespace Zarvel {

class FlowLayout;
class LimitField;

// One listing version of the simulator: title, subtitle and keyword field with their counters, and
// chips for the wasted words and, against another version, the removed ones.
class ListingCard : public Card
{
    Q_OBJECT

public:
    ListingCard(const QString &title, const QString &subtitle, const QString &namePrefix,
                QWidget *parent = nullptr);

    Simulator::Listing listing() const;
    // Shows a listing without reporting an edit; `other` is the version whose dropped words to show.
    void show(const Simulator::Listing &listing, const std::optional<Simulator::Listing> &other);
    QStringList chipWords() const;

Q_SIGNALS:
    void edited(const Simulator::Listing &listing);

private:
    void showChips(const QStringList &wasted, const QStringList &removed);

    LimitField *m_title;
    LimitField *m_subtitle;
    LimitField *m_keywords;
    QWidget *m_chips;
    FlowLayout *m_flow;
    // The words the chips show now.
    QStringList m_wasted;
    QStringList m_removed;
};

} // namespace Zarvel
