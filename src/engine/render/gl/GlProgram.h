#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

/// One compiled and linked pair of shaders, with its uniform locations looked up once each.
class GlProgram {
public:
    /// `defines` go at the top of both shaders. Throws with the driver's message when they do not build.
    GlProgram(const std::string& vertex, const std::string& fragment, const std::string& defines);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const { glUseProgram(program_); }
    GLint Location(const char* name);

    // A value the program already holds is not sent again: a software driver does work for every uniform it is
    // handed, and most of a draw's values are the view's, the same from draw to draw.
    void Set(const char* name, float value) {
        if (const GLint at = Changed(name, &value, 1)) glUniform1f(at - 1, value);
    }
    void Set(const char* name, int value) {
        const auto asFloat = static_cast<float>(value);
        if (const GLint at = Changed(name, &asFloat, 1)) glUniform1i(at - 1, value);
    }
    void Set(const char* name, Vec2 value) {
        if (const GLint at = Changed(name, &value.x, 2)) glUniform2f(at - 1, value.x, value.y);
    }
    void Set(const char* name, Vec3 value) {
        if (const GLint at = Changed(name, &value.x, 3)) glUniform3f(at - 1, value.x, value.y, value.z);
    }
    void Set(const char* name, Vec4 value) {
        if (const GLint at = Changed(name, &value.x, 4)) glUniform4f(at - 1, value.x, value.y, value.z, value.w);
    }
    void Set(const char* name, Color value) {
        const float rgba[] = {value.r, value.g, value.b, value.a};
        if (const GLint at = Changed(name, rgba, 4)) glUniform4f(at - 1, value.r, value.g, value.b, value.a);
    }
    void Set(const char* name, const Mat4& value) {
        if (const GLint at = Changed(name, &value[0][0], 16)) glUniformMatrix4fv(at - 1, 1, GL_FALSE, &value[0][0]);
    }
    void Set(const char* name, const glm::mat3& value) {
        if (const GLint at = Changed(name, &value[0][0], 9)) glUniformMatrix3fv(at - 1, 1, GL_FALSE, &value[0][0]);
    }

private:
    /// The last value sent to a location, as floats.
    struct Held {
        std::array<float, 16> value{};
        int count = 0;
    };

    /// The location plus one when `value` differs from what the location holds, and records it; 0 when it is the
    /// same or the program has no such uniform. Kept by location, which two spellings of one name share.
    GLint Changed(const char* name, const float* value, int count);

    GLuint program_ = 0;
    std::unordered_map<const char*, GLint> locations_;
    std::vector<Held> held_;
};
