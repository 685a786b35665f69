/*
 * Enters each new listener in the world's list, whose order decides which active one hears.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioWorld.h"

AudioListener::AudioListener() {
    AudioWorld::Get().listeners.emplace_back(this);
}
