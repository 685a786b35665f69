/*
 * Resolves a link's ends to world positions at the call; anchors moved afterwards need another
 * `Data` call.
 */
#include "engine/navigation/OffMeshLink.h"

NavLink OffMeshLink::Data() const {
    const Vec3 own = Object().Position();
    return {.start = startPoint ? startPoint->Position() : own,
            .end = endPoint ? endPoint->Position() : own,
            .bidirectional = bidirectional,
            .width = width,
            .area = area};
}
