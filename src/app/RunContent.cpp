#include "app/RunContent.h"

#include "app/Showcase.h"
#include "content/sounds/SoundResources.h"
#include "content/templates/ContentTemplates.h"

namespace RunContent {

void Define() {
    DefineSoundResources();
    ContentTemplates::Define();
    Showcase::Define();
}

}  // namespace RunContent
