/*
 * Builds the sound player as a template and registers it as a resource. When the template's
 * builder runs, it asks GameMixers::Get for the three mixer groups, gives them to the manager,
 * hangs four audio sources under the root, each sending to one of those groups, and finally fills
 * the clip table.
 */
#include "content/sounds/SoundResources.h"

#include "content/sounds/SoundTable.h"
#include "core/sound/SoundData.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/RunStatic.h"

namespace {

constexpr const char* kVolume = "Volume";

RunStatic<GameMixers> mixers;

Ref<AudioMixerGroup> MixerWithVolume(std::string name) {
    AudioMixer& mixer = AudioMixer::Create(std::move(name));
    mixer.ExposeVolume(kVolume, mixer.Master());
    return mixer.Master();
}

Ref<AudioSource> SourceUnder(SceneObject& root, std::string name, Ref<AudioMixerGroup> output) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.SetParent(root);
    AudioSource& source = object.Add<AudioSource>();
    source.output = output;
    return source;
}

}  // namespace

const GameMixers& GameMixers::Get() {
    GameMixers& made = *mixers;
    // The effects group stands for all three: they are made together, so once it is set later
    // calls return the same groups.
    if (!made.effects) {
        made.effects = MixerWithVolume("Effects");
        made.music = MixerWithVolume("Music");
        made.backgroundEffects = MixerWithVolume("Background effects");
    }
    return made;
}

const Template& SoundManagerTemplate() {
    static const Template sound("SoundManager", [](SceneObject& root) {
        const GameMixers& groups = GameMixers::Get();
        SoundManager& manager = root.Add<SoundManager>();
        manager.fxMixer = groups.effects;
        manager.bgMixer = groups.music;
        manager.bgFxMixer = groups.backgroundEffects;
        manager.bgMusic = SourceUnder(root, "Music", groups.music);
        manager.fxSound = SourceUnder(root, "Effects", groups.effects);
        // Footsteps have a source of their own but share the effects group, so that mixer's volume
        // governs both.
        manager.fxSoundFootStep = SourceUnder(root, "Footsteps", groups.effects);
        manager.bgFxSound = SourceUnder(root, "Ride", groups.backgroundEffects);
        FillSoundTable(root.Add<SoundData>());
    });
    return sound;
}

void DefineSoundResources() {
    Resources::Define("SoundManager", SoundManagerTemplate());
}
