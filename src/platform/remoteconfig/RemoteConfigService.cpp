/*
 * Holds the run's one remote-configuration back end, and builds a local one over a file on the
 * first ask if none was given.
 */
#include "platform/remoteconfig/RemoteConfigService.h"

#include "engine/base/RunStatic.h"
#include "platform/LocalFiles.h"
#include "platform/remoteconfig/LocalRemoteConfig.h"

namespace {

RunStatic<std::unique_ptr<RemoteConfigService>> service;

}  // namespace

RemoteConfigService& RemoteConfigService::Default() {
    if (!*service) *service = std::make_unique<LocalRemoteConfig>(LocalFiles::File(LocalFiles::kRemoteConfigFile));
    return **service;
}

// The back end held before is destroyed here, and references taken from Default() die with it.
void RemoteConfigService::Use(std::unique_ptr<RemoteConfigService> replacement) {
    *service = std::move(replacement);
}
