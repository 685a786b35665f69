#pragma once

#include <map>
#include <vector>

#include "engine/scene/Template.h"
#include "screens/radar/MapRadar.h"
#include "services/utilities/Singleton.h"

class Character;
class RawImage;
class RectTransform;
class SceneObject;
class UiImage;

namespace Quenda {

/// The in-game minimap from level 2 on: the level's top view turned with the player, the upper floor faded in while
/// the player is upstairs, and a dot for each thief and friend within `radius` of the player.
class UIRadar : public Singleton<UIRadar> {
public:
    /// World units on the ground plane from the player to the radar's rim.
    float radius = 60;
    TemplateOf<UiImage> enemyPrefab;
    TemplateOf<UiImage> friendPrefab;
    Ref<UiImage> playerPrefab;
    LevelInfoSO* levelInfoSO = nullptr;
    Ref<Character> player;
    std::vector<Ref<Character>> enemyList;
    std::vector<Ref<Character>> friendList;
    bool isInstantiateDots = false;
    Ref<RawImage> mapRadarF1;
    Ref<RawImage> mapRadarF2;
    /// Dots by their character's object.
    std::map<const void*, Ref<UiImage>> enemyDots;
    std::map<const void*, Ref<UiImage>> friendDots;
    Ref<RectTransform> rectTransform;
    float sqrRadius = 0;
    float distanceRatio = 1;

    void EnsureUnique() override;
    void OnLateFrame() override;

    void OnRegisterCharacter(std::vector<Ref<Character>> enemies, std::vector<Ref<Character>> friends);
    void OnLevelStarted();
    void SetActive();
    void SetBackground();
    void GetPlayer();
    void OnRemoveEnemy(Ref<Character> character);
    void OnRemoveFriend(Ref<Character> character);
    /// Also hides the radar and lets go of its map: they belonged to the level that has gone.
    void OnCleared();

    /// Dots waiting in each side's pool.
    size_t PooledEnemyDots() const { return enemyDotPool.size(); }
    size_t PooledFriendDots() const { return friendDotPool.size(); }

private:
    struct Side {
        std::vector<Ref<Character>>* list;
        std::map<const void*, Ref<UiImage>>* dots;
        std::vector<Ref<UiImage>>* pool;
        const TemplateOf<UiImage>* prefab;
        float farAlpha;
    };

    void StartRadar();
    void UpdateMap();
    void UpdateDots(const Side& side);
    Ref<UiImage> TakeDot(const Side& side);
    static void Release(std::map<const void*, Ref<UiImage>>& dots, std::vector<Ref<UiImage>>& pool,
                        const Ref<Character>& character);
    static void Clear(std::map<const void*, Ref<UiImage>>& dots, std::vector<Ref<UiImage>>& pool);

    std::vector<Ref<UiImage>> enemyDotPool;
    std::vector<Ref<UiImage>> friendDotPool;
};

}  // namespace Quenda
