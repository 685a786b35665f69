#pragma once

#include <map>
#include <vector>

#include "core/levels/Role.h"
#include "engine/render/Texture.h"
#include "screens/base/UICanvas.h"

class CanvasGroup;
class Label;
class UiImage;

/// The role card before play: who the player is this level, and the goal.
class UiShowRole : public UICanvas {
public:
    Ref<Label> txtTitle;
    Ref<Label> txtDescription;
    /// The seeker's art and the hider's.
    Ref<SceneObject> seeker;
    Ref<SceneObject> hider;
    Ref<UiImage> imgSeeker;
    /// One a seeker kind.
    std::map<Role, Sprite> roleSprites;
    /// Switched on when the card closes.
    std::vector<Ref<SceneObject>> uIShowOnCloses;
    /// Faded out by the state that shows the card; wired by the recipe, since the flow reads it before the card is
    /// ever created.
    Ref<::CanvasGroup> canvasGroup;

    Ref<::CanvasGroup> CanvasGroup() const { return canvasGroup; }

    void Show(bool isShown, bool isHideMain) override;
    void Init();

    /// "Baby", "Daddy, Mommy", "NotSet".
    static std::string KindName(Role kind);

private:
    void OnClose();
};
