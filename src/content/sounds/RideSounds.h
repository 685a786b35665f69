#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

/// The rides' and the hide box's clip sets: each a hider's clip first and a seeker's second, the seeker's lower and
/// heavier. The looping ones (slide, train and ferris, in the middle of their rides) loop without a seam.
namespace RideSounds {

/// Open and close for a hider, then open and close for a seeker.
std::vector<AudioClipPtr> HideBox();

std::vector<AudioClipPtr> TrampolineStart();
std::vector<AudioClipPtr> Trampoline();
std::vector<AudioClipPtr> TrampolineEnd();
std::vector<AudioClipPtr> FerrisStart();
std::vector<AudioClipPtr> Ferris();
std::vector<AudioClipPtr> FerrisEnd();
std::vector<AudioClipPtr> TrainStart();
std::vector<AudioClipPtr> Train();
std::vector<AudioClipPtr> TrainEnd();
std::vector<AudioClipPtr> SlideStart();
std::vector<AudioClipPtr> Slide();
std::vector<AudioClipPtr> SlideEnd();

}  // namespace RideSounds
