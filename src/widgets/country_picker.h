#pragma once

#include <QPushButton>

class QLabel;

namespace Zarvel {

class CountryList;
class Popover;
class Store;

// The compact button that shows the store's country and opens the searchable country list under
// it; a pick sets the store's country for the whole application and closes the list.
class CountryPicker : public QPushButton
{
    Q_OBJECT

public:
    explicit CountryPicker(Store &store, QWidget *parent = nullptr);

    // The list while it is open; every opening starts a fresh one.
    CountryList *list() const;
    bool isOpen() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    void toggle();
    void showCountry();

    Store &m_store;
    QWidget *m_label;
    QLabel *m_text;
    Popover *m_popover;
};

} // namespace Zarvel
