#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/Pose.h"
#include "engine/scene/Component.h"

/// Plays a controller on the bone objects under its object, found by name when it is created. States, transitions
/// and events advance in the frame's animation step, whether or not anything is drawn; events go to the
/// `AnimationEventListener`s on the same object. Play and cross-fade requests take effect at the next step.
class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller = {});

    /// Starts over from the controller's default states and values, and binds the bones again once created.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }

    /// Whether deactivation keeps states and values. By default an animator starts afresh when it comes back.
    bool keepStateOnDisable = false;

    // Parameters, by hash or by name. A name the controller does not declare, or of another kind, is logged once
    // and otherwise ignored.

    void SetBool(int hash, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(AnimatorHash(name), value); }
    bool GetBool(int hash) const;
    bool GetBool(std::string_view name) const { return GetBool(AnimatorHash(name)); }
    void SetInt(int hash, int value);
    void SetInt(std::string_view name, int value) { SetInt(AnimatorHash(name), value); }
    int GetInt(int hash) const;
    int GetInt(std::string_view name) const { return GetInt(AnimatorHash(name)); }
    void SetFloat(int hash, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(AnimatorHash(name), value); }
    float GetFloat(int hash) const;
    float GetFloat(std::string_view name) const { return GetFloat(AnimatorHash(name)); }
    /// Stays set until a transition that names it is taken, or it is reset.
    void SetTrigger(int hash);
    void SetTrigger(std::string_view name) { SetTrigger(AnimatorHash(name)); }
    void ResetTrigger(int hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(AnimatorHash(name)); }
    bool IsTriggerSet(int hash) const;
    bool IsTriggerSet(std::string_view name) const { return IsTriggerSet(AnimatorHash(name)); }
    bool HasParameter(int hash) const;

    // Playback. A layer of -1 means the first layer that has the state. An unknown state is logged and ignored.

    /// Jumps to the state at that normalised time, with no fade.
    void Play(int stateHash, int layer = -1, float normalizedTime = 0);
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0) {
        Play(AnimatorHash(state), layer, normalizedTime);
    }
    /// Fades into the state over a share of the length of the state playing now.
    void CrossFade(int stateHash, float normalizedDuration, int layer = -1, float normalizedOffset = 0);
    void CrossFade(std::string_view state, float normalizedDuration, int layer = -1, float normalizedOffset = 0) {
        CrossFade(AnimatorHash(state), normalizedDuration, layer, normalizedOffset);
    }
    void CrossFadeInFixedTime(int stateHash, float seconds, int layer = -1, float normalizedOffset = 0);
    void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1, float normalizedOffset = 0) {
        CrossFadeInFixedTime(AnimatorHash(state), seconds, layer, normalizedOffset);
    }

    /// Playback speed of every layer, fades included.
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    int LayerCount() const { return static_cast<int>(layers_.size()); }
    /// -1 when there is none of that name.
    int LayerIndex(std::string_view name) const;
    /// Layer 0 always weighs 1.
    void SetLayerWeight(int layer, float weight);
    bool HasState(int layer, int stateHash) const;

    AnimatorStateInfo CurrentStateInfo(int layer = 0) const;
    /// What the layer fades into; empty when it is not fading.
    AnimatorStateInfo NextStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    /// 0 to 1 through the fade, 0 when not fading.
    float TransitionProgress(int layer = 0) const;

    /// The first behaviour of that class on any state, or null.
    template <class T>
    T* Behaviour() const {
        for (const auto& layer : behaviours_) {
            for (const auto& state : layer) {
                for (const auto& behaviour : state) {
                    if (T* match = dynamic_cast<T*>(behaviour.get())) return match;
                }
            }
        }
        return nullptr;
    }

    /// Puts the bones back to their rest pose, finds them again, and starts over from the default states and values.
    void Rebind();
    /// Advances by `seconds` of its own, at once; 0 applies pending requests and poses the bones.
    void Update(float seconds);

    /// The frame's animation step for every active animator, on game time.
    static void StepAll();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    struct Value {
        float number = 0;
    };

    struct Playing {
        int state = -1;
        float time = 0;
        float previousTime = 0;
        /// An event at the very time it starts from still fires on its first advance.
        bool fresh = true;
        bool entered = false;
    };

    struct Request {
        int state = -1;
        float time = 0;
        bool fade = false;
        bool fixedDuration = true;
        float duration = 0;
    };

    struct LayerRun {
        Playing current;
        Playing next;
        bool fading = false;
        bool fadeFromSnapshot = false;
        float fadeElapsed = 0;
        float fadeSeconds = 0;
        float weight = 1;
        std::optional<Request> request;
        /// The output holds nothing at all: the layer plays a state with no clip, and lays nothing over the others.
        bool outputEmpty = false;
        /// Every way out of `ruledOutState` failed on its conditions alone, for the values and the controller as
        /// they stood at those counts: nothing of the time could have let one through, so none is taken until one
        /// of them changes.
        bool ruledOut = false;
        int ruledOutState = -1;
        uint64_t ruledOutValues = 0;
        uint64_t ruledOutEdits = 0;
        Pose output;
        Pose snapshot;
    };

    enum class Phase { Enter, Update, Exit };

    void Restart();
    void BindBones();
    void Step(float seconds);
    /// Each returns false once a callback has destroyed or deactivated the animator.
    bool StepLayer(int layer, float seconds);
    bool ApplyRequest(int layer);
    bool Jump(int layer, const Request& request);
    bool BeginFade(int layer, const Request& request);
    bool EndFade(int layer);
    bool Notify(int layer, Playing& playing, Phase phase);
    void Advance(int layer, Playing& playing, float seconds);
    bool FireEvents(int layer, Playing& playing);
    bool Deliver(const AnimationClip::Event& event);
    bool StillRunning() const;
    const AnimatorTransition* ChooseTransition(int layer);
    /// `timed` is set when the conditions hold and only the exit time is left to tell.
    bool Passes(const AnimatorTransition& transition, const Playing& playing, const AnimatorState& state,
                bool& timed) const;
    bool Holds(const AnimatorCondition& condition) const;
    void SampleLayer(int layer);
    void AddState(int layer, Pose& pose, const Playing& playing, float weight);

    const AnimatorState& StateOf(int layer, const Playing& playing) const;
    /// Takes every layer's states from the controller into `stateTable_`, and that one from it.
    const AnimatorState& FindState(int layer, int state) const;
    /// Blend weights of the state's children for the parameters as they are now.
    void ChildWeights(const AnimatorState& state, std::vector<float>& weights) const;
    /// Shares `weight` out among the clips under a node of a blend of blends.
    void WeighNode(const std::vector<AnimatorBlendNode>& nodes, int node, float weight,
                   std::vector<float>& weights) const;
    /// The value of a parameter by hash; 0 for one the controller does not declare.
    float ValueOf(int hash) const;
    float LengthOf(const AnimatorState& state) const;
    float SpeedOf(const AnimatorState& state) const;
    AnimatorStateInfo InfoOf(int layer, const Playing& playing) const;
    int LayerOfState(int stateHash, int layer) const;
    void Ask(int stateHash, int layer, Request request);

    Value* Find(int hash, AnimatorParameterType type) const;
    /// Sets a value, counting it in `valueChanges_` where it differs.
    void Write(Value* value, float number);
    void WarnOnce(int hash, std::string_view problem) const;

    std::shared_ptr<const AnimatorController> controller_;
    float speed_ = 1;
    mutable std::vector<Value> values_;
    /// Counts the changes to the values.
    uint64_t valueChanges_ = 0;
    std::vector<LayerRun> layers_;
    std::vector<std::vector<std::vector<std::unique_ptr<StateBehaviour>>>> behaviours_;

    std::vector<Ref<SceneObject>> bones_;
    std::vector<BoneRest> rest_;
    /// For each controller clip, the bone of each of its tracks.
    std::vector<std::vector<int>> clipBones_;
    std::vector<std::vector<bool>> masks_;
    Pose pose_;
    mutable std::vector<float> weights_;
    /// Each layer's states by index, as the controller held them when last asked: a layer only ever gains states,
    /// which stay where they are.
    mutable std::vector<std::vector<const AnimatorState*>> stateTable_;
    mutable std::vector<int> warned_;

    bool bound_ = false;
    bool stepping_ = false;
    bool startAfresh_ = false;
    bool wasRunning_ = false;
};
