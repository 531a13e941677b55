#pragma once

#include "platform/scene/bundle/BundleError.h"
#include "platform/scene/bundle/gltf/File.h"

#include <cstdint>

namespace orbicard::gltf {

/// What one decode is charged, step by step, and what stopped the first step that did not fit.
class DracoCharges {
public:
    DracoCharges(File& file, File::Hold& hold) : m_file(file), m_hold(hold), m_metadataWork(file) {}

    /// Holds `bytes` until the decode's mesh is dropped; false, holding nothing more, where they
    /// do not fit.
    [[nodiscard]] bool hold(std::int64_t bytes) { return add(m_hold, bytes); }
    /// Holds `bytes` until the metadata has been read.
    [[nodiscard]] bool holdWhileMetadataIsRead(std::int64_t bytes)
    {
        return add(m_metadataWork, bytes);
    }
    void metadataIsRead() { m_metadataWork.release(); }

    /// Throws the `BundleError` of what stopped a step, if one was stopped.
    void refuseIfShort() const
    {
        require(m_shortfall != File::Shortfall::Work, "it takes too long to read");
        require(m_shortfall != File::Shortfall::Memory,
                "a compressed mesh needs too much memory to decode");
    }

private:
    bool add(File::Hold& hold, std::int64_t bytes)
    {
        m_shortfall = m_file.shortfallFor(bytes);
        if (m_shortfall != File::Shortfall::None)
            return false;
        hold.add(bytes);
        return true;
    }

    File& m_file;
    File::Hold& m_hold;
    File::Hold m_metadataWork;
    File::Shortfall m_shortfall = File::Shortfall::None;
};

} // namespace orbicard::gltf
