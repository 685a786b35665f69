#pragma once

#include <string_view>

/// The names by which the game finds the pieces of a character model: its meshes, and the points under its root.
namespace CharacterParts {

// Meshes. Each carries blend shape 0, the sleep squash; drive it on all of them together.
inline constexpr std::string_view kBody = "body";
inline constexpr std::string_view kHead = "head";
inline constexpr std::string_view kFace = "face";
inline constexpr std::string_view kHands = "hands";

// Points.
inline constexpr std::string_view kRoot = "Root";
/// Where the camera and the gun look from: above the right shoulder, 1.2 to the side of the root.
inline constexpr std::string_view kFacePoint = "Face";
/// The middle of the body; its up axis points forward, along which a sleeper is laid.
inline constexpr std::string_view kRootMiddle = "RootMiddleTransform";
/// What a gun is held by, in the right hand.
inline constexpr std::string_view kGunHold = "GunHold";
/// Above the head, where a warning is shown.
inline constexpr std::string_view kWarningPoint = "WarningPoint";
/// Where a thief holds a baby while catching it, and while carrying it off.
inline constexpr std::string_view kBabyCatch = "BabyCatch";
inline constexpr std::string_view kBabyHold = "BabyHold";

/// How far to the side of the root the face point stands.
inline constexpr float kFacePointSide = 1.2f;

}  // namespace CharacterParts
