#pragma once

#include "api/models/ArResource.h"

#include <optional>

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Models {

/// Where a card's content sits: on the card ("ar") and in the 3D preview ("vr"). Angles in degrees.
struct ArCardConfig {
    float arRotateX = 0, arRotateY = 0, arRotateZ = 0;
    float arScaleX = 1, arScaleY = 1, arScaleZ = 1;
    float arPosX = 0, arPosY = 0, arPosZ = 0;
    float vrRotateX = 0, vrRotateY = 0, vrRotateZ = 0;

    ORBICARD_WIRE_FIELDS(arRotateX, arRotateY, arRotateZ, arScaleX, arScaleY, arScaleZ, arPosX,
                         arPosY, arPosZ, vrRotateX, vrRotateY, vrRotateZ)
};

/// One printed card and its content.
struct ArCard {
    QString num;
    QString type;
    QString name;
    /// Address of the narration; empty when there is none.
    QString audio;
    /// Address of the picture by which the card is recognised.
    QString downloadLink;
    QString cover;
    std::optional<ArResource> resource;
    QString description;
    QString intro;
    /// Saving the recognition picture is offered.
    bool download = false;
    /// The 3D preview is offered.
    bool isVr = false;
    /// The content may fly off the card.
    bool outOfCard = false;
    /// Name of the 3D preview's background.
    QString vrBackground;
    bool isArVideoLoop = false;
    std::optional<ArCardConfig> arConfig;

    ORBICARD_WIRE_FIELDS(num, type, name, audio, downloadLink, cover, resource, description, intro,
                         download, isVr, outOfCard, vrBackground, isArVideoLoop, arConfig)
};

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Models
