/*
 * Keeps GPU copies of meshes, textures and shapes made for a view, and fills them the first time
 * they are asked for. Upload and Bind look an entry up by the source's address, check through a
 * weak pointer that it is still the same object, and send data when the entry is new or, for a
 * texture, out of date. The source may then let its own memory go, so Read and the destructor can
 * fetch the data back from the GPU. Stream works apart from this, on buffers that are refilled
 * view after view, with BeginView starting each round. All of it, construction and destruction
 * included, needs the GL context current on the calling thread.
 */
#include "engine/render/gl/GlResources.h"

#include <algorithm>

namespace {

// Three floats of position, three of normal, four of colour and two of uv. Define, Fill and
// ReadBack each spell out this order, so a change has to be made in all three.
constexpr int kFloatsPerVertex = 12;

void Upload(const Image& image, Texture::Filter filter, Texture::Wrap wrap, GLuint texture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Images keep their rows from the top; textures sample from the bottom, so rows go up reversed.
    std::vector<uint8_t> flipped(image.rgba.size());
    const size_t row = static_cast<size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y) {
        // In an image 4 rows high, row 0 lands in row 3 and row 3 in row 0. The image must hold
        // width * height * 4 bytes, since the copy does not check.
        std::copy_n(&image.rgba[y * row], row, &flipped[(image.height - 1 - y) * row]);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    const bool mipmapped = filter == Texture::Filter::Mipmapped;
    // The smaller levels are computed from level 0, so this has to follow the upload of the
    // pixels; UploadRows repeats it for the same reason.
    if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    const GLint magnify = filter == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    // Nearest between mip levels is what software renderers afford.
    const GLint minify = mipmapped ? GL_LINEAR_MIPMAP_NEAREST : magnify;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    // GL's default here reads mip levels, and a texture without them would then be incomplete and
    // sample as black. That is why it is set even when there are no levels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    const GLint repeat = wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeat);
}

/// Only `rows` of an image uploaded before at the same size.
void UploadRows(const Image& image, Texture::Rows rows, Texture::Filter filter, GLuint texture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const size_t row = static_cast<size_t>(image.width) * 4;
    std::vector<uint8_t> flipped(row * static_cast<size_t>(rows.count));
    for (int y = 0; y < rows.count; ++y) {
        std::copy_n(&image.rgba[(rows.first + y) * row], row, &flipped[(rows.count - 1 - y) * row]);
    }
    // The lowest changed image row comes first in the texture. With a height of 256, first 10 and
    // count 4, the block starts at 256 - 10 - 4 = 242, and image row 10 ends up in texture row
    // 245, the same place a full upload gives it.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, image.height - rows.first - rows.count, image.width, rows.count, GL_RGBA,
                    GL_UNSIGNED_BYTE, flipped.data());
    if (filter == Texture::Filter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

GlResources::GlResources() {
    glGenTextures(1, &white_);
    ::Upload(Image(1, 1, {255, 255, 255, 255}), Texture::Filter::Nearest, Texture::Wrap::Repeat, white_);
    glGenVertexArrays(1, &stream_.vertexArray);
    glGenBuffers(1, &stream_.vertices);
    glGenBuffers(1, &stream_.indices);
    Define(stream_);
}

GlResources::~GlResources() {
    // Both of these read from the textures and buffers deleted further down, so they have to run
    // first.
    RestoreReleasedPixels();
    RestoreReleasedMeshes();
    for (auto& [mesh, entry] : meshes_) Free(entry.geometry);
    for (auto& [texture, entry] : textures_) glDeleteTextures(1, &entry.texture);
    Free(stream_);
    for (GlGeometry& geometry : viewStreams_) Free(geometry);
    glDeleteTextures(1, &white_);
}

void GlResources::RestoreReleasedPixels() {
    GLuint framebuffer = 0;
    for (auto& [address, entry] : textures_) {
        const std::shared_ptr<const Texture> texture = entry.source.lock();
        // Passes over a texture that has gone, one that still has its pixels, and one whose
        // version moved on since the upload, as the GPU then holds older pixels than the texture
        // stands for.
        if (!texture || texture->PixelsInMemory() || entry.version != texture->Version()) continue;
        if (!framebuffer) {
            glGenFramebuffers(1, &framebuffer);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        }
        // GLES cannot read a texture's pixels directly, so the texture is attached to a
        // framebuffer and read from there. One framebuffer, made when the first texture needs it,
        // serves the whole loop.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, entry.texture, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) continue;
        const int width = entry.size.x;
        const int height = entry.size.y;
        const size_t row = static_cast<size_t>(width) * 4;
        std::vector<uint8_t> rgba(row * static_cast<size_t>(height));
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        // Textures keep their rows from the bottom, images from the top.
        for (int y = 0; y < height / 2; ++y) {
            // Half the height is enough, as each swap settles two rows. With 5 rows, 0 trades with
            // 4 and 1 with 3, while row 2 stays.
            std::swap_ranges(&rgba[y * row], &rgba[y * row] + row, &rgba[(height - 1 - y) * row]);
        }
        texture->RestorePixels(std::move(rgba));
    }
    if (framebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &framebuffer);
    }
}

void GlResources::RestoreReleasedMeshes() {
    for (auto& [key, entry] : meshes_) {
        const MeshPtr mesh = entry.source.lock();
        if (!mesh || mesh->DataInMemory() || !entry.geometry.vertices) continue;
        mesh->RestoreData(ReadBack(entry.geometry, static_cast<size_t>(mesh->VertexCount())));
    }
}

// Undoes Fill. The vertex count has to be the one that was uploaded, as it sets the mapped range:
// 100 vertices map 100 * 12 * 4 = 4800 bytes. If a mapping fails, the lists it would have filled
// stay empty.
MeshData GlResources::ReadBack(const GlGeometry& geometry, size_t vertexCount) {
    const auto indexCount = static_cast<size_t>(geometry.indexCount);
    MeshData data;
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, geometry.vertices);
    const auto vertexBytes = static_cast<GLsizeiptr>(vertexCount * kFloatsPerVertex * sizeof(float));
    if (const auto* floats =
            static_cast<const float*>(glMapBufferRange(GL_ARRAY_BUFFER, 0, vertexBytes, GL_MAP_READ_BIT))) {
        data.positions.resize(vertexCount);
        data.normals.resize(vertexCount);
        data.colors.resize(vertexCount);
        data.uvs.resize(vertexCount);
        for (size_t v = 0; v < vertexCount; ++v) {
            const float* f = floats + v * kFloatsPerVertex;
            data.positions[v] = {f[0], f[1], f[2]};
            data.normals[v] = {f[3], f[4], f[5]};
            data.colors[v] = {f[6], f[7], f[8], f[9]};
            data.uvs[v] = {f[10], f[11]};
        }
        glUnmapBuffer(GL_ARRAY_BUFFER);
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // The element array binding belongs to the bound vertex array, so the indices are mapped
    // through the copy target, which leaves the vertex arrays as they were.
    glBindBuffer(GL_COPY_READ_BUFFER, geometry.indices);
    const auto indexBytes = static_cast<GLsizeiptr>(indexCount * sizeof(uint32_t));
    if (const auto* indices =
            static_cast<const uint32_t*>(glMapBufferRange(GL_COPY_READ_BUFFER, 0, indexBytes, GL_MAP_READ_BIT))) {
        data.indices.assign(indices, indices + indexCount);
        glUnmapBuffer(GL_COPY_READ_BUFFER);
    }
    glBindBuffer(GL_COPY_READ_BUFFER, 0);
    return data;
}

MeshData GlResources::Read(const MeshPtr& mesh) {
    MeshData data;
    if (!mesh || mesh->IsEmpty()) return data;
    if (mesh->DataInMemory()) {
        const MeshData& own = mesh->Data();
        const size_t count = own.positions.size();
        data.positions = own.positions;
        data.indices = own.indices;
        // As `Fill` sends a list the mesh lacks.
        data.normals = own.normals.size() >= count ? own.normals : std::vector<Vec3>(count, kUp);
        data.colors = own.colors.size() >= count ? own.colors : std::vector<Color>(count, kWhite);
        data.uvs = own.uvs.size() >= count ? own.uvs : std::vector<Vec2>(count, Vec2(0));
        return data;
    }
    const auto found = meshes_.find(mesh.get());
    // An entry left by an earlier mesh at this address does not count: the result stays empty
    // rather than showing another shape.
    if (found == meshes_.end() || found->second.source.lock() != mesh || !found->second.geometry.vertices) return data;
    return ReadBack(found->second.geometry, static_cast<size_t>(mesh->VertexCount()));
}

// The vertex array records which buffers to read, not what is in them, so one call is enough
// however often Fill replaces the data.
void GlResources::Define(GlGeometry& geometry) {
    glBindVertexArray(geometry.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, geometry.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.indices);
    constexpr GLsizei stride = kFloatsPerVertex * sizeof(float);
    // Floats per attribute, for locations 0 to 3 as the surface shader reads them. The offsets
    // come to 0, 3, 6 and 10 floats, or 0, 12, 24 and 40 bytes, within a stride of 48.
    const int sizes[] = {3, 3, 4, 2};
    size_t offset = 0;
    for (GLuint attribute = 0; attribute < 4; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, sizes[attribute], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += sizes[attribute];
    }
    glBindVertexArray(0);
}

size_t GlResources::Fill(GlGeometry& geometry, const MeshData& data, GLenum usage) {
    std::vector<float> interleaved;
    interleaved.reserve(data.positions.size() * kFloatsPerVertex);
    for (size_t v = 0; v < data.positions.size(); ++v) {
        const Vec3 p = data.positions[v];
        // A list that is absent or too short is made up vertex by vertex: up for the normal, white
        // for the colour, zero for the uv.
        const Vec3 n = v < data.normals.size() ? data.normals[v] : kUp;
        const Color c = v < data.colors.size() ? data.colors[v] : kWhite;
        const Vec2 t = v < data.uvs.size() ? data.uvs[v] : Vec2(0);
        interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a, t.x, t.y});
    }
    glBindVertexArray(geometry.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, geometry.vertices);
    // Gives the buffer a new store instead of writing into the old one, so a refill can differ in
    // size and draws already issued keep the data they were given.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(),
                 usage);
    // Binding the vertex array brought back the index buffer that Define attached to it, which is
    // why none is bound here. Define must therefore have run on this geometry.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), usage);
    geometry.indexCount = static_cast<GLsizei>(data.indices.size());
    glBindVertexArray(0);
    // Four vertices and six indices come to 4 * 48 + 6 * 4 = 216 bytes.
    return interleaved.size() * sizeof(float) + data.indices.size() * sizeof(uint32_t);
}

void GlResources::Free(GlGeometry& geometry) {
    glDeleteVertexArrays(1, &geometry.vertexArray);
    glDeleteBuffers(1, &geometry.vertices);
    glDeleteBuffers(1, &geometry.indices);
    // GL ignores a delete of name 0, so freeing the same geometry again does nothing.
    geometry = {};
}

// The mesh must not be null. As long as it lives, its entry is returned as it is: there is no
// version to compare, as Bind has, so data changed after the first upload is not sent.
const GlGeometry& GlResources::Upload(const MeshPtr& mesh) {
    MeshEntry& entry = meshes_[mesh.get()];
    // The address may be that of a mesh that has gone: the weak pointer tells them apart.
    if (entry.source.owner_before(mesh) || mesh.owner_before(entry.source) || entry.source.expired()) {
        if (!mesh->DataInMemory()) {
            // Another renderer holds the only copy of these triangles: nothing to upload from.
            static const GlGeometry kNothing;
            meshes_.erase(mesh.get());
            return kNothing;
        }
        if (entry.geometry.vertexArray) Free(entry.geometry);
        entry.source = mesh;
        glGenVertexArrays(1, &entry.geometry.vertexArray);
        glGenBuffers(1, &entry.geometry.vertices);
        glGenBuffers(1, &entry.geometry.indices);
        Define(entry.geometry);
        uploadBytes += Fill(entry.geometry, mesh->Data(), GL_STATIC_DRAW);
        ++uploads;
        // Has to follow Fill, which reads the data that this may let go.
        mesh->ReleaseData();
    }
    return entry.geometry;
}

const GlGeometry& GlResources::Stream(const MeshData& data, bool once) {
    if (once) {
        // The next such call overwrites this buffer, so the shape has to be drawn before then.
        streamedBytes += Fill(stream_, data, GL_STREAM_DRAW);
        return stream_;
    }
    // The size is taken before the insertion, so a view's shapes are numbered 0, 1, 2 in order of
    // first use. If earlier views left two buffers, the first two shapes refill them, and the
    // third finds its number 2 equal to the vector's size and adds one.
    const auto [found, added] = streamedInView_.try_emplace(&data, streamedInView_.size());
    if (added) {
        if (found->second == viewStreams_.size()) {
            GlGeometry& geometry = viewStreams_.emplace_back();
            glGenVertexArrays(1, &geometry.vertexArray);
            glGenBuffers(1, &geometry.vertices);
            glGenBuffers(1, &geometry.indices);
            Define(geometry);
        }
        streamedBytes += Fill(viewStreams_[found->second], data, GL_STREAM_DRAW);
    }
    // The vector may move its elements as it grows, so the reference holds only until a call that
    // brings in a new shape.
    return viewStreams_[found->second];
}

void GlResources::BeginView() {
    // The keys are addresses, which another shape may occupy in the next view; kept, they would
    // make it draw from the old shape's buffer. The buffers themselves stay for reuse.
    streamedInView_.clear();
}

GLuint GlResources::Bind(const std::shared_ptr<const Texture>& texture) {
    if (!texture || texture->IsBlank()) {
        // White leaves a colour unchanged when the shader multiplies by it, so untextured surfaces
        // need no special case. Like the other paths, this binds on the active texture unit.
        glBindTexture(GL_TEXTURE_2D, white_);
        return white_;
    }
    TextureEntry& entry = textures_[texture.get()];
    // True on first use, when another texture has taken over the address, and when the pixels
    // changed since the last upload.
    const bool stale = entry.source.owner_before(texture) || texture.owner_before(entry.source) ||
                       entry.source.expired() || entry.version != texture->Version();
    if (stale && !texture->PixelsInMemory()) {
        // Another renderer holds the only copy of these pixels: nothing to upload from.
        glBindTexture(GL_TEXTURE_2D, white_);
        return white_;
    }
    if (stale) {
        const Image& pixels = texture->Pixels();
        // A partial upload builds on what the GL texture already holds, so that must come from
        // this same texture. It has to be worked out before the entry's source is replaced further
        // down.
        const bool sameSource = entry.texture && !entry.source.expired() && !entry.source.owner_before(texture) &&
                                !texture.owner_before(entry.source);
        const Texture::Rows rows = texture->ChangedSince(entry.version);
        // The size must match too, as a partial upload cannot resize. With 16 rows changed in a
        // 512 by 512 texture, 512 * 4 * 16 = 32768 bytes go up instead of 1048576.
        if (sameSource && entry.size == Vec2Int(pixels.width, pixels.height) && rows.count < pixels.height) {
            // A few rows drawn into, such as new glyphs on a font's page: only those go up.
            if (rows.count > 0) UploadRows(pixels, rows, texture->Filtering(), entry.texture);
            uploadBytes += static_cast<size_t>(pixels.width) * 4 * static_cast<size_t>(rows.count);
        } else {
            if (!entry.texture) glGenTextures(1, &entry.texture);
            ::Upload(pixels, texture->Filtering(), texture->Wrapping(), entry.texture);
            uploadBytes += pixels.rgba.size();
        }
        entry.source = texture;
        entry.version = texture->Version();
        entry.size = {pixels.width, pixels.height};
        ++uploads;
        texture->ReleasePixels();
    }
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    return entry.texture;
}

void GlResources::Sweep() {
    uploads = 0;
    uploadBytes = 0;
    streamedBytes = 0;
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.source.expired()) {
            Free(it->second.geometry);
            // Erasing hands back the next entry, so only the other branch steps forward.
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.source.expired()) {
            // An entry that was never filled still has name 0, which GL ignores.
            glDeleteTextures(1, &it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}
