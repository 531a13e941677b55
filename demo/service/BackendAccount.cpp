/*
 * Turns the account routes into calls on the code store and the member store. Routes that need a
 * member look up the token first, and both login and lookup answer with the same record of phone
 * and token.
 */
#include "demo/service/Backend.h"

#include <nlohmann/json.hpp>

namespace orbicard::demo {
namespace {

Json accountRecord(const Members::Login& login)
{
    return {{"member", {{"phone", login.phone}}},
            {"token", {{"token", login.token}, {"expireTime", login.expireTime}}}};
}

} // namespace

Json Backend::logIn(const Call& call)
{
    const Json body = call.body();
    const std::string phone = textAt(body, "phone");
    // Comes before the login, so an exception from redeem leaves the members untouched.
    m_codes.redeem(phone, SmsCodes::forLogin, textAt(body, "code"));
    return accountRecord(m_members.logIn(phone));
}

Json Backend::profile(const Call& call)
{
    return accountRecord(m_members.require(call.token()));
}

Json Backend::bindPhone(const Call& call)
{
    // Looked up before the code is redeemed, so a request without a valid login does not use up a
    // code.
    const Members::Login login = m_members.require(call.token());
    const Json body = call.body();
    const std::string phone = textAt(body, "receive");
    m_codes.redeem(phone, SmsCodes::forNewPhone, textAt(body, "verifyCode"));
    m_members.changePhone(login, phone);
    return nullptr;
}

Json Backend::logOut(const Call& call)
{
    m_members.logOut(m_members.require(call.token()));
    return nullptr;
}

Json Backend::cancelAccount(const Call& call)
{
    m_members.cancel(m_members.require(call.token()));
    return nullptr;
}

} // namespace orbicard::demo
