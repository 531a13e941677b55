#pragma once

#include "platform/vision/ImageTarget.h"
#include "platform/vision/tracking/Features.h"

#include <span>

namespace orbicard::tracking {

/// A feature of a frame and one of a target that looks like it.
struct FeatureMatch {
    std::size_t target;
    const Feature* onCard;
    Feature inFrame;
    int distance;
};

/// The features of all targets in one locality-sensitive hash: several tables, each keyed by
/// another sample of a descriptor's bits. Keys grow with the collection, so a look-up costs much
/// the same among hundreds of targets as among one. The targets must outlive the index.
class FeatureIndex {
public:
    explicit FeatureIndex(std::span<const ImageTarget> targets);

    /// For each feature, its nearest look-alike in each of the few targets that come closest.
    [[nodiscard]] std::vector<FeatureMatch> match(std::span<const Feature> features) const;

private:
    /// Bucket `k` is `entries[starts[k]]` up to `entries[starts[k + 1]]`.
    struct Table {
        std::vector<std::uint32_t> starts;
        std::vector<std::uint32_t> entries;
    };
    struct Source {
        std::size_t target;
        const Feature* feature;
    };

    [[nodiscard]] std::uint32_t key(const Descriptor& descriptor, std::size_t table) const;
    void collectNeighbours(const Descriptor& descriptor, std::vector<std::uint32_t>& found) const;

    /// Apart from their sources, so that comparing touches as little memory as possible.
    std::vector<Descriptor> m_descriptors;
    std::vector<Source> m_sources;
    std::vector<Table> m_tables;
    int m_keyBits = 0;
};

} // namespace orbicard::tracking
