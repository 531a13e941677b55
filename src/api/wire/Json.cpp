#include "api/wire/Json.h"

#include <cmath>
#include <limits>
#include <utility>

namespace orbicard::Wire {
namespace {

/// Far beyond any record, yet it keeps a body of nothing but brackets from taking gigabytes.
constexpr int maxDepth = 256;

bool nestsTooDeeply(const QByteArray& text)
{
    int depth = 0;
    bool isInString = false;
    for (qsizetype at = 0; at < text.size() && depth <= maxDepth; ++at) {
        const char each = text[at];
        if (each == '"')
            isInString = !isInString;
        else if (each == '\\')
            ++at;
        else if (!isInString)
            depth += int(each == '[' || each == '{') - int(each == ']' || each == '}');
    }
    return depth > maxDepth;
}

/// A number, also when the backend has put it in quotes, that lies strictly within ±`limit`.
double numberWithin(const JsonIn& json, double limit)
{
    bool isNumber = json.is_number();
    double number = isNumber ? json.get<double>() : 0;
    if (json.is_string())
        number = QByteArray::fromStdString(json.get<std::string>()).toDouble(&isNumber);
    if (!isNumber || !(std::abs(number) < limit))
        throw Mismatch();
    return number;
}

template <class Integer>
Integer integerOf(const JsonIn& json)
{
    // A double cannot hold every 64-bit integer, so whole numbers do not go through one.
    const bool fits = json.is_number_unsigned()
                          ? std::in_range<Integer>(json.get<quint64>())
                          : json.is_number_integer() && std::in_range<Integer>(json.get<qint64>());
    if (fits)
        return json.get<Integer>();
    return Integer(numberWithin(json, -double(std::numeric_limits<Integer>::min())));
}

} // namespace

JsonIn parseObject(const QByteArray& text)
{
    if (nestsTooDeeply(text))
        throw Mismatch();
    JsonIn json = JsonIn::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (!json.is_object())
        throw Mismatch();
    return json;
}

void read(const JsonIn& json, QString& field)
{
    if (json.is_string())
        field = QString::fromStdString(json.get_ref<const std::string&>());
    else if (json.is_number() || json.is_boolean())
        field = QString::fromStdString(json.dump());
}

void read(const JsonIn& json, bool& field)
{
    if (!json.is_boolean())
        throw Mismatch();
    field = json.get<bool>();
}

void read(const JsonIn& json, int& field)
{
    field = integerOf<int>(json);
}

void read(const JsonIn& json, qint64& field)
{
    field = integerOf<qint64>(json);
}

void read(const JsonIn& json, float& field)
{
    field = float(numberWithin(json, std::numeric_limits<float>::max()));
}

} // namespace orbicard::Wire
