#pragma once

#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <optional>

class QHBoxLayout;

namespace Zarvel {

class Store;

// Filter chips above the keyword table: "Tümü" and one chip per tag of the visible keywords.
// Only one tag filters at a time; the filter itself lives in the store.
class TagBar : public QWidget
{
    Q_OBJECT

public:
    explicit TagBar(Store &store, QWidget *parent = nullptr);

    // The chip that a click on `tag` leaves active: none when it was already the active one.
    static std::optional<QString> toggled(const std::optional<QString> &filter, const QString &tag);

private:
    QPushButton *chip(const QString &label, bool on, const QString &name);
    void pick(const std::optional<QString> &filter);
    void rebuild();

    Store &m_store;
    QHBoxLayout *m_row;
    QStringList m_shownTags;
    QPointer<QPushButton> m_all;
    QList<QPushButton *> m_chips;
};

} // namespace Zarvel
