#pragma once

#include <QImage>

#include <utility>

namespace orbicard {

/// A picture that several loaders can show. Whoever pools it keeps the count of its users and
/// disposes it; the `shared_ptr` through which it travels only keeps the handle valid.
class SharedTexture {
public:
    explicit SharedTexture(QImage image) : m_image(std::move(image)) {}

    /// Null once disposed.
    [[nodiscard]] const QImage& image() const { return m_image; }

    void dispose() { m_image = {}; }
    [[nodiscard]] bool isDisposed() const { return m_image.isNull(); }

    int refCount = 0;

private:
    QImage m_image;
};

} // namespace orbicard
