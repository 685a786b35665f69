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
    if (!instruction_ || oldTimeDestroy_ != timeDestroy_) {
        instruction_ = Seconds(timeDestroy_);
        oldTimeDestroy_ = timeDestroy_;
    }
    return *instruction_;
}

}  // namespace Vorlen
