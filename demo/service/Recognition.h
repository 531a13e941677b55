#pragma once

#include "demo/service/Answer.h"
#include "demo/service/ServedRequest.h"

#include <atomic>
#include <future>
#include <memory>

namespace orbicard {
class CardFinder;
}

namespace orbicard::demo {

class Catalog;
class ContentFolder;

/// Tells which of the catalogue's cards a camera frame shows. The cards' features are extracted in
/// the background, so that start-up is quick; a frame that comes sooner waits. Thread-safe.
class Recognition {
public:
    static constexpr auto path = "/recognize";

    Recognition(std::string key, const Catalog& catalog, const ContentFolder& content);
    ~Recognition();

    [[nodiscard]] Answer serve(const ServedRequest& request) const;

private:
    [[nodiscard]] std::shared_ptr<const CardFinder> learnCards() const;
    [[nodiscard]] Answer found(const std::string& uid) const;

    std::string m_key;
    const Catalog& m_catalog;
    const ContentFolder& m_content;
    std::atomic<bool> m_abandoned = false;
    std::shared_future<std::shared_ptr<const CardFinder>> m_finder;
};

} // namespace orbicard::demo
