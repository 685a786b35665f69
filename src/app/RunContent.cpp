#include "app/RunContent.h"

#include "app/SceneList.h"
#include "content/defence/DefenceTemplates.h"
#include "content/sounds/SoundResources.h"

namespace RunContent {

void Define() {
    DefineSoundResources();
    DefenceTemplates::Define();
    SceneList::Define();
}

}  // namespace RunContent
