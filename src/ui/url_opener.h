#pragma once

#include <QUrl>

#include <memory>

namespace Zarvel {

// Hands addresses to the desktop (the default browser or the scheme's application). Tests put a
// recording opener in its place.
class UrlOpener
{
public:
    virtual ~UrlOpener();

    // False when the desktop could not open it.
    virtual bool open(const QUrl &url);

    // The opener in use; the desktop's unless replaced.
    static UrlOpener &current();
    // Replaces the opener in use; nullptr restores the desktop's.
    static void setCurrent(std::unique_ptr<UrlOpener> opener);
};

} // namespace Zarvel
