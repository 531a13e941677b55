#pragma once

#include "webcache/Request.h"

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {

/// Asks for a body as it is, read as `Data->bytes()`.
class BytesRequest : public Request {
public:
    explicit BytesRequest(QString url, std::any tag = {}, QString method = "GET");

    [[nodiscard]] ResultObject GetData(const Transfer& transfer) const override;
};

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
