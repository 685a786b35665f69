#pragma once

class SoundData;

/// Fills every entry of the sound table with its clip. The clips are made on first use, which takes a few seconds,
/// and are shared from then on.
void FillSoundTable(SoundData& data);
