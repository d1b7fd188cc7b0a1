#pragma once

#include <QString>
#include <QVariant>

namespace Zarvel {

// Looks up a Turkish interface text in the current interface language; the key itself when
// the language has no translation (Turkish is the source language).
QString tx(const char *key);

namespace L10n {

// Loads the translations of a language code ("tr", "en", "es"); Turkish needs none. They are the
// process's, as Qt keeps installed translators: every window and every text follows one language.
void install(const QString &language);
// The language whose translations are installed.
QString current();

// Fills the placeholders of a format in order: "%@" takes any value as text, "%lld", "%ld" and "%d"
// an integer, "%.Nf" a number printed as C's printf does; "%%" is a literal sign.
QString fill(const QString &format, const QVariantList &values);

} // namespace L10n

template <typename... Args> QString fill(const QString &format, const Args &...values)
{
    return L10n::fill(format, QVariantList{QVariant::fromValue(values)...});
}

} // namespace Zarvel
