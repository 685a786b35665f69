#include "app/RunContent.h"

#include "app/SceneList.h"
#include "content/sounds/SoundResources.h"

namespace RunContent {

void Define() {
    DefineSoundResources();
    SceneList::Define();
}

}  // namespace RunContent
