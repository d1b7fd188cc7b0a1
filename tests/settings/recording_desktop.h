#pragma once

#include "ui/file_panels.h"
#include "ui/url_opener.h"

#include <QList>
#include <QStringList>
#include <QUrl>

// Save and open panels that answer with a scripted path, an alert box and a URL opener that only
// record, so that no test opens a window or a program.
struct PanelLog
{
    QString answer;
    QStringList suggested;
    QStringList alerts;
    QList<QUrl> opened;
};

class ScriptedPanels : public Zarvel::FilePanels
{
public:
    explicit ScriptedPanels(PanelLog &log) : m_log(log) {}

    QString saveFile(QWidget *, const QString &, const QString &suggestedName, const QString &) override
    {
        m_log.suggested.append(suggestedName);
        return m_log.answer;
    }
    QString openFile(QWidget *, const QString &, const QString &) override { return m_log.answer; }
    void alert(QWidget *, const QString &text) override { m_log.alerts.append(text); }

private:
    PanelLog &m_log;
};

class RecordingOpener : public Zarvel::UrlOpener
{
public:
    explicit RecordingOpener(PanelLog &log) : m_log(log) {}

    bool open(const QUrl &url) override
    {
        m_log.opened.append(url);
        return true;
    }

private:
    PanelLog &m_log;
};

// Puts both in place for the life of the object.
class RecordingDesktop
{
public:
    RecordingDesktop()
    {
        Zarvel::FilePanels::setCurrent(std::make_unique<ScriptedPanels>(log));
        Zarvel::UrlOpener::setCurrent(std::make_unique<RecordingOpener>(log));
    }
    ~RecordingDesktop()
    {
        Zarvel::FilePanels::setCurrent(nullptr);
        Zarvel::UrlOpener::setCurrent(nullptr);
    }

    PanelLog log;
};
