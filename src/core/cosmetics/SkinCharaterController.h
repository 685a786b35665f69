#pragma once

#include <vector>

#include "core/cosmetics/Skin.h"
#include "core/progress/ItemTypes.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

class Character;
class DataTextureSkin;
class Renderer;
class SkinnedMeshRenderer;

/// Puts a skin texture on a character's body and hands. Nothing sets a character up with it yet, so it only
/// collects its renderers when created.
class SkinCharaterController : public Component {
public:
    /// The shader property of the emission colour; not used further.
    static const int EMISSION_COLOR;

    Ref<::Character> character;
    ::DataTextureSkin* dataTextureSkin = nullptr;
    Ref<SkinnedMeshRenderer> skinnedBodyMeshRenderer;
    Ref<SkinnedMeshRenderer> skinnedHandMeshRenderer;
    Ref<SceneObject> hatParentPosition;
    MeshPtr meshHat;
    Quenda::Skin skin = Quenda::Skin::Color0;
    /// Every renderer under the object, collected when it is created.
    std::vector<Ref<Renderer>> AllRenderers;

    /// The user's own skin and hat, or random ones; only others' renderers receive shadows.
    void Init(bool isMine);
    void InitMine();
    void InitOthers();
    void InitMyHat();
    void InitOtherHats();
    void ChangeHat(int /*id*/) {}

    virtual void InitMySkin();
    virtual void InitOtherSkins();
    /// A negative id is 0.
    virtual void ChangeSkin(int id);
    /// Skin, Brindle and Gator change the skin; Hat and Pet nothing.
    void ChangeSkin(Quenda::TypeEquipment type, int id);
    void CopyFrom(const SkinCharaterController& other);

protected:
    void OnCreated() override;
};
