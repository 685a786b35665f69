#pragma once

#include <utility>
#include <vector>

#include "engine/base/RunStatic.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class Character;
class SpriteRenderer;

/// A muddy puddle: every living character of the level standing in it leaves footprints, alternating feet, for
/// `affectTime` seconds after its last step in the puddle.
class Puddle : public Component {
public:
    /// The footprint's look: its rotation and colour are copied.
    Ref<SpriteRenderer> footprint;
    float footprintLifeTime = 2;
    float timeBetweenFootStep = 0.2f;
    float affectTime = 8;
    /// Its bounds are the puddle's area.
    Ref<SpriteRenderer> puddleSprite;

    /// Each character's running footprint sequence, shared by all puddles. Entries of characters that are gone are
    /// dropped, so a new character in a reused slot is never taken for them.
    static std::vector<std::pair<Ref<Character>, SequenceHandle>>& effectingCharacters();

    bool InArea(const Character& character) const;

protected:
    void OnPhysicsStep() override;

private:
    Sequence Footprints(Ref<Character> character);
    SceneObject& SpawnPrint(Vec3 position, Quat rotation);

    /// Made on the first print, from the footprint as it is wired then.
    Template print_;
};
