/*
 * Numbers the catalog skins that came without an id, leaving positive ids as they are.
 */
#include "core/catalogs/SkinData.h"

void SkinDataSO::AssignMissingIds() {
    int next = static_cast<int>(skins.size());
    for (SkinData& skin : skins)
        if (skin.id <= 0) skin.id = next++;
}
