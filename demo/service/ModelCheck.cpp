/*
 * Reads the cards' models in a background task and gathers one line for each fault. The
 * constructor starts `check`, which passes each card that has a model to `faultsOf`, logs what
 * comes back and returns the list through the shared future. The destructor raises a flag that
 * `check` tests between cards, then waits, since the task uses this object and the references it
 * holds.
 */
#include "demo/service/ModelCheck.h"

#include "demo/service/Catalog.h"
#include "demo/service/ContentFolder.h"
#include "platform/core/TerminalText.h"
#include "platform/scene/bundle/Bundle.h"

#include <QtDebug>

namespace orbicard::demo {
namespace {

/// The faults of the bundle `name` at `path`, for the card `num`.
QStringList faultsOf(const QString& num, const QString& name, const QString& path)
{
    const QString model = QString("Card %1's model %2").arg(num, name);
    try {
        const Bundle bundle = Bundle::read(path);
        QStringList faults;
        for (const Bundle::LostPicture& lost : bundle.lostPictures()) {
            faults << QString("%1 would be drawn without its picture %2: %3")
                          .arg(model)
                          .arg(lost.image)
                          .arg(QString::fromStdString(lost.reason));
        }
        return faults;
    } catch (const BundleError& error) {
        return {
            QString("%1 would be refused: %2").arg(model, QString::fromStdString(error.reason()))};
    } catch (const std::exception& error) {
        // Other exceptions become a fault line too. If one escaped, the remaining cards would go
        // unread and `findings` would throw it.
        return {QString("%1 would be refused: %2").arg(model, error.what())};
    }
}

} // namespace

// `m_findings` must stay the last member declared, so that the task starts only when the members
// it reads are initialised.
ModelCheck::ModelCheck(const Catalog& catalog, const ContentFolder& content)
    : m_catalog(catalog),
      m_content(content),
      m_findings(std::async(std::launch::async, &ModelCheck::check, this))
{
}

ModelCheck::~ModelCheck()
{
    m_abandoned = true;
    m_findings.wait();
}

QStringList ModelCheck::check() const
{
    QStringList findings;
    // No structured binding: clang-tidy 16 crashes on one here.
    for (const auto& entry : m_catalog.cards()) {
        const Catalog::Card& card = entry.second;
        if (m_abandoned)
            break;
        if (card.model.empty())
            continue;
        // A path that cannot be resolved is passed on as empty, so the reader judges it and the
        // card is not skipped.
        const auto path = m_content.path(card.model);
        for (const QString& fault :
             faultsOf(QString::fromStdString(entry.first), QString::fromStdString(card.model),
                      path.value_or(""))) {
            // The catalog's names and the file's own text are shown, not obeyed, by the terminal.
            const QString line = terminalText(fault);
            qWarning().noquote() << line;
            findings << line;
        }
    }
    return findings;
}

} // namespace orbicard::demo
