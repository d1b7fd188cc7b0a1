#include "l10n.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>

namespace Zarvel {

namespace {
std::unique_ptr<QTranslator> &translator()
{
    static std::unique_ptr<QTranslator> instance;
    return instance;
}

// Qt's own texts: the buttons of message boxes, the file panels.
std::unique_ptr<QTranslator> &qtTranslator()
{
    static std::unique_ptr<QTranslator> instance;
    return instance;
}

// Removes what `slot` holds, then loads `file` into it when there is such a file.
void replace(std::unique_ptr<QTranslator> &slot, const QString &file)
{
    if (slot) {
        QCoreApplication::removeTranslator(slot.get());
        slot.reset();
    }
    if (file.isEmpty())
        return;
    auto next = std::make_unique<QTranslator>();
    if (next->load(file)) {
        QCoreApplication::installTranslator(next.get());
        slot = std::move(next);
    }
}

QString &currentLanguage()
{
    static QString language = QStringLiteral("tr");
    return language;
}
} // namespace

QString tx(const char *key)
{
    return qtTrId(key);
}

namespace L10n {

void install(const QString &language)
{
    currentLanguage() = language;
    // Numbers and dates follow the interface language too.
    QLocale::setDefault(QLocale(language));
    // Turkish is the source of our texts, English the source of Qt's.
    replace(translator(), language == u"tr"
                              ? QString()
                              : QStringLiteral(":/i18n/zarvel_") + language + QStringLiteral(".qm"));
    replace(qtTranslator(), language == u"en"
                                ? QString()
                                : QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                                      QStringLiteral("/qtbase_") + language + QStringLiteral(".qm"));
}

QString current()
{
    return currentLanguage();
}

QString fill(const QString &format, const QVariantList &values)
{
    QString out;
    out.reserve(format.size() + 16);
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] != u'%' || i + 1 >= format.size()) {
            out += format[i];
            continue;
        }
        // A conversion runs to its conversion letter: "@", "d", "f", or "%" for a literal sign.
        qsizetype end = i + 1;
        while (end < format.size() && QStringView(u"@df%").indexOf(format[end]) < 0)
            ++end;
        if (end >= format.size()) {
            out += format.mid(i);
            break;
        }
        const QChar conversion = format[end];
        if (conversion == u'%') {
            out += u'%';
        } else if (next < values.size()) {
            const QVariant &value = values[next++];
            if (conversion == u'd') {
                out += QString::number(value.toLongLong());
            } else if (conversion == u'f') {
                // Only a precision may stand between the sign and the letter.
                QByteArray spec = format.mid(i, end - i + 1).toLatin1();
                if (std::any_of(spec.cbegin() + 1, spec.cend() - 1,
                                [](char c) { return c != '.' && !std::isdigit(uchar(c)); }))
                    spec = "%f";
                char buffer[128];
                std::snprintf(buffer, sizeof buffer, spec.constData(), value.toDouble());
                out += QString::fromLatin1(buffer);
            } else {
                out += value.toString();
            }
        }
        i = end;
    }
    return out;
}

} // namespace L10n
} // namespace Zarvel
