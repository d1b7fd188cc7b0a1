/*
 * Edits the answer to one review, with an optional draft by Claude, and hands it over for sending.
 * The two jobs live apart: the draft runs in the sheet's own m_draft, while a send belongs to the
 * shared m_replies, which reports back by review id. Edits, key changes and the end of either job
 * lead to updateControls, which derives the counter, the buttons and the spinner from the current
 * state. A successful send closes the sheet; a failed one leaves it open with the text and the
 * message. Closing in any way also deletes the sheet.
 */
#include "reply_sheet.h"

#include "core/error.h"
#include "core/graphemes.h"
#include "core/l10n.h"
#include "core/store.h"
#include "services/claude.h"
#include "services/keychain.h"
#include "services/reply_sends.h"
#include "ui/card.h"
#include "ui/ds.h"
#include "ui/hover_tip.h"
#include "ui/icons.h"
#include "ui/spinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr int sheetWidth = 560;
constexpr int padding = 20;
constexpr int spacing = 12;
constexpr int editorMinimum = 140;
constexpr int spinnerSize = 14;
} // namespace

// Build order matters: updateControls reads the editor, the counter, both buttons and the spinner,
// and setError needs the error label, so each has to exist before the first call that uses it.
ReplySheet::ReplySheet(Store &store, Net net, Keychain &keychain, ReplySends &replies,
                       const ASCReview &review, QWidget *parent)
    : Sheet(tx("Yoruma cevap"), QSize(sheetWidth, 0), DS::TextStyle::Title3, parent), m_store(store),
      m_http(net.http), m_keychain(keychain), m_replies(replies), m_review(review), m_draft(net.pace)
{
    setObjectName(QStringLiteral("replySheet"));
    column()->setContentsMargins(padding, padding, padding, padding);
    column()->setSpacing(spacing);
    column()->addWidget(buildReviewCard());

    m_editor = new QPlainTextEdit;
    m_editor->setObjectName(QStringLiteral("replyEditor"));
    m_editor->setAccessibleName(tx("Yoruma cevap"));
    m_editor->setFont(DS::font(DS::TextStyle::Body));
    m_editor->setMinimumHeight(editorMinimum);
    // The sheet width less the padding on both sides: 560 - 2 * 20 = 520.
    m_editor->setFixedWidth(sheetWidth - 2 * padding);
    QColor edge = DS::primary();
    edge.setAlphaF(0.10f);
    m_editor->setStyleSheet(
        QStringLiteral("QPlainTextEdit#replyEditor { border: 1px solid %1; border-radius: 8px; "
                       "padding: 6px; }")
            .arg(edge.name(QColor::HexArgb)));
    // If the last send for this review failed, its text comes back in place of the published
    // answer, so what was written is not lost. Without a failure the editor starts with the
    // published answer, or empty.
    const std::optional<ReplySends::Failure> failure = m_replies.failure(review.id);
    m_editor->setPlainText(failure ? failure->text : review.response.value_or(QString()));
    // Connected only after the first text is set: updateControls would otherwise run before the
    // counter and the buttons exist.
    connect(m_editor, &QPlainTextEdit::textChanged, this, &ReplySheet::updateControls);
    column()->addWidget(m_editor);
    column()->addWidget(buildButtonRow());

    m_errorLabel = DS::plainLabel(QStringLiteral("errorLabel"), QString());
    m_errorLabel->setFont(DS::font(DS::TextStyle::Callout));
    m_errorLabel->setWordWrap(true);
    m_errorLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    DS::setForeground(m_errorLabel, DS::down());
    // Hidden until setError gets a message, so an empty label takes no room in the column.
    m_errorLabel->hide();
    column()->addWidget(m_errorLabel);
    if (failure)
        setError(failure->message);

    auto *note =
        new QLabel(tx("Cevabın App Store'da herkese açık görünür. Yayınlanması birkaç saat sürebilir."));
    note->setObjectName(QStringLiteral("noteLabel"));
    note->setFont(DS::font(DS::TextStyle::Caption));
    note->setWordWrap(true);
    DS::setForeground(note, DS::secondary());
    column()->addWidget(note);

    // A send goes on without the sheet; a draft ends with it.
    connect(this, &QDialog::finished, this, &QObject::deleteLater);
    connect(&m_draft, &Runner::finished, this, &ReplySheet::updateControls);
    // A failed draft leaves the editor's text alone, since runDraft sets it only once an answer
    // has arrived.
    connect(&m_draft, &Runner::failed, this, [this](const QString &message) {
        setError(message);
        updateControls();
    });
    // m_replies is shared and reports sends for other reviews too, hence the check of the id.
    // accept then ends in finished, which deletes the sheet.
    connect(&m_replies, &ReplySends::replied, this, [this](const QString &reviewId) {
        if (reviewId != m_review.id)
            return;
        updateControls();
        accept();
    });
    // The sheet stays open with its text, and updateControls enables the send button again for
    // another try.
    connect(&m_replies, &ReplySends::failed, this, [this](const QString &reviewId, const QString &message) {
        if (reviewId != m_review.id)
            return;
        setError(message);
        updateControls();
    });
    connect(&m_keychain, &Keychain::changed, this, &ReplySheet::updateControls);
    updateControls();
    // Its first read announces the key through `changed`.
    m_keychain.get(QString(Keychain::claudeKey));
}

QWidget *ReplySheet::buildReviewCard()
{
    auto *content = new QWidget;
    auto *stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(4);
    // The stars are written as a number: rating 4 with the title "Nice" gives "4★ Nice".
    QLabel *heading =
        DS::plainLabel(QStringLiteral("reviewTitleLabel"),
                       QString::number(m_review.rating) + QStringLiteral("★ ") + m_review.title);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setWordWrap(true);
    stack->addWidget(heading);
    QLabel *body = DS::plainLabel(QStringLiteral("reviewBodyLabel"), m_review.body);
    body->setFont(DS::font(DS::TextStyle::Callout));
    body->setWordWrap(true);
    stack->addWidget(body);
    auto *card = new Card(content);
    card->setObjectName(QStringLiteral("reviewCard"));
    return card;
}

// Also sets m_counter, m_draftButton, m_spinner and m_sendButton, so it has to run before
// updateControls.
QWidget *ReplySheet::buildButtonRow()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_counter = new QLabel;
    m_counter->setObjectName(QStringLiteral("counterLabel"));
    // Digits of equal width keep the buttons beside the counter from shifting with each typed
    // character.
    m_counter->setFont(DS::monospacedDigits(DS::font(DS::TextStyle::Caption)));
    layout->addWidget(m_counter);

    m_draftButton = new QPushButton(tx("Taslak yaz"));
    m_draftButton->setObjectName(QStringLiteral("draftButton"));
    Icons::apply(m_draftButton, QStringLiteral("sparkles"), DS::primary());
    connect(m_draftButton, &QPushButton::clicked, this, &ReplySheet::draft);
    layout->addWidget(m_draftButton);
    m_spinner = new Spinner(spinnerSize);
    m_spinner->setObjectName(QStringLiteral("busySpinner"));
    layout->addWidget(m_spinner);
    layout->addStretch(1);

    auto *cancel = new QPushButton(tx("Vazgeç"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    // Push buttons in a dialog are auto-default, so Enter would press this one when it has the
    // focus. Switching that off leaves Enter to the default send button.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(cancel);
    m_sendButton = new QPushButton(tx("Gönder"));
    m_sendButton->setObjectName(QStringLiteral("sendButton"));
    m_sendButton->setDefault(true);
    connect(m_sendButton, &QPushButton::clicked, this, &ReplySheet::send);
    layout->addWidget(m_sendButton);
    return row;
}

QString ReplySheet::text() const
{
    // The plain-text reading turns no-break spaces into blanks and line separators into line feeds;
    // the raw text keeps them, and only the paragraph breaks are the editor's own.
    QString raw = m_editor->document()->toRawText();
    // Two lines "a" and "b" come out of the document as a, U+2029, b and leave here as "a\nb".
    raw.replace(QChar::ParagraphSeparator, u'\n');
    return raw;
}

// Replaces the whole text along with the undo history. The change reaches updateControls through
// textChanged.
void ReplySheet::setText(const QString &text)
{
    m_editor->setPlainText(text);
}

// Counts graphemes, not the UTF-16 units of QString: an "e" followed by a combining accent has
// size 2 but counts as 1.
qsizetype ReplySheet::characterCount() const
{
    return Graphemes::count(text());
}

// Asks for a short, polite reply in the language of the review, at most 4 sentences. The closing
// request for the reply text alone matters, because runDraft puts the answer into the editor as it
// comes. The text does not go through tx, so it stays the same in each interface language.
QString ReplySheet::draftSystem()
{
    return QStringLiteral("Bir uygulama geliştiricisi adına App Store yorumlarına cevap yazıyorsun. Yorumun "
                          "dilinde yaz. Kısa (en "
                          "fazla 4 cümle), kibar, savunmaya geçmeyen, somut. Teşekkür et, sorunu kabul et, "
                          "varsa çözümü ya da sonraki "
                          "adımı söyle. Uydurma özellik vaat etme. Yalnızca cevap metnini yaz.");
}

// Gives three parts on separate lines, for example "Uygulama: Foo", "Yorum (2 yıldız): Crash" and
// then the body. Without a selected app the name is left empty.
QString ReplySheet::draftPrompt() const
{
    const std::optional<TrackedApp> app = m_store.selectedApp();
    return QStringLiteral("Uygulama: ") + (app ? app->name : QString()) + u'\n' + QStringLiteral("Yorum (") +
           QString::number(m_review.rating) + QStringLiteral(" yıldız): ") + m_review.title + u'\n' +
           m_review.body;
}

// Counts a draft in this sheet or a send of this review. Since the sends are shared, a sheet
// opened again while its send is still running starts out busy, while sends for other reviews do
// not matter.
bool ReplySheet::isBusy() const
{
    return m_draft.active() || m_replies.sending(m_review.id);
}

void ReplySheet::draft()
{
    if (isBusy())
        return;
    setError({});
    // The prompt is built here, before the coroutine starts, and is passed by value so that it
    // lives as long as the draft does.
    m_draft.launch(&ReplySheet::runDraft, this, draftPrompt());
    // The draft is now under way in the background, so this call shows the spinner and blocks both
    // buttons until finished or failed arrives.
    updateControls();
}

QCoro::Task<> ReplySheet::runDraft(Run run, QString prompt)
{
    // A failure ends the draft as failed, and the sheet shows why.
    setText(co_await run(
        Claude::ask(m_http, m_keychain, draftSystem(), prompt, QStringLiteral("low"), run.context())));
}

void ReplySheet::send()
{
    if (isBusy())
        return;
    // Read at the moment of sending, so settings saved while the sheet is open count. Without a
    // configuration nothing is sent and the text stays in the editor.
    const std::optional<Insights::ASCConfig> config = Insights::savedASC(m_store.preferences());
    if (!config) {
        setError(tx("App Store Connect ayarlı değil."));
        return;
    }
    setError({});
    // The answer as it is sent is what the list shows, also when the editor changes meanwhile.
    m_replies.send(*config, m_review.id, text(), this);
    updateControls();
}

// An empty string clears the message and hides the label; draft and send use this to remove the
// message of the previous attempt.
void ReplySheet::setError(const QString &error)
{
    m_error = error;
    m_errorLabel->setText(error);
    m_errorLabel->setVisible(!error.isEmpty());
}

// Can be called at any time once the widgets exist, as it works out everything from the text, the
// key and isBusy and keeps no state of its own.
void ReplySheet::updateControls()
{
    const qsizetype count = characterCount();
    m_counter->setText(fill(tx("%lld/5970"), qint64(count)));
    // A count equal to replyLimit is still allowed; the warning colour starts one above it, at the
    // same point where the send button is disabled.
    DS::setForeground(m_counter, count > replyLimit ? DS::down() : DS::secondary());

    const bool hasKey = m_keychain.has(Keychain::claudeKey);
    m_draftButton->setEnabled(hasKey && !isBusy());
    // The hint explains a disabled draft button when the key is missing, and otherwise says what
    // the button does.
    hint(m_draftButton, hasKey ? tx("Claude kısa ve kibar cevap taslağı yazar. Göndermeden önce oku.")
                               : tx("Önce Ayarlar'dan Claude API anahtarını ekle."));
    m_spinner->setVisible(isBusy());
    // Emptiness and length are checked here, through the button; send itself looks only at isBusy
    // and the configuration.
    m_sendButton->setEnabled(!text().isEmpty() && !isBusy() && count <= replyLimit);
}

} // namespace Zarvel
