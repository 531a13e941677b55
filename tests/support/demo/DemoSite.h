#pragma once

#include "demo/service/DemoService.h"

#include <QImage>
#include <QTemporaryDir>

namespace orbicard::demo {

/// A temporary content and state folder for a demo service, and the phone that gets its SMS codes.
/// Write the files, then make a `DemoService` of `options()`; the site must outlive it.
class DemoSite {
public:
    /// A path in the content folder.
    [[nodiscard]] QString path(const QString& name = {}) const
    {
        return m_root.filePath("content/" + name);
    }
    [[nodiscard]] QString stateFolder() const { return m_root.filePath("state"); }

    void write(const QString& name, const QByteArray& bytes) const;
    /// Writes `picture(seed, size)` in the format of the name's suffix.
    void writePicture(const QString& name, int seed, QSize size = {320, 240}) const;
    /// A picture with detail enough to be recognised, and unlike that of any other seed.
    static QImage picture(int seed, QSize size);

    DemoService::Options options();
    /// The last code sent to `phone`; empty when there was none.
    [[nodiscard]] QString smsCode(const QString& phone) const;

private:
    QTemporaryDir m_root;
    mutable std::mutex m_mutex;
    std::map<QString, QString> m_codes;
};

} // namespace orbicard::demo
