#pragma once

#include <utility>

#include "engine/base/Callback.h"
#include "engine/base/EventChannel.h"
#include "engine/render/Texture.h"

/// An offer bubble to float across the screen: its picture, and what to do once its video has been watched.
struct FloatingBubbleData {
    Sprite Icon;
    Callback<> CallbackOnClick;

    FloatingBubbleData() = default;
    FloatingBubbleData(Sprite icon, Callback<> callbackOnClick)
        : Icon(std::move(icon)), CallbackOnClick(std::move(callbackOnClick)) {}
};

/// Asks the bubble spawner for an offer.
using BubbleCallbackEvent = EventChannel<FloatingBubbleData>;
