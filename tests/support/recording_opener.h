#pragma once

#include "ui/url_opener.h"

#include <QList>
#include <QUrl>

namespace Zarvel::Test {

// A URL opener that only records what it was handed, so that no test starts a program.
class RecordingOpener : public UrlOpener
{
public:
    bool open(const QUrl &url) override
    {
        opened.append(url);
        return true;
    }

    QList<QUrl> opened;
};

} // namespace Zarvel::Test
