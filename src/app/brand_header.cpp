#include "brand_header.h"

#include "core/l10n.h"
#include "ui/style.h"

#include <QHBoxLayout>
#include <QLabel>

namespace Zarvel {

BrandHeader::BrandHeader(QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto *name = new QLabel(tx("Zarvel"));
    name->setFont(Style::font(14, QFont::Bold));
    row->addWidget(name);
    row->addStretch(1);
}

} // namespace Zarvel
