#pragma once

#include "ds.h"

#include <QDialog>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace Zarvel {

// A sheet over a window: its title in bold, the caller's content under it, and a footer of buttons
// at the bottom; Escape closes it. A size of height 0 fixes only the width, and the sheet takes the
// height of its content.
class Sheet : public QDialog
{
    Q_OBJECT

public:
    Sheet(const QString &title, QSize size, DS::TextStyle titleStyle = DS::TextStyle::Title2,
          QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_title; }
    // The column the content goes into, under the title.
    QVBoxLayout *column() const { return m_column; }
    // The row of buttons under the content, made on first use: call it once the content is in.
    QHBoxLayout *footer();
    // A button at the right end of the footer that closes the sheet.
    QPushButton *addCloseButton(const QString &text);

protected:
    bool event(QEvent *event) override;

private:
    // Takes the height the content needs at the sheet's width.
    void fitContent();

    bool m_fitsContent = false;
    QVBoxLayout *m_column;
    QLabel *m_title;
    QHBoxLayout *m_footer = nullptr;
};

} // namespace Zarvel
