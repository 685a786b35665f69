/*
 * Keeps all values in memory, where reads are answered, and beside them a list of changes the file
 * does not yet have. The setters and deletes update both at once; Save hands the list to SaveFile
 * as one commit and empties it only when that succeeded. A store without a file follows the same
 * path, with nothing to commit. The static part holds the run's store and its companions, and
 * EndFrame fixes their order: before callbacks, save, after callbacks.
 */
#include "engine/storage/KeyValueStore.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/RunStatic.h"
#include "engine/storage/SaveFile.h"
#include "engine/time/Time.h"

namespace {

constexpr double kRetrySeconds = 1;

// What belongs to the run and not to one store: OpenForRun swaps the store, while the companions
// and the retry time stay.
struct RunStore {
    std::unique_ptr<KeyValueStore> store;
    double nextTry = 0;
    struct Companion {
        std::function<void()> before;
        std::function<void()> after;
    };
    std::vector<Companion> companions;
};

RunStatic<RunStore> run;

}  // namespace

KeyValueStore::KeyValueStore() = default;

KeyValueStore::KeyValueStore(const std::filesystem::path& file) : file_(std::make_unique<SaveFile>(file)) {
    // Fills the values directly and not through Set, so that what was just loaded does not count
    // as an unsaved change.
    for (auto& [key, value] : file_->TakeLoaded()) values_.emplace(key, std::move(value));
}

KeyValueStore::~KeyValueStore() {
    // Save can fail only for a store with a file, so the path is there to be logged.
    if (HasUnsavedChanges() && !Save()) {
        Log::Error("The changes to {} since it last saved are lost.", file_->Path().string());
    }
}

template <class T>
const T* KeyValueStore::Find(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return nullptr;
    const T* value = std::get_if<T>(&found->second);
    // The type must match exactly: a stored whole number is not read as a float. The caller gets
    // null as for a missing key, but with a warning.
    if (!value) {
        constexpr std::string_view kWanted = std::is_same_v<T, int64_t>  ? "a whole number"
                                             : std::is_same_v<T, double> ? "a number"
                                                                         : "a text";
        WarnOnce(key, fmt::format("is not {}", kWanted));
    }
    return value;
}

void KeyValueStore::WarnOnce(std::string_view key, std::string_view what) const {
    // One entry for each key, whatever the reason, so a read repeated every frame logs once. A
    // second, different trouble with the same key stays silent.
    if (!warned_.emplace(key).second) return;
    Log::Warning("The stored value of \"{}\" {}; it reads as unset.", key, what);
}

int KeyValueStore::GetInt(std::string_view key, int otherwise) const {
    const int64_t* value = Find<int64_t>(key);
    // The file holds 64-bit numbers: 3000000000 is a valid stored value but does not fit an int,
    // and a plain cast would give another number.
    if (value && !std::in_range<int>(*value)) {
        WarnOnce(key, fmt::format("({}) is out of range", *value));
        return otherwise;
    }
    return value ? static_cast<int>(*value) : otherwise;
}

float KeyValueStore::GetFloat(std::string_view key, float otherwise) const {
    const double* value = Find<double>(key);
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused along with infinity and values too large for a float.
    if (value && !(std::abs(*value) <= std::numeric_limits<float>::max())) {
        WarnOnce(key, fmt::format("({}) is out of range", *value));
        return otherwise;
    }
    return value ? static_cast<float>(*value) : otherwise;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view otherwise) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(otherwise);
}

std::optional<Moment> KeyValueStore::GetMoment(std::string_view key) const {
    const std::string* value = Find<std::string>(key);
    if (!value) return std::nullopt;
    std::optional<Moment> moment = Moment::Parse(*value);
    if (!moment) WarnOnce(key, "is no date");
    return moment;
}

bool KeyValueStore::Has(std::string_view key) const {
    return values_.contains(key);
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    Set(key, int64_t{value});
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    Set(key, double{value});
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void KeyValueStore::SetDate(std::string_view key, Moment day) {
    Set(key, day.DateText());
}

void KeyValueStore::SetMoment(std::string_view key, Moment moment) {
    Set(key, moment.Text());
}

void KeyValueStore::Set(std::string_view key, Value value) {
    const auto found = values_.find(key);
    // Setting a value to what it already is queues nothing, so code may set the same value every
    // frame without causing a save.
    if (found != values_.end() && found->second == value) return;
    if (found != values_.end()) {
        found->second = value;
    } else {
        values_.emplace(key, value);
    }
    writes_.insert_or_assign(std::string(key), std::move(value));
}

void KeyValueStore::Delete(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    values_.erase(found);
    // The empty entry replaces a write still waiting for this key, so only the latest change to a
    // key reaches the file.
    writes_.insert_or_assign(std::string(key), std::nullopt);
}

void KeyValueStore::DeleteAll() {
    values_.clear();
    // Waiting writes are dropped because the clearing would undo them. Values set from now on are
    // queued anew and applied after it.
    writes_.clear();
    clearFirst_ = true;
}

bool KeyValueStore::Save() {
    if (file_ && HasUnsavedChanges()) {
        std::string error;
        if (!file_->Commit(clearFirst_, writes_, error)) {
            // Logs only the first failure in a row. The queued changes are left untouched on
            // return, so the next Save sends them again with whatever was added since.
            if (!failing_) {
                Log::Error("Could not save to {}: {}. The changes are kept and saving goes on trying.",
                           file_->Path().string(), error);
            }
            failing_ = true;
            return false;
        }
        if (failing_) Log::Info("Saving to {} works again.", file_->Path().string());
    }
    failing_ = false;
    writes_.clear();
    clearFirst_ = false;
    return true;
}

std::filesystem::path KeyValueStore::File() const {
    return file_ ? file_->Path() : std::filesystem::path();
}

void KeyValueStore::LimitFileSize(int64_t bytes) {
    if (file_) file_->LimitSize(bytes);
}

KeyValueStore& KeyValueStore::Current() {
    if (!run->store) run->store = std::make_unique<KeyValueStore>();
    return *run->store;
}

void KeyValueStore::OpenForRun(const std::filesystem::path& file) {
    // The new store is built before the old one is let go, so a constructor that throws leaves the
    // old one in place.
    run->store = std::make_unique<KeyValueStore>(file);
}

void KeyValueStore::EndFrame() {
    if (!run.Exists()) return;
    for (const RunStore::Companion& companion : run->companions) companion.before();
    // Fetched after the before callbacks, since one of them may have created the store through
    // Current.
    KeyValueStore* store = run->store.get();
    // A failure at 10.0 sets the next try to 11.0; the frames between skip the save, and their
    // writes pile up in the queue.
    if (store && store->HasUnsavedChanges() && Time::SinceLaunch() >= run->nextTry && !store->Save()) {
        run->nextTry = Time::SinceLaunch() + kRetrySeconds;
    }
    // Changes remain when the save failed or is still waiting for its retry, and then the
    // companions must not treat them as stored. With nothing to save the after callbacks still
    // run.
    if (store && store->HasUnsavedChanges()) return;
    for (const RunStore::Companion& companion : run->companions) companion.after();
}

// Both functions must be callable, as EndFrame calls them unchecked. Neither may add a companion
// while it runs, because that could move the vector being walked.
void KeyValueStore::AddCompanion(std::function<void()> before, std::function<void()> after) {
    run->companions.push_back({std::move(before), std::move(after)});
}
