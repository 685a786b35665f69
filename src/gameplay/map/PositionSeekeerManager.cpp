/*
 * Shares a number of seekers out over the start segments in proportion to their size, then asks
 * each segment for that many places and joins the answers into one list. The segment list and the
 * quantities are matched by index, so the list must keep its order between the two steps.
 */
#include "gameplay/map/PositionSeekeerManager.h"

#include <algorithm>

#include "gameplay/map/PositionSeekerStartGame.h"

std::vector<CharacterPosition> PositionSeekeerManager::GetCharacterPositions(int quantity) {
    std::erase_if(rootPositions, [](const Ref<PositionSeekerStartGame>& segment) { return !segment; });
    // Largest first, because the leftover seekers go to the front of the list; equal sizes keep
    // their order.
    std::stable_sort(rootPositions.begin(), rootPositions.end(),
                     [](const auto& a, const auto& b) { return a->Size > b->Size; });
    totalWeigth = 0;
    for (const auto& segment : rootPositions) totalWeigth += segment->Size;

    quantityByGroup.assign(rootPositions.size(), 0);
    int assigned = 0;
    for (size_t i = 0; i < rootPositions.size(); ++i) {
        // Segments that weigh nothing at all share nothing, rather than a division by zero.
        const float share = totalWeigth > 0 ? rootPositions[i]->Size / totalWeigth : 0;
        // Sizes 20, 10 and 10 with 7 seekers give 3.5, 1.75 and 1.75, cut to 3, 1 and 1; the two
        // left over make it 4, 2 and 1.
        quantityByGroup[i] = static_cast<int>(share * static_cast<float>(quantity));
        assigned += quantityByGroup[i];
    }
    // The truncated shares leave fewer seekers over than there are segments: one more each, largest first.
    for (size_t i = 0; i < quantityByGroup.size() && assigned < quantity; ++i) {
        ++quantityByGroup[i];
        ++assigned;
    }

    characterPostions.clear();
    for (size_t i = 0; i < rootPositions.size(); ++i) {
        const auto positions = rootPositions[i]->GetPositions(quantityByGroup[i], spacing);
        characterPostions.insert(characterPostions.end(), positions.begin(), positions.end());
    }
    return characterPostions;
}

void PositionSeekeerManager::SpawnTest(int quantity) {
    // Comes before the template test, so old markers go even when no new ones can be spawned.
    ClearTest();
    if (!markerTemplate) return;
    for (const CharacterPosition& place : GetCharacterPositions(quantity)) {
        charPosDebugObject.emplace_back(markerTemplate.Spawn(place.position, FromEuler(place.eulerAngle)));
    }
}

void PositionSeekeerManager::ClearTest() {
    for (const Ref<SceneObject>& marker : charPosDebugObject) {
        if (marker) marker->DestroyNow();
    }
    charPosDebugObject.clear();
}
