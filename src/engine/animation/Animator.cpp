/*
 * Plays a controller's state machine on the bones of an object. `StepAll`, or `Update` by hand,
 * leads to `Step`, which takes the layers in turn through requests, clocks, events, behaviours and
 * transitions, samples a pose for each, overlays these by weight and mask, and writes the result
 * to the bones. Setters store a parameter, and its effect comes when transitions are next chosen
 * or blends next weighed. Callbacks run in the middle of this, so the methods that make them
 * return false once the animator has died or been switched on or off, and their callers must then
 * stop at once.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/animation/AnimationEventListener.h"
#include "engine/base/ActiveList.h"
#include "engine/base/Faults.h"
#include "engine/base/Log.h"
#include "engine/base/RunStatic.h"
#include "engine/time/Time.h"

namespace {

// Filled by `OnActivated` and emptied by `OnDeactivated`, so an animator that is off moves only
// when `Update` is called on it.
RunStatic<ActiveList<Animator>> animators;

/// More passes of one event in a single step than this only come from a clip of almost no length.
constexpr int kMaxPassesPerStep = 64;
/// Seconds; keeps a state of zero length from dividing by zero.
constexpr float kShortestLength = 1e-4f;

const char* KindName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}

// Turns a running time into a place within the clip, from 0 to 1: 2.25 gives 0.25 in a loop and 1
// otherwise. The floor keeps a loop played backwards in range too, as -0.25 gives 0.75.
float Sampled(float normalizedTime, bool loops) {
    return loops ? normalizedTime - std::floor(normalizedTime) : Clamp01(normalizedTime);
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : controller_(std::move(controller)) {
    Restart();
}

// Bones go back to rest before the swap because `BindBones` reads the rest pose from where they
// stand; without this the last animated pose would become the new rest. It throws during a step,
// since `Restart` clears the layers and behaviours that the step is still walking.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    if (stepping_) throw std::logic_error("an animator cannot change its controller while it steps");
    for (size_t i = 0; i < bones_.size(); ++i) {
        if (SceneObject* bone = bones_[i].Get()) {
            bone->SetLocalPosition(rest_[i].position);
            bone->SetLocalRotation(rest_[i].rotation);
            bone->SetLocalScale(rest_[i].scale);
        }
    }
    controller_ = std::move(controller);
    Restart();
    if (IsCreated()) BindBones();
}

// Setting the same controller again returns the bones to rest, the parameters to their defaults
// and the layers to their default states, and looks the bones up by name once more.
void Animator::Rebind() {
    if (stepping_) throw std::logic_error("an animator cannot rebind itself while it steps");
    SetController(controller_);
}

// Rebuilds what a run changes, but not the bone bindings or the rest pose. The state table has to
// go as well, because it points into the controller, which may just have been replaced.
void Animator::Restart() {
    values_.clear();
    ++valueChanges_;
    stateTable_.clear();
    layers_.clear();
    behaviours_.clear();
    startAfresh_ = false;
    if (!controller_) return;

    for (const AnimatorParameter& parameter : controller_->Parameters()) values_.push_back({parameter.defaultValue});
    for (const AnimatorLayer& layer : controller_->Layers()) {
        LayerRun& run = layers_.emplace_back();
        // The first layer has full weight whatever the controller says, and `SetLayerWeight`
        // leaves it alone too.
        run.weight = layer.Index() == 0 ? 1 : layer.DefaultWeight();
        run.current.state = layer.DefaultState();
        auto& states = behaviours_.emplace_back();
        for (const AnimatorState& state : layer.States()) {
            auto& made = states.emplace_back();
            for (const auto& make : state.Behaviours()) made.push_back(make());
        }
    }
}

// Gives each bone name that is found one index, shared by `bones_`, `rest_`, the poses and the
// masks. `clipBones_` runs parallel to the controller's clips and, within a clip, to its tracks; a
// track whose bone is not found gets -1. The object's own name is tried before the search below
// it, so a clip can move the root as well.
void Animator::BindBones() {
    bones_.clear();
    rest_.clear();
    clipBones_.clear();
    masks_.clear();
    if (!controller_) return;

    std::vector<std::string_view> names;
    const auto boneIndex = [&](std::string_view name) {
        const auto found = std::find(names.begin(), names.end(), name);
        if (found != names.end()) return static_cast<int>(found - names.begin());
        const Ref<SceneObject> bone = name == Object().Name() ? Ref<SceneObject>(&Object()) : Object().Find(name);
        if (!bone) return -1;
        names.push_back(name);
        bones_.push_back(bone);
        rest_.push_back({bone->LocalPosition(), bone->LocalRotation(), bone->LocalScale()});
        return static_cast<int>(bones_.size()) - 1;
    };
    for (const ClipPtr& clip : controller_->Clips()) {
        std::vector<int>& tracks = clipBones_.emplace_back();
        for (const AnimationClip::BoneTrack& track : clip->tracks) tracks.push_back(boneIndex(track.bone));
    }
    for (const AnimatorLayer& layer : controller_->Layers()) {
        std::vector<bool>& mask = masks_.emplace_back();
        // A layer without a mask keeps an empty list, the same thing `Step` passes on when no
        // masks have been built. A list of the full size with no bone set is something else: a
        // mask that names none of the bound bones.
        if (layer.Mask().empty()) continue;
        mask.assign(bones_.size(), false);
        for (size_t i = 0; i < names.size(); ++i) {
            mask[i] = std::find(layer.Mask().begin(), layer.Mask().end(), names[i]) != layer.Mask().end();
        }
    }
    pose_.Reset(bones_.size());
    bound_ = true;
}

void Animator::OnCreated() {
    BindBones();
}

void Animator::OnActivated() {
    // When a callback switches the animator off and on within one step, the restart has to wait,
    // as the step still uses the layers. The flag stays up and the next `Step` acts on it.
    if (startAfresh_ && !stepping_) Restart();
    animators->Add(this);
}

void Animator::OnDeactivated() {
    animators->Remove(this);
    if (!keepStateOnDisable) startAfresh_ = true;
}

// Parameters.

void Animator::WarnOnce(int hash, std::string_view problem) const {
    // A hash is reported once for the life of the animator, whatever the problem was, so that a
    // setter called in every frame does not fill the log. Parameters and states share the list.
    if (std::find(warned_.begin(), warned_.end(), hash) != warned_.end()) return;
    warned_.push_back(hash);
    Log::Warning("Animator on {}: {}", Object().Name(), problem);
}

// Gives null for a parameter that is missing or of another type; getters turn that into false or
// 0, and `Write` ignores it. The pointer leads into `values_`, so it must not be kept past a
// `Restart`.
Animator::Value* Animator::Find(int hash, AnimatorParameterType type) const {
    if (!controller_) return nullptr;
    const std::vector<AnimatorParameter>& parameters = controller_->Parameters();
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].hash != hash) continue;
        if (parameters[i].type == type) return &values_[i];
        WarnOnce(hash, fmt::format("parameter \"{}\" is a {}, not a {}", parameters[i].name,
                                   KindName(parameters[i].type), KindName(type)));
        return nullptr;
    }
    WarnOnce(hash, fmt::format("no {} parameter with hash {}", KindName(type), hash));
    return nullptr;
}

void Animator::Write(Value* value, float number) {
    // Writing the number that is there already does not count as a change. Code that sets the same
    // value in every frame therefore leaves the note in `ChooseTransition` valid, and the search
    // is still skipped.
    if (!value || SameBits(value->number, number)) return;
    value->number = number;
    ++valueChanges_;
}

bool Animator::HasParameter(int hash) const {
    return controller_ && controller_->FindParameter(hash);
}

void Animator::SetBool(int hash, bool value) {
    Write(Find(hash, AnimatorParameterType::Bool), value ? 1 : 0);
}

bool Animator::GetBool(int hash) const {
    const Value* found = Find(hash, AnimatorParameterType::Bool);
    return found && found->number != 0;
}

// Stored as a float, which holds whole numbers exactly up to 16,777,216 on either side of zero.
void Animator::SetInt(int hash, int value) {
    Write(Find(hash, AnimatorParameterType::Int), static_cast<float>(value));
}

int Animator::GetInt(int hash) const {
    const Value* found = Find(hash, AnimatorParameterType::Int);
    return found ? static_cast<int>(found->number) : 0;
}

void Animator::SetFloat(int hash, float value) {
    Write(Find(hash, AnimatorParameterType::Float), value);
}

float Animator::GetFloat(int hash) const {
    const Value* found = Find(hash, AnimatorParameterType::Float);
    return found ? found->number : 0;
}

// The trigger stays set until a transition that has it among its conditions is taken, or until
// `ResetTrigger` or a restart puts it back.
void Animator::SetTrigger(int hash) {
    Write(Find(hash, AnimatorParameterType::Trigger), 1);
}

void Animator::ResetTrigger(int hash) {
    Write(Find(hash, AnimatorParameterType::Trigger), 0);
}

bool Animator::IsTriggerSet(int hash) const {
    const Value* found = Find(hash, AnimatorParameterType::Trigger);
    return found && found->number != 0;
}

// Requests and queries.

int Animator::LayerOfState(int stateHash, int layer) const {
    if (!controller_) return -1;
    const auto& layers = controller_->Layers();
    // A layer of zero or more must exist and have the state itself; a negative one asks for the
    // first layer that has it.
    if (layer >= 0) return layer < LayerCount() && layers[layer].FindState(stateHash) >= 0 ? layer : -1;
    for (const AnimatorLayer& candidate : layers) {
        if (candidate.FindState(stateHash) >= 0) return candidate.Index();
    }
    return -1;
}

// Leaves one request on the layer for its next step to take up, so of two calls made before that
// step the later one wins. The hash becomes an index here, and an unknown state is warned of and
// leaves an earlier request in place.
void Animator::Ask(int stateHash, int layer, Request request) {
    const int found = LayerOfState(stateHash, layer);
    if (found < 0) {
        if (controller_) WarnOnce(stateHash, fmt::format("no state with hash {} in layer {}", stateHash, layer));
        return;
    }
    request.state = controller_->Layers()[found].FindState(stateHash);
    layers_[found].request = request;
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    Ask(stateHash, layer, {.time = normalizedTime});
}

// The duration counts in lengths of the state being left: 0.25 out of a state two seconds long is
// half a second. `BeginFade` works that out when the request is taken up, not now.
void Animator::CrossFade(int stateHash, float normalizedDuration, int layer, float normalizedOffset) {
    Ask(stateHash, layer,
        {.time = normalizedOffset,
         .fade = true,
         .fixedDuration = false,
         .duration = std::max(normalizedDuration, 0.0f)});
}

void Animator::CrossFadeInFixedTime(int stateHash, float seconds, int layer, float normalizedOffset) {
    Ask(stateHash, layer,
        {.time = normalizedOffset, .fade = true, .fixedDuration = true, .duration = std::max(seconds, 0.0f)});
}

int Animator::LayerIndex(std::string_view name) const {
    if (!controller_) return -1;
    for (const AnimatorLayer& layer : controller_->Layers()) {
        if (layer.Name() == name) return layer.Index();
    }
    return -1;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer > 0 && layer < LayerCount()) layers_[layer].weight = Clamp01(weight);
}

bool Animator::HasState(int layer, int stateHash) const {
    return LayerOfState(stateHash, layer) >= 0;
}

// Reads a table of pointers that is built on first use, and falls back on `FindState`, which
// builds it anew, when the table does not reach the index. The playing state must be a real index,
// not the negative one that stands for no state.
const AnimatorState& Animator::StateOf(int layer, const Playing& playing) const {
    if (static_cast<size_t>(layer) < stateTable_.size()) {
        const std::vector<const AnimatorState*>& states = stateTable_[layer];
        if (static_cast<size_t>(playing.state) < states.size()) return *states[playing.state];
    }
    return FindState(layer, playing.state);
}

const AnimatorState& Animator::FindState(int layer, int state) const {
    stateTable_.clear();
    for (const AnimatorLayer& each : controller_->Layers()) {
        std::vector<const AnimatorState*>& states = stateTable_.emplace_back();
        for (const AnimatorState& node : each.States()) states.push_back(&node);
    }
    return controller_->Layers()[layer].States()[state];
}

namespace {

/// Where a value falls among thresholds in order: the child at `first` weighs `1 - share`, the next `share`.
struct Between {
    size_t first = 0;
    float share = 0;
};

// Thresholds must rise and there must be at least one. With 0, 1 and 3, a value of 2 gives `first`
// 1 and `share` 0.5; a value of 5 gives `first` 2 and `share` 0, which is the last child alone.
Between Among(const std::vector<float>& thresholds, float value) {
    if (value <= thresholds.front()) return {0, 0};
    for (size_t i = 0; i + 1 < thresholds.size(); ++i) {
        if (value > thresholds[i + 1]) continue;
        return {i, InverseLerp(thresholds[i], thresholds[i + 1], value)};
    }
    return {thresholds.size() - 1, 0};
}

}  // namespace

// A parameter the controller lacks counts as 0 without a warning, and the type is not looked at,
// unlike in `Find`.
float Animator::ValueOf(int hash) const {
    const auto& parameters = controller_->Parameters();
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].hash == hash) return values_[i].number;
    }
    return 0;
}

void Animator::ChildWeights(const AnimatorState& state, std::vector<float>& weights) const {
    const std::vector<AnimatorBlendChild>& children = state.Children();
    weights.assign(children.size(), 0);
    if (children.empty()) return;
    if (children.size() == 1 || state.BlendParameter() == 0) {
        weights[0] = 1;
        return;
    }
    // Blend nodes are reached only by a state that has several children and a blend parameter
    // other than 0; the test above has already given any other state's weight to its first child.
    if (!state.BlendNodes().empty()) {
        WeighNode(state.BlendNodes(), 0, 1, weights);
        return;
    }
    const float value = ValueOf(state.BlendParameter());
    if (value <= children.front().threshold) {
        weights.front() = 1;
        return;
    }
    for (size_t i = 0; i + 1 < children.size(); ++i) {
        if (value > children[i + 1].threshold) continue;
        const float share = InverseLerp(children[i].threshold, children[i + 1].threshold, value);
        weights[i] = 1 - share;
        weights[i + 1] = share;
        return;
    }
    weights.back() = 1;
}

// Passes a node's weight on to the two children around its parameter's value. A child number of 0
// or more is a clip, and a negative one is a further node kept as -1 minus its index, so -1 is
// node 0 and -3 is node 2. Weights are added up because a clip may be reached by more than one
// path: a share of 0.25 under a node of weight 0.5 adds 0.125. Nodes must not lead back to
// themselves, or the recursion would not end.
void Animator::WeighNode(const std::vector<AnimatorBlendNode>& nodes, int node, float weight,
                         std::vector<float>& weights) const {
    const AnimatorBlendNode& blend = nodes[node];
    const Between at = Among(blend.thresholds, ValueOf(blend.parameter));
    const auto give = [&](size_t child, float share) {
        if (share <= 0) return;
        const int what = blend.children[child];
        if (what >= 0) {
            weights[what] += weight * share;
        } else {
            WeighNode(nodes, -1 - what, weight * share, weights);
        }
    };
    give(at.first, 1 - at.share);
    if (at.first + 1 < blend.children.size()) give(at.first + 1, at.share);
}

// Weighs the lengths as the clips are weighed: clips of 1 and 2 seconds at even weights last 1.5.
// A state with no clip lasts one second, so that its clock still runs and exit times still come.
// This overwrites `weights_`, scratch space shared with `FireEvents` and `AddState`, so weights
// needed after this call must be worked out again.
float Animator::LengthOf(const AnimatorState& state) const {
    if (state.Children().empty()) return 1;
    ChildWeights(state, weights_);
    float length = 0;
    for (size_t i = 0; i < weights_.size(); ++i) length += weights_[i] * state.Children()[i].clip->length;
    return std::max(length, kShortestLength);
}

float Animator::SpeedOf(const AnimatorState& state) const {
    if (state.SpeedParameterHash() == 0) return state.StateSpeed();
    const auto& parameters = controller_->Parameters();
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].hash == state.SpeedParameterHash()) return state.StateSpeed() * values_[i].number;
    }
    // A speed parameter the controller lacks leaves the state at its own speed; `ValueOf` would
    // give 0 here and stop it.
    return state.StateSpeed();
}

// The reported speed includes `speed_`, which `Advance` leaves out because `Step` has already
// scaled the seconds by it. With no state the info is a default one.
AnimatorStateInfo Animator::InfoOf(int layer, const Playing& playing) const {
    if (playing.state < 0) return {};
    const AnimatorState& state = StateOf(layer, playing);
    return {.nameHash = state.NameHash(),
            .tagHash = state.TagHash(),
            .normalizedTime = playing.time,
            .length = LengthOf(state),
            .speed = SpeedOf(state) * speed_,
            .loops = state.IsLooping()};
}

AnimatorStateInfo Animator::CurrentStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    return InfoOf(layer, layers_[layer].current);
}

AnimatorStateInfo Animator::NextStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount() || !layers_[layer].fading) return {};
    return InfoOf(layer, layers_[layer].next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < LayerCount() && layers_[layer].fading;
}

float Animator::TransitionProgress(int layer) const {
    if (!IsInTransition(layer)) return 0;
    const LayerRun& run = layers_[layer];
    return run.fadeSeconds > 0 ? Clamp01(run.fadeElapsed / run.fadeSeconds) : 1;
}

// Stepping.

void Animator::StepAll() {
    const float seconds = Time::Delta();
    animators->ForEach([&](Animator& animator) { Faults::Guard(typeid(Animator), [&] { animator.Step(seconds); }); });
}

void Animator::Update(float seconds) {
    if (stepping_) throw std::logic_error("an animator cannot update itself from its own callbacks");
    Step(seconds);
}

// Compares with how the animator stood when the step began, not with being active, so that
// `Update` can carry a switched-off animator through a whole step.
bool Animator::StillRunning() const {
    return Life().IsAlive() && IsActiveAndEnabled() == wasRunning_;
}

void Animator::Step(float seconds) {
    if (startAfresh_ && IsActiveAndEnabled()) Restart();
    if (!controller_ || layers_.empty()) return;

    // Lowered by the destructor, so the early returns below and an exception clear it as well.
    // Left up, it would make `Update`, `Rebind` and `SetController` throw from then on.
    struct Stepping {
        explicit Stepping(bool& flag) : flag(flag) { flag = true; }
        ~Stepping() { flag = false; }
        bool& flag;
    } stepping(stepping_);
    wasRunning_ = IsActiveAndEnabled();

    const float scaled = seconds * speed_;
    for (int layer = 0; layer < LayerCount(); ++layer) {
        // A step cut short by a callback writes nothing to the bones.
        if (!StepLayer(layer, scaled)) return;
    }

    // A layer that lays nothing over the first is passed by; with none that does, the first is applied as it is.
    const Pose* shown = &layers_.front().output;
    static const std::vector<bool> kNoMask;
    for (int layer = 1; layer < LayerCount(); ++layer) {
        const LayerRun& run = layers_[layer];
        if (run.outputEmpty || run.weight <= 0) continue;
        if (shown != &pose_) {
            // The first layer's output is copied before anything is laid over it, because it must
            // stay that layer's own pose: `BeginFade` may take it as a snapshot in the next step.
            // Further layers go onto the same copy.
            pose_ = *shown;
            shown = &pose_;
        }
        // By reference: a copy of the mask a layer a frame is an allocation each.
        const std::vector<bool>& mask = masks_.empty() ? kNoMask : masks_[layer];
        pose_.Overlay(run.output, run.weight, mask, rest_);
    }
    shown->Apply(bones_);
}

// The request goes first, so that what was asked for since the last step plays in this one. Clocks
// move before events and updates, which therefore see the new time. A transition is chosen last,
// and one with a duration begins at a share of 0 and moves on from the next step.
bool Animator::StepLayer(int layer, float seconds) {
    LayerRun& run = layers_[layer];
    if (run.request) {
        // Taken off the layer before it is carried out, so that a `Play` or `CrossFade` made from
        // the callbacks it sets off is kept for the next step instead of being wiped.
        const Request request = *std::exchange(run.request, std::nullopt);
        if (!(request.fade ? BeginFade(layer, request) : Jump(layer, request))) return false;
    }
    if (run.current.state < 0) {
        run.output.Reset(bones_.size());
        run.outputEmpty = true;
        return true;
    }
    // A default state is entered here in its first step and not in `Restart`, so its behaviours
    // are called with `stepping_` raised, like the others.
    if (!run.current.entered && !Notify(layer, run.current, Phase::Enter)) return false;

    Advance(layer, run.current, seconds);
    if (run.fading) {
        Advance(layer, run.next, seconds);
        // A fade runs on by the size of the step whatever its sign, so it comes to an end when
        // time is played backwards too.
        run.fadeElapsed += std::abs(seconds);
    }

    if (!FireEvents(layer, run.current)) return false;
    if (run.fading && !FireEvents(layer, run.next)) return false;
    if (!Notify(layer, run.current, Phase::Update)) return false;
    if (run.fading && !Notify(layer, run.next, Phase::Update)) return false;

    if (run.fading && run.fadeElapsed >= run.fadeSeconds && !EndFade(layer)) return false;
    // While a fade runs no transition is looked for; a request is what can interrupt it. When the
    // fade ended just above, the new state may already be left again in this same step.
    if (!run.fading) {
        if (const AnimatorTransition* transition = ChooseTransition(layer)) {
            // The triggers are used up before the fade begins. Left set, they could let a
            // transition pass a second time; cleared after `BeginFade`, they would also lose a
            // trigger set anew by its callbacks.
            for (const AnimatorCondition& condition : transition->Conditions()) {
                if (const AnimatorParameter* parameter = controller_->FindParameter(condition.parameter);
                    parameter && parameter->type == AnimatorParameterType::Trigger) {
                    ResetTrigger(parameter->hash);
                }
            }
            const Request request{.state = transition->Destination(),
                                  .time = transition->Offset(),
                                  .fade = true,
                                  .fixedDuration = transition->IsFixedDuration(),
                                  .duration = transition->Duration()};
            if (!BeginFade(layer, request)) return false;
        }
    }

    SampleLayer(layer);
    return true;
}

// Cuts over without a fade, and whatever was entered hears its exit first, including a state still
// fading in. Asking for the state that is playing starts it over, with an exit and an enter.
bool Animator::Jump(int layer, const Request& request) {
    LayerRun& run = layers_[layer];
    if (run.current.entered && !Notify(layer, run.current, Phase::Exit)) return false;
    if (run.fading && !Notify(layer, run.next, Phase::Exit)) return false;
    run.fading = false;
    run.next = {};
    run.current = {.state = request.state, .time = request.time, .previousTime = request.time};
    return Notify(layer, run.current, Phase::Enter);
}

bool Animator::BeginFade(int layer, const Request& request) {
    LayerRun& run = layers_[layer];
    if (run.fading) {
        // Interrupted: what shows now is frozen and faded out, while the state that was coming in goes on underneath
        // as the one being left.
        run.snapshot = run.output;
        if (!Notify(layer, run.current, Phase::Exit)) return false;
        run.current = run.next;
        run.fadeFromSnapshot = true;
    } else {
        run.fadeFromSnapshot = false;
    }
    // A fade asked for before the layer's first step finds the current state not yet entered. It
    // is entered now so that its later exit has an enter to match.
    if (!run.current.entered && !Notify(layer, run.current, Phase::Enter)) return false;

    // After an interruption the length is that of the state that had been coming in, since it has
    // just become the current one.
    run.fadeSeconds =
        request.fixedDuration ? request.duration : request.duration * LengthOf(StateOf(layer, run.current));
    run.fadeElapsed = 0;
    run.fading = true;
    run.next = {.state = request.state, .time = request.time, .previousTime = request.time};
    if (!Notify(layer, run.next, Phase::Enter)) return false;
    // A fade of no duration ends at once: the old state exits and the new one is current before
    // this step's pose is sampled.
    return run.fadeSeconds > 0 || EndFade(layer);
}

bool Animator::EndFade(int layer) {
    LayerRun& run = layers_[layer];
    if (!Notify(layer, run.current, Phase::Exit)) return false;
    // The copy takes the time and the `entered` mark along, so the new state plays on from where
    // the fade brought it and is not entered twice.
    run.current = run.next;
    run.next = {};
    run.fading = false;
    run.fadeFromSnapshot = false;
    return true;
}

// Time counts in lengths of the state and is not wrapped, so 2.25 is a quarter into the third
// loop. A tenth of a second at speed 2 in a state of half a second adds 0.4. The time before is
// kept because events and exit times ask what lay between the two.
void Animator::Advance(int layer, Playing& playing, float seconds) {
    const AnimatorState& state = StateOf(layer, playing);
    playing.previousTime = playing.time;
    playing.time += seconds * SpeedOf(state) / LengthOf(state);
}

// The mark changes before the callbacks run, so a step cut short by one of them does not send the
// same enter or exit again. The list can be walked by reference because changes of controller are
// refused, and restarts put off, while `stepping_` is up.
bool Animator::Notify(int layer, Playing& playing, Phase phase) {
    if (phase == Phase::Enter) playing.entered = true;
    if (phase == Phase::Exit) playing.entered = false;
    const auto& behaviours = behaviours_[layer][playing.state];
    if (behaviours.empty()) return true;
    const AnimatorStateInfo info = InfoOf(layer, playing);
    for (const auto& owned : behaviours) {
        StateBehaviour& behaviour = *owned;
        Faults::Guard(typeid(behaviour), [&] {
            switch (phase) {
                case Phase::Enter: behaviour.OnStateEnter(*this, info, layer); break;
                case Phase::Update: behaviour.OnStateUpdate(*this, info, layer); break;
                case Phase::Exit: behaviour.OnStateExit(*this, info, layer); break;
            }
        });
        if (!StillRunning()) return false;
    }
    return true;
}

bool Animator::FireEvents(int layer, Playing& playing) {
    const bool fresh = std::exchange(playing.fresh, false);
    const AnimatorState& state = StateOf(layer, playing);
    // Clips with no events fire none, whichever of them weighs most.
    const auto hasEvents = [](const AnimatorBlendChild& child) { return !child.clip->events.empty(); };
    if (std::ranges::none_of(state.Children(), hasEvents)) return true;

    // A blend fires the events of the clip that weighs most, so that an event shared by its clips comes once.
    ChildWeights(state, weights_);
    // Of clips that weigh the same, the first is taken.
    const size_t dominant = std::max_element(weights_.begin(), weights_.end()) - weights_.begin();
    const ClipPtr clip = state.Children()[dominant].clip;
    if (clip->events.empty()) return true;

    const float from = std::min(playing.previousTime, playing.time);
    const float to = std::max(playing.previousTime, playing.time);
    if (from == to && !fresh) return true;
    // The lower end is left out and the upper one counted, so that steps from 0.4 to 0.5 and on to
    // 0.6 fire an event at 0.5 once. A fresh state has no earlier step to have counted its lower
    // end, so an event right there fires as well.
    const auto passed = [&](float point) { return (point > from || (fresh && point == from)) && point <= to; };

    struct Pass {
        float point;
        size_t event;
    };
    std::vector<Pass> passes;
    for (size_t i = 0; i < clip->events.size(); ++i) {
        const float at = clip->length > 0 ? clip->events[i].time / clip->length : 0;
        if (!state.IsLooping()) {
            if (passed(at)) passes.push_back({at, i});
            continue;
        }
        // Starts at the first loop whose event may lie in range: from 2.3 with the event at 0.25,
        // the ceiling of 2.05 is 3, and 3.25 is the first point tried. It does not start below
        // loop 0, so a loop run back past its beginning fires nothing there.
        float loop = std::max(std::ceil(from - at), 0.0f);
        for (int count = 0; count < kMaxPassesPerStep && loop + at <= to; ++count, ++loop) {
            if (passed(loop + at)) passes.push_back({loop + at, i});
        }
    }
    const bool backwards = playing.time < playing.previousTime;
    // Puts the events of all loops in the order playback met them. The sort is stable, so events
    // at one point keep the clip's order in either direction.
    std::stable_sort(passes.begin(), passes.end(),
                     [&](const Pass& a, const Pass& b) { return backwards ? a.point > b.point : a.point < b.point; });
    for (const Pass& pass : passes) {
        if (!Deliver(clip->events[pass.event])) return false;
    }
    return true;
}

// Listeners are gathered before the first is called, because a callback may add or remove
// components while the list would be walked. One that is gone by its turn is skipped, and one
// added meanwhile waits for the next event.
bool Animator::Deliver(const AnimationClip::Event& event) {
    std::vector<Ref<AnimationEventListener>> listeners;
    for (Component* component : Object().Components()) {
        if (auto* listener = dynamic_cast<AnimationEventListener*>(component)) listeners.emplace_back(listener);
    }
    for (const Ref<AnimationEventListener>& listener : listeners) {
        if (AnimationEventListener* target = listener.Get()) {
            Faults::Guard(typeid(*target), [&] { target->OnAnimationEvent(event); });
        }
        if (!StillRunning()) return false;
    }
    return true;
}

const AnimatorTransition* Animator::ChooseTransition(int layer) {
    const AnimatorLayer& machine = controller_->Layers()[layer];
    LayerRun& run = layers_[layer];
    const Playing& playing = run.current;
    // A search that found nothing is not repeated while the state, the parameter values and the
    // controller's edits are the same, as its answer could not differ.
    if (run.ruledOut && run.ruledOutState == playing.state && run.ruledOutValues == valueChanges_ &&
        run.ruledOutEdits == controller_->Edits()) {
        return nullptr;
    }
    const AnimatorState& state = StateOf(layer, playing);
    bool timed = false;
    // Transitions from any state come before the state's own, and within each list the first that
    // passes is taken.
    for (const AnimatorTransition& transition : machine.AnyStateTransitions()) {
        if (transition.Destination() == playing.state && !transition.CanTransitionToSelf()) continue;
        if (Passes(transition, playing, state, timed)) return &transition;
    }
    for (const AnimatorTransition& transition : state.Transitions()) {
        if (Passes(transition, playing, state, timed)) return &transition;
    }
    // `timed` is raised by a transition whose conditions hold and which waits for its exit time
    // alone. That can come true with no value changing, so such a search must be made again in the
    // next step.
    run.ruledOut = !timed;
    run.ruledOutState = playing.state;
    run.ruledOutValues = valueChanges_;
    run.ruledOutEdits = controller_->Edits();
    return nullptr;
}

bool Animator::Passes(const AnimatorTransition& transition, const Playing& playing, const AnimatorState& state,
                      bool& timed) const {
    const std::vector<AnimatorCondition>& conditions = transition.Conditions();
    // One with neither would be taken on every step.
    if (!transition.HasExitTime() && conditions.empty()) return false;
    // The conditions first: most transitions wait on a trigger or a flag that is not set, told sooner than a time.
    for (const AnimatorCondition& condition : conditions) {
        if (!Holds(condition)) return false;
    }
    if (transition.HasExitTime()) {
        timed = true;
        const float exit = transition.ExitTime();
        bool reached = playing.time >= exit;
        // In a loop an exit time below 1 comes round each time. With an exit at 0.75, a step from
        // 1.7 to 2.1 lands at 0.1 of the next loop, but the floors of 1.35 and 0.95 differ, which
        // shows that 1.75 was passed. An exit of 1 or more is measured against the whole time
        // played.
        if (state.IsLooping() && exit < 1) {
            reached = playing.time - std::floor(playing.time) >= exit ||
                      std::floor(playing.time - exit) > std::floor(playing.previousTime - exit);
        }
        if (!reached) return false;
    }
    return true;
}

bool Animator::Holds(const AnimatorCondition& condition) const {
    const auto& parameters = controller_->Parameters();
    // Hashes are unique within a controller: the place the condition knows is the one the walk would find.
    const size_t known = static_cast<size_t>(condition.index);
    size_t at = known;
    // The index is a hint: it must lie within both lists and have the expected hash there, or the
    // parameter is searched for.
    if (!(condition.index >= 0 && known < parameters.size() && known < values_.size() &&
          parameters[known].hash == condition.parameter)) {
        at = 0;
        while (at < parameters.size() && parameters[at].hash != condition.parameter) ++at;
        // A condition on a parameter the controller lacks fails, `IfNot` included; counting it as
        // 0 would let that one pass.
        if (at == parameters.size()) return false;
    }
    const float value = values_[at].number;
    switch (condition.compare) {
        case AnimatorCompare::If: return value != 0;
        case AnimatorCompare::IfNot: return value == 0;
        case AnimatorCompare::Greater: return value > condition.threshold;
        case AnimatorCompare::Less: return value < condition.threshold;
        case AnimatorCompare::Equals: return value == condition.threshold;
        case AnimatorCompare::NotEqual: return value != condition.threshold;
    }
    return false;
}

void Animator::SampleLayer(int layer) {
    LayerRun& run = layers_[layer];
    // A state with no clip adds nothing, and completing or settling nothing leaves nothing: an output that is
    // empty already stays as it is.
    if (!run.fading && StateOf(layer, run.current).Children().empty()) {
        if (!run.outputEmpty || run.output.Size() != bones_.size()) run.output.Reset(bones_.size());
        run.outputEmpty = true;
        return;
    }
    run.outputEmpty = false;
    run.output.Reset(bones_.size());
    if (!run.fading) {
        AddState(layer, run.output, run.current, 1);
    } else {
        // A tenth of a second into a fade of 0.4 gives 0.25 to the state coming in and leaves 0.75
        // to what is being left. That is the snapshot after an interruption: the current state
        // then still runs and fires its events, but is not sampled.
        const float share = run.fadeSeconds > 0 ? Clamp01(run.fadeElapsed / run.fadeSeconds) : 1;
        if (run.fadeFromSnapshot) {
            run.output.AddPose(run.snapshot, 1 - share);
        } else {
            AddState(layer, run.output, run.current, 1 - share);
        }
        AddState(layer, run.output, run.next, share);
    }
    // A layer over the first covers only what it keys: where it fades out, the layers beneath show through.
    if (layer == 0) {
        // The first layer has nothing beneath it to show through, so it is completed from the rest
        // pose.
        run.output.Complete(rest_);
    } else {
        run.output.Settle();
    }
}

void Animator::AddState(int layer, Pose& pose, const Playing& playing, float weight) {
    if (weight <= 0) return;
    const AnimatorState& state = StateOf(layer, playing);
    ChildWeights(state, weights_);
    for (size_t i = 0; i < weights_.size(); ++i) {
        const AnimatorBlendChild& child = state.Children()[i];
        // Before `BindBones` has run there are no tracks to look up, and the clip is passed by.
        if (weights_[i] <= 0 || child.clipIndex >= static_cast<int>(clipBones_.size())) continue;
        const float seconds = Sampled(playing.time, state.IsLooping()) * child.clip->length;
        pose.AddClip(*child.clip, seconds, clipBones_[child.clipIndex], weight * weights_[i]);
    }
}
