/*
 * Offers the player a role, with a rewarded video for each role button and none for the refusal.
 * Both ways end in SetRole, which stores the choice and raises OnRoleChosen; closing the popup is
 * left to others. Each showing clears the last choice, switches the buttons to suit the level and
 * replays the opening of the row.
 */
#include "screens/start/PopupChooseRole.h"

#include "core/flow/GameManager.h"
#include "core/levels/LevelData.h"
#include "core/sound/SoundData.h"
#include "core/sound/SoundManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "screens/base/RewardedVideo.h"

void PopupChooseRole::OnCreated() {
    UICanvas::OnCreated();
    if (btNoThanks) btNoThanks->onClick.Subscribe(this, [this] { SetRole(Role::NotSet); });
    for (const auto& [role, button] : roleButtons) {
        const Role offered = role;
        if (button) button->onClick.Subscribe(this, [this, offered] { OnClickRole(offered); });
    }
    if (!roleGroup) return;
    SceneObject& group = roleGroup->Object();
    const Ref<RectTransform> first =
        group.ChildCount() > 0 ? group.Child(0).Get<RectTransform>() : Ref<RectTransform>();
    // Spacing of minus one button width stacks equally wide buttons on top of each other; easing
    // it to 0 slides them apart until they touch.
    const float from = first ? -first->sizeDelta.x : 0;
    Ref<HorizontalLayoutGroup> row = roleGroup;
    // Whole seconds: five buttons open over two.
    const int wholeSeconds = group.ChildCount() / 2;
    const float seconds = static_cast<float>(wholeSeconds);
    // Made paused and kept after it finishes, because Show restarts this same tween every time.
    roleTween =
        Tweens::To(
            group, [row] { return row->spacing; }, [row](float spacing) { row->spacing = spacing; }, 0.0f, seconds)
            .From(from)
            .SetEase(Ease::OutQuad)
            .SetAutoKill(false)
            .Pause();
}

void PopupChooseRole::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (!isShown) return;
    // Cleared without raising OnRoleChosen, so listeners hear only of real choices.
    chosenRole_ = Role::NotSet;
    SetUpRoles();
    roleTween.Restart(true);
    roleTween.Play();
}

// An empty list gives false. With role bits 101, an entry 100 or 101 passes, while 110 fails
// because its middle bit lies outside the role.
bool PopupChooseRole::ContainRoleIn(std::span<const Role> roles, Role role) {
    const int32_t allowed = static_cast<int32_t>(role);
    for (const Role entry : roles) {
        if ((static_cast<int32_t>(entry) & ~allowed) == 0) return true;
    }
    return false;
}

void PopupChooseRole::SetUpRoles() {
    const Ref<GameManager> game = GameManager::Instance;
    if (!game || !game->LevelData) return;
    const Quenda::Crandle::LevelData& level = *game->LevelData;
    for (const auto& [role, button] : roleButtons) {
        if (!button) continue;
        // Hider roles are looked up in the level's hider list; every other role goes to the seeker
        // list.
        const std::vector<Role>& pool = HasRole(role, Role::Hider) ? level.HiderRoles : level.SeekerRoles;
        button->Object().SetActive(ContainRoleIn(pool, role));
    }
}

void PopupChooseRole::OnClickRole(Role role) {
    RewardedVideo::Show({this, [this, role] { SetRole(role); }}, "video_reward_choose_role");
}

void PopupChooseRole::SetRole(Role role) {
    const Ref<SoundManager> sound = SoundManager::Instance();
    const Ref<SoundData> clips = SoundData::Instance();
    if (sound && clips) sound->PlayFxSound(clips->fxSelect);
    // Stored before the signal goes out, so a listener that reads ChosenRole() already gets the
    // new role.
    chosenRole_ = role;
    OnRoleChosen.Raise(role);
}
