#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class Character;
class PrefabStorage;

/// A hider's disguise: the body model is hidden and a random household prop stands in its place, until the AI
/// ends it or, for the user's timed disguise, its countdown runs out.
class Transformation : public Component {
public:
    /// Hidden while disguised.
    Ref<SceneObject> originalModel;
    /// The puff shown at every change.
    Template fx;
    Ref<SceneObject> fxPos;
    /// Its `TransformationObject` list holds the props; the player data's catalog when not wired.
    ::PrefabStorage* prefabStorage = nullptr;
    /// After every change either way.
    Signal<Ref<Transformation>> Transformed;

    bool IsTransformed() const { return isTransformed_; }
    /// Whether an untimed disguise is allowed; cleared while the character is frozen.
    bool CanTransform() const { return canTransform_; }
    void SetCanTransform(bool can) { canTransform_ = can; }
    Ref<SceneObject> TransformedObject() const { return transformedObject_; }
    void SetTransformedObject(Ref<SceneObject> prop) { transformedObject_ = prop; }
    Ref<::Character> Character() const { return character; }

    /// Untimed, for AI hiders; only while allowed. In a seek level the prop is outlined.
    void TransformToObject();
    /// For the given seconds, counted down on the action panel. Refused only while already disguised.
    void TransformToObject(float seconds);
    void TransformToModel();
    /// Toggles. Nothing calls it.
    void Transform();

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void PutOnProp(bool outlineInSeek);
    void ShowPuff();
    /// The user's shooting and rolling go with the body.
    void ArmPlayer(bool armed);
    Sequence Countdown(float seconds);

    bool isTransformed_ = false;
    bool canTransform_ = true;
    Ref<SceneObject> transformedObject_;
    Ref<::Character> character;
    SequenceHandle countdown_;
    /// A timed disguise was ever started; the reference stays once its countdown is over.
    bool hasCountdown_ = false;
};
