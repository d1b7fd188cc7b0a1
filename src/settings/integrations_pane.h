#pragma once

#include <QWidget>

namespace Zarvel {

class Preferences;

// The "Entegrasyonlar" settings pane: the Claude client connection, the team chat webhook and the
// App Store Connect key.
class IntegrationsPane : public QWidget
{
    Q_OBJECT

public:
    explicit IntegrationsPane(Preferences &preferences, QWidget *parent = nullptr);
};

} // namespace Zarvel
