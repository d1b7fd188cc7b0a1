/*
 * Builds the sidebar's foot, or leaves it hidden and without a layout in demo mode. Otherwise the
 * constructor stacks a divider over the button from feedbackButton(), whose click passes the
 * feedback address to the opener. The opener is held by reference, so it must outlive the footer.
 */
#include "sidebar_footer.h"

#include "core/app_info.h"
#include "core/l10n.h"
#include "ui/divider.h"
#include "ui/ds.h"
#include "ui/symbol_label.h"
#include "ui/url_opener.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr int dividerGap = 4;
constexpr int buttonPadding = 5;
constexpr int symbolSize = 12;
constexpr int labelSpacing = 6;
} // namespace

SidebarFooter::SidebarFooter(UrlOpener &opener, bool demo, QWidget *parent)
    : QWidget(parent), m_opener(opener)
{
    setObjectName(QStringLiteral("sidebarFooter"));
    // The screenshot mode shows no feedback link: no divider, no button, no space.
    if (demo) {
        // An explicit hide stays in force when the parent is shown later, and a layout gives a
        // hidden widget no space.
        setVisible(false);
        return;
    }
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *divider = new Divider;
    divider->setObjectName(QStringLiteral("footerDivider"));
    column->addWidget(divider);
    column->addSpacing(dividerGap);
    column->addWidget(feedbackButton());
}

QPushButton *SidebarFooter::feedbackButton()
{
    auto *button = new QPushButton;
    button->setObjectName(QStringLiteral("feedbackButton"));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const QString text = tx("Geri bildirim gönder");
    // The button's own text stays empty because a child label shows the words, so assistive tools
    // need the name set here.
    button->setAccessibleName(text);

    // The symbol and the text sit at the leading edge of a full-width button.
    auto *row = new QHBoxLayout(button);
    row->setContentsMargins(0, buttonPadding, 0, buttonPadding);
    row->setSpacing(labelSpacing);
    auto *label = new QLabel(text);
    label->setObjectName(QStringLiteral("feedbackLabel"));
    label->setFont(DS::font(DS::TextStyle::Caption));
    row->addWidget(new SymbolLabel(QStringLiteral("bubble.left.and.text.bubble.right"), symbolSize));
    row->addWidget(label);
    row->addStretch(1);
    // A push button works out its size from its own text and icon, not from a layout placed inside
    // it. Without this minimum the symbol and label could be cut off.
    button->setMinimumHeight(row->sizeHint().height());
    DS::setForeground(button, DS::secondary());

    // The address is asked for at each click, not when the button is built.
    connect(button, &QPushButton::clicked, this, [this] { m_opener.open(AppInfo::feedbackURL()); });
    return button;
}

} // namespace Zarvel
