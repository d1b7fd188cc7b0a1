#pragma once

#include "placeholder_page.h"

#include <QList>

namespace Zarvel {

// One page of a hub or of the app page. `Owner` is the hub or page that holds the table; it hands
// the factory what the page needs (its store) and the signals to forward.
template <typename Owner> struct PageEntry
{
    // The Turkish title: the stored form and the interface text key.
    const char *title;
    // Builds the page; without one a PlaceholderPage with the title stands in.
    QWidget *(*make)(Owner &owner) = nullptr;
};

template <typename Owner> QWidget *makePage(const PageEntry<Owner> &entry, Owner &owner)
{
    return entry.make ? entry.make(owner) : new PlaceholderPage(entry.title);
}

template <typename Owner> QList<const char *> titlesOf(const QList<PageEntry<Owner>> &table)
{
    QList<const char *> titles;
    for (const PageEntry<Owner> &entry : table)
        titles.append(entry.title);
    return titles;
}

} // namespace Zarvel
