#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

class Texture;

/// Named values that shaders read: what materials and property blocks both hold. Names become small numbers once, so
/// callers that set a value every frame look the number up once and keep it.
class PropertySheet {
public:
    using TexturePtr = std::shared_ptr<const Texture>;
    using Value = std::variant<float, int, Vec4, Color, TexturePtr>;

    /// The same number for the same name, for the life of the process.
    static int PropertyId(std::string_view name);
    static const std::string& PropertyName(int id);

    bool Has(int id) const { return Find(id) != nullptr; }
    bool Has(std::string_view name) const { return Has(PropertyId(name)); }
    bool IsEmpty() const { return values_.empty(); }
    void Clear() { values_.clear(); }

    void SetFloat(int id, float value) { Put(id, value); }
    void SetInt(int id, int value) { Put(id, value); }
    void SetVector(int id, Vec4 value) { Put(id, value); }
    void SetColor(int id, Color value) { Put(id, value); }
    void SetTexture(int id, TexturePtr texture) { Put(id, std::move(texture)); }

    /// Zero, a zero vector, white or none when it was never set. An int reads as a float and the other way round.
    float GetFloat(int id) const;
    int GetInt(int id) const;
    Vec4 GetVector(int id) const;
    Color GetColor(int id) const;
    TexturePtr GetTexture(int id) const;

    void SetFloat(std::string_view name, float value) { SetFloat(PropertyId(name), value); }
    void SetInt(std::string_view name, int value) { SetInt(PropertyId(name), value); }
    void SetVector(std::string_view name, Vec4 value) { SetVector(PropertyId(name), value); }
    void SetColor(std::string_view name, Color value) { SetColor(PropertyId(name), value); }
    void SetTexture(std::string_view name, TexturePtr texture) { SetTexture(PropertyId(name), std::move(texture)); }
    float GetFloat(std::string_view name) const { return GetFloat(PropertyId(name)); }
    int GetInt(std::string_view name) const { return GetInt(PropertyId(name)); }
    Vec4 GetVector(std::string_view name) const { return GetVector(PropertyId(name)); }
    Color GetColor(std::string_view name) const { return GetColor(PropertyId(name)); }
    TexturePtr GetTexture(std::string_view name) const { return GetTexture(PropertyId(name)); }

    /// Tiling in x and y, offset in z and w, kept as the vector "<texture>_ST" so that a block can override it.
    Vec2 GetTextureOffset(std::string_view texture) const;
    void SetTextureOffset(std::string_view texture, Vec2 offset);
    Vec2 GetTextureScale(std::string_view texture) const;

    /// What is stored under that number, or null.
    const Value* Find(int id) const;
    /// Copies every value of `other` over this one's.
    void Overlay(const PropertySheet& other);

    /// The same values set in the same order; textures are the same when they are one texture.
    bool operator==(const PropertySheet&) const = default;

private:
    void Put(int id, Value value);
    Vec4 TilingOffset(std::string_view texture) const;

    std::vector<std::pair<int, Value>> values_;
};

/// Values that one renderer puts over its materials' own without copying them: the shared materials stay untouched.
class MaterialPropertyBlock : public PropertySheet {};
