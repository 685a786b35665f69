#include "app/RunContent.h"

#include "app/Showcase.h"
#include "content/sounds/SoundResources.h"

namespace RunContent {

void Define() {
    DefineSoundResources();
    Showcase::Define();
}

}  // namespace RunContent
