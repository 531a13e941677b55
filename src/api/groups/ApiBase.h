#pragma once

#include "api/models/Wrappers.h"
#include "api/rest/EnvelopeResponse.h"
#include "api/rest/IQuarloArApiFactory.h"
#include "api/rest/QuarloException.h"
#include "api/rest/SignedRoute.h"

#include <QFuture>

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Common {

/// Base of the API groups. An operation may be started on any thread and returns at once. Its
/// future fails with `QuarloException`, `ResponseException` or `HttpError`; a result of none is no
/// failure.
class ApiBase {
public:
    explicit ApiBase(std::shared_ptr<IQuarloArApiFactory> factory);

protected:
    /// Fills the route's "{num}", takes a timestamp and signs.
    [[nodiscard]] SignedRoute sign(QString route, const QString& num = {}) const;

    /// Throws `QuarloException` unless the envelope reports success.
    template <class Data>
    static EnvelopeResponse<Data> CheckResponse(EnvelopeResponse<Data> envelope)
    {
        if (!envelope.success)
            throw QuarloException(envelope.errors.value(0, "操作失败"));
        return envelope;
    }

    // The ways in which an operation checks its envelope and picks its result.

    static bool pickSuccess(EnvelopeResponse<Wire::Unread> envelope)
    {
        return CheckResponse(std::move(envelope)).success;
    }

    template <class Data>
    static std::optional<Data> pickData(EnvelopeResponse<Data> envelope)
    {
        return CheckResponse(std::move(envelope)).data;
    }

    template <bool withoutData>
    static bool pickFlag(EnvelopeResponse<BoolDataInfo> envelope)
    {
        return pickData(std::move(envelope)).value_or(BoolDataInfo{withoutData}).info;
    }

    template <class T>
    static std::optional<T> pickInfo(EnvelopeResponse<DataInfo<T>> envelope)
    {
        return pickData(std::move(envelope)).value_or(DataInfo<T>()).info;
    }

    template <class T>
    static std::optional<std::vector<T>> pickList(EnvelopeResponse<DataPagerWrapper<T>> envelope)
    {
        auto data = pickData(std::move(envelope));
        return data && data->pager ? std::move(data->pager->dataList) : std::nullopt;
    }

    std::shared_ptr<IQuarloArApiFactory> _apiFactory;
    std::shared_ptr<RestClient> _apiClient;
};

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Common
