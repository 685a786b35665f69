#pragma once

#include "engine/render/Texture.h"

/// A texture that a camera draws into. After each drawing its pixels are read back, so that they can be saved, shown
/// on the screens or sampled like any other texture.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height) : Texture(Image(width, height), Filter::Linear, Wrap::Clamp) {}
};
