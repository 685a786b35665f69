#pragma once

#include <atomic>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/Callback.h"
#include "engine/base/Signal.h"
#include "platform/remoteconfig/RemoteConfigService.h"

namespace Vorlen {

/// Typed remote settings. Every read names its default, which stands until a fetched value has been activated.
/// Before the back end is ready, the defaults asked for are recorded and handed to it. One fetch a run, begun when
/// the analytics start-up hands over the back end; listeners that come later test `IsDataAvailable` first.
class RemoteConfig : public Tracked {
public:
    using Value = std::variant<bool, int, float, std::string>;

    /// The run's. Made on first use, which must be on the main thread.
    static RemoteConfig& Instance();

    bool GetBoolConfig(std::string_view key, bool otherwise);
    int GetIntConfig(std::string_view key, int otherwise);
    float GetFloatConfig(std::string_view key, float otherwise);
    std::string GetStringConfig(std::string_view key, std::string_view otherwise);

    /// Fetches afresh; `onFetchAndActivateSuccessful` runs once the fetched values are active. Nothing without a
    /// back end. From any thread.
    void FetchRemoteConfig(Callback<> onFetchAndActivateSuccessful = nullptr);

    void AddRemoteConfigDefault(const std::string& key, const Value& value);
    void AddRemoteConfigDefaults(const std::map<std::string, Value>& values);

    /// The back end, none until the analytics start-up hands it over. Handing it over starts a fetch. Safe from
    /// any thread: a reader sees none or the back end.
    RemoteConfigService* FirebaseApp() const { return app_.load(std::memory_order_acquire); }
    void SetFirebaseApp(RemoteConfigService* app);
    bool IsInit() const { return FirebaseApp() != nullptr; }

    /// A fetch has ended in this run, well or not.
    bool IsDataAvailable() const { return isDataAvailable_; }
    /// Raised when a fetch ends, just after the activation of its values began: readers that read at once get
    /// the values active before it.
    Signal<> DataAvailabled;

    const std::map<std::string, Value, std::less<>>& Defaults() const { return defaults; }

private:
    void OnFetched(Callback<> onActivated);
    /// The recorded defaults, to the back end or, before there is one, to the run's.
    void HandOverDefaults();
    template <class T, class Parse>
    T Read(std::string_view key, T otherwise, std::string_view kind, Parse parse);

    std::map<std::string, Value, std::less<>> defaults;
    std::atomic<RemoteConfigService*> app_ = nullptr;
    bool isDataAvailable_ = false;
    /// Key and text of the bad values already logged, so that a read each frame logs once.
    std::set<std::string, std::less<>> reported_;
};

}  // namespace Vorlen
