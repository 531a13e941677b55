#pragma once

#include "api/groups/ApiBase.h"

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Album {

/// Single cards and the member's scan history.
class ArCardApi : public ApiBase {
public:
    static constexpr char PATH_GET[] = "/api/ar/card/{num}";
    static constexpr char PATH_SCAN_HISTORY[] = "/api/ar/history/scan";

    using ApiBase::ApiBase;

    QFuture<std::optional<ArCard>> GetAsync(const QString& num) const;
    QFuture<std::optional<std::vector<ArCard>>> ScanHistoryAsync(int page, int pageSize) const;
};

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Album
