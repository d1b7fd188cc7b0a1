#pragma once

#include <QUrl>

namespace Zarvel {

// Hands addresses to the desktop (the default browser or the scheme's application). The application
// owns one and hands it to whatever opens addresses; tests hand a recording one instead.
class UrlOpener
{
public:
    virtual ~UrlOpener();

    // False when the desktop could not open it.
    virtual bool open(const QUrl &url);
};

} // namespace Zarvel
