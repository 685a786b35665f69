#pragma once

#include <fmt/core.h>

#include <concepts>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

class SceneObject;

namespace Vorlen {

/// Log lines made of several values, tagged lines and event lines. A tag is written "[tag] " before the line; a
/// context object's name is written after it, since the log has nowhere else to show it.
class DebugCustom {
public:
    /// One value of a line: whatever fmt prints, or a table, which is written "{key: value, ...}".
    class Part {
    public:
        template <class T>
        requires(!std::same_as<std::remove_cvref_t<T>, Part>) Part(const T& value) : text_(fmt::format("{}", value)) {}
        template <class Key, class Value>
        Part(const std::map<Key, Value>& table) : text_(TableText(table)) {}
        Part(const Part&) = default;

        const std::string& Text() const { return text_; }

    private:
        template <class Table>
        static std::string TableText(const Table& table) {
            std::string text = "{";
            for (const auto& [key, value] : table) {
                if (text.size() > 1) text += ", ";
                text += Part(key).Text() + ": " + Part(value).Text();
            }
            return text + "}";
        }

        std::string text_;
    };

    using Parts = std::initializer_list<Part>;
    using Entries = std::vector<std::pair<std::string, Part>>;
    using Parameters = std::map<std::string, std::string>;

    /// "a | b | c"
    static void Log(Parts content);
    static void Log(std::string_view tag, Parts content);
    /// "value --- key: value | key: value"
    static void Log(std::string_view tag, const Part& value, const Entries& content);
    /// "content | params: key: value --- key: value"
    static void LogEvent(const Part& content, const Parameters& parameters);
    static void LogEvent(std::string_view tag, const Part& content, const Parameters& parameters);

    static void Log(const Part& content, const SceneObject* context = nullptr);
    static void LogWarning(const Part& content, const SceneObject* context = nullptr);
    static void LogError(const Part& content, const SceneObject* context = nullptr);
    static void Log(std::string_view tag, const Part& content, const SceneObject* context = nullptr);
    static void LogWarning(std::string_view tag, const Part& content, const SceneObject* context = nullptr);
    static void LogError(std::string_view tag, const Part& content, const SceneObject* context = nullptr);
    static void Log(::Log::Level type, std::string_view tag, const Part& content, const SceneObject* context = nullptr);

    /// The values joined by "__", orange in a console that reads colour marks.
    static void LogColor(Parts content);
};

}  // namespace Vorlen
