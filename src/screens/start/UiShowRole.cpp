/*
 * Fills the role card from the current game role each time it is shown. The role is split into its
 * side, hider or seeker, which picks the goal text and the art, and its kind, which gives the
 * title and the seeker's picture. Closing the card switches on the objects listed for that moment.
 */
#include "screens/start/UiShowRole.h"

#include <fmt/format.h>

#include "core/flow/GameManager.h"
#include "engine/base/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace {

// The order here is the order of the names in a combined kind.
constexpr std::pair<Role, const char*> kKindNames[] = {
    {Role::Baby, "Baby"},
    {Role::Daddy, "Daddy"},
    {Role::Mommy, "Mommy"},
    {Role::DaddySpy, "DaddySpy"},
    {Role::DaddyBeggar, "DaddyBeggar"},
    {Role::DaddyThief, "DaddyThief"},
};

}  // namespace

std::string UiShowRole::KindName(Role kind) {
    std::string names;
    for (const auto& [bit, name] : kKindNames) {
        if (!HasRole(kind, bit)) continue;
        if (!names.empty()) names += ", ";
        names += name;
    }
    // A kind that matches no entry, such as one with no bits set, reads "NotSet".
    return names.empty() ? "NotSet" : names;
}

void UiShowRole::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (isShow) Init();
}

void UiShowRole::Init() {
    ActionClose = {this, &UiShowRole::OnClose};
    // The state that shows the card fades this group out, so a second showing would start
    // invisible without the reset.
    if (canvasGroup) canvasGroup->alpha = 1;
    const Ref<GameManager> game = GameManager::Instance;
    const Role role = game ? game->CurrentGameRole() : Role::NotSet;
    // Side and manual bits are dropped because the title and the sprite map go by the kind alone:
    // Hider with Baby leaves Baby.
    const Role kind = static_cast<Role>(static_cast<int32_t>(role) &
                                        ~static_cast<int32_t>(Role::Hider | Role::Seeker | Role::Manual));
    if (txtTitle) txtTitle->text = KindName(kind);
    if (HasRole(role, Role::Hider)) {
        if (txtDescription) txtDescription->text = "Run away \nand harass the Thieves";
        if (hider) hider->SetActive(true);
        if (seeker) seeker->SetActive(false);
        // Hiders have fixed art, so the sprite map is not consulted for them.
        return;
    }
    const auto found = roleSprites.find(kind);
    if (found == roleSprites.end()) {
        std::string contained;
        for (const auto& [known, sprite] : roleSprites) {
            if (!contained.empty()) contained += ", ";
            contained += KindName(known);
        }
        // A missing sprite is logged with the kinds that are there, and the card still opens, with
        // an empty picture.
        Log::Error("{0} is not assigned! Contained: {1}", KindName(kind), contained);
    }
    if (txtDescription) txtDescription->text = "Find and help the babies\ngo to sleep";
    if (hider) hider->SetActive(false);
    if (seeker) seeker->SetActive(true);
    if (imgSeeker) imgSeeker->sprite = found == roleSprites.end() ? Sprite{} : found->second;
}

void UiShowRole::OnClose() {
    for (const Ref<SceneObject>& object : uIShowOnCloses) {
        if (object) object->SetActive(true);
    }
}
