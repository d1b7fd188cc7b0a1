/*
 * Shows the newest weekly note, or a line saying why there is none, with a button that requests a
 * new one. Store changes, key changes and both ends of a run lead to refresh(), which sets the
 * widgets from the store, the keychain, m_busy and m_error. A click starts generate(), a coroutine
 * that sets m_busy, waits for the summary to be made and records a failure as text. The written
 * note isn't taken from that call: refresh() reads it from the store.
 */
#include "weekly_card.h"

#include "core/date_format.h"
#include "core/error.h"
#include "core/l10n.h"
#include "core/store.h"
#include "services/keychain.h"
#include "services/weekly_summary.h"
#include "ui/card.h"
#include "ui/ds.h"
#include "ui/hover_tip.h"
#include "ui/icons.h"
#include "ui/markdown_text.h"
#include "ui/spinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr int spinnerSize = 14;

std::optional<WeeklyNote> newestNote(const AppData &data)
{
    // Two kinds of nothing, no list and an empty list, give the same answer; last() must not be
    // called on an empty list.
    if (!data.weekly || data.weekly->isEmpty())
        return std::nullopt;
    // Newest means last in the list; the dates are not compared.
    return data.weekly->last();
}
} // namespace

WeeklyCard::WeeklyCard(Store &store, WeeklySummary &weekly, Keychain &keychain, UrlOpener &opener,
                       QWidget *parent)
    : QWidget(parent), m_store(store), m_weekly(weekly), m_keychain(keychain)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    m_note = new MarkdownText(opener);
    m_note->setObjectName(QStringLiteral("weeklyNoteText"));
    m_empty = new QLabel;
    m_empty->setObjectName(QStringLiteral("weeklyEmptyLabel"));
    m_empty->setWordWrap(true);
    DS::setForeground(m_empty, DS::secondary());
    m_errorLabel = DS::plainLabel(QStringLiteral("weeklyErrorLabel"), DS::font(DS::TextStyle::Caption));
    m_errorLabel->setWordWrap(true);
    DS::setForeground(m_errorLabel, DS::down());
    column->addWidget(m_note);
    column->addWidget(m_empty);
    column->addWidget(m_errorLabel);

    auto *trailing = new QWidget;
    auto *row = new QHBoxLayout(trailing);
    row->setContentsMargins(0, 0, 0, 0);
    m_button = new QPushButton;
    m_button->setObjectName(QStringLiteral("weeklyButton"));
    Icons::apply(m_button, QStringLiteral("arrow.clockwise"), DS::primary());
    hint(m_button, tx("Bu haftanın özetini Claude'a şimdi yazdır"));
    m_spinner = new Spinner(spinnerSize);
    m_spinner->setObjectName(QStringLiteral("weeklySpinner"));
    m_spinner->setAccessibleName(tx("Özet yazılıyor"));
    row->addWidget(m_spinner);
    row->addWidget(m_button);
    connect(m_button, &QPushButton::clicked, this, &WeeklyCard::generate);

    m_card = new Card(tx("Haftalık AI özeti"), QString(), trailing, content);
    m_card->setObjectName(QStringLiteral("weeklyCard"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_card);

    // Connected before the key is asked for below, so that its announcement finds a listener.
    connect(&m_store, &Store::changed, this, &WeeklyCard::refresh);
    // A key stored or removed in the settings shows at once.
    connect(&m_keychain, &Keychain::changed, this, &WeeklyCard::refresh);
    refresh();
    // Its first read announces the key through `changed`.
    m_keychain.get(QString(Keychain::claudeKey));
}

void WeeklyCard::refresh()
{
    const std::optional<WeeklyNote> note = newestNote(m_store.data());
    const bool hasKey = m_keychain.has(Keychain::claudeKey);
    m_card->setSubtitle(note ? fill(tx("Claude · %@"), DateFormat::abbreviated(note->date.toDateTime()))
                             : tx("Claude her pazartesi ilk yenilemede yazar."));
    m_note->setVisible(note.has_value());
    // A refresh for some other change in the store leaves an unchanged note alone.
    if (note && m_note->text() != note->text)
        m_note->setText(note->text);
    m_empty->setVisible(!note);
    m_empty->setText(hasKey ? tx("Henüz özet yok.") : tx("Claude API anahtarı yok. Ayarlar'dan ekle."));
    m_errorLabel->setVisible(m_error.has_value());
    m_errorLabel->setText(m_error.value_or(QString()));
    m_spinner->setVisible(m_busy);
    // Button and spinner take turns in the heading: one is hidden whenever the other shows.
    m_button->setVisible(!m_busy);
    m_button->setText(note ? tx("Yenile") : tx("Şimdi oluştur"));
    // Without a key the button stays visible but disabled, while the empty label, if there is no
    // note, says where to add one.
    m_button->setEnabled(!m_busy && hasKey);
}

QCoro::Task<> WeeklyCard::generate()
{
    // A second call during a run ends here, so one card has at most one run going.
    if (m_busy)
        co_return;
    // Set before the first suspension, because the event loop runs during the wait and may deliver
    // another click. Clearing the error takes the last failure off the card for the new run.
    m_busy = true;
    m_error.reset();
    refresh();
    // The card can be destroyed while the coroutine is suspended, so members are touched after the
    // wait only once this pointer is checked.
    QPointer<WeeklyCard> self(this);
    std::optional<QString> failure;
    try {
        co_await m_weekly.make();
    } catch (const Error &error) {
        // Kept in a local, not in m_error, since the card may be gone by now.
        failure = error.message();
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    } catch (const RunEnded &) {
        // The summary went with the application: nothing more comes of its run.
        co_return;
    }
    // The note is the store's; a card left meanwhile has nothing more to show.
    if (!self)
        co_return;
    // Reached after success and after a recorded failure alike: success stores an empty optional,
    // and the button comes back either way.
    m_error = failure;
    m_busy = false;
    refresh();
}

} // namespace Zarvel
