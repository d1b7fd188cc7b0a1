#pragma once

#include "services/connection_tests.h"

#include <QString>

class QFormLayout;
class QGroupBox;
class QLabel;
class QScrollArea;
class QWidget;

namespace Zarvel {
class ClampedLabel;
}

// The pieces every form pane of the settings window is made of.
namespace Zarvel::SettingsForm {

// A scrolling column of sections.
QScrollArea *pane(const QString &objectName, const QList<QWidget *> &sections);
// A section with an optional header; its rows go into the returned widget's form layout.
QGroupBox *section(const QString &objectName, const QString &header = {});
QFormLayout *rows(QGroupBox *section);
// A footnote: callout size, secondary colour, wrapping.
QLabel *note(const QString &text, const QString &objectName = {});
// A result line, shown as it stands on at most two lines; hidden while empty.
ClampedLabel *result(const QString &objectName);
void showResult(ClampedLabel *label, const QString &text);
// Shows the test line in the result line, now and whenever it changes.
void followLine(ClampedLabel *label, ConnectionTests &tests, ConnectionTests::Line line);
// A status value: `on` when `ok`, else `off`, in the secondary colour.
QLabel *status(const QString &objectName);
void setStatus(QLabel *label, bool ok, const QString &on, const QString &off);

} // namespace Zarvel::SettingsForm
