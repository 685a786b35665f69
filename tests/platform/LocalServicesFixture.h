#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/JsonValue.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/StorageFixture.h"
#include "platform/EventsFile.h"
#include "platform/LocalFiles.h"

/// A run whose local services keep their files, and whose store lasts, in a folder of the test's own.
class LocalServicesTest : public StorageTest {
protected:
    LocalServicesTest() { UseFolder(); }

    /// Ends the run and begins the next over the same folder, at `at` on the calendar when given.
    void NewRun(std::string_view at = {}) {
        Restart();
        if (!at.empty()) Calendar::Set(*Moment::Parse(at));
        UseFolder();
    }

    void UseFolder() {
        LocalFiles::UseFolder(folder);
        KeyValueStore::OpenForRun(folder / "save.sqlite");
    }

    /// The events file's lines of that kind, parsed.
    static std::vector<JsonValue> Lines(std::string_view kind) {
        std::vector<JsonValue> lines;
        for (const std::string& line : EventsFile::ForRun().Lines()) {
            std::optional<JsonValue> parsed = JsonValue::Parse(line);
            EXPECT_TRUE(parsed && parsed->IsObject()) << line;
            if (parsed && parsed->Text("kind", "") == kind) lines.push_back(*parsed);
        }
        return lines;
    }

    /// The names of the events logged, in order.
    static std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const JsonValue& line : Lines("event")) names.push_back(line.Text("name", ""));
        return names;
    }

    /// "name=value" for each member of the line's parameters, in order, with the kind of each value.
    static std::vector<std::string> Params(const JsonValue& line) {
        std::vector<std::string> params;
        const JsonValue* object = line.Find("params");
        if (!object) return params;
        for (const auto& [name, value] : object->Members()) {
            std::string text;
            switch (value.GetKind()) {
                case JsonValue::Kind::Int: text = fmt::format("{}", *value.AsInt()); break;
                case JsonValue::Kind::Real: text = fmt::format("{}r", *value.AsReal()); break;
                case JsonValue::Kind::Text: text = fmt::format("\"{}\"", *value.AsText()); break;
                default: text = "?";
            }
            params.push_back(name + "=" + text);
        }
        return params;
    }
};
