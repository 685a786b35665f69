/*
 * Turns values, tags and key-value pairs into single lines of text and passes them to the engine's
 * log. The overloads differ mainly in separators and level: lists go through Joined, events
 * through EventText, and single values with an optional context object through the local Write.
 * Tags are put on last, by Tagged, so they stand in front of the whole line.
 */
#include "services/utilities/DebugCustom.h"

#include "engine/scene/SceneObject.h"

namespace Vorlen {
namespace {

// Compares addresses to spot the first part, so an empty first value still gets its separator. No
// parts give an empty string.
std::string Joined(DebugCustom::Parts content, std::string_view separator) {
    std::string text;
    for (const DebugCustom::Part& part : content) {
        if (&part != content.begin()) text += separator;
        text += part.Text();
    }
    return text;
}

// An empty tag adds no brackets: "Net" and "up" give "[Net] up", no tag gives "up".
std::string Tagged(std::string_view tag, std::string_view text) {
    return tag.empty() ? std::string(text) : fmt::format("[{}] {}", tag, text);
}

// Parameters come out sorted by key, since they arrive in a std::map. With none, the line still
// ends in "params: ".
std::string EventText(const DebugCustom::Part& content, const DebugCustom::Parameters& parameters) {
    std::string entries;
    for (const auto& [key, value] : parameters) {
        if (!entries.empty()) entries += " --- ";
        entries += key + ": " + value;
    }
    return fmt::format("{0} | params: {1}", content.Text(), entries);
}

// The context may be null, in which case no name is added.
void Write(::Log::Level level, std::string_view tag, const DebugCustom::Part& content, const SceneObject* context) {
    std::string text = Tagged(tag, content.Text());
    if (context) text += fmt::format(" (on {})", context->Name());
    ::Log::Write(level, text);
}

}  // namespace

void DebugCustom::Log(Parts content) {
    ::Log::Write(::Log::Level::Info, Joined(content, " | "));
}

void DebugCustom::Log(std::string_view tag, Parts content) {
    ::Log::Write(::Log::Level::Info, Tagged(tag, Joined(content, " | ")));
}

// Unlike event parameters, entries keep the caller's order, and repeated keys are all written.
void DebugCustom::Log(std::string_view tag, const Part& value, const Entries& content) {
    std::string entries;
    for (const auto& [key, entry] : content) {
        if (!entries.empty()) entries += " | ";
        entries += key + ": " + entry.Text();
    }
    ::Log::Write(::Log::Level::Info, Tagged(tag, fmt::format("{0} --- {1}", value.Text(), entries)));
}

void DebugCustom::LogEvent(const Part& content, const Parameters& parameters) {
    ::Log::Write(::Log::Level::Info, EventText(content, parameters));
}

void DebugCustom::LogEvent(std::string_view tag, const Part& content, const Parameters& parameters) {
    ::Log::Write(::Log::Level::Info, Tagged(tag, EventText(content, parameters)));
}

void DebugCustom::Log(const Part& content, const SceneObject* context) {
    // The {} is an empty tag, so the line starts with the content itself.
    Write(::Log::Level::Info, {}, content, context);
}

void DebugCustom::LogWarning(const Part& content, const SceneObject* context) {
    Write(::Log::Level::Warning, {}, content, context);
}

void DebugCustom::LogError(const Part& content, const SceneObject* context) {
    Write(::Log::Level::Error, {}, content, context);
}

void DebugCustom::Log(std::string_view tag, const Part& content, const SceneObject* context) {
    Write(::Log::Level::Info, tag, content, context);
}

void DebugCustom::LogWarning(std::string_view tag, const Part& content, const SceneObject* context) {
    Write(::Log::Level::Warning, tag, content, context);
}

void DebugCustom::LogError(std::string_view tag, const Part& content, const SceneObject* context) {
    Write(::Log::Level::Error, tag, content, context);
}

void DebugCustom::Log(::Log::Level type, std::string_view tag, const Part& content, const SceneObject* context) {
    Write(type, tag, content, context);
}

// One pair of marks encloses the whole joined line.
void DebugCustom::LogColor(Parts content) {
    ::Log::Write(::Log::Level::Info, "<color=\"#ffa500ff\">" + Joined(content, "__") + "</color>");
}

}  // namespace Vorlen
