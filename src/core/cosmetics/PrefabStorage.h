#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Template.h"

/// The shared catalog of templates that gameplay spawns: death poses, the character container, the props a hider
/// can disguise as, the futon, the pick-up puff and the emote sets. Filled by content, held by the player data.
class PrefabStorage {
public:
    std::vector<Template> DiePosers;
    Template CharactersContainer;
    std::vector<Template> TransformationObject;
    MaterialPtr InvisibleMaterial;
    Template Futon;
    Template FxPickUp;
    std::vector<Template> PanicEmojis;
    std::vector<Template> EscapedEmojis;
    std::vector<Template> LookingEmojis;
    std::vector<Template> CaughtEmojis;
    std::vector<Template> ChaseEmojis;

    /// The player data's catalog, or null before there is one.
    static PrefabStorage* Instance();

    /// One of the set at random, or null when the set is empty.
    static const Template* RandomOf(const std::vector<Template>& set);
};
