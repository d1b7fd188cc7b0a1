#pragma once

#include "ui/sheet.h"

#include <QSet>
#include <QStringList>
#include <QUuid>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Zarvel {

class FlowLayout;
class Store;

// Edits the tags of chosen keywords: removes the current ones, adds a typed one or one of the
// offered ones. Every change goes through the store, and the sheet stays open.
class TagSheet : public Sheet
{
    Q_OBJECT

public:
    TagSheet(Store &store, QSet<QUuid> ids, QStringList presets, QWidget *parent = nullptr);

    // The tags the chosen keywords carry, each once, in code-point order.
    QStringList current() const;
    // The presets and the visible keywords' tags, each once, in code-point order, less `current`.
    static QStringList offered(const QStringList &presets, const QStringList &allTags,
                               const QStringList &current);
    QStringList offered() const;

    // Adds the field's tag to the keywords and empties the field.
    void addTyped();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *tagButton(const QString &tag, const QString &symbol, const QString &name);
    void rebuild();
    void refill(FlowLayout *flow, const QStringList &tags, bool removing);

    Store &m_store;
    QSet<QUuid> m_ids;
    QStringList m_presets;
    QLineEdit *m_field = nullptr;
    QWidget *m_currentBox = nullptr;
    FlowLayout *m_currentFlow = nullptr;
    FlowLayout *m_offeredFlow = nullptr;
    QStringList m_shownCurrent;
    QStringList m_shownOffered;
    bool m_built = false;
};

} // namespace Zarvel
