/*
 * Answers two questions about the clip table: which set of character sounds fits a role, and which
 * clips there are in all. A role is a set of bits, and the lookup tests only those that name a
 * kind, so hider, seeker and manual make no difference to it. A role without a kind ends in an
 * exception, and RoleName serves to make its text readable.
 */
#include "core/sound/SoundData.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// The role's flags, as the level definitions number them.
constexpr int32_t kBaby = 8;
// One mask of 464, so that any of the four daddy bits picks the same sounds.
constexpr int32_t kDaddyKinds = 16 | 64 | 128 | 256;
constexpr int32_t kMommy = 32;

/// "Hider, Manual": the names of the flags set, as a log line shows a flag set.
std::string RoleName(Role role) {
    // A flag without a row here makes a role that holds it print as a number.
    static constexpr std::array<std::pair<int32_t, const char*>, 9> kFlags{{{1, "Hider"},
                                                                            {2, "Seeker"},
                                                                            {4, "Manual"},
                                                                            {8, "Baby"},
                                                                            {16, "Daddy"},
                                                                            {32, "Mommy"},
                                                                            {64, "DaddySpy"},
                                                                            {128, "DaddyBeggar"},
                                                                            {256, "DaddyThief"}}};
    const int32_t bits = static_cast<int32_t>(role);
    if (bits == 0) return "NotSet";
    std::string name;
    // Collects the bits that found a name. For 5 it ends as 5 and the text is "Hider, Manual"; for
    // 513 it ends as 1, so "513" is returned.
    int32_t named = 0;
    for (const auto& [flag, text] : kFlags) {
        if ((bits & flag) == 0) continue;
        if (!name.empty()) name += ", ";
        name += text;
        named |= flag;
    }
    // Bits outside the known flags show as the number, as they would for any flag set.
    return named == bits ? name : std::to_string(bits);
}

}  // namespace

const SoundData::CharacterSounds& SoundData::GetCharacterSound(Role role) const {
    const int32_t bits = static_cast<int32_t>(role);
    // The first match wins, so a role with both a baby and a daddy bit gets the baby's sounds.
    // Seeker with DaddySpy is 66, which misses 8 and meets the daddy mask at 64.
    if (bits & kBaby) return baby;
    if (bits & kDaddyKinds) return daddy;
    if (bits & kMommy) return mommy;
    throw std::out_of_range(fmt::format("{0}'s end sound is not assigned!", RoleName(role)));
}

// A new clip member has to be added here by hand. A clip that fills two places in the table
// appears twice.
std::vector<AudioClipPtr> SoundData::AllClips() const {
    std::vector<AudioClipPtr> clips;
    const auto add = [&clips](const std::vector<AudioClipPtr>& list) {
        clips.insert(clips.end(), list.begin(), list.end());
    };
    for (const CharacterSounds* kind : {&baby, &daddy, &mommy}) {
        clips.push_back(kind->start);
        add(kind->steps);
        clips.insert(clips.end(), {kind->jump, kind->chase, kind->lose, kind->win});
    }
    clips.insert(clips.end(), {bgmStart, bgmLoop});
    add(bgmInGames);
    clips.insert(clips.end(), {fxTouchGround, fxWater, fxSelect, fxButton, fxCatchBaby, fxTransform, fxWin,
                               collectiblePickedUp, collectibleThrow, AudioSpinWheel});
    for (const std::vector<AudioClipPtr>* list :
         {&AudioHideBox, &AudioTrampoline, &AudioTrampolineStart, &AudioTrampolineEnd, &AudioFerris, &AudioFerrisStart,
          &AudioFerrisEnd, &AudioTrain, &AudioTrainStart, &AudioTrainEnd, &AudioSlide, &AudioSlideStart,
          &AudioSlideEnd}) {
        add(*list);
    }
    clips.insert(clips.end(), {AudioOpenDoor, AudioTiktok, AudioReng});
    return clips;
}
