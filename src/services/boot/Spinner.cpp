/*
 * Takes the object's angles on activation, then each frame adds speed times frame time and writes
 * them back.
 */
#include "services/boot/Spinner.h"

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace Vorlen {

void Spinner::OnActivated() {
    lastEulerAngles = Object().Euler();
}

void Spinner::OnFrame() {
    lastEulerAngles += rotationSpeed * Time::Delta();
    Object().SetEuler(lastEulerAngles);
}

}  // namespace Vorlen
