/*
 * Keeps accounts, login tokens, favourites, scans and view counts in one `State`, read and changed
 * through the state file. A login makes a random token and stores only its fingerprint; `require`
 * fingerprints the token it is given, looks for the account that holds it, and returns a copy of
 * the member. Later changes look the account up again by phone, because that copy may be out of
 * date.
 */
#include "demo/service/Members.h"

#include "demo/service/Refusal.h"
#include "demo/service/Secrets.h"
#include "demo/service/StateFile.h"

namespace orbicard::demo {
namespace {

constexpr int tokenLength = 40;
// 2592000000 ms, more than a signed 32-bit integer can hold.
constexpr std::chrono::milliseconds tokenLifetime = std::chrono::days(30);

Refusal unknownToken()
{
    return {Answer::Unauthorized, "Token无效"};
}

/// The account may have been cancelled by another request since the login was looked up.
Member& memberOf(State& state, const Members::Login& login)
{
    const auto found = state.members.find(login.phone);
    if (found == state.members.end())
        throw unknownToken();
    return found->second;
}

void putFirst(std::vector<std::string>& list, const std::string& num)
{
    // Erasing first keeps each number once: putting b first in a, b, c gives b, a, c. `num` must
    // not refer into `list`.
    std::erase(list, num);
    list.insert(list.begin(), num);
}

} // namespace

Members::Members(StateFile& state, WallClock now) : m_state(state), m_now(std::move(now)) {}

Members::Login Members::logIn(const std::string& phone)
{
    const std::int64_t now = nowMs();
    Login login{phone, randomWord(tokenLength), now + tokenLifetime.count()};
    m_state.change([&](State& state) {
        Member& member = state.members[phone];
        // Expired tokens are cleared out at the phone's next login; until then `require` refuses
        // them by their time.
        std::erase_if(member.tokens, [&](const auto& token) { return token.second <= now; });
        member.tokens[fingerprint(login.token)] = login.expireTime;
        login.member = member;
    });
    return login;
}

Members::Login Members::require(const std::string& token) const
{
    if (token.empty())
        throw Refusal(Answer::Unauthorized, "请登录后操作");
    const std::string wanted = fingerprint(token);
    const State state = m_state.read();
    // Tokens are kept per member, so the accounts are searched in turn. A token that expires at
    // 1000 is already refused at 1000.
    for (const auto& [phone, member] : state.members) {
        const auto found = member.tokens.find(wanted);
        if (found == member.tokens.end())
            continue;
        if (found->second <= nowMs())
            throw Refusal(Answer::Unauthorized, "令牌已过期");
        return {phone, token, found->second, member};
    }
    throw unknownToken();
}

std::optional<Members::Login> Members::find(const std::string& token) const
{
    try {
        return require(token);
    } catch (const Refusal&) {
        return std::nullopt;
    }
}

void Members::logOut(const Login& login)
{
    m_state.change(
        [&](State& state) { memberOf(state, login).tokens.erase(fingerprint(login.token)); });
}

void Members::changePhone(const Login& login, const std::string& phone)
{
    m_state.change([&](State& state) {
        // `try_emplace` inserts a copy of the member, tokens included, so logins carry over to the
        // new number. If the number is taken, even by this same member, it inserts nothing, and
        // the refusal comes before the old entry is erased.
        if (!state.members.try_emplace(phone, memberOf(state, login)).second)
            throw Refusal(Answer::Ok, "该手机号已被使用");
        state.members.erase(login.phone);
    });
}

void Members::cancel(const Login& login)
{
    // The tokens live in the entry and go with it. Erasing an account that is already gone does
    // nothing.
    m_state.change([&](State& state) { state.members.erase(login.phone); });
}

void Members::setFavourite(const Login& login, const std::string& album, bool favourite)
{
    m_state.change([&](State& state) {
        auto& favourites = memberOf(state, login).favourites;
        if (favourite)
            putFirst(favourites, album);
        else
            std::erase(favourites, album);
    });
}

void Members::noteScan(const Login& login, const std::string& card, const std::string& album)
{
    m_state.change([&](State& state) {
        Member& member = memberOf(state, login);
        putFirst(member.history, card);
        putFirst(member.albums, album);
    });
}

void Members::noteView(const std::string& album)
{
    m_state.change([&](State& state) { ++state.views[album]; });
}

std::map<std::string, Members::Popularity> Members::popularity() const
{
    const State state = m_state.read();
    std::map<std::string, Popularity> albums;
    for (const auto& [album, views] : state.views)
        albums[album].views = views;
    // Indexing creates an album at zero where no view was counted: five views of A and one
    // favourite of B give A 5 and 0, B 0 and 1.
    for (const auto& [phone, member] : state.members) {
        for (const std::string& album : member.favourites)
            ++albums[album].favourites;
    }
    return albums;
}

std::int64_t Members::nowMs() const
{
    return std::chrono::floor<std::chrono::milliseconds>(m_now()).time_since_epoch().count();
}

} // namespace orbicard::demo
