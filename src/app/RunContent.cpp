#include "app/RunContent.h"

#include "app/SceneList.h"
#include "content/defence/DefenceTemplates.h"
#include "content/sounds/SoundResources.h"
#include "content/templates/ContentTemplates.h"

namespace RunContent {

void Define() {
    DefineSoundResources();
    ContentTemplates::Define();
    DefenceTemplates::Define();
    SceneList::Define();
}

}  // namespace RunContent
