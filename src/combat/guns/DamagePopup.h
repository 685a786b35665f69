#pragma once

#include "engine/scene/Component.h"

class WorldLabel;
class SpriteRenderer;

/// A pooled number that hops up beside a hurt thief and fades; a critical hit shows its mark too.
class DamagePopup : public Component {
public:
    Ref<WorldLabel> textMesh;
    Ref<SpriteRenderer> criticalIcon;

    /// Shows the damage, give or take a little, as a whole number.
    void Setup(float damage);
    /// Hops aside and up, then fades and goes back to the pool.
    void ApplyMove(bool critical);

protected:
    void OnActivated() override;
};
