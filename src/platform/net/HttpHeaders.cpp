#include "platform/net/HttpHeaders.h"

#include <algorithm>

namespace orbicard {
namespace {

auto named(const QString& name)
{
    return [&name](const HttpHeaders::Field& field) {
        return field.first.compare(name, Qt::CaseInsensitive) == 0;
    };
}

} // namespace

void HttpHeaders::set(const QString& name, const QString& value)
{
    remove(name);
    m_fields.emplace_back(name, value);
}

void HttpHeaders::add(const QString& name, const QString& value)
{
    if (const auto field = std::ranges::find_if(m_fields, named(name)); field != m_fields.end())
        field->second += ", " + value;
    else
        m_fields.emplace_back(name, value);
}

void HttpHeaders::remove(const QString& name)
{
    std::erase_if(m_fields, named(name));
}

bool HttpHeaders::contains(const QString& name) const
{
    return std::ranges::any_of(m_fields, named(name));
}

QString HttpHeaders::value(const QString& name) const
{
    const auto field = std::ranges::find_if(m_fields, named(name));
    return field == m_fields.end() ? QString() : field->second;
}

bool HttpHeaders::isValue(const QString& text)
{
    return !text.contains('\r') && !text.contains('\n') && !text.contains(QChar::Null);
}

} // namespace orbicard
