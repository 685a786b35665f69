/*
 * Stores shader values as a flat list of number and value pairs, searched from the front. One
 * table for the process turns names into the numbers. Setters go through `Put`, which keeps a
 * single entry per number; the typed getters go through `Find` and fall back to a default when the
 * value is missing or of a kind they do not convert.
 */
#include "engine/render/PropertySheet.h"

#include <deque>
#include <string>
#include <unordered_map>

namespace {

// Names map to numbers for the whole process, like string literals: no game state lives here.
struct Names {
    std::unordered_map<std::string, int> ids;
    // Growing a deque at its end leaves references valid, which `PropertyName` relies on when it
    // hands them out.
    std::deque<std::string> names;
};

Names& AllNames() {
    static Names names;
    return names;
}

const Vec4 kNoTiling{1, 1, 0, 0};

}  // namespace

int PropertySheet::PropertyId(std::string_view name) {
    Names& all = AllNames();
    const auto found = all.ids.find(std::string(name));
    if (found != all.ids.end()) return found->second;
    // A number is the name's index in `names`, so the two containers must grow together and
    // entries must never be removed.
    const int id = static_cast<int>(all.names.size());
    all.names.emplace_back(name);
    all.ids.emplace(all.names.back(), id);
    return id;
}

const std::string& PropertySheet::PropertyName(int id) {
    // `at` throws for a number that was never given out, negative ones included.
    return AllNames().names.at(static_cast<size_t>(id));
}

const PropertySheet::Value* PropertySheet::Find(int id) const {
    for (const auto& [key, value] : values_) {
        if (key == id) return &value;
    }
    return nullptr;
}

void PropertySheet::Put(int id, Value value) {
    for (auto& [key, stored] : values_) {
        if (key == id) {
            // Replacing in place keeps the entry's position, which matters because equality
            // compares the order too.
            stored = std::move(value);
            return;
        }
    }
    values_.emplace_back(id, std::move(value));
}

float PropertySheet::GetFloat(int id) const {
    const Value* value = Find(id);
    if (!value) return 0;
    if (const float* f = std::get_if<float>(value)) return *f;
    if (const int* i = std::get_if<int>(value)) return static_cast<float>(*i);
    return 0;
}

int PropertySheet::GetInt(int id) const {
    const Value* value = Find(id);
    if (!value) return 0;
    if (const int* i = std::get_if<int>(value)) return *i;
    // Cuts towards zero: 2.9 reads as 2.
    if (const float* f = std::get_if<float>(value)) return static_cast<int>(*f);
    return 0;
}

Vec4 PropertySheet::GetVector(int id) const {
    const Value* value = Find(id);
    if (!value) return Vec4(0);
    if (const Vec4* v = std::get_if<Vec4>(value)) return *v;
    if (const Color* c = std::get_if<Color>(value)) return {c->r, c->g, c->b, c->a};
    return Vec4(0);
}

Color PropertySheet::GetColor(int id) const {
    const Value* value = Find(id);
    if (!value) return kWhite;
    if (const Color* c = std::get_if<Color>(value)) return *c;
    if (const Vec4* v = std::get_if<Vec4>(value)) return {v->x, v->y, v->z, v->w};
    return kWhite;
}

PropertySheet::TexturePtr PropertySheet::GetTexture(int id) const {
    const Value* value = Find(id);
    const TexturePtr* texture = value ? std::get_if<TexturePtr>(value) : nullptr;
    return texture ? *texture : nullptr;
}

Vec4 PropertySheet::TilingOffset(std::string_view texture) const {
    const Value* value = Find(PropertyId(std::string(texture) + "_ST"));
    // Only a vector counts here: a colour stored under this name reads as no tiling, unlike in
    // `GetVector`.
    const Vec4* st = value ? std::get_if<Vec4>(value) : nullptr;
    return st ? *st : kNoTiling;
}

Vec2 PropertySheet::GetTextureOffset(std::string_view texture) const {
    const Vec4 st = TilingOffset(texture);
    return {st.z, st.w};
}

void PropertySheet::SetTextureOffset(std::string_view texture, Vec2 offset) {
    // Read first so that the tiling survives: an offset of (0.5, 0) on an unset texture stores (1,
    // 1, 0.5, 0).
    const Vec4 st = TilingOffset(texture);
    SetVector(std::string(texture) + "_ST", {st.x, st.y, offset.x, offset.y});
}

Vec2 PropertySheet::GetTextureScale(std::string_view texture) const {
    const Vec4 st = TilingOffset(texture);
    return {st.x, st.y};
}

void PropertySheet::Overlay(const PropertySheet& other) {
    // Values that only this sheet has stay, and new ones are appended in the other's order.
    for (const auto& [id, value] : other.values_) Put(id, value);
}
