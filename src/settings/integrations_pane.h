#pragma once

#include <QWidget>

namespace Zarvel {

class ConnectionTests;
class FilePanels;
class Preferences;

// The "Entegrasyonlar" settings pane: the Claude client connection, the team chat webhook and the
// App Store Connect key.
class IntegrationsPane : public QWidget
{
    Q_OBJECT

public:
    IntegrationsPane(Preferences &preferences, FilePanels &panels, ConnectionTests &tests,
                     QWidget *parent = nullptr);
};

} // namespace Zarvel
