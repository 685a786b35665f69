#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/JsonValue.h"

/// A table under assets/ that does not hold together: its text says which file and which field.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One object or value of a designer's JSON table, read strictly, so that a slip shows at start-up rather than in
/// play: a missing field, one of the wrong kind and a name the table does not know all throw `TableError` with a
/// text such as "weapons.json: weaponGuns[2].magazine: must be a whole number".
class TableNode {
public:
    /// The file's top object. Throws when it cannot be read, is no JSON or is no object.
    static TableNode Load(const std::filesystem::path& file);
    /// The same for a text, with `fileName` in the messages.
    static TableNode FromText(std::string_view text, std::string fileName);

    /// "levels[2].gameModes[0]", or empty for the top.
    const std::string& Path() const { return path_; }
    const std::string& FileName() const { return *fileName_; }

    bool Has(std::string_view name) const;
    /// The member, which must be there and be an object.
    TableNode Object(std::string_view name) const;
    /// The elements of the member, which must be there and be a list.
    std::vector<TableNode> List(std::string_view name) const;

    int Int(std::string_view name) const;
    int Int(std::string_view name, int otherwise) const;
    /// A whole number of at least `least`.
    int IntAtLeast(std::string_view name, int least) const;
    int IntAtLeast(std::string_view name, int least, int otherwise) const;
    float Float(std::string_view name) const;
    float Float(std::string_view name, float otherwise) const;
    /// A number above `floor`.
    float FloatAbove(std::string_view name, float floor) const;
    float FloatAbove(std::string_view name, float floor, float otherwise) const;
    /// A number of at least `least`.
    float FloatAtLeast(std::string_view name, float least, float otherwise) const;
    bool Bool(std::string_view name) const;
    bool Bool(std::string_view name, bool otherwise) const;
    std::string Text(std::string_view name) const;
    std::string Text(std::string_view name, std::string_view otherwise) const;
    /// The index in `words` of the member's word: enums are written by name.
    int Word(std::string_view name, std::span<const std::string_view> words) const;
    int Word(std::string_view name, std::span<const std::string_view> words, int otherwise) const;
    std::vector<std::string> Texts(std::string_view name) const;
    /// The indexes in `words` of a list of words.
    std::vector<int> Words(std::string_view name, std::span<const std::string_view> words) const;

    /// Throws for the first member that no read has asked for: a misspelt name would otherwise pass unseen.
    void RejectOthers() const;

    /// Throws `TableError` about the member `name` (or this node, when empty).
    [[noreturn]] void Fail(std::string_view name, std::string_view problem) const;

private:
    TableNode(std::shared_ptr<const JsonValue> document, const JsonValue* value,
              std::shared_ptr<const std::string> fileName, std::string path);

    /// The member, or null when it is missing or null; marks it as read.
    const JsonValue* Find(std::string_view name) const;
    const JsonValue& Require(std::string_view name) const;
    std::string MemberPath(std::string_view name) const;

    std::shared_ptr<const JsonValue> document_;
    const JsonValue* value_;
    std::shared_ptr<const std::string> fileName_;
    std::string path_;
    // Reads are how a table is checked, so they may note what they saw.
    std::shared_ptr<std::set<std::string, std::less<>>> read_;
};
