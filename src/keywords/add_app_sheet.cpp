#include "add_app_sheet.h"

#include "core/l10n.h"
#include "shell/components/style.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr QSize sheetSize(620, 560);
} // namespace

AddAppSheet::AddAppSheet(Store &store, QWidget *parent) : QDialog(parent), m_store(store)
{
    setWindowTitle(tx("Uygulama ekle"));
    setFixedSize(sheetSize);
    auto *column = new QVBoxLayout(this);
    auto *title = new QLabel(tx("Uygulama ekle"));
    title->setObjectName(QStringLiteral("titleLabel"));
    title->setFont(Style::font(Style::TextStyle::Title3));
    column->addWidget(title);
    column->addStretch(1);
    auto *buttons = new QDialogButtonBox;
    QPushButton *done = buttons->addButton(tx("Bitti"), QDialogButtonBox::AcceptRole);
    done->setObjectName(QStringLiteral("doneButton"));
    done->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    column->addWidget(buttons);
}

} // namespace Zarvel
