#pragma once

#include <QColor>
#include <QFont>

class QLabel;
class QString;
class QWidget;

// The design tokens: colour roles, text styles and the helpers that apply them.
namespace Zarvel::DS {

// The shared colour roles. surface, canvas and hairline read the application palette when
// asked, so pages follow a light or dark palette without code of their own.
QColor surface();
QColor canvas();
QColor hairline();
QColor up();
QColor down();
// The middle band between up and down: a fair score, a medium difficulty, a rival ahead.
QColor caution();

// The text styles the pages name, in points of the interface (logical pixels).
enum class TextStyle {
    LargeTitle,
    Title,
    Title2,
    Title3,
    Headline,
    Body,
    Callout,
    Subheadline,
    Caption,
    Caption2,
};

// The application font at a size in logical pixels (fractions allowed) and a weight.
QFont font(qreal pixels, QFont::Weight weight = QFont::Normal);
QFont font(TextStyle style);
// The style in its bold weight, as page and sheet titles take it.
QFont boldFont(TextStyle style);
// The fixed-width face at the size and weight of `font`: text a user copies out character by
// character, such as a keyword field. The desktop's fixed font has a size of its own, which
// would set such text apart from the page around it.
QFont monospaced(const QFont &font);
QFont monospaced(TextStyle style);
// The font with digits of equal width, so that counts and ranks line up in columns and do not
// jitter as they change: the font itself when its digits are already so, else the fixed-width face
// at the same size and weight. Qt 6.4 offers no way to ask a face for its tabular figures.
QFont monospacedDigits(const QFont &font);

// Foreground styles derived from the palette's text colour.
QColor primary();
QColor secondary();
QColor tertiary();

// A label for outside text (names, reviews): never read as markup.
QLabel *plainLabel(const QString &objectName, const QString &text, QWidget *parent = nullptr);
QLabel *plainLabel(const QString &objectName, const QFont &font, QWidget *parent = nullptr);

// Text and symbols of the widget and its children are drawn in this colour.
void setForeground(QWidget *widget, const QColor &color);

} // namespace Zarvel::DS
