#pragma once

#include "services/insights.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace Zarvel {

class CharBar;
class FlowLayout;
class LimitField;
class Store;

// "Kelime alanı": a ready-to-paste keyword field made of the selected app's tracked keywords,
// leaving out the words of the title and subtitle the user states.
class KeywordFieldTab : public QWidget
{
    Q_OBJECT

public:
    explicit KeywordFieldTab(Store &store, QWidget *parent = nullptr);

    // The title and subtitle an app's name suggests: split at " - ".
    static std::pair<QString, QString> defaultTexts(const QString &name);
    Insights::KeywordFieldSuggestion suggestion() const { return m_suggestion; }
    bool isCopied() const { return m_copied; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildFieldCard();
    void refresh();
    void copy();
    void showCopyState();

    Store &m_store;
    bool m_copied = false;
    Insights::KeywordFieldSuggestion m_suggestion;

    LimitField *m_title;
    LimitField *m_subtitle;
    QPushButton *m_copy;
    QLabel *m_empty;
    QWidget *m_filled;
    QLabel *m_field;
    CharBar *m_bar;
    FlowLayout *m_chips;
};

} // namespace Zarvel
