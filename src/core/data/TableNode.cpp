/*
 * Reads JSON tables strictly and turns each slip into a TableError that names the file and the
 * path of the field. Load and FromText parse a document and wrap its top object; Object and List
 * hand out nodes for the values below, which share the document and extend the path. The typed
 * readers go through Find, which notes each name asked for, and RejectOthers compares those notes
 * with the members present. It therefore has to come after the reads of a node, optional fields
 * included.
 */
#include "core/data/TableNode.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Joins the words for a message: one gives "a", two give "a or b", three give "a, b or c".
std::string WordList(std::span<const std::string_view> words) {
    std::string list;
    for (size_t i = 0; i < words.size(); ++i) {
        if (i > 0) list += i + 1 == words.size() ? " or " : ", ";
        list += words[i];
    }
    return list;
}

}  // namespace

// The set of read names is made anew for this node, but copies of the node share it, so a read
// through a copy counts for the original too.
TableNode::TableNode(std::shared_ptr<const JsonValue> document, const JsonValue* value,
                     std::shared_ptr<const std::string> fileName, std::string path)
    : document_(std::move(document)),
      value_(value),
      fileName_(std::move(fileName)),
      path_(std::move(path)),
      read_(std::make_shared<std::set<std::string, std::less<>>>()) {}

TableNode TableNode::Load(const std::filesystem::path& file) {
    std::string error;
    std::optional<JsonValue> root = JsonValue::ReadFile(file, &error);
    const std::string name = file.filename().string();
    if (!root) throw TableError(fmt::format("{}: {}", name, error));
    auto document = std::make_shared<const JsonValue>(std::move(*root));
    if (!document->IsObject()) throw TableError(fmt::format("{}: must be a JSON object", name));
    // Taken before the pointer is moved into the node. The move hands over ownership only and the
    // value stays where it is, so the address remains good.
    const JsonValue* top = document.get();
    return TableNode(std::move(document), top, std::make_shared<const std::string>(name), "");
}

TableNode TableNode::FromText(std::string_view text, std::string fileName) {
    std::string error;
    std::optional<JsonValue> root = JsonValue::Parse(text, &error);
    if (!root) throw TableError(fmt::format("{}: {}", fileName, error));
    auto document = std::make_shared<const JsonValue>(std::move(*root));
    if (!document->IsObject()) throw TableError(fmt::format("{}: must be a JSON object", fileName));
    const JsonValue* top = document.get();
    return TableNode(std::move(document), top, std::make_shared<const std::string>(std::move(fileName)), "");
}

// An empty name stands for the node itself. Under "levels[2]" the name "id" gives "levels[2].id";
// at the top it gives just "id".
std::string TableNode::MemberPath(std::string_view name) const {
    if (name.empty()) return path_;
    return path_.empty() ? std::string(name) : fmt::format("{}.{}", path_, name);
}

void TableNode::Fail(std::string_view name, std::string_view problem) const {
    const std::string where = MemberPath(name);
    if (where.empty()) throw TableError(fmt::format("{}: {}", *fileName_, problem));
    throw TableError(fmt::format("{}: {}: {}", *fileName_, where, problem));
}

const JsonValue* TableNode::Find(std::string_view name) const {
    // Noted before the lookup, so an optional field that is absent still counts as known, and so
    // does one that turns out to be of the wrong kind.
    read_->emplace(name);
    const JsonValue* member = value_->Find(name);
    // An explicit null is treated like a missing member: readers with a fallback return it, the
    // others throw.
    return member && !member->IsNull() ? member : nullptr;
}

const JsonValue& TableNode::Require(std::string_view name) const {
    const JsonValue* member = Find(name);
    if (!member) Fail(name, "is missing");
    return *member;
}

bool TableNode::Has(std::string_view name) const {
    return Find(name) != nullptr;
}

TableNode TableNode::Object(std::string_view name) const {
    const JsonValue& member = Require(name);
    if (!member.IsObject()) Fail(name, "must be an object");
    // The child shares ownership of the document, so it may outlive this node. It starts with its
    // own empty set of reads, which means that RejectOthers here does not look inside it; the
    // child needs a call of its own.
    return TableNode(document_, &member, fileName_, MemberPath(name));
}

std::vector<TableNode> TableNode::List(std::string_view name) const {
    const JsonValue& member = Require(name);
    if (!member.IsList()) Fail(name, "must be a list");
    std::vector<TableNode> elements;
    const std::string path = MemberPath(name);
    for (size_t i = 0; i < member.Elements().size(); ++i)
        elements.push_back(TableNode(document_, &member.Elements()[i], fileName_, fmt::format("{}[{}]", path, i)));
    return elements;
}

int TableNode::Int(std::string_view name) const {
    const std::optional<int64_t> number = Require(name).AsInt();
    // The number arrives as 64 bits, so 3000000000 is a whole number but is refused here rather
    // than cut down to a 32-bit int.
    if (!number || !std::in_range<int>(*number)) Fail(name, "must be a whole number");
    return static_cast<int>(*number);
}

int TableNode::Int(std::string_view name, int otherwise) const {
    // The fallback stands in only for a missing or null member. One that is there with the wrong
    // kind still throws.
    return Find(name) ? Int(name) : otherwise;
}

int TableNode::IntAtLeast(std::string_view name, int least) const {
    const int value = Int(name);
    if (value < least) Fail(name, fmt::format("must be at least {}", least));
    return value;
}

int TableNode::IntAtLeast(std::string_view name, int least, int otherwise) const {
    // The fallback is returned without being held against the minimum, so a caller may use one
    // below it as a mark for "not given".
    return Has(name) ? IntAtLeast(name, least) : otherwise;
}

float TableNode::FloatAbove(std::string_view name, float floor) const {
    const float value = Float(name);
    if (value <= floor) Fail(name, fmt::format("must be above {}", floor));
    return value;
}

float TableNode::FloatAbove(std::string_view name, float floor, float otherwise) const {
    return Has(name) ? FloatAbove(name, floor) : otherwise;
}

float TableNode::FloatAtLeast(std::string_view name, float least, float otherwise) const {
    // Unlike in IntAtLeast, the fallback passes through the check as well: a missing field with a
    // fallback below the minimum throws.
    const float value = Float(name, otherwise);
    if (value < least) Fail(name, fmt::format("must be at least {}", least));
    return value;
}

float TableNode::Float(std::string_view name) const {
    const std::optional<double> number = Require(name).AsReal();
    // The range is checked while the number is still a double, since 1e300 does not fit the float
    // it is cast to.
    if (!number || std::abs(*number) > std::numeric_limits<float>::max()) Fail(name, "must be a number");
    return static_cast<float>(*number);
}

float TableNode::Float(std::string_view name, float otherwise) const {
    return Find(name) ? Float(name) : otherwise;
}

bool TableNode::Bool(std::string_view name) const {
    const std::optional<bool> flag = Require(name).AsBool();
    if (!flag) Fail(name, "must be true or false");
    return *flag;
}

bool TableNode::Bool(std::string_view name, bool otherwise) const {
    return Find(name) ? Bool(name) : otherwise;
}

std::string TableNode::Text(std::string_view name) const {
    const std::string* text = Require(name).AsText();
    if (!text) Fail(name, "must be a text");
    return *text;
}

std::string TableNode::Text(std::string_view name, std::string_view otherwise) const {
    return Find(name) ? Text(name) : std::string(otherwise);
}

int TableNode::Word(std::string_view name, std::span<const std::string_view> words) const {
    const std::string* text = Require(name).AsText();
    // A member that is no text is sent the same way as an unknown word, so both end in the message
    // that lists the allowed words. The comparison is exact, upper and lower case included.
    const auto found = text ? std::find(words.begin(), words.end(), *text) : words.end();
    if (found != words.end()) return static_cast<int>(found - words.begin());
    Fail(name, fmt::format("must be {}", WordList(words)));
}

int TableNode::Word(std::string_view name, std::span<const std::string_view> words, int otherwise) const {
    return Find(name) ? Word(name, words) : otherwise;
}

std::vector<std::string> TableNode::Texts(std::string_view name) const {
    std::vector<std::string> texts;
    for (const TableNode& element : List(name)) {
        const std::string* text = element.value_->AsText();
        // The empty name makes the element itself the subject, so the message points at "names[1]"
        // rather than at the whole list.
        if (!text) element.Fail("", "must be a text");
        texts.push_back(*text);
    }
    return texts;
}

// Keeps the order of the list and its duplicates: with the words "a", "b", "c", the list ["c",
// "a", "c"] gives 2, 0, 2.
std::vector<int> TableNode::Words(std::string_view name, std::span<const std::string_view> words) const {
    std::vector<int> indexes;
    for (const TableNode& element : List(name)) {
        const std::string* text = element.value_->AsText();
        const auto found = text ? std::find(words.begin(), words.end(), *text) : words.end();
        if (found == words.end()) element.Fail("", fmt::format("must be {}", WordList(words)));
        indexes.push_back(static_cast<int>(found - words.begin()));
    }
    return indexes;
}

void TableNode::RejectOthers() const {
    // Looks at the direct members of this node only. A null member that was not asked for is
    // refused too, since the names are compared and not the values.
    for (const auto& [name, member] : value_->Members())
        if (!read_->contains(name)) Fail(name, "is no field of this table");
}
