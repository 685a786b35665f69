/*
 * Builds each drum by value from short enveloped tones, usually noise shaped by a filter and
 * sometimes a pitched body beneath it. Nothing is rendered here; the returned sound is only a
 * description, which a song can place on its grid.
 */
#include "engine/audio/synth/Drums.h"

namespace Drums {

Sound Kick() {
    return Sound()
        .Add(Tone(Wave::Sine, 150).SweepTo(45).Hold(0.06f).Decay(0.12f, 0.3f).Release(0.15f).Volume(0.9f))
        .Add(Tone(Wave::Noise).Hold(0.004f).Release(0.01f).LowPass(3000).Volume(0.15f));
}

Sound Snare() {
    return Sound()
        .Add(Tone(Wave::Triangle, 220).SweepTo(160).Hold(0.03f).Release(0.08f).Volume(0.4f))
        .Add(Tone(Wave::Noise).Hold(0.02f).Decay(0.04f, 0.4f).Release(0.14f).HighPass(1200).Volume(0.45f).Seed(7));
}

Sound Hat(bool open) {
    return Sound().Add(Tone(Wave::Noise)
                           .Hold(open ? 0.12f : 0.01f)
                           .Decay(0.02f, 0.4f)
                           .Release(open ? 0.2f : 0.04f)
                           .HighPass(7000)
                           .Volume(0.25f)
                           .Seed(11));
}

Sound Clap() {
    Sound clap;
    const Tone burst = Tone(Wave::Noise).Hold(0.004f).Release(0.008f).HighPass(900, 1.2f).Volume(0.4f).Seed(13);
    // Bursts start 11 ms apart and last about 12 ms with their release, so they nearly run
    // together.
    for (float at : {0.0f, 0.011f, 0.022f}) clap.Add(burst, at);
    // The copy keeps the burst's high-pass and replaces its hold, release, volume and seed.
    return clap.Add(Tone(burst).Hold(0.02f).Release(0.15f).Volume(0.3f).Seed(17), 0.03f);
}

}  // namespace Drums
