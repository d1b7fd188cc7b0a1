#pragma once

#include <QWidget>

namespace Zarvel {

class AscProbe;
class FilePanels;
class Preferences;
namespace Http {
class Client;
}

// The "Entegrasyonlar" settings pane: the Claude client connection, the team chat webhook and the
// App Store Connect key.
class IntegrationsPane : public QWidget
{
    Q_OBJECT

public:
    IntegrationsPane(Preferences &preferences, Http::Client &http, FilePanels &panels, AscProbe &probe,
                     QWidget *parent = nullptr);
};

} // namespace Zarvel
