#pragma once

#include <QString>

namespace orbicard {

/// Opens web pages in the system's browser.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    /// False when nothing was opened, as for an empty text or anything but a web address.
    virtual bool open(const QString& url) = 0;
};

} // namespace orbicard
