#pragma once

#include "ds.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace Zarvel {

// The head of a page: its title in the third-level title style, bold, over a grey intro that wraps
// over as many lines as it needs, and the page's own controls at the right edge. A page may put a
// symbol before the title and a grey overline (a date) above it.
class PageHeader : public QWidget
{
    Q_OBJECT

public:
    explicit PageHeader(const QString &title, const QString &intro = {}, QWidget *parent = nullptr);

    // Adds a control at the right edge, after those added before.
    void addTrailing(QWidget *control, Qt::Alignment alignment = Qt::AlignTop);
    // Puts a symbol before the title, on its line.
    void addLeading(QWidget *symbol);
    void setTitleStyle(DS::TextStyle style);
    // A short grey line above the title; hidden while empty.
    void setOverline(const QString &text);
    void setTitle(const QString &text);
    void setIntro(const QString &text);
    QLabel *titleLabel() const { return m_title; }
    QLabel *introLabel() const { return m_intro; }
    QLabel *overlineLabel() const { return m_overline; }

private:
    QHBoxLayout *m_row;
    QHBoxLayout *m_titleRow;
    QLabel *m_overline;
    QLabel *m_title;
    QLabel *m_intro;
};

} // namespace Zarvel
