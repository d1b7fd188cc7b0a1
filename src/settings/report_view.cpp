/*
 * Builds the whole report as a tree of labels in its constructor, from top to bottom: the header,
 * a block for each app and the footnote. Each block stacks the app's name, a line of figures and a
 * grid whose first row holds the column titles. The model is needed only while building, so the
 * view keeps no copy and cannot be refreshed; new data needs a new view. Colours are set on the
 * view and on each label, so the same page comes out on screen and on paper.
 */
#include "report_view.h"

#include "core/l10n.h"
#include "core/ranks.h"
#include "ui/ds.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

namespace Zarvel {

namespace {

// Lengths are in pixels of the view, which are points on the page. Of the 595 across, the margins
// leave 595 - 2 * 36 = 523 for a block, and its padding leaves 523 - 2 * 14 = 495 for the figures
// and the grid.
constexpr int padding = 36;
constexpr int blockSpacing = 18;
constexpr int blockPadding = 14;
constexpr int blockInnerSpacing = 8;
constexpr qreal blockRadius = 10;
constexpr int figureSpacing = 24;
constexpr int columnSpacing = 16;
constexpr int rowSpacing = 4;
constexpr qreal titleSize = 26;
constexpr qreal appNameSize = 18;
constexpr qreal figureSize = 16;
constexpr qreal rowSize = 11;

// Fixed colours: the page is printed, so it never follows a dark desktop.
const QColor ink(Qt::black);
const QColor paper(Qt::white);
const QColor grey(0x8e, 0x8e, 0x93);
const QColor green(0x24, 0x8a, 0x3d);
const QColor red(0xd7, 0x00, 0x15);

// Returns a label without a parent; the layout it is added to gives it one.
QLabel *label(const QString &text, const QFont &font, const QColor &color)
{
    auto *label = DS::plainLabel(QString(), font);
    label->setText(text);
    DS::setForeground(label, color);
    return label;
}

// The grey rounded panel behind one app's block.
class BlockPanel : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = grey;
        // A faint tint: over white, the red part of the grey goes from 142 to about 248, so black
        // text stays easy to read.
        fill.setAlphaF(0.06);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), blockRadius, blockRadius);
        painter.fillPath(path, fill);
    }
};

} // namespace

ReportView::ReportView(ReportModel model, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("reportView"));
    setFixedWidth(pageWidth);
    // Starts from the inherited palette and replaces just the four roles the page uses: two for
    // the background, two for the text.
    QPalette palette = this->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
        palette.setColor(role, paper);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        palette.setColor(role, ink);
    setPalette(palette);
    // A child widget does not paint its Window colour by itself; this makes the white part of the
    // view, also when it is rendered into the PDF.
    setAutoFillBackground(true);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(blockSpacing);

    auto *header = new QVBoxLayout;
    header->setSpacing(2);
    QLabel *title = label(tx("Zarvel raporu"), DS::font(titleSize, QFont::Bold), ink);
    title->setObjectName(QStringLiteral("titleLabel"));
    header->addWidget(title);
    QLabel *date = label(QLocale().toString(model.date.date(), QLocale::LongFormat),
                         DS::font(DS::TextStyle::Body), grey);
    date->setObjectName(QStringLiteral("dateLabel"));
    header->addWidget(date);
    column->addLayout(header);

    for (const ReportApp &app : std::as_const(model.apps))
        column->addWidget(appBlock(app));

    QLabel *footnote = label(
        tx("Popülerlik değerleri (~) Zarvel tahminidir. Kaynak: App Store'un herkese açık arama sonuçları."),
        DS::font(DS::TextStyle::Caption), grey);
    footnote->setObjectName(QStringLiteral("footnoteLabel"));
    // Wrapping makes the label's height depend on its width, and through the layout the view's
    // height as well. That is why the PDF export asks for the height at the page width.
    footnote->setWordWrap(true);
    column->addWidget(footnote);
}

QWidget *ReportView::appBlock(const ReportApp &app)
{
    auto *block = new BlockPanel;
    block->setObjectName(QStringLiteral("appBlock"));
    auto *stack = new QVBoxLayout(block);
    stack->setContentsMargins(blockPadding, blockPadding, blockPadding, blockPadding);
    stack->setSpacing(blockInnerSpacing);
    QLabel *name = label(app.name, DS::font(appNameSize, QFont::DemiBold), ink);
    name->setObjectName(QStringLiteral("appNameLabel"));
    stack->addWidget(name);

    auto *figures = new QHBoxLayout;
    figures->setSpacing(figureSpacing);
    // An average of 12 reads "#12"; without an average the figure is a dash, not a zero that would
    // look like a rank.
    const QString average = app.averageRank ? u'#' + QString::number(*app.averageRank) : QStringLiteral("-");
    figures->addWidget(stat(tx("Kelime"), QString::number(app.keywords)));
    figures->addWidget(stat(tx("İlk 10"), QString::number(app.top10)));
    figures->addWidget(stat(tx("İlk 50"), QString::number(app.top50)));
    figures->addWidget(stat(tx("Ortalama sıra"), average));
    figures->addWidget(stat(tx("Yükselen"), QString::number(app.rising)));
    figures->addWidget(stat(tx("Düşen"), QString::number(app.falling)));
    // Takes up the spare width, so the figures stay together on the left.
    figures->addStretch(1);
    stack->addLayout(figures);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(columnSpacing);
    grid->setVerticalSpacing(rowSpacing);
    // The order is shared with the cells in addRow: a column moved or added here has to change
    // there too.
    const QStringList headers{tx("Kelime"), tx("Ülke"),       tx("Sıra"),
                              tx("Hafta"),  tx("Popülerlik"), tx("Zorluk")};
    QFont headerFont = DS::font(DS::TextStyle::Caption);
    headerFont.setBold(true);
    for (int i = 0; i < headers.size(); ++i)
        grid->addWidget(label(headers.at(i), headerFont, grey), 0, i);
    // Row 0 holds the titles, so the first keyword goes into row 1.
    for (int i = 0; i < app.rows.size(); ++i)
        addRow(grid, i + 1, app.rows.at(i));
    // With six titles this is column 6, one past the last. Being empty and the only one that
    // stretches, it takes the spare width and keeps the real columns as narrow as their content.
    grid->setColumnStretch(int(headers.size()), 1);
    stack->addLayout(grid);
    return block;
}

QWidget *ReportView::stat(const QString &title, const QString &value)
{
    auto *figure = new QWidget;
    figure->setObjectName(QStringLiteral("statFigure"));
    auto *stack = new QVBoxLayout(figure);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(2);
    stack->addWidget(label(title, DS::font(DS::TextStyle::Caption), grey));
    QLabel *number = label(value, DS::font(figureSize, QFont::DemiBold), ink);
    number->setObjectName(QStringLiteral("statValueLabel"));
    stack->addWidget(number);
    // Lets a screen reader read the pair as one, such as "Kelime 12".
    figure->setAccessibleName(title + u' ' + value);
    return figure;
}

void ReportView::addRow(QGridLayout *grid, int row, const ReportRow &keyword)
{
    const QFont font = DS::font(rowSize);
    // No change to compare and a change of 0 are both grey; 3 is green and -2 is red. The missing
    // value is tested first, so the optional is read only when it holds one.
    const QColor weekColor = !keyword.weekDelta || *keyword.weekDelta == 0 ? grey
                             : *keyword.weekDelta > 0                      ? green
                                                                           : red;
    const QStringList cells{
        keyword.term,
        keyword.country,
        Ranks::text(keyword.rank),
        weekChange(keyword.weekDelta),
        fill(tx("~%lld"), keyword.popularity),
        fill(tx("%lld"), keyword.difficulty),
    };
    for (int i = 0; i < cells.size(); ++i) {
        // Index 3 is the week's change, the only coloured cell. It has to move along if the order
        // of the cells changes.
        QLabel *cell = label(cells.at(i), font, i == 3 ? weekColor : ink);
        cell->setObjectName(QStringLiteral("reportCell"));
        grid->addWidget(cell, row, i);
    }
}

} // namespace Zarvel
