/*
 * Checks and records an animation graph while content builds it in code: parameters, layers of
 * states, transitions and the clips they play. Parameter names are hashed and looked up at once,
 * so a parameter has to be added before anything names it, and an unknown name or unfit type
 * throws from the building call. Links between parts are kept as hashes or indices; parameters,
 * layers, states and clips are only ever appended, so those indices stay good. Calls that bear on
 * whether a transition is taken also raise the controller's edit count.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

namespace {

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    // Reached only by a value outside the enum, since each named type returns above.
    return "?";
}

// The caller decides `fits`; this only words the failure, for example: parameter "speed" is a
// float, which a trigger condition cannot use.
void Require(const AnimatorParameter& parameter, bool fits, std::string_view use) {
    if (!fits) {
        throw std::invalid_argument(fmt::format("parameter \"{}\" is a {}, which {} cannot use", parameter.name,
                                                TypeName(parameter.type), use));
    }
}

}  // namespace

// Transitions.

int AnimatorTransition::IndexOf(const AnimatorParameter& parameter) const {
    // Pointer subtraction gives the position, so the reference has to point into the controller's
    // own list, as the one from `Parameter` does; a copy would yield a meaningless number.
    return static_cast<int>(&parameter - controller_->Parameters().data());
}

const AnimatorParameter& AnimatorTransition::Parameter(std::string_view name) const {
    const AnimatorParameter* parameter = controller_->FindParameter(AnimatorHash(name));
    if (!parameter) throw std::invalid_argument(fmt::format("no animation parameter \"{}\"", name));
    return *parameter;
}

AnimatorTransition& AnimatorTransition::When(std::string_view boolParameter, bool value) {
    // An animator may have ruled out a state's transitions for a given edit count, so a new
    // condition has to change it. It rises before the checks, so a refused call counts too.
    controller_->Edited();
    const AnimatorParameter& parameter = Parameter(boolParameter);
    Require(parameter, parameter.type == AnimatorParameterType::Bool, "a bool condition");
    // Hash and index are stored rather than the reference, which would dangle once a later
    // parameter makes the vector reallocate.
    conditions_.push_back(
        {parameter.hash, value ? AnimatorCompare::If : AnimatorCompare::IfNot, 0, IndexOf(parameter)});
    return *this;
}

AnimatorTransition& AnimatorTransition::When(std::string_view name, AnimatorCompare compare, float threshold) {
    controller_->Edited();
    const AnimatorParameter& parameter = Parameter(name);
    const bool ordered = compare == AnimatorCompare::Greater || compare == AnimatorCompare::Less;
    const bool equality = compare == AnimatorCompare::Equals || compare == AnimatorCompare::NotEqual;
    // Ints take all four numeric comparisons and floats only the ordered two, so `Equals` on a
    // float throws. Bools and triggers fall to the default, which lets through just `If` and
    // `IfNot`.
    switch (parameter.type) {
        case AnimatorParameterType::Int: Require(parameter, ordered || equality, "this comparison"); break;
        case AnimatorParameterType::Float: Require(parameter, ordered, "this comparison"); break;
        default: Require(parameter, !ordered && !equality, "a comparison");
    }
    conditions_.push_back({parameter.hash, compare, threshold, IndexOf(parameter)});
    return *this;
}

AnimatorTransition& AnimatorTransition::WhenTrigger(std::string_view trigger) {
    controller_->Edited();
    const AnimatorParameter& parameter = Parameter(trigger);
    Require(parameter, parameter.type == AnimatorParameterType::Trigger, "a trigger condition");
    conditions_.push_back({parameter.hash, AnimatorCompare::If, 0, IndexOf(parameter)});
    return *this;
}

AnimatorTransition& AnimatorTransition::AtExitTime(float normalizedTime) {
    controller_->Edited();
    hasExitTime_ = true;
    // A negative time becomes 0, so -0.5 is stored as 0.
    exitTime_ = std::max(normalizedTime, 0.0f);
    return *this;
}

AnimatorTransition& AnimatorTransition::FadeSeconds(float seconds) {
    // The edit count stays as it is here: the length of a fade has no say in whether the
    // transition is taken.
    duration_ = std::max(seconds, 0.0f);
    fixedDuration_ = true;
    return *this;
}

AnimatorTransition& AnimatorTransition::ToSelf(bool allowed) {
    controller_->Edited();
    canTransitionToSelf_ = allowed;
    return *this;
}

// States.

AnimatorState::AnimatorState(AnimatorController& controller, AnimatorLayer& layer, int index, std::string name)
    : controller_(&controller), layer_(&layer), index_(index), name_(std::move(name)), nameHash_(AnimatorHash(name_)) {}

AnimatorState& AnimatorState::Tag(std::string_view tag) {
    tagHash_ = AnimatorHash(tag);
    return *this;
}

AnimatorState& AnimatorState::Speed(float speed) {
    speed_ = speed;
    return *this;
}

AnimatorState& AnimatorState::SpeedParameter(std::string_view name) {
    const AnimatorParameter* parameter = controller_->FindParameter(AnimatorHash(name));
    if (!parameter) throw std::invalid_argument(fmt::format("no animation parameter \"{}\"", name));
    Require(*parameter, parameter->type == AnimatorParameterType::Float, "a speed");
    speedParameter_ = parameter->hash;
    return *this;
}

AnimatorState& AnimatorState::Loops(bool loops) {
    loops_ = loops;
    // Remembers that the choice was explicit, so a later `Blend` does not replace it with the
    // looping of its first clip.
    loopsSet_ = true;
    return *this;
}

void AnimatorState::SetClip(ClipPtr clip) {
    children_.clear();
    // With no clip the state is left without children and `loops_` is untouched.
    if (!clip) return;
    if (!loopsSet_) loops_ = clip->loops;
    // Looked up before the push below, because that moves `clip` away and would leave nothing to
    // search for.
    const int clipIndex = controller_->IndexOf(clip);
    children_.push_back({std::move(clip), 0, clipIndex});
}

namespace {

const AnimatorParameter& BlendedAlong(const AnimatorController& controller, std::string_view name) {
    const AnimatorParameter* parameter = controller.FindParameter(AnimatorHash(name));
    if (!parameter) throw std::invalid_argument(fmt::format("no animation parameter \"{}\"", name));
    Require(*parameter,
            parameter->type == AnimatorParameterType::Float || parameter->type == AnimatorParameterType::Int,
            "a blend");
    return *parameter;
}

/// Drops the children with nothing to play, refuses a blend left with none, and sorts the rest by threshold.
void Order(std::vector<AnimatorBlendChild>& children, const std::string& state) {
    std::erase_if(children, [](const AnimatorBlendChild& child) { return !child.clip && !child.blend; });
    if (children.empty()) throw std::invalid_argument(fmt::format("blend \"{}\" has no clips", state));
    // A stable sort keeps children with equal thresholds in the order they were given.
    std::stable_sort(children.begin(), children.end(), [](const AnimatorBlendChild& a, const AnimatorBlendChild& b) {
        return a.threshold < b.threshold;
    });
}

}  // namespace

AnimatorState& AnimatorState::Blend(std::string_view name, std::vector<AnimatorBlendChild> children) {
    const AnimatorParameter& parameter = BlendedAlong(*controller_, name);
    // A child holding both a clip and a blend counts as a clip, here and in `AddNode`.
    const bool nested =
        std::ranges::any_of(children, [](const AnimatorBlendChild& child) { return !child.clip && child.blend; });
    if (nested) {
        children_.clear();
        nodes_.clear();
        AddNode(name, std::move(children));
    } else {
        Order(children, name_);
        // Each child has a clip by now: `Order` dropped the empty ones, and a child with only a
        // blend would have taken the other branch.
        for (AnimatorBlendChild& child : children) child.clipIndex = controller_->IndexOf(child.clip);
        children_ = std::move(children);
        nodes_.clear();
    }
    // The children are sorted by now, so the lowest threshold decides: idle at 0 wins over walk at
    // 1, even if walk was listed first. With nested blends it is the first clip reached going
    // down. `Order` refuses empty blends, so there is a front child.
    if (!loopsSet_) loops_ = children_.front().clip->loops;
    blendParameter_ = parameter.hash;
    return *this;
}

int AnimatorState::AddNode(std::string_view name, std::vector<AnimatorBlendChild> children) {
    const AnimatorParameter& parameter = BlendedAlong(*controller_, name);
    Order(children, name_);
    const int index = static_cast<int>(nodes_.size());
    // Added before its children are visited, so the outermost blend is node 0 and each nested one
    // comes after its parent.
    nodes_.push_back({.parameter = parameter.hash});
    for (AnimatorBlendChild& child : children) {
        int at = 0;
        if (child.clip) {
            at = static_cast<int>(children_.size());
            child.clipIndex = controller_->IndexOf(child.clip);
            children_.push_back({child.clip, child.threshold, child.clipIndex});
        } else {
            // Clips are stored as 0 and up, nodes as -2 and down, since node 0 is nobody's child.
            // For clip A beside a blend of C and D, in that order, `children_` becomes A, C, D;
            // node 0 holds 0 and -2, and node 1 holds 1 and 2. The shared blend's children are
            // passed by copy, so sorting them leaves the original alone.
            at = -1 - AddNode(child.blend->parameter, child.blend->children);
        }
        // By index: adding the nodes below may have moved this one.
        nodes_[index].thresholds.push_back(child.threshold);
        nodes_[index].children.push_back(at);
    }
    return index;
}

AnimatorTransition& AnimatorState::AddTransition(const AnimatorState& destination) {
    controller_->Edited();
    layer_->CheckOwn(destination);
    // Transitions live in a deque, so the reference returned here survives later additions.
    return transitions_.emplace_back(*controller_, destination.index_);
}

// Layers.

AnimatorLayer::AnimatorLayer(AnimatorController& controller, int index, std::string name, float weight,
                             std::vector<std::string> mask)
    : controller_(&controller), index_(index), name_(std::move(name)), weight_(weight), mask_(std::move(mask)) {}

AnimatorState& AnimatorLayer::AddState(std::string name, ClipPtr clip) {
    // Compared by hash, so two different names with the same hash are refused as well.
    if (FindState(AnimatorHash(name)) >= 0) {
        throw std::invalid_argument(fmt::format("layer \"{}\" already has a state \"{}\"", name_, name));
    }
    // The size is read before the state goes in, so its index equals its position. The deque keeps
    // earlier `AnimatorState` references valid, which content needs to link states together.
    AnimatorState& state = states_.emplace_back(*controller_, *this, static_cast<int>(states_.size()), std::move(name));
    state.SetClip(std::move(clip));
    if (defaultState_ < 0) defaultState_ = state.Index();
    return state;
}

AnimatorTransition& AnimatorLayer::AddAnyStateTransition(const AnimatorState& destination) {
    controller_->Edited();
    CheckOwn(destination);
    return anyState_.emplace_back(*controller_, destination.Index());
}

void AnimatorLayer::SetDefaultState(const AnimatorState& state) {
    CheckOwn(state);
    defaultState_ = state.Index();
}

int AnimatorLayer::FindState(int nameHash) const {
    for (const AnimatorState& state : states_) {
        if (state.NameHash() == nameHash) return state.Index();
    }
    return -1;
}

// Transitions and the default state keep only a state's index, which means something in its own
// layer alone. Comparing the layer's address also turns away states of another controller.
void AnimatorLayer::CheckOwn(const AnimatorState& state) const {
    if (state.layer_ != this) {
        throw std::invalid_argument(
            fmt::format("state \"{}\" belongs to another layer than \"{}\"", state.Name(), name_));
    }
}

// The controller.

AnimatorController::AnimatorController() {
    // The base layer exists from the start, so `BaseLayer()` has a front element to return. It
    // stores this controller's address, which stays right because controllers cannot be copied.
    layers_.emplace_back(*this, 0, "Base Layer", 1.0f, std::vector<std::string>{});
}

AnimatorController& AnimatorController::Add(std::string name, AnimatorParameterType type, float value) {
    Edited();
    // Taken before `name` is moved into the list below.
    const int hash = AnimatorHash(name);
    if (FindParameter(hash)) throw std::invalid_argument(fmt::format("animation parameter \"{}\" twice", name));
    parameters_.push_back({std::move(name), hash, type, value});
    return *this;
}

AnimatorController& AnimatorController::AddBool(std::string name, bool value) {
    return Add(std::move(name), AnimatorParameterType::Bool, value ? 1.0f : 0.0f);
}

AnimatorController& AnimatorController::AddInt(std::string name, int value) {
    // Ints are held as floats, which are exact for whole numbers up to 16777216 in size.
    return Add(std::move(name), AnimatorParameterType::Int, static_cast<float>(value));
}

AnimatorController& AnimatorController::AddFloat(std::string name, float value) {
    return Add(std::move(name), AnimatorParameterType::Float, value);
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
    return Add(std::move(name), AnimatorParameterType::Trigger, 0);
}

AnimatorLayer& AnimatorController::AddLayer(std::string name, float weight, std::vector<std::string> mask) {
    return layers_.emplace_back(*this, static_cast<int>(layers_.size()), std::move(name), weight, std::move(mask));
}

const AnimatorParameter* AnimatorController::FindParameter(int hash) const {
    for (const AnimatorParameter& parameter : parameters_) {
        if (parameter.hash == hash) return &parameter;
    }
    return nullptr;
}

int AnimatorController::IndexOf(const ClipPtr& clip) {
    // A clip shared by several states gets one entry, matched by its pointer and not its contents.
    // Entries are not removed, so an index handed out earlier keeps naming the same clip.
    const auto found = std::find(clips_.begin(), clips_.end(), clip);
    if (found != clips_.end()) return static_cast<int>(found - clips_.begin());
    clips_.push_back(clip);
    return static_cast<int>(clips_.size()) - 1;
}
