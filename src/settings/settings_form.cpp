/*
 * Makes the shared building blocks of the settings panes, so that margins, fonts and colours are
 * decided in one place. A pane collects sections in a scrolling column, and each section carries a
 * form layout that rows hands back for filling. The makers return widgets without a parent, which
 * the caller has to put into a layout. Result lines can be tied to a connection test and then
 * update themselves.
 */
#include "settings_form.h"

#include "ui/clamped_label.h"
#include "ui/ds.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Zarvel::SettingsForm {

namespace {
constexpr int paneMargin = 20;
constexpr int sectionSpacing = 14;
constexpr int resultLines = 2;
} // namespace

QScrollArea *pane(const QString &objectName, const QList<QWidget *> &sections)
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(objectName);
    // Lets the content follow the width of the viewport, so wrapping notes reflow when it changes.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(paneMargin, paneMargin, paneMargin, paneMargin);
    column->setSpacing(sectionSpacing);
    for (QWidget *section : sections)
        column->addWidget(section);
    // Keeps the sections at the top when they are shorter than the viewport.
    column->addStretch(1);
    scroll->setWidget(content);
    return scroll;
}

QGroupBox *section(const QString &objectName, const QString &header)
{
    auto *box = new QGroupBox(header);
    box->setObjectName(objectName);
    auto *form = new QFormLayout(box);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setRowWrapPolicy(QFormLayout::DontWrapRows);
    return box;
}

QFormLayout *rows(QGroupBox *section)
{
    // The cast is unchecked, so this may be called only with a box made by section, whose layout
    // is a QFormLayout.
    return static_cast<QFormLayout *>(section->layout());
}

QLabel *note(const QString &text, const QString &objectName)
{
    auto *label = new QLabel(text);
    label->setObjectName(objectName);
    // Shows characters such as < as they are, where Qt could otherwise take the text for rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(DS::font(DS::TextStyle::Callout));
    DS::setForeground(label, DS::secondary());
    return label;
}

ClampedLabel *result(const QString &objectName)
{
    auto *label = new ClampedLabel(QString(), resultLines);
    label->setObjectName(objectName);
    label->setFont(DS::font(DS::TextStyle::Callout));
    DS::setForeground(label, DS::secondary());
    label->setVisible(false);
    return label;
}

void showResult(ClampedLabel *label, const QString &text)
{
    label->setText(text);
    // Holds the full text, even when it does not fit on the lines the label shows.
    label->setAccessibleName(text);
    label->setVisible(!text.isEmpty());
}

void followLine(ClampedLabel *label, ConnectionTests &tests, ConnectionTests::Line line)
{
    // With the label as context the connection ends when the label is destroyed, so the captured
    // pointer is not used after that.
    QObject::connect(&tests, &ConnectionTests::changed, label,
                     [label, &tests, line](ConnectionTests::Line changed) {
                         // One signal serves all lines; a change of another line is ignored.
                         if (changed == line)
                             showResult(label, tests.line(line));
                     });
    // Shows a result that was there before the label was made, for which no signal will come.
    showResult(label, tests.line(line));
}

QLabel *status(const QString &objectName)
{
    auto *label = new QLabel;
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    DS::setForeground(label, DS::secondary());
    return label;
}

void setStatus(QLabel *label, bool ok, const QString &on, const QString &off)
{
    label->setText(ok ? on : off);
}

} // namespace Zarvel::SettingsForm
