#pragma once

#include <QWidget>

namespace Zarvel {

// Stands in for a page that is not built yet: it shows the page's title.
class PlaceholderPage : public QWidget
{
    Q_OBJECT

public:
    // `title` is the page's Turkish title, also its interface text key.
    explicit PlaceholderPage(const char *title, QWidget *parent = nullptr);

    // The Turkish title.
    QString title() const { return m_title; }

private:
    QString m_title;
};

} // namespace Zarvel
