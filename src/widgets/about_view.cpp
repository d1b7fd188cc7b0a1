#include "about_view.h"

#include "core/l10n.h"
#include "ui/style.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr int windowWidth = 560;
} // namespace

AboutView::AboutView(Store &store, bool showsClose, QWidget *parent)
    : QWidget(parent), m_store(store), m_showsClose(showsClose)
{
    if (m_showsClose)
        setFixedWidth(windowWidth);
    auto *column = new QVBoxLayout(this);
    auto *title = new QLabel(tx("Zarvel hakkında"));
    title->setObjectName(QStringLiteral("titleLabel"));
    title->setFont(Style::font(Style::TextStyle::Title3));
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
}

} // namespace Zarvel
