#pragma once

#include "widgets/app_section.h"

#include <QAbstractButton>

class QLabel;

namespace Zarvel {

class SymbolLabel;

// One section of the sidebar: its symbol and title and, for the keywords, a count. The chosen row
// is drawn white on the accent colour.
class SidebarRow : public QAbstractButton
{
    Q_OBJECT

public:
    explicit SidebarRow(AppSection section, QWidget *parent = nullptr);

    AppSection section() const { return m_section; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    // Hidden at zero.
    void setCount(qsizetype count);
    QString countText() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void applyForeground();

    AppSection m_section;
    bool m_selected = false;
    SymbolLabel *m_symbol;
    QLabel *m_title;
    QLabel *m_count;
};

} // namespace Zarvel
