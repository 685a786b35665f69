#pragma once

namespace Vorlen::AndroidUtilities {

/// The device's system API level.
int GetSDKInt();

}  // namespace Vorlen::AndroidUtilities
