/*
 * Performs one blocking fetch with the object's own timeout and turns a failed one into an
 * exception.
 */
#include "webcache/HttpTexture.h"

#include "platform/net/Http.h"

namespace orbicard::HttpTexture {

HttpResponse HttpTexture::Get(const QString& url) const
{
    HttpResponse response = Http::fetch({.url = url, .timeout = timeout});
    response.throwIfFailed();
    return response;
}

} // namespace orbicard::HttpTexture
