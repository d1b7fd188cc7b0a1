#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>

class QUrl;

namespace Zarvel {

class Updater;
class UrlOpener;

// Tells the outcome of an update check in a small window: a newer version with the button that
// opens its download page in the browser, "up to date", or why the check failed.
class UpdatePrompt : public QObject
{
    Q_OBJECT

public:
    UpdatePrompt(Updater &updater, UrlOpener &opener, QObject *parent = nullptr);
    ~UpdatePrompt() override;

    // The window on screen, if any.
    QMessageBox *message() const { return m_message; }

private:
    void offer(const QString &version, const QUrl &page);
    void tell(const QString &title, const QString &text);
    QMessageBox *replaceMessage(const QString &title, const QString &text);

    UrlOpener &m_opener;
    QPointer<QMessageBox> m_message;
};

} // namespace Zarvel
