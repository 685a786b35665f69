#include "platform/EventsFile.h"

#include <fmt/core.h>

#include <cmath>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/base/RunStatic.h"
#include "platform/LocalFiles.h"

namespace fs = std::filesystem;

namespace {

void AppendText(std::string& line, std::string_view text) {
    line += '"';
    for (const char c : text) {
        switch (c) {
            case '"': line += "\\\""; break;
            case '\\': line += "\\\\"; break;
            case '\n': line += "\\n"; break;
            case '\r': line += "\\r"; break;
            case '\t': line += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    line += fmt::format("\\u{:04x}", static_cast<int>(c));
                } else {
                    line += c;
                }
        }
    }
    line += '"';
}

// Shortest form that reads back the same, and always with a point, so that a reader tells 2.0 from 2.
void AppendNumber(std::string& line, double value) {
    if (!std::isfinite(value)) {
        line += "null";
        return;
    }
    std::string number = fmt::format("{}", value);
    if (number.find_first_of(".e") == std::string::npos) number += ".0";
    line += number;
}

void AppendValue(std::string& line, const EventValue& value) {
    if (const auto* whole = std::get_if<int64_t>(&value)) {
        line += std::to_string(*whole);
    } else if (const auto* real = std::get_if<double>(&value)) {
        AppendNumber(line, *real);
    } else {
        AppendText(line, std::get<std::string>(value));
    }
}

void AppendMember(std::string& line, std::string_view name) {
    if (line.size() > 1) line += ", ";
    AppendText(line, name);
    line += ": ";
}

RunStatic<std::unique_ptr<EventsFile>> runFile;

}  // namespace

EventsFile::EventsFile(std::optional<fs::path> file) : file_(std::move(file)) {}

std::string EventsFile::Line(std::string_view kind, const std::vector<EventField>& fields, std::string_view objectName,
                             const std::vector<EventField>* object) {
    std::string line = "{";
    AppendMember(line, "kind");
    AppendText(line, kind);
    for (const EventField& field : fields) {
        AppendMember(line, field.name);
        AppendValue(line, field.value);
    }
    if (object) {
        AppendMember(line, objectName);
        std::string members = "{";
        for (const EventField& field : *object) {
            AppendMember(members, field.name);
            AppendValue(members, field.value);
        }
        line += members + "}";
    }
    return line + "}";
}

void EventsFile::Append(const std::string& line) {
    const std::scoped_lock lock(guard_);
    if (!file_) {
        memory_.push_back(line);
        if (memory_.size() > kMaxLinesInMemory) memory_.erase(memory_.begin());
        return;
    }
    std::error_code error;
    if (fs::file_size(*file_, error) > static_cast<uintmax_t>(kMaxBytes) && !error) {
        fs::rename(*file_, fs::path(*file_) += ".old", error);
    }
    std::ofstream out(*file_, std::ios::app | std::ios::binary);
    out << line << '\n';
    out.flush();
    if (!out && !reportedFailure_) {
        // Once is enough: the game goes on without its records.
        Log::Error("Could not write to {}; events are lost until it can be written again.", file_->string());
        reportedFailure_ = true;
    } else if (out) {
        reportedFailure_ = false;
    }
}

std::vector<std::string> EventsFile::Lines() const {
    const std::scoped_lock lock(guard_);
    if (!file_) return memory_;
    std::vector<std::string> lines;
    std::ifstream in(*file_, std::ios::binary);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

EventsFile& EventsFile::ForRun() {
    if (!*runFile) *runFile = std::make_unique<EventsFile>(LocalFiles::File(LocalFiles::kEventsFile));
    return **runFile;
}
