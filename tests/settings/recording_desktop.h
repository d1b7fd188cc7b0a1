#pragma once

#include "support/recording_opener.h"
#include "ui/file_panels.h"

#include <QStringList>

#include <memory>

// Save and open panels that answer with a scripted path, an alert box and a URL opener that only
// record, so that no test opens a window or a program.
struct PanelLog
{
    QString answer;
    QStringList suggested;
    QStringList alerts;
};

class ScriptedPanels : public Zarvel::FilePanels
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

private:
    PanelLog &m_log;
};

// Puts the panels in place for the life of the object; the opener is handed to what opens addresses.
class RecordingDesktop
{
public:
    RecordingDesktop() { Zarvel::FilePanels::setCurrent(std::make_unique<ScriptedPanels>(log)); }
    ~RecordingDesktop() { Zarvel::FilePanels::setCurrent(nullptr); }

    PanelLog log;
    Zarvel::Test::RecordingOpener opener;
};
