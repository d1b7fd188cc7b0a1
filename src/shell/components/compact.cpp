#include "compact.h"

#include "core/l10n.h"

#include <unicode/numberformatter.h>

namespace Zarvel {

QString compact(qint64 value)
{
    // The locale is read on every call: the language can change while the program runs.
    const icu::Locale locale(L10n::current().toLatin1().constData());
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = icu::number::NumberFormatter::withLocale(locale)
                                        .notation(icu::number::Notation::compactShort())
                                        .formatInt(value, status)
                                        .toString(status);
    if (U_FAILURE(status))
        return QString::number(value);
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

} // namespace Zarvel
