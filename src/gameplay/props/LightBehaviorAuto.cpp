#include "gameplay/props/LightBehaviorAuto.h"

#include "engine/render/Light.h"
#include "engine/time/Time.h"

void LightBehaviorAuto::OnStarted() {
    lightSource = Get<Light>();
}

void LightBehaviorAuto::OnActivated() {
    startTime = static_cast<float>(Time::Now());
}

void LightBehaviorAuto::OnFrame() {
    const float now = static_cast<float>(Time::Now());
    const float t = now - startTime;
    // The frame that passes the period still reads its own time; the next one starts over.
    if (t > GraphScaleX) startTime = now;
    if (lightSource) lightSource->intensity = LightCurve.Evaluate(t / GraphScaleX) / GraphScaleY;
}
