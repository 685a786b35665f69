/*
 * Waits in a sequence and then removes the object by the chosen method. Countdown takes its wait
 * from Instruction, which keeps the last one for reuse.
 */
#include "services/utilities/AutoDestructor.h"

#include "services/utilities/SimplePool.h"

namespace Vorlen {

void AutoDestructor::ActiveAutoDestructor() {
    StartSequence(Countdown());
}

void AutoDestructor::AutoDestroy() {
    switch (destroyMethod) {
        case DestroyMethod::PutToPool: SimplePool::Despawn(Object()); break;
        case DestroyMethod::Disable: Object().SetActive(false); break;
        default: Object().Destroy(); break;
    }
}

void AutoDestructor::OnActivated() {
    if (isStartWhenEnable) ActiveAutoDestructor();
}

Sequence AutoDestructor::Countdown() {
    const Wait wait = Instruction();
    co_await wait;
    AutoDestroy();
}

Wait AutoDestructor::Instruction() {
    // The test for an empty wait matters for a time of 0, which equals the first _oldTimeDestroy.
    if (!_instruction || _oldTimeDestroy != timeDestroy) {
        _instruction = Seconds(timeDestroy);
        _oldTimeDestroy = timeDestroy;
    }
    return *_instruction;
}

}  // namespace Vorlen
