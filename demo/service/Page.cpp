/*
 * Turns two request parameters into a page number and size, then counts a list's pages and copies
 * one out.
 */
#include "demo/service/Page.h"

#include "demo/service/Refusal.h"
#include "demo/service/ServedRequest.h"

#include <nlohmann/json.hpp>

namespace orbicard::demo {
namespace {

constexpr int defaultSize = 20;

int positiveOr(const std::string& text, int fallback)
{
    // `toInt` gives 0 for text that is no number or does not fit an `int`, so "abc" is refused
    // just as "0" is.
    const int value = text.empty() ? fallback : QByteArray::fromStdString(text).toInt();
    if (value < 1)
        throw Refusal(Answer::BadRequest, "分页参数无效");
    return value;
}

} // namespace

Page::Page(const ServedRequest& request, const std::string& sizeParameter)
    : number(positiveOr(request.parameter("page"), 1)),
      size(positiveOr(request.parameter(sizeParameter), defaultSize))
{
}

std::int64_t Page::countFor(const Json& list) const
{
    // Rounds up: 41 entries by 20 give 60 / 20 = 3 pages, and an empty list 19 / 20 = 0.
    return (std::ssize(list) + size - 1) / size;
}

Json Page::cutFrom(const Json& list) const
{
    const auto at = [&](std::int64_t index) {
        return list.begin() + std::min<std::int64_t>(index, std::ssize(list));
    };
    // Both ends are held to the list's length: of 41 entries, page 3 takes the last one and page 4
    // is an empty array.
    return Json::array_t(at(offset()), at(offset() + size));
}

} // namespace orbicard::demo
