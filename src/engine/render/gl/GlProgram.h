#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <unordered_map>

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

    void Set(const char* name, float value) { glUniform1f(Location(name), value); }
    void Set(const char* name, int value) { glUniform1i(Location(name), value); }
    void Set(const char* name, Vec2 value) { glUniform2f(Location(name), value.x, value.y); }
    void Set(const char* name, Vec3 value) { glUniform3f(Location(name), value.x, value.y, value.z); }
    void Set(const char* name, Vec4 value) { glUniform4f(Location(name), value.x, value.y, value.z, value.w); }
    void Set(const char* name, Color value) { glUniform4f(Location(name), value.r, value.g, value.b, value.a); }
    void Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0][0]); }
    void Set(const char* name, const glm::mat3& value) {
        glUniformMatrix3fv(Location(name), 1, GL_FALSE, &value[0][0]);
    }

private:
    GLuint program_ = 0;
    std::unordered_map<const char*, GLint> locations_;
};
