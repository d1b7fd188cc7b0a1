#pragma once

#include <QList>
#include <QString>

namespace Zarvel {

// A storefront: its lower-case code and its label (flag, one space, name in the interface language).
struct Country
{
    QString code;
    QString label;

    bool operator==(const Country &) const = default;
};

// The 52 storefronts in the order lists offer them; labels are built anew in the current language.
QList<Country> countries();
// The label of a listed code (exact match); any other text comes back upper-cased, without a flag.
QString countryName(const QString &code);

} // namespace Zarvel
