#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace Zarvel {

// The head of a page: its title in the third-level title style, bold, over a grey intro that wraps
// over as many lines as it needs, and the page's own controls at the right edge.
class PageHeader : public QWidget
{
    Q_OBJECT

public:
    explicit PageHeader(const QString &title, const QString &intro = {}, QWidget *parent = nullptr);

    // Adds a control at the right edge, after those added before.
    void addTrailing(QWidget *control, Qt::Alignment alignment = Qt::AlignTop);
    void setTitle(const QString &text);
    void setIntro(const QString &text);
    QLabel *titleLabel() const { return m_title; }
    QLabel *introLabel() const { return m_intro; }

private:
    QHBoxLayout *m_row;
    QLabel *m_title;
    QLabel *m_intro;
};

} // namespace Zarvel
