/*
 * Lays a dialog out as one column: the title first, then whatever the caller adds, then a footer
 * row appended when it is first asked for. A sheet made without a height measures that column in
 * the constructor, on show and on each layout request, so content added after construction still
 * sets its height.
 */
#include "sheet.h"

#include "esc_to_close.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zarvel {

Sheet::Sheet(const QString &title, QSize size, DS::TextStyle titleStyle, QWidget *parent)
    : QDialog(parent), m_column(new QVBoxLayout(this)), m_title(new QLabel(title))
{
    setWindowTitle(title);
    // A negative height counts as 0 here.
    m_fitsContent = size.height() <= 0;
    if (m_fitsContent) {
        setFixedWidth(size.width());
        fitContent();
    } else {
        setFixedSize(size);
    }
    m_title->setObjectName(QStringLiteral("titleLabel"));
    m_title->setFont(DS::boldFont(titleStyle));
    m_column->addWidget(m_title);
    escToClose(this);
}

bool Sheet::event(QEvent *event)
{
    // Fitting at Show too: the posted layout request may come only after the first clicks.
    if (event->type() == QEvent::Show && m_fitsContent)
        fitContent();
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::LayoutRequest && m_fitsContent)
        fitContent();
    return handled;
}

void Sheet::fitContent()
{
    // Wrapped text makes the height depend on the width, so the constructor fixes the width before
    // the first fit.
    setFixedHeight(m_column->hasHeightForWidth() ? m_column->totalHeightForWidth(width())
                                                 : m_column->totalSizeHint().height());
}

QHBoxLayout *Sheet::footer()
{
    if (!m_footer) {
        m_footer = new QHBoxLayout;
        m_column->addLayout(m_footer);
    }
    return m_footer;
}

QPushButton *Sheet::addCloseButton(const QString &text)
{
    auto *close = new QPushButton(text);
    close->setObjectName(QStringLiteral("closeButton"));
    // A push button in a dialog is auto-default unless told otherwise, and Enter could then close
    // the sheet.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    footer()->addStretch(1);
    footer()->addWidget(close);
    return close;
}

} // namespace Zarvel
