#include "platform/analytics/LocalAnalytics.h"

#include <fstream>

#include "engine/base/Log.h"
#include "engine/time/OutsideCalls.h"
#include "platform/MainThreadInbox.h"

LocalAnalytics::LocalAnalytics(EventsFile& file) : file_(file) {}

LocalAnalytics::~LocalAnalytics() {
    // A check still under way ends without its answer: whoever asked has gone with the run.
    while (!checks_.empty()) Finish(checks_.back().get(), false);
    MainThreadInbox::Drop();
}

void LocalAnalytics::CheckAndFixDependencies(std::function<void(Dependencies)> done) {
    auto check = std::make_unique<Check>();
    Check* started = check.get();
    std::future<bool> letGo = check->letGo.get_future();
    // The worker takes its own copy of what it looks at: the run may end, and the file go, while it looks.
    check->worker =
        std::thread([file = file_.File(), started, done = std::move(done), letGo = std::move(letGo)]() mutable {
            const Dependencies found = Inspect(file);
            started->finding.set_value(found);
            if (letGo.get()) done(found);
        });
    checks_.push_back(std::move(check));
    OutsideCalls::Post({this, [this, started] { Answer(started, false); }}, kCheckSeconds);
}

// The events file is all this back end needs: its folder must take a new file.
AnalyticsService::Dependencies LocalAnalytics::Inspect(const std::optional<std::filesystem::path>& file) {
    if (!file) return Dependencies::Available;
    std::ofstream probe(*file, std::ios::app | std::ios::binary);
    return probe ? Dependencies::Available : Dependencies::Unavailable;
}

void LocalAnalytics::Answer(Check* check, bool late) {
    if (!late && check->found.get() != Dependencies::Available) {
        Log::Error("Analytics: {} cannot be written, so the back end does not start.",
                   file_.File() ? file_.File()->string() : "the events file");
        OutsideCalls::Post({this, [this, check] { Answer(check, true); }}, kFailureDelaySeconds);
        return;
    }
    Finish(check, true);
}

void LocalAnalytics::Finish(Check* check, bool runDone) {
    check->letGo.set_value(runDone);
    check->worker.join();
    std::erase_if(checks_, [check](const std::unique_ptr<Check>& entry) { return entry.get() == check; });
    // What the worker left for the main thread answers from here on.
    if (runDone) MainThreadInbox::Pump();
}

void LocalAnalytics::LogEvent(std::string_view name, const std::vector<EventField>& parameters) {
    if (!collectionEnabled_.load()) return;
    file_.Append(EventsFile::Line("event", {{"name", std::string(name)}}, "params", &parameters));
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    if (!collectionEnabled_.load()) return;
    file_.Append(EventsFile::Line("property", {{"name", std::string(name)}, {"value", std::string(value)}}));
}

void LocalAnalytics::SetCollectionEnabled(bool enabled) {
    collectionEnabled_.store(enabled);
}

void LocalAnalytics::SetSessionTimeout(double seconds) {
    sessionTimeout_.store(seconds);
}
