#pragma once

#include <QStringList>

#include <atomic>
#include <future>

namespace orbicard::demo {

class Catalog;
class ContentFolder;

/// Reads the model of each card with the app's own reader as the service starts, and warns of each
/// that the app would refuse or draw without a picture. It reads in the background, so that
/// start-up is quick.
class ModelCheck {
public:
    ModelCheck(const Catalog& catalog, const ContentFolder& content);
    /// Waits for the check, which stops at the next model.
    ~ModelCheck();

    /// One line for each fault found, as warned, with control characters shown escaped; waits for
    /// the check.
    [[nodiscard]] QStringList findings() const { return m_findings.get(); }

private:
    [[nodiscard]] QStringList check() const;

    const Catalog& m_catalog;
    const ContentFolder& m_content;
    std::atomic<bool> m_abandoned = false;
    std::shared_future<QStringList> m_findings;
};

} // namespace orbicard::demo
