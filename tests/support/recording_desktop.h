#pragma once

#include "support/recording_opener.h"
#include "ui/file_panels.h"

#include <QStringList>

namespace Zarvel::Test {

// Save and open panels that answer with a scripted path, an alert box and a URL opener that only
// record, so that no test opens a window or a program.
struct PanelLog
{
    QString answer;
    QStringList suggested;
    QStringList alerts;
    // The files asked about after the panel closed, and the answer to each.
    QStringList replaceAsked;
    bool replace = false;
};

class ScriptedPanels : public FilePanels
{
public:
    explicit ScriptedPanels(PanelLog &log) : m_log(log) {}

    QString openFile(QWidget *, const QString &, const QString &) override { return m_log.answer; }
    void alert(QWidget *, const QString &text) override { m_log.alerts.append(text); }

protected:
    QString askSaveFile(QWidget *, const QString &, const QString &suggestedName, const QString &,
                        const QString &) override
    {
        m_log.suggested.append(suggestedName);
        return m_log.answer;
    }

    bool askReplace(QWidget *, const QString &path) override
    {
        m_log.replaceAsked.append(path);
        return m_log.replace;
    }

private:
    PanelLog &m_log;
};

// The panels and the opener to hand to what asks for files and opens addresses, with their log.
struct RecordingDesktop
{
    PanelLog log;
    ScriptedPanels panels{log};
    RecordingOpener opener;
};

} // namespace Zarvel::Test
