/*
 * Keeps a minimap centred on the player and moves a dot for each listed character in range. Level
 * start shows the radar, sets the floor pictures and finds the player, while registration hands
 * over the character lists. After that the late frame measures the scale, places the map and runs
 * enemies and friends through the same dot routine. Dots are children of the ground floor picture,
 * so they inherit its turn and scale and must undo both. Dots that leave the range wait in a pool
 * for reuse, and clearing the level destroys them all.
 */
#include "screens/radar/UIRadar.h"

#include <algorithm>
#include <cmath>

#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "gameplay/characters/Character.h"
#include "screens/base/UiTweens.h"

namespace Quenda {
namespace {

constexpr float kFadeSeconds = 0.3f;
/// Characters this far above or below the player are on another floor.
constexpr float kOtherFloor = 10;

// Covers a share of the remaining gap equal to ten times the frame time, so the change slows near
// its target. A frame of 0.02 s takes an alpha of 0 to 0.2 on its way to 1. The clamp makes a
// frame of 0.1 s or longer land on the target instead of passing it.
float Approach(float from, float to) {
    return from + (to - from) * std::clamp(Time::Delta() * 10, 0.0f, 1.0f);
}

}  // namespace

void UIRadar::EnsureUnique() {
    Singleton<UIRadar>::EnsureUnique();
    if (isDestroy) return;
    if (const Ref<UIRadar> instance = Instance()) instance->Init();
    if (playerPrefab) rectTransform = playerPrefab->Rect();
}

void UIRadar::OnRegisterCharacter(std::vector<Ref<Character>> enemies, std::vector<Ref<Character>> friends) {
    enemyList = std::move(enemies);
    // This flag lets OnLateFrame start drawing dots; OnCleared takes it back until the next lists
    // arrive.
    friendList = std::move(friends);
    isInstantiateDots = true;
}

void UIRadar::OnLevelStarted() {
    SetActive();
    const Ref<GameManager> game = GameManager::Instance;
    if (game && game->CurrentLevel() > 1) {
        // Level 1 skips this, so a player cleared by OnCleared stays null and OnLateFrame does
        // nothing.
        SetBackground();
        GetPlayer();
    }
}

void UIRadar::SetActive() {
    const Ref<GameManager> game = GameManager::Instance;
    const bool shown = game && game->CurrentLevel() > 1;
    Object().SetActive(shown);
    Object().SetLocalScale(shown ? 1.0f : 0.0f);
}

void UIRadar::SetBackground() {
    StartRadar();
    if (!levelInfoSO) return;
    const std::vector<MapRadarTexture>& floors = levelInfoSO->MapRadar.MapRadarTextures;
    if (mapRadarF1 && !floors.empty()) {
        // Shown whole: the last level may have ended with the ground floor faded out under the player upstairs, and
        // a house of one floor never fades it back in.
        mapRadarF1->color = mapRadarF1->color.WithAlpha(1);
        mapRadarF1->texture = floors[0].Texture;
        if (floors[0].Texture) {
            // The picture takes the texture's own size because UpdateDots multiplies viewport
            // positions by this sizeDelta.
            mapRadarF1->Rect()->sizeDelta = Vec2(floors[0].Texture->Width(), floors[0].Texture->Height());
        }
    }
    if (mapRadarF2) {
        mapRadarF2->texture = floors.size() > 1 ? floors[1].Texture : nullptr;
        // The upper floor starts invisible, and UpdateMap fades it in once the player is high
        // enough.
        mapRadarF2->color = mapRadarF2->color.WithAlpha(0);
    }
}

void UIRadar::GetPlayer() {
    const Ref<LevelManager> level = LevelManager::Instance;
    player = level ? level->player : Ref<Character>();
}

void UIRadar::StartRadar() {
    // Squared once here so that the range test in UpdateDots needs no square root.
    sqrRadius = radius * radius;
    const Ref<RectTransform> own = Get<RectTransform>();
    const float width = own ? own->Size().x : 0;
    // With a radar 240 wide and a radius of 60 this gives 120 / 60 = 2, and the map is scaled to
    // 0.5. A radius of zero falls back to 1 to avoid dividing by zero, and a width of zero leaves
    // the map's scale as it was.
    distanceRatio = radius > 0 ? width * 0.5f / radius : 1;
    if (mapRadarF1 && distanceRatio > 0) mapRadarF1->Object().SetLocalScale(1 / distanceRatio);
}

void UIRadar::OnLateFrame() {
    if (!player) return;
    // Measured again each frame, so a change of radius or of the radar's size takes effect at
    // once.
    StartRadar();
    UpdateMap();
    if (!isInstantiateDots) return;
    // The last value is the dot's alpha for a character on another floor: enemies vanish there,
    // friends stay faint at 0.2.
    UpdateDots({&enemyList, &enemyDots, &enemyDotPool, &enemyPrefab, 0.0f});
    UpdateDots({&friendList, &friendDots, &friendDotPool, &friendPrefab, 0.2f});
}

void UIRadar::UpdateMap() {
    if (!mapRadarF1 || !levelInfoSO) return;
    const MapRadar& map = levelInfoSO->MapRadar;
    const Vec3 at = player->Object().Position();
    RectTransform& picture = *mapRadarF1->Rect();
    // The pivot moves to the player's spot on the picture and the position goes to zero, which
    // holds that spot still on the radar and makes the turn below go round it.
    if (const Ref<Camera> camera = map.MapCamera) picture.pivot = Vec2(camera->WorldToViewportPoint(at));
    picture.anchoredPosition = Vec2(0);
    picture.Object().SetLocalEuler({0, 0, player->Object().Euler().y});
    if (map.MapRadarTextures.size() < 2 || !mapRadarF2) return;
    // The two floors cross-fade: above the second entry's Height the upper one heads for 1 and the
    // ground floor for 0, and at or below it the reverse.
    const float target = at.y > map.MapRadarTextures[1].Height ? 1.0f : 0.0f;
    mapRadarF2->color = mapRadarF2->color.WithAlpha(Approach(mapRadarF2->color.a, target));
    mapRadarF1->color = mapRadarF1->color.WithAlpha(Approach(mapRadarF1->color.a, 1 - target));
}

void UIRadar::UpdateDots(const Side& side) {
    const Ref<Camera> camera = levelInfoSO ? levelInfoSO->MapRadar.MapCamera : Ref<Camera>();
    const Vec3 at = player->Object().Position();
    const Vec2 pictureSize = mapRadarF1 ? mapRadarF1->Rect()->sizeDelta : Vec2(0);
    // Upright while the map turns beneath it: every dot takes the same turn, worked out once.
    const Quat upright = FromEuler({0, 0, -player->Object().Euler().y});
    for (const Ref<Character>& character : *side.list) {
        if (!character) continue;
        const Vec3 position = character->Object().Position();
        const Vec2 apart(position.x - at.x, position.z - at.z);
        // Height is left out of the distance. With a radius of 60 the limit is 3600, so a
        // character 36 and 48 away gives 1296 + 2304 = 3600 and keeps its dot. Release touches the
        // dots and the pool but not the list being walked.
        if (glm::dot(apart, apart) > sqrRadius) {
            Release(*side.dots, *side.pool, character);
            continue;
        }
        const void* key = &character->Object();
        Ref<UiImage> dot;
        if (const auto found = side.dots->find(key); found != side.dots->end()) dot = found->second;
        if (!dot) {
            dot = TakeDot(side);
            if (!dot) continue;
            (*side.dots)[key] = dot;
        }
        // The viewport point is a fraction of the picture: (0.25, 0.5) on a 512 by 512 picture
        // puts the dot at (128, 256).
        if (camera) dot->Rect()->anchoredPosition = Vec2(camera->WorldToViewportPoint(position)) * pictureSize;
        dot->Object().SetLocalRotation(upright);
        const float alpha = std::abs(position.y - at.y) < kOtherFloor ? 1.0f : side.farAlpha;
        dot->color = dot->color.WithAlpha(Approach(dot->color.a, alpha));
        // Cancels the 1 / distanceRatio scale of the parent picture, so dots keep their size
        // whatever the map's scale.
        dot->Object().SetLocalScale(Vec3(distanceRatio, distanceRatio, 0));
    }
}

Ref<UiImage> UIRadar::TakeDot(const Side& side) {
    Ref<UiImage> dot;
    // Empty references in the pool are dropped on the way to a usable dot.
    while (!side.pool->empty() && !dot) {
        dot = side.pool->back();
        side.pool->pop_back();
    }
    if (!dot) {
        if (!*side.prefab || !mapRadarF1) return {};
        dot = side.prefab->SpawnUnder(mapRadarF1->Object());
        if (!dot) return {};
    }
    dot->Object().SetActive(true);
    // A pooled dot still has its old alpha, so it is reset before the fade in starts.
    dot->color = dot->color.WithAlpha(0);
    Tweens::Kill(*dot);
    UiTweens::Alpha(*dot, 1, kFadeSeconds);
    Tweens::Kill(dot->Object());
    return dot;
}

void UIRadar::Release(std::map<const void*, Ref<UiImage>>& dots, std::vector<Ref<UiImage>>& pool,
                      const Ref<Character>& character) {
    if (!character) return;
    const auto found = dots.find(&character->Object());
    if (found == dots.end()) return;
    // This copy keeps hold of the dot, since erasing the entry ends both the iterator and the
    // map's own reference.
    const Ref<UiImage> dot = found->second;
    dots.erase(found);
    if (!dot) return;
    Tweens::Kill(*dot);
    dot->Object().SetActive(false);
    Tweens::Kill(dot->Object());
    pool.push_back(dot);
}

void UIRadar::OnRemoveEnemy(Ref<Character> character) {
    // The dot is looked up by the address of the character's object, so a null character releases
    // nothing.
    Release(enemyDots, enemyDotPool, character);
    std::erase(enemyList, character);
}

void UIRadar::OnRemoveFriend(Ref<Character> character) {
    Release(friendDots, friendDotPool, character);
    std::erase(friendList, character);
}

void UIRadar::Clear(std::map<const void*, Ref<UiImage>>& dots, std::vector<Ref<UiImage>>& pool) {
    // Unlike Release, this destroys the dots, both those in use and those waiting in the pool.
    for (const auto& [key, dot] : dots) {
        if (dot) dot->Object().Destroy();
    }
    dots.clear();
    for (const Ref<UiImage>& dot : pool) {
        if (dot) dot->Object().Destroy();
    }
    pool.clear();
}

void UIRadar::OnCleared() {
    Clear(enemyDots, enemyDotPool);
    Clear(friendDots, friendDotPool);
    isInstantiateDots = false;
    // Without a player OnLateFrame returns at once, so nothing reads the lists or the map between
    // levels.
    player = nullptr;
    enemyList.clear();
    friendList.clear();
    // Hidden until the next level shows its own map, so the last one's pictures can go now.
    if (mapRadarF1) mapRadarF1->texture = nullptr;
    if (mapRadarF2) mapRadarF2->texture = nullptr;
    Object().SetActive(false);
}

}  // namespace Quenda
