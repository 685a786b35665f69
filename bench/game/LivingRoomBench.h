#pragma once

#include <filesystem>
#include <vector>

/// The cottage's living room in play in the low look at 1280 x 720: four characters and more in it, the HUD up, the
/// user's baby run round by the stick and the look pad together.
struct LivingRoomFrames {
    /// Wall time of each drawn frame, in ms, as `draw` gives it.
    std::vector<double> wallMs;
    /// CPU time of the whole process per frame, the software renderer's threads included; and of the main thread.
    std::vector<double> processCpuMs;
    std::vector<double> mainThreadCpuMs;
    int triangles = 0;
    int drawCalls = 0;
    int characters = 0;
    /// Empty when the room was reached and drawn.
    std::string problem;
};

/// Draws `frames` frames of the room, the data folder asking for the low look.
LivingRoomFrames TimeTheLivingRoom(const std::filesystem::path& dataDir, int frames);
