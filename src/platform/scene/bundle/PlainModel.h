#pragma once

#include <cstdint>
#include <vector>

namespace orbicard {

struct BundleContents;

/// Gives a model from any exporter the standard structure of content: its top nodes `tops` go
/// below a new root, centred on the card, fitted to it and upright. Returns the root's index.
/// Throws `BundleError` when there is nothing to see.
[[nodiscard]] int wrapPlainModel(BundleContents& contents, const std::vector<int>& tops);
/// What `wrapPlainModel` holds while it works for each node of the contents, beside what the nodes
/// keep: it moves them once, to make room for those that it adds, and places each.
[[nodiscard]] std::int64_t wrappingBytesPerNode();

} // namespace orbicard
