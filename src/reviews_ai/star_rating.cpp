/*
 * Shows a rating as a row of five star symbols with one colour and an accessible text; it is fixed
 * at construction.
 */
#include "star_rating.h"

#include "core/l10n.h"
#include "ui/ds.h"
#include "ui/symbol_label.h"

#include <QHBoxLayout>

namespace Zarvel {

namespace {
constexpr int starSize = 11;
constexpr int starCount = 5;
} // namespace

StarRating::StarRating(int rating, QWidget *parent) : QWidget(parent), m_rating(rating)
{
    setObjectName(QStringLiteral("starRating"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    // A rating of 3 fills positions 0 to 2. Zero or less fills none, 5 or more all five.
    for (int i = 0; i < starCount; ++i)
        row->addWidget(
            new SymbolLabel(i < rating ? QStringLiteral("star.fill") : QStringLiteral("star"), starSize));
    DS::setForeground(this, rating < 3 ? DS::down() : DS::caution());
    setAccessibleName(fill(tx("%lld ★"), qint64(rating)));
}

QStringList StarRating::symbols() const
{
    QStringList names;
    // Children are found in the order they were added, which is left to right.
    for (const SymbolLabel *star : findChildren<SymbolLabel *>())
        names.append(star->symbol());
    return names;
}

} // namespace Zarvel
