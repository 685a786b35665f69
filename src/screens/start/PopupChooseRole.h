#pragma once

#include <span>
#include <utility>
#include <vector>

#include "core/levels/Role.h"
#include "engine/base/Signal.h"
#include "engine/tween/Tween.h"
#include "screens/base/UICanvas.h"

class Button;
class HorizontalLayoutGroup;

/// The role offer of the role-choice state: one role a rewarded video, or none for free. No flow of play opens it.
class PopupChooseRole : public UICanvas {
public:
    /// One button a role on offer.
    std::vector<std::pair<Role, Ref<Button>>> roleButtons;
    Ref<Button> btNoThanks;
    Ref<HorizontalLayoutGroup> roleGroup;
    /// The buttons' row opening out; made once, replayed on every show.
    Tween roleTween;
    Signal<Role> OnRoleChosen;

    Role ChosenRole() const { return chosenRole_; }

    void Show(bool isShown, bool isHideMain) override;
    void SetUpRoles();
    /// Whether some entry has no bit outside `role`.
    static bool ContainRoleIn(std::span<const Role> roles, Role role);
    void OnClickRole(Role role);
    void SetRole(Role role);

    void OnCreated() override;

private:
    Role chosenRole_ = Role::NotSet;
};
