/*
 * Writes JSON as text and reads single text fields out of it.
 */
#include "demo/service/Json.h"

#include <nlohmann/json.hpp>

namespace orbicard::demo {

std::string toText(const Json& value)
{
    // -1 means no line breaks or indentation, and false leaves non-ASCII letters unescaped.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string textAt(const Json& object, const char* key)
{
    // On a value that is no object, `find` returns the end.
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace orbicard::demo
