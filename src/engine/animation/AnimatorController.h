#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorHash.h"
#include "engine/animation/Clip.h"
#include "engine/animation/StateBehaviour.h"

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
    std::string name;
    int hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    /// The starting value; bools and triggers read 0 or 1.
    float defaultValue = 0;
};

/// How a condition compares a parameter. Bools and triggers take `If` and `IfNot`, floats `Greater` and `Less`.
enum class AnimatorCompare { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = 0;
    AnimatorCompare compare = AnimatorCompare::If;
    float threshold = 0;
    /// Where the parameter stands in its controller's list, as found when the condition was made; -1 when unknown.
    int index = -1;
};

class AnimatorController;
class AnimatorLayer;

/// A way out of a state, or out of any state. It is taken when all its conditions hold and, with an exit time, once
/// the state has played that far; triggers among its conditions are then reset.
class AnimatorTransition {
public:
    AnimatorTransition(const AnimatorController& controller, int destination)
        : controller_(&controller), destination_(destination) {}

    AnimatorTransition& When(std::string_view boolParameter, bool value);
    AnimatorTransition& When(std::string_view parameter, AnimatorCompare compare, float threshold);
    AnimatorTransition& WhenTrigger(std::string_view trigger);
    /// Normalised time of the state it leaves. Below 1 on a looping state, it is reached once in every loop.
    AnimatorTransition& AtExitTime(float normalizedTime);
    /// Fade length in seconds.
    AnimatorTransition& FadeSeconds(float seconds);
    /// For transitions from any state: whether it may restart the state that is already playing.
    AnimatorTransition& ToSelf(bool allowed);

    int Destination() const { return destination_; }
    const std::vector<AnimatorCondition>& Conditions() const { return conditions_; }
    bool HasExitTime() const { return hasExitTime_; }
    float ExitTime() const { return exitTime_; }
    float Duration() const { return duration_; }
    bool IsFixedDuration() const { return fixedDuration_; }
    float Offset() const { return offset_; }
    bool CanTransitionToSelf() const { return canTransitionToSelf_; }

private:
    const AnimatorParameter& Parameter(std::string_view name) const;
    int IndexOf(const AnimatorParameter& parameter) const;

    const AnimatorController* controller_;
    int destination_;
    std::vector<AnimatorCondition> conditions_;
    bool hasExitTime_ = false;
    float exitTime_ = 1;
    float duration_ = 0.25f;
    bool fixedDuration_ = true;
    float offset_ = 0;
    bool canTransitionToSelf_ = false;
};

struct AnimatorBlend;

/// One clip of a state's motion, or a blend of clips of its own, and where it sits on the blend parameter.
struct AnimatorBlendChild {
    ClipPtr clip;
    float threshold = 0;
    /// Index into the controller's clips.
    int clipIndex = -1;
    /// In place of a clip: clips blended along another parameter, which share out this child's weight.
    std::shared_ptr<const AnimatorBlend> blend;
};

/// Clips, or blends of their own, along one numeric parameter: a child of another blend.
struct AnimatorBlend {
    std::string parameter;
    std::vector<AnimatorBlendChild> children;
};

/// One blend within a state whose blend holds blends: where its children sit along its parameter, and what each is,
/// a clip of the state's `Children()` (its index) or another node (-1 - its index).
struct AnimatorBlendNode {
    int parameter = 0;
    std::vector<float> thresholds;
    std::vector<int> children;
};

/// A node of a layer: one clip, or a 1D blend of clips along a numeric parameter.
class AnimatorState {
public:
    AnimatorState(AnimatorController& controller, AnimatorLayer& layer, int index, std::string name);

    AnimatorState& Tag(std::string_view tag);
    AnimatorState& Speed(float speed);
    /// The speed is multiplied by this float parameter.
    AnimatorState& SpeedParameter(std::string_view parameter);
    /// Whether it starts over at the end or holds its last pose. Taken from the first clip unless set.
    AnimatorState& Loops(bool loops);
    /// Turns the state into a blend along an int or float parameter; the children may come in any order. A child
    /// may be a blend of its own along another parameter, and so on down.
    AnimatorState& Blend(std::string_view parameter, std::vector<AnimatorBlendChild> children);

    AnimatorTransition& AddTransition(const AnimatorState& destination);

    template <class T, class... Args>
    AnimatorState& AddBehaviour(Args... args) {
        behaviours_.push_back([=] { return std::make_unique<T>(args...); });
        return *this;
    }

    const std::string& Name() const { return name_; }
    int NameHash() const { return nameHash_; }
    int TagHash() const { return tagHash_; }
    int Index() const { return index_; }
    float StateSpeed() const { return speed_; }
    int SpeedParameterHash() const { return speedParameter_; }
    bool IsLooping() const { return loops_; }
    /// 0 for a single clip.
    int BlendParameter() const { return blendParameter_; }
    /// Sorted by threshold. Empty for a state that animates nothing and lasts a second. A blend of blends lists
    /// every clip of them here, each blend's in turn, and `BlendNodes()` tells how they weigh.
    const std::vector<AnimatorBlendChild>& Children() const { return children_; }
    /// Empty unless some child is a blend; then the first node is the state's own blend.
    const std::vector<AnimatorBlendNode>& BlendNodes() const { return nodes_; }
    const std::deque<AnimatorTransition>& Transitions() const { return transitions_; }
    const std::vector<std::function<std::unique_ptr<StateBehaviour>()>>& Behaviours() const { return behaviours_; }

private:
    friend class AnimatorLayer;

    void SetClip(ClipPtr clip);
    /// Adds the node of a blend and, depth first, the nodes and clips under it; answers the node's index.
    int AddNode(std::string_view parameter, std::vector<AnimatorBlendChild> children);

    AnimatorController* controller_;
    AnimatorLayer* layer_;
    int index_;
    std::string name_;
    int nameHash_;
    int tagHash_ = 0;
    float speed_ = 1;
    int speedParameter_ = 0;
    bool loops_ = true;
    bool loopsSet_ = false;
    int blendParameter_ = 0;
    std::vector<AnimatorBlendChild> children_;
    std::vector<AnimatorBlendNode> nodes_;
    std::deque<AnimatorTransition> transitions_;
    std::vector<std::function<std::unique_ptr<StateBehaviour>()>> behaviours_;
};

/// A state machine of its own over the shared parameters. Later layers lay their pose over the earlier ones, with
/// their weight, on the bones of their mask only.
class AnimatorLayer {
public:
    AnimatorLayer(AnimatorController& controller, int index, std::string name, float weight,
                  std::vector<std::string> mask);

    /// The first state added is the one the layer starts in.
    AnimatorState& AddState(std::string name, ClipPtr clip = {});
    AnimatorTransition& AddAnyStateTransition(const AnimatorState& destination);
    void SetDefaultState(const AnimatorState& state);

    const std::string& Name() const { return name_; }
    int Index() const { return index_; }
    float DefaultWeight() const { return weight_; }
    /// Bone names; empty for every bone.
    const std::vector<std::string>& Mask() const { return mask_; }
    const std::deque<AnimatorState>& States() const { return states_; }
    const std::deque<AnimatorTransition>& AnyStateTransitions() const { return anyState_; }
    int DefaultState() const { return defaultState_; }
    /// The index of the state with that name hash, or -1.
    int FindState(int nameHash) const;

private:
    friend class AnimatorState;

    void CheckOwn(const AnimatorState& state) const;

    AnimatorController* controller_;
    int index_;
    std::string name_;
    float weight_;
    std::vector<std::string> mask_;
    std::deque<AnimatorState> states_;
    std::deque<AnimatorTransition> anyState_;
    int defaultState_ = -1;
};

/// What content builds in code and animators share: parameters, layers of states, and the clips they play.
/// Declare a parameter before a condition, blend or speed names it.
class AnimatorController {
public:
    AnimatorController();
    AnimatorController(const AnimatorController&) = delete;
    AnimatorController& operator=(const AnimatorController&) = delete;

    AnimatorController& AddBool(std::string name, bool value = false);
    AnimatorController& AddInt(std::string name, int value = 0);
    AnimatorController& AddFloat(std::string name, float value = 0);
    AnimatorController& AddTrigger(std::string name);

    /// Layer 0, which always weighs 1 and covers every bone.
    AnimatorLayer& BaseLayer() { return layers_.front(); }
    AnimatorLayer& AddLayer(std::string name, float weight = 1, std::vector<std::string> mask = {});

    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    /// The parameter with that hash, or null.
    const AnimatorParameter* FindParameter(int hash) const;
    const std::deque<AnimatorLayer>& Layers() const { return layers_; }
    /// Every clip that some state plays, once each.
    const std::vector<ClipPtr>& Clips() const { return clips_; }
    /// Changes whenever a parameter or a transition, or anything in one that tells whether it is taken, is added or
    /// changed.
    uint64_t Edits() const { return edits_; }

private:
    friend class AnimatorState;
    friend class AnimatorLayer;
    friend class AnimatorTransition;

    void Edited() const { ++edits_; }

    AnimatorController& Add(std::string name, AnimatorParameterType type, float value);
    int IndexOf(const ClipPtr& clip);

    std::vector<AnimatorParameter> parameters_;
    std::deque<AnimatorLayer> layers_;
    std::vector<ClipPtr> clips_;
    mutable uint64_t edits_ = 0;
};
