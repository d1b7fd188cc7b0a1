/*
 * Lays out a lock symbol and a wrapping paragraph in one row, then tells the parent layout that
 * the row's height depends on its width. The text is fixed at construction, so nothing here
 * refreshes later.
 */
#include "privacy_note.h"

#include "core/l10n.h"
#include "ui/ds.h"
#include "ui/symbol_label.h"

#include <QHBoxLayout>
#include <QLabel>

namespace Zarvel {

namespace {
constexpr int symbolSize = 14;
constexpr int spacing = 6;
} // namespace

PrivacyNote::PrivacyNote(QWidget *parent)
    : QWidget(parent),
      m_text(new QLabel(tx("Verilerin bu bilgisayarda kalır. Hesap yok, veri toplamayız. Zarvel yalnız "
                           "App Store'un herkese açık verisini ve güncelleme için sürüm bilgisini okur."),
                        this))
{
    setObjectName(QStringLiteral("privacyNote"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    auto *lock = new SymbolLabel(QStringLiteral("lock.shield"), symbolSize, this);
    // Top alignment keeps the lock at the first line when the paragraph wraps; the default would
    // centre it against the whole block.
    row->addWidget(lock, 0, Qt::AlignTop);
    m_text->setObjectName(QStringLiteral("privacyLabel"));
    m_text->setWordWrap(true);
    m_text->setFont(DS::font(DS::TextStyle::Callout));
    m_text->setAccessibleName(m_text->text());
    // The stretch hands the spare width to the text, since the lock has a stretch of 0.
    row->addWidget(m_text, 1);
    DS::setForeground(this, DS::secondary());
    // Wrapped text asks for the height its width needs; it never grows sideways past its parent.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

} // namespace Zarvel
