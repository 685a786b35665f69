#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Image.h"

/// Pixels that the renderer samples. Shared by `std::shared_ptr`; the renderer uploads them when first drawn and
/// again whenever they are replaced.
class Texture {
public:
    enum class Filter { Nearest, Linear, Mipmapped };
    enum class Wrap { Clamp, Repeat };
    /// Whether the pixels stay in memory once the renderer holds them. A picture that is only ever drawn lets them
    /// go; one that is read, drawn into or copied from keeps them.
    enum class Keep { Readable, DrawnOnly };

    explicit Texture(Image image, Filter filter = Filter::Mipmapped, Wrap wrap = Wrap::Clamp,
                     Keep keep = Keep::Readable)
        : image_(std::move(image)), filter_(filter), wrap_(wrap), keep_(keep) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    int Width() const { return image_.width; }
    int Height() const { return image_.height; }
    /// Not to be read once a drawn-only texture has been uploaded: then only its size is left.
    const Image& Pixels() const { return image_; }
    Filter Filtering() const { return filter_; }
    Wrap Wrapping() const { return wrap_; }
    /// No pixels at all: drawn as plain white.
    bool IsBlank() const { return image_.IsEmpty(); }

    /// False once the renderer has taken a drawn-only texture's pixels.
    bool PixelsInMemory() const { return image_.IsEmpty() || !image_.rgba.empty(); }
    /// For the renderer, once it holds the pixels: a drawn-only texture lets go of its own.
    void ReleasePixels() const {
        if (keep_ == Keep::DrawnOnly) std::vector<uint8_t>().swap(image_.rgba);
    }
    /// For the renderer that is going away: the pixels it read back, for the next one to upload.
    void RestorePixels(std::vector<uint8_t> rgba) const {
        if (!PixelsInMemory() && rgba.size() == static_cast<size_t>(image_.width) * image_.height * 4) {
            image_.rgba = std::move(rgba);
        }
    }

    void Replace(Image image) {
        image_ = std::move(image);
        ++version_;
        changes_.clear();
    }
    /// Changes each time the pixels do.
    uint32_t Version() const { return version_; }

    /// Rows from the top, `first` to `first + count`.
    struct Rows {
        int first = 0;
        int count = 0;
    };
    /// For drawing into the pixels where they are; `Changed` then names the rows that changed.
    Image& EditPixels() { return image_; }
    void Changed(Rows rows) {
        ++version_;
        if (changes_.size() == kChangesKept) changes_.erase(changes_.begin());
        changes_.push_back({version_, rows});
    }
    /// The rows that changed since `version`, all of them when that is not known: what a copy of the pixels taken
    /// at `version` needs to catch up.
    Rows ChangedSince(uint32_t version) const {
        const bool known =
            version == version_ || (!changes_.empty() && changes_.front().version <= version + 1 && version < version_);
        if (!known) return {0, image_.height};
        int first = image_.height;
        int end = 0;
        for (const Change& change : changes_) {
            if (change.version <= version) continue;
            first = std::min(first, change.rows.first);
            end = std::max(end, change.rows.first + change.rows.count);
        }
        return end > first ? Rows{first, end - first} : Rows{};
    }

private:
    struct Change {
        uint32_t version = 0;
        Rows rows;
    };
    static constexpr size_t kChangesKept = 8;

    /// Mutable only so that the renderer can release and restore a drawn-only texture's copy of the pixels; what
    /// is drawn stays the same.
    mutable Image image_;
    Filter filter_;
    Wrap wrap_;
    Keep keep_;
    uint32_t version_ = 1;
    /// The last few changes made by `Changed`, oldest first.
    std::vector<Change> changes_;
};

/// A picture cut from a texture, for the screens and for flat things in the world.
struct Sprite {
    std::shared_ptr<const Texture> texture;
    /// In pixels of the texture, from its top left.
    Rect rect;
    /// Nine-slice borders in pixels: left, bottom, right, top. Zero stretches the whole.
    Vec4 border{0};
    /// In the world, how many of its pixels make one unit.
    float pixelsPerUnit = 100;
    /// Where it hangs from, in fractions of its size from the bottom left.
    Vec2 pivot{0.5f, 0.5f};
    std::string name;

    explicit operator bool() const { return texture != nullptr; }

    /// The whole of a texture.
    static Sprite Of(std::shared_ptr<const Texture> texture, std::string name = {}) {
        Sprite sprite;
        sprite.rect = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
        sprite.texture = std::move(texture);
        sprite.name = std::move(name);
        return sprite;
    }
};
