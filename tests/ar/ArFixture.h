#pragma once

#include "ar/Current.h"
#include "ar/loading/InstantiateModelPrefab.h"
#include "ar/viewer/Content.h"
#include "frame/PlatformUtils.h"
#include "support/SpaceMatchers.h"
#include "support/app/AppFixture.h"

namespace orbicard {

/// The whole app with its AR camera on, but without the scan screen, which would act on the shared
/// state itself. It serves the cards that the test adds, or else the demo's.
class ArFixture : public AppFixture {
protected:
    /// Adds a card whose resource is the file `file`. `fields` are further members of its record,
    /// as JSON text that starts with a comma. Its uid is "card" followed by the number returned.
    int addCard(const QString& file, const QByteArray& bytes, const QByteArray& fields = {});
    [[nodiscard]] static QImage face(int card);

    /// Writes a file of the service that was uploaded long ago.
    void upload(const QString& file, const QByteArray& bytes);

    void startScanning();

    /// Changes the service's answers to the card search by replacing a piece of their text.
    void alterSearchAnswers(const QString& pattern, const QString& replacement);

    /// Requests to addresses that end in `suffix`.
    [[nodiscard]] int requestsFor(const std::string& suffix,
                                  const std::string& method = "GET") const;
    [[nodiscard]] static QString storedPath(const QString& name);

    [[nodiscard]] static InstantiateModelPrefab& loader();
    [[nodiscard]] static SceneObject& content();
    [[nodiscard]] static SceneObject& model();
    [[nodiscard]] static bool isNarrating();
    [[nodiscard]] static QVector3D anchorPosition(int index = 0);

private:
    QByteArrayList m_cards;
};

} // namespace orbicard
