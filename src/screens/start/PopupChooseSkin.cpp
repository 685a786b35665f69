/*
 * Builds one row for each catalog skin and, once a skin is picked or drawn, puts it on the baby
 * and moves the game on to the role card. Both ways run SetSkin and then StartGame, and the order
 * matters: StartGame dresses the baby from the id that SetSkin has just stored.
 */
#include "screens/start/PopupChooseSkin.h"

#include "combat/characters/Player.h"
#include "core/catalogs/SkinData.h"
#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "screens/start/ItemChooseSkin.h"
#include "services/utilities/SimplePool.h"

void PopupChooseSkin::OnCreated() {
    UICanvas::OnCreated();
    if (skinDataSo && buttonChooseSkinPrefabs && rectContainer) {
        for (const SkinData& skin : skinDataSo->skins) {
            const Ref<ItemChooseSkin> row = SimplePool::Spawn(buttonChooseSkinPrefabs);
            if (!row) continue;
            row->Object().SetParent(rectContainer->Object(), false);
            row->InitItem(this, skin);
            // Only skins whose row was spawned get here, so the random draw picks among the skins
            // on show.
            skinIds.push_back(skin.id);
        }
    }
    if (btnNoThanks) btnNoThanks->onClick.Subscribe(this, &PopupChooseSkin::RandomSkin);
}

void PopupChooseSkin::OnClickChooseSkin(const SkinData& skin) {
    SetSkin(skin.id);
    StartGame();
}

void PopupChooseSkin::RandomSkin() {
    // With no ids to draw from the press does nothing, and the popup stays open.
    if (skinIds.empty()) return;
    SetSkin(skinIds[Random::Range(0, static_cast<int>(skinIds.size()))]);
    StartGame();
}

void PopupChooseSkin::SetSkin(int id) {
    Log::Info("Choose Skin: {0}", id);
    const Ref<LevelManager> level = LevelManager::Instance;
    if (level && level->Baby) level->Baby->PlayerWearingSkin = id;
}

void PopupChooseSkin::StartGame() {
    OnBackPressed();
    const Ref<LevelManager> level = LevelManager::Instance;
    // Ids count from 1 but SetWearingSkin is given a number counting from 0: id 3 goes in as 2.
    if (level && level->Baby) level->Baby->SetWearingSkin(level->Baby->PlayerWearingSkin - 1);
    if (const Ref<GameManager> game = GameManager::Instance)
        game->GameStateController->ChangeState(GameState::SHOW_ROLE);
}
