/*
 * Returns the build's `TIPTOE_VERSION`, or "0.0.0" when none is defined.
 */
#include "platform/AppVersion.h"

#ifndef TIPTOE_VERSION
#define TIPTOE_VERSION "0.0.0"
#endif

std::string_view AppVersion() {
    return TIPTOE_VERSION;
}
