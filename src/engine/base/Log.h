#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The log. Safe from any thread. An error line is ordinary; what must never happen is a fault (Faults.h).
namespace Log {

enum class Level { Info, Warning, Error };

/// Logs the text as it stands.
void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Appends to `file` from now on. A file that has grown too large is moved to `file`.old and begun anew.
void OpenFile(const std::filesystem::path& file);
void SetEchoToTerminal(bool echo);

/// Closes the file and forgets the recent lines.
void Reset();

/// The last few hundred texts, oldest first.
std::vector<std::string> Recent();
/// How many of them contain `text`.
int CountRecent(std::string_view text);

}  // namespace Log
