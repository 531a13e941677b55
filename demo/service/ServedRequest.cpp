/*
 * Looks up a request's headers and parameters; an absent name gives empty text, which callers
 * cannot tell from an empty value.
 */
#include "demo/service/ServedRequest.h"

#include <QByteArray>

namespace orbicard::demo {
namespace {

std::string valueOrEmpty(const std::map<std::string, std::string>& values, const std::string& name)
{
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

} // namespace

std::string ServedRequest::header(const std::string& name) const
{
    // Headers are stored under lower-case names, so "Content-Type" is sought as "content-type";
    // parameter names must match exactly.
    return valueOrEmpty(headers, QByteArray::fromStdString(name).toLower().toStdString());
}

std::string ServedRequest::parameter(const std::string& name) const
{
    return valueOrEmpty(query, name);
}

} // namespace orbicard::demo
