#pragma once

#include <QStringList>
#include <QWidget>

#include "core/countries.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;

namespace Zarvel {

class Store;

// The searchable list of the storefronts inside the country picker. Typing filters the countries
// by name (cased by the interface language's rules) or by their exact code; the countries where
// the selected app tracks keywords come first. The arrow keys move the highlight, Return or a
// click picks. It opens with the store's country highlighted and centred.
class CountryList : public QWidget
{
    Q_OBJECT

public:
    explicit CountryList(Store &store, QWidget *parent = nullptr);

    QString query() const;
    // The entries the query lets through, in the order shown.
    QList<Country> filtered() const { return m_filtered; }
    // The highlighted country's code; empty when none is.
    QString highlighted() const { return m_highlighted; }
    // Moves the highlight by `step` rows, stopping at either end; with no highlight it goes to the
    // first row. The new row is scrolled to the middle or, with `centre` off, only into view.
    void move(int step, bool centre);

Q_SIGNALS:
    void picked(const QString &code);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void queryChanged();
    void rebuild();
    void setHighlighted(const QString &code);
    void pickHighlightedOrFirst();

    Store &m_store;
    QLineEdit *m_field;
    QToolButton *m_clear;
    QListWidget *m_list;
    QLabel *m_empty;
    QList<Country> m_filtered;
    QString m_highlighted;
};

} // namespace Zarvel
