/*
 * Hands out the transfer's response body as the result, without a decoding step, and tells the
 * base class to expect bytes.
 */
#include "webcache/BytesRequest.h"

#include "webcache/Transfer.h"

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {

BytesRequest::BytesRequest(QString url, std::any tag, QString method)
    : Request(std::move(url), ResultKind::Bytes, std::move(tag), std::move(method))
{
}

ResultObject BytesRequest::GetData(const Transfer& transfer) const
{
    return transfer.response().body;
}

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
