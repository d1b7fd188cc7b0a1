#include "keyword_detail.h"

#include "core/l10n.h"
#include "ui/style.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr QSize sheetSize(640, 600);
} // namespace

KeywordDetail::KeywordDetail(Store &store, TrackedKeyword keyword, QWidget *parent)
    : QDialog(parent), m_store(store), m_keyword(std::move(keyword))
{
    // The term is the user's own text, shown as it stands.
    const QString quoted = u'\u201C' + m_keyword.term + u'\u201D';
    setWindowTitle(quoted);
    setFixedSize(sheetSize);
    auto *column = new QVBoxLayout(this);
    auto *title = new QLabel(quoted);
    title->setObjectName(QStringLiteral("titleLabel"));
    title->setTextFormat(Qt::PlainText);
    title->setFont(Style::font(Style::TextStyle::Title3));
    column->addWidget(title);
    column->addStretch(1);
    auto *buttons = new QDialogButtonBox;
    buttons->addButton(tx("Kapat"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("closeButton"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
}

} // namespace Zarvel
