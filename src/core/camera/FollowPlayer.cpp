#include "core/camera/FollowPlayer.h"

#include "gameplay/characters/Character.h"
#include "gameplay/characters/LevelCast.h"

void FollowPlayer::OnLateFrame() {
    const LevelCast& level = LevelCast::Current();
    if (!level.isInGame || !level.player) return;
    Object().SetPosition(level.player->Object().Position() + kUp * kHeight);
}
