#pragma once

#include "core/model.h"

#include <QAbstractButton>

class QLabel;
class QToolButton;

namespace Zarvel {

class SymbolLabel;
namespace Http {
class Client;
}

// One tracked app in the app switcher's list: icon, name and keyword count, then a checkmark on
// the selected app or, while the pointer is over the row, a remove button in its place. The
// context menu opens the store page or asks to remove the app. Pressing the row chooses it.
class AppSwitcherRow : public QAbstractButton
{
    Q_OBJECT

public:
    AppSwitcherRow(Http::Client &http, const TrackedApp &app, qsizetype keywordCount, bool selected,
                   QWidget *parent = nullptr);

    qint64 appId() const { return m_appId; }
    bool isSelectedApp() const { return m_selected; }
    // Shows the remove button in place of the checkmark.
    void setHovered(bool hovered);
    bool isHovered() const { return m_hovered; }

Q_SIGNALS:
    void entered();
    void left();
    void openInStoreRequested();
    void removeRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    qint64 m_appId;
    bool m_selected;
    bool m_hovered = false;
    QToolButton *m_remove;
    SymbolLabel *m_check;
};

} // namespace Zarvel
