#include "app/RunContent.h"

#include "app/SceneList.h"
#include "content/sounds/SoundResources.h"
#include "content/world/WorldTemplates.h"

namespace RunContent {

void Define() {
    DefineSoundResources();
    WorldTemplates::Define();
    SceneList::Define();
}

}  // namespace RunContent
