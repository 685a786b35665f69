/*
 * Copies the clips from the voice, music, effect and ride collections into the fields of one
 * SoundData. The sound manager's template calls it on the table it has just added, so the fields
 * are set by the time that builder ends. Calling it again on the same table assigns every one of
 * these fields anew.
 */
#include "content/sounds/SoundTable.h"

#include "content/sounds/CharacterVoices.h"
#include "content/sounds/EffectSounds.h"
#include "content/sounds/Music.h"
#include "content/sounds/RideSounds.h"
#include "core/sound/SoundData.h"

void FillSoundTable(SoundData& data) {
    data.baby = CharacterVoices::Baby();
    data.daddy = CharacterVoices::Daddy();
    data.mommy = CharacterVoices::Mommy();

    data.bgmStart = Music::OpeningSting();
    data.bgmLoop = Music::LobbyLoop();
    // The in-game music is a list of two loops, while the lobby has a single one.
    data.bgmInGames = {Music::TiptoeLoop(), Music::ScamperLoop()};

    data.fxTouchGround = EffectSounds::TouchGround();
    data.fxWater = EffectSounds::Water();
    data.fxSelect = EffectSounds::Select();
    data.fxButton = EffectSounds::Button();
    data.fxCatchBaby = EffectSounds::CatchBaby();
    data.fxTransform = EffectSounds::Transform();
    data.fxWin = EffectSounds::Win();
    data.collectiblePickedUp = EffectSounds::CollectiblePickedUp();
    data.collectibleThrow = EffectSounds::CollectibleThrow();
    data.AudioSpinWheel = EffectSounds::SpinWheel();

    data.AudioHideBox = RideSounds::HideBox();
    // From here to the slide, each ride takes three clips: its main sound, its start and its end.
    data.AudioTrampoline = RideSounds::Trampoline();
    data.AudioTrampolineStart = RideSounds::TrampolineStart();
    data.AudioTrampolineEnd = RideSounds::TrampolineEnd();
    data.AudioFerris = RideSounds::Ferris();
    data.AudioFerrisStart = RideSounds::FerrisStart();
    data.AudioFerrisEnd = RideSounds::FerrisEnd();
    data.AudioTrain = RideSounds::Train();
    data.AudioTrainStart = RideSounds::TrainStart();
    data.AudioTrainEnd = RideSounds::TrainEnd();
    data.AudioSlide = RideSounds::Slide();
    data.AudioSlideStart = RideSounds::SlideStart();
    data.AudioSlideEnd = RideSounds::SlideEnd();

    data.AudioOpenDoor = EffectSounds::OpenDoor();
    data.AudioTiktok = EffectSounds::Tiktok();
    data.AudioReng = EffectSounds::Reng();
}
