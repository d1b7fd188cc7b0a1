/*
 * Turns the outcome of an update check into one small message box. The updater's signals lead to
 * offer or tell, and both get their box from replaceMessage, which deletes the previous one first,
 * so a second outcome never stacks on the first. The boxes are shown without waiting for an
 * answer; a click arrives later through its connection.
 */
#include "update_prompt.h"

#include "core/app_info.h"
#include "core/l10n.h"
#include "services/updater.h"
#include "ui/url_opener.h"

#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace Zarvel {

UpdatePrompt::UpdatePrompt(Updater &updater, UrlOpener &opener, QObject *parent)
    : QObject(parent), m_opener(opener)
{
    connect(&updater, &Updater::updateAvailable, this, &UpdatePrompt::offer);
    connect(&updater, &Updater::upToDate, this, [this](const QString &version) {
        tell(tx("Zarvel güncel"), fill(tx("Sürüm %@ en yeni sürüm."), version));
    });
    connect(&updater, &Updater::checkFailed, this,
            [this](const QString &reason) { tell(tx("Güncelleme denetlenemedi"), reason); });
}

UpdatePrompt::~UpdatePrompt()
{
    // The box has no parent that would delete it. If it has already been closed, the pointer is
    // null and this does nothing.
    delete m_message;
}

QMessageBox *UpdatePrompt::replaceMessage(const QString &title, const QString &text)
{
    delete m_message;
    m_message = new QMessageBox(QMessageBox::Information, tx("Zarvel"), title);
    m_message->setObjectName(QStringLiteral("updateMessageBox"));
    // Closing destroys the box, which also clears m_message, so message() then returns null.
    m_message->setAttribute(Qt::WA_DeleteOnClose);
    // In plain text, angle brackets in the title show as written instead of being taken as markup.
    m_message->setTextFormat(Qt::PlainText);
    m_message->setInformativeText(text);
    return m_message;
}

void UpdatePrompt::offer(const QString &version, const QUrl &page)
{
    QMessageBox *message =
        replaceMessage(fill(tx("Zarvel %@ hazır"), version),
                       fill(tx("Sende %@ var. İndirme sayfası tarayıcıda açılır."), AppInfo::version()));
    // The click handler keeps its own copy of the page address, as offer has returned by the time
    // of the click.
    QPushButton *open = message->addButton(tx("İndirme sayfasını aç"), QMessageBox::AcceptRole);
    open->setObjectName(QStringLiteral("openPageButton"));
    message->addButton(tx("Sonra"), QMessageBox::RejectRole)->setObjectName(QStringLiteral("laterButton"));
    message->setDefaultButton(open);
    // Only the page is opened; the check itself never downloads anything.
    connect(open, &QPushButton::clicked, this, [this, page] { m_opener.open(page); });
    message->show();
}

void UpdatePrompt::tell(const QString &title, const QString &text)
{
    QMessageBox *message = replaceMessage(title, text);
    message->addButton(QMessageBox::Ok);
    message->show();
}

} // namespace Zarvel
