/*
 * Loads and saves the whole state as one JSON document. `change` is the path for writing: it takes
 * both locks, reads the file afresh, lets the caller edit the copy and replaces the file. `read`
 * takes no lock and relies on the replacement being atomic to see either the old document or the
 * new one.
 */
#include "demo/service/StateFile.h"

#include "demo/service/DemoError.h"
#include "demo/service/Json.h"
#include "demo/service/Secrets.h"
#include "platform/core/Files.h"

#include <QDir>
#include <QLockFile>

#include <nlohmann/json.hpp>

namespace orbicard::demo {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Keys, appKey, appSecret, recognitionKey)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Member, favourites, history, albums, tokens)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(State, keys, port, members, views)

namespace {

constexpr int appKeyDigits = 10;
constexpr int secretLength = 24;
constexpr std::chrono::seconds lockTimeout{10};

} // namespace

StateFile::StateFile(const QString& folder) : m_path(QDir(folder).absoluteFilePath("state.json"))
{
    // An empty name would otherwise stand for the working directory.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        throw DemoError(QString("cannot make the state folder \"%1\"").arg(folder));
    if (QFile::exists(m_path))
        return;
    change([](State& state) {
        if (state.keys.appKey.empty()) // Another service may have been quicker.
            state.keys = {randomDigits(appKeyDigits), randomWord(secretLength),
                          randomWord(secretLength)};
    });
}

State StateFile::read() const
{
    // A missing file counts as a default `State`, which is what the first `change` starts from.
    if (!QFile::exists(m_path))
        return {};
    const auto bytes = Files::read(m_path);
    if (!bytes)
        throw DemoError(m_path + ": cannot be read");
    try {
        return Json::parse(bytes->toStdString()).get<State>();
    } catch (const Json::exception&) {
        // The parser's message would quote the file, which holds the secret.
        throw DemoError(m_path + ": damaged; delete it to start afresh");
    }
}

void StateFile::change(const std::function<void(State&)>& edit)
{
    // The mutex orders threads that share this object, the lock file orders separate processes.
    // The mutex is not recursive, so `edit` must not call `change` on the same object.
    const std::scoped_lock threads(m_mutex);
    QLockFile processes(m_path + ".lock");
    if (!processes.tryLock(lockTimeout))
        throw DemoError(m_path + ": cannot be locked for writing");
    State state = read();
    edit(state);
    writePrivateFile(m_path, QByteArray::fromStdString(toText(state)));
}

void writePrivateFile(const QString& path, const QByteArray& bytes)
{
    if (!Files::writeAtomically(path, bytes, Files::Access::OwnerOnly))
        throw DemoError(path + ": cannot be written");
}

} // namespace orbicard::demo
