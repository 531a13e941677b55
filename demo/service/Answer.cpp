/*
 * Builds the JSON envelope of a failed request, with the message as the single entry of its errors
 * and null as its data.
 */
#include "demo/service/Answer.h"

#include "demo/service/Json.h"

#include <nlohmann/json.hpp>

namespace orbicard::demo {

Answer Answer::failure(int status, const std::string& message)
{
    return {status, toText({{"operationState", "FAIL"},
                            {"errors", Json::array({message})},
                            {"success", false},
                            {"data", nullptr}})};
}

} // namespace orbicard::demo
