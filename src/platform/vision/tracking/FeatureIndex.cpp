/*
 * Finds stored descriptors close to a given one without comparing it with all of them. The
 * constructor numbers the features of all targets and files each number in every table. A query
 * gathers the numbers that share a key in some table, measures their real distance and keeps the
 * best few targets. Both sides must use the same `key` and key length.
 */
#include "platform/vision/tracking/FeatureIndex.h"

#include "platform/vision/tracking/TargetData.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace orbicard::tracking {
namespace {

constexpr std::size_t tableCount = 16;
// Keys of up to 16 bits share no bits between tables, so a pair that differs in at most 15 bits
// has at least one key in common. Longer keys overlap.
constexpr std::size_t bitsBetweenKeys = 256 / tableCount;
constexpr int shortestKey = 13;
constexpr int longestKey = 20;
/// A fuller bucket holds a look that most cards have, such as a plain edge, and tells nothing.
constexpr std::uint32_t fullestUsefulBucket = 32;
constexpr int farthestMatch = 60;
constexpr std::size_t targetsPerFeature = 4;

} // namespace

FeatureIndex::FeatureIndex(std::span<const ImageTarget> targets) : m_tables(tableCount)
{
    for (std::size_t target = 0; target < targets.size(); ++target) {
        for (const Feature& feature : targets[target].data().features) {
            m_descriptors.push_back(feature.descriptor);
            m_sources.push_back({target, &feature});
        }
    }
    // Needed before the first call of `key`. 100,000 descriptors give 17 bits, so less than one
    // entry per bucket on average; 1,000 would give 10 and are raised to 13.
    m_keyBits = std::clamp(int(std::bit_width(m_descriptors.size())), shortestKey, longestKey);

    for (std::size_t i = 0; i < tableCount; ++i) {
        Table& table = m_tables[i];
        table.starts.resize((std::size_t(1) << m_keyBits) + 1);
        for (const Descriptor& descriptor : m_descriptors)
            ++table.starts[key(descriptor, i)];
        // Turns counts into bucket ends, which the filling below steps back to starts. Keys 0, 0,
        // 2 in four buckets count 2 0 1 0 0, sum to 2 2 3 3 3 and finish as 0 2 2 3 3. The extra
        // last slot closes the last bucket.
        std::partial_sum(table.starts.begin(), table.starts.end(), table.starts.begin());
        table.entries.resize(m_descriptors.size());
        for (std::uint32_t entry = 0; entry < m_descriptors.size(); ++entry)
            table.entries[--table.starts[key(m_descriptors[entry], i)]] = entry;
    }
}

std::uint32_t FeatureIndex::key(const Descriptor& descriptor, std::size_t table) const
{
    const std::size_t word = table * bitsBetweenKeys / 64;
    const std::size_t shift = table * bitsBetweenKeys % 64;
    std::uint64_t bits = descriptor[word] >> shift;
    // Shifting by 64 would be undefined. Table 3 has only 16 bits left in its word, so a longer
    // key continues in the next; table 15 wraps round to the first.
    if (shift > 0)
        bits |= descriptor[(word + 1) % descriptor.size()] << (64 - shift);
    return std::uint32_t(bits) & ((1u << m_keyBits) - 1);
}

void FeatureIndex::collectNeighbours(const Descriptor& descriptor,
                                     std::vector<std::uint32_t>& found) const
{
    // A large index is mostly out of the cache. Asking for everything before using anything lets
    // the waits for memory overlap.
    std::array<std::span<const std::uint32_t>, tableCount> buckets;
    for (std::size_t i = 0; i < tableCount; ++i) {
        const std::uint32_t* start = &m_tables[i].starts[key(descriptor, i)];
        buckets[i] = {m_tables[i].entries.data() + start[0], start[1] - start[0]};
        __builtin_prefetch(buckets[i].data());
    }
    for (const auto& bucket : buckets) {
        if (bucket.size() > fullestUsefulBucket)
            continue;
        for (const std::uint32_t entry : bucket) {
            __builtin_prefetch(&m_descriptors[entry]);
            found.push_back(entry);
        }
    }
}

std::vector<FeatureMatch> FeatureIndex::match(std::span<const Feature> features) const
{
    std::vector<FeatureMatch> matches;
    std::vector<std::uint32_t> neighbours;
    std::vector<std::pair<int, std::uint32_t>> near;
    for (const Feature& feature : features) {
        neighbours.clear();
        collectNeighbours(feature.descriptor, neighbours);
        near.clear();
        for (const std::uint32_t entry : neighbours) {
            const int bits = distance(feature.descriptor, m_descriptors[entry]);
            if (bits <= farthestMatch)
                near.emplace_back(bits, entry);
        }
        std::ranges::sort(near);

        const std::size_t first = matches.size();
        for (const auto& [bits, entry] : near) {
            const Source& source = m_sources[entry];
            const auto taken = std::span(matches).subspan(first);
            if (taken.size() == targetsPerFeature)
                break;
            // An entry found through several tables is dropped here too, since its target is
            // already taken. Nearest come first, so each target keeps its best match.
            if (std::ranges::find(taken, source.target, &FeatureMatch::target) == taken.end())
                matches.push_back({source.target, source.feature, feature, bits});
        }
    }
    return matches;
}

} // namespace orbicard::tracking
