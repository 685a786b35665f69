/*
 * Registers sounds, templates and scenes in one go; the program calls it after the engine starts
 * and before the first scene loads.
 */
#include "app/RunContent.h"

#include "app/SceneList.h"
#include "content/defence/DefenceTemplates.h"
#include "content/sounds/SoundResources.h"
#include "content/templates/ContentTemplates.h"
#include "content/world/WorldTemplates.h"

namespace RunContent {

void Define() {
    DefineSoundResources();
    ContentTemplates::Define();
    DefenceTemplates::Define();
    WorldTemplates::Define();
    SceneList::Define();
}

}  // namespace RunContent
