/*
 * Fills one row of the skin popup and puts a rewarded video between a press and the choice.
 * InitItem hands the row its popup and a skin; the press starts the video, and its callback passes
 * the stored skin back to that popup.
 */
#include "screens/start/ItemChooseSkin.h"

#include "core/sound/SoundManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "screens/base/RewardedVideo.h"
#include "screens/base/ScreenSprites.h"
#include "screens/start/PopupChooseSkin.h"

void ItemChooseSkin::OnCreated() {
    if (buttonUseSkin) buttonUseSkin->onClick.Subscribe(this, &ItemChooseSkin::OnClickSkin);
}

void ItemChooseSkin::InitItem(Ref<PopupChooseSkin> popup, const SkinData& skin) {
    popupChooseSkin = popup;
    skinData = skin;
    if (iconSkin) iconSkin->sprite = ScreenSprites::Find(skin.spriteUI);
    if (nameSkin) nameSkin->text = skin.name;
}

void ItemChooseSkin::OnClickSkin() {
    RewardedVideo::ShowTellingFailure({this, [this] { OnRewardVideo(1); }}, "video_reward_choose_skin");
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySoundButton();
}

// Only a positive count passes the skin on; the video callback above passes 1.
void ItemChooseSkin::OnRewardVideo(int x) {
    if (x > 0 && popupChooseSkin) popupChooseSkin->OnClickChooseSkin(skinData);
}
