/*
 * Offers starter terms for the selected app for as long as the widget is visible. Being shown and
 * store changes both lead to follow(), which launches load() only when the app and country differ
 * from those of the runner's current key. The result passes through setIdeas() and setLoading(),
 * which both derive the visibility of the chips and the button from the same two members, m_ideas
 * and m_loading. Presses leave as addRequested and shrink the list, and hiding the widget stops
 * the run and clears it.
 */
#include "keyword_starter.h"

#include "core/l10n.h"
#include "core/store.h"
#include "core/store_api.h"
#include "core/words.h"
#include "ui/ds.h"
#include "ui/failure_line.h"
#include "ui/flow_chips.h"
#include "ui/spinner.h"
#include "ui/symbol_label.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr int stackSpacing = 14;
constexpr int padding = 30;
constexpr int symbolSize = 36;
constexpr int chipsWidth = 520;
constexpr int spinnerSize = 16;
constexpr qsizetype maxIdeas = 14;

// Compares the exact text, so two spellings that differ only in case both stay. The linear search
// suits the short lists built here.
void appendOnce(QStringList &list, const QString &text)
{
    if (!list.contains(text))
        list.append(text);
}
} // namespace

KeywordStarter::KeywordStarter(Store &store, Net net, QWidget *parent)
    : QWidget(parent), m_store(store), m_http(net.http), m_runner(net.pace),
      m_spinner(new Spinner(spinnerSize)), m_chips(new FlowChips),
      m_addAll(new QPushButton(tx("Hepsini ekle")))
{
    setObjectName(QStringLiteral("keywordStarter"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(stackSpacing);
    column->setAlignment(Qt::AlignHCenter);
    auto *symbol = new SymbolLabel(QStringLiteral("text.magnifyingglass"), symbolSize);
    DS::setForeground(symbol, DS::secondary());
    column->addWidget(symbol, 0, Qt::AlignHCenter);
    auto *title = new QLabel(tx("Henüz anahtar kelime yok"));
    title->setObjectName(QStringLiteral("starterTitleLabel"));
    title->setFont(DS::boldFont(DS::TextStyle::Title3));
    column->addWidget(title, 0, Qt::AlignHCenter);
    auto *text = new QLabel(
        tx("Yukarıya kelime yaz ya da bir öneriye tıkla. Zarvel, ilk 200 sonuç içindeki sıranı bulur."));
    text->setObjectName(QStringLiteral("starterTextLabel"));
    text->setAlignment(Qt::AlignHCenter);
    text->setWordWrap(true);
    // The overlay takes its ideal size, which a wrapping label does not report: fix both.
    text->setFixedWidth(chipsWidth);
    text->setFixedHeight(text->heightForWidth(chipsWidth));
    DS::setForeground(text, DS::secondary());
    column->addWidget(text, 0, Qt::AlignHCenter);

    m_spinner->setObjectName(QStringLiteral("starterSpinner"));
    m_spinner->hide();
    column->addWidget(m_spinner, 0, Qt::AlignHCenter);
    m_failure = new FailureLine;
    m_failure->setFixedWidth(chipsWidth);
    m_failure->setAlignment(Qt::AlignHCenter);
    column->addWidget(m_failure, 0, Qt::AlignHCenter);
    m_chips->setObjectName(QStringLiteral("starterChips"));
    m_chips->setMaximumWidth(chipsWidth);
    m_chips->hide();
    connect(m_chips, &FlowChips::tapped, this, &KeywordStarter::tap);
    column->addWidget(m_chips, 0, Qt::AlignHCenter);
    m_addAll->setObjectName(QStringLiteral("addAllButton"));
    m_addAll->hide();
    connect(m_addAll, &QPushButton::clicked, this, &KeywordStarter::addAll);
    column->addWidget(m_addAll, 0, Qt::AlignHCenter);

    // Ending the loading state belongs with the message: if a run stops before load() reaches its
    // own setLoading(false), the spinner would otherwise keep turning and the chips stay hidden.
    connect(&m_runner, &Runner::failed, this, [this](const QString &message) {
        m_failure->setMessage(message);
        setLoading(false);
    });
    connect(&m_store, &Store::changed, this, &KeywordStarter::follow);
}

// For the words photo, editor, pro and the hints "photo editor" and "photo collage", the list is
// photo, editor, pro, "photo editor", "editor pro", "photo collage"; the first hint is dropped
// because a pair already gave it.
QStringList KeywordStarter::proposals(const QStringList &words, const QStringList &hints)
{
    QStringList list;
    for (const QString &word : words)
        appendOnce(list, word);
    // A list of one word or none gives no pairs.
    for (qsizetype i = 0; i + 1 < words.size(); ++i)
        appendOnce(list, words[i] + u' ' + words[i + 1]);
    for (const QString &hint : hints)
        appendOnce(list, hint);
    // The cut falls on the end, so hints go first: eight distinct words give 8 + 7 = 15 texts,
    // which already loses the last pair and leaves no room for a hint.
    return list.mid(0, maxIdeas);
}

// Identifies what a run was made for: app 42 in country "tr" gives "42-tr", and no selected app
// counts as 0. Anything else that load() should react to would have to be part of this text.
QString KeywordStarter::key() const
{
    return QString::number(m_store.selectedAppId().value_or(0)) + u'-' + m_store.country();
}

void KeywordStarter::showEvent(QShowEvent *event)
{
    // Qt marks the widget visible before it delivers this event, so the visibility test in
    // follow() passes.
    QWidget::showEvent(event);
    follow();
}

void KeywordStarter::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A later appearance starts afresh.
    m_runner.stop();
    setLoading(false);
    setIdeas({});
}

void KeywordStarter::follow()
{
    // The newest run, running or done, stands for its app and country.
    if (!isVisible() || m_runner.key() == key())
        return;
    m_failure->setMessage({});
    // The key handed over here is the one tested above, so further store changes for the same app
    // and country do not start the request again.
    m_runner.launch(key(), &KeywordStarter::load, this, m_store.selectedApp());
}

// The app is taken by value because the coroutine outlives the call that started it, and the
// selection may change while it waits.
QCoro::Task<> KeywordStarter::load(Run run, std::optional<TrackedApp> app)
{
    if (!app) {
        setLoading(false);
        co_return;
    }
    const QStringList words = Words::split(app->name, Words::appName());
    if (words.isEmpty()) {
        setIdeas({});
        setLoading(false);
        co_return;
    }
    // Set only after the checks for an app and for words, so the spinner appears just when a
    // request follows. It also hides chips left from an earlier app.
    setLoading(true);
    // Hints only add to the name's own words; asking for them never fails.
    const QStringList hints = co_await run(
        StoreAPI::suggestions(m_http, words.first(), m_store.country(), app->platform, run.context()));
    // The ideas are stored while loading is still on, so the chips stay hidden until the next line
    // shows them. Receivers of ideasChanged therefore still see isLoading() as true here.
    setIdeas(proposals(words, hints));
    setLoading(false);
}

void KeywordStarter::setIdeas(const QStringList &ideas)
{
    m_ideas = ideas;
    m_chips->setItems(ideas);
    m_chips->setVisible(!m_loading && !ideas.isEmpty());
    m_addAll->setVisible(!m_loading && !ideas.isEmpty());
    Q_EMIT ideasChanged();
}

void KeywordStarter::setLoading(bool loading)
{
    m_loading = loading;
    m_spinner->setVisible(loading);
    m_chips->setVisible(!loading && !m_ideas.isEmpty());
    m_addAll->setVisible(!loading && !m_ideas.isEmpty());
}

// The signal goes out before m_ideas is read. If a receiver hides this widget in response,
// hideEvent() has emptied the list by then, and the queued call keeps it empty instead of bringing
// old terms back.
void KeywordStarter::tap(const QString &term)
{
    Q_EMIT addRequested(term);
    QStringList left = m_ideas;
    left.removeAll(term);
    // The pressed chip is still in its click: the chips are rebuilt once it has returned.
    QMetaObject::invokeMethod(
        this, [this, left] { setIdeas(left); }, Qt::QueuedConnection);
}

void KeywordStarter::addAll()
{
    const QStringList all = m_ideas;
    Q_EMIT addRequested(all.join(u','));
    // Needs no queued call, unlike tap(): the pressed button is only hidden, and the chips being
    // rebuilt are not in a click.
    setIdeas({});
}

} // namespace Zarvel
