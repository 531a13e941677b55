/*
 * Matches a JPEG frame against the pictures of the catalogue's cards and answers in JSON. A
 * background task, started by the constructor, turns the pictures into targets and builds the
 * finder; `serve` checks the request, waits for that finder, and on a match sends the card's name
 * and picture. The card's number serves as the target's uid, which leads from the match back to
 * the catalogue. The destructor tells the task to stop and waits for it.
 */
#include "demo/service/Recognition.h"

#include "demo/service/Catalog.h"
#include "demo/service/ContentFolder.h"
#include "demo/service/Pictures.h"
#include "demo/service/Secrets.h"
#include "platform/core/TerminalText.h"
#include "platform/vision/CardFinder.h"

#include <QImage>
#include <QtDebug>

namespace orbicard::demo {
namespace {

/// Of the picture that the app is sent to track a card by.
constexpr int largestCardWidth = 1600;

Answer error(Answer::Status status, const char* message)
{
    return {status, toText({{"status", "error"}, {"message", message}})};
}

} // namespace

// The task reads the other members through `this`, so `m_finder` must stay the last one declared.
Recognition::Recognition(std::string key, const Catalog& catalog, const ContentFolder& content)
    : m_key(std::move(key)),
      m_catalog(catalog),
      m_content(content),
      m_finder(std::async(std::launch::async, &Recognition::learnCards, this))
{
}

Recognition::~Recognition()
{
    m_abandoned = true;
    m_finder.wait();
}

Answer Recognition::serve(const ServedRequest& request) const
{
    if (request.method != "POST")
        return error(Answer::MethodNotAllowed, "a frame must be sent with POST");
    // Checked before the body is decoded, so a wrong key costs no decoding. A missing header reads
    // as empty and cannot equal the secret, which begins with "Bearer ".
    if (!matchesSecret(request.header("Authorization"), "Bearer " + m_key))
        return error(Answer::Unauthorized, "the recognition key is missing or wrong");
    if (!request.header("Content-Type").starts_with("image/jpeg"))
        return error(Answer::UnsupportedMediaType, "the content type must be image/jpeg");
    const QImage frame = QImage::fromData(QByteArrayView(request.body), "JPEG");
    if (frame.isNull())
        return error(Answer::BadRequest, "the body is not a JPEG picture");

    // Blocks until the cards are learned. An abandoned task yields a null finder, so no frame may
    // be served once destruction has begun.
    const std::optional<ImageTarget> target = m_finder.get()->find(frame);
    return target ? found(target->uid().toStdString())
                  : Answer{.body = toText({{"status", "notFound"}})};
}

std::shared_ptr<const CardFinder> Recognition::learnCards() const
{
    std::vector<ImageTarget> targets;
    // No structured binding: clang-tidy 16 crashes on one here.
    for (const auto& entry : m_catalog.cards()) {
        const std::string& num = entry.first;
        const Catalog::Card& card = entry.second;
        if (m_abandoned)
            return nullptr;
        const auto picture = m_content.path(card.picture);
        if (!picture)
            continue;
        const auto uid = QString::fromStdString(num);
        QString reason;
        if (auto target = ImageTarget::fromPicture(uid, uid, QImage(*picture), &reason))
            targets.push_back(std::move(*target));
        else
            qWarning().noquote() << terminalText(
                QString("Card %1 cannot be recognised: %2").arg(uid, reason));
    }
    return std::make_shared<CardFinder>(std::move(targets));
}

Answer Recognition::found(const std::string& uid) const
{
    // `at` finds the card because the uids were taken from this same catalogue.
    const Catalog::Card& card = m_catalog.cards().at(uid);
    // Encoded anew for each match: a picture 2400 wide is sent at 1600, one 1000 wide at its own
    // size.
    const auto picture = encodeAtWidth(m_content.path(card.picture).value_or(""), largestCardWidth);
    if (!picture)
        return error(Answer::InternalError, "the card's picture can no longer be read");
    const Json target = {
        {"uid", uid},
        {"name", card.record["name"]},
        {"image", QByteArray::fromStdString(picture->bytes).toBase64().toStdString()}};
    return {.body = toText({{"status", "found"}, {"target", target}})};
}

} // namespace orbicard::demo
