/*
 * Builds a shader program from two sources under one shared header, then stands between the
 * callers and the driver for its uniforms. `Changed` finds a name's location through `Location`
 * and compares the value with its record in `held_`, so a value already sent is spared. The
 * program must be in use when a value is set, because the `glUniform` calls act on whichever
 * program is current while the record belongs to this one.
 */
#include "engine/render/gl/GlProgram.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

constexpr size_t kMostHeld = 256;

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte, so that an empty log still reads back as an empty string.
    std::vector<char> text(static_cast<size_t>(std::max(length, 1)));
    isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
              : glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint Compile(GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error("A shader does not compile: " + log);
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const std::string& vertex, const std::string& fragment, const std::string& defines) {
    const std::string header = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n" + defines;
    const GLuint vs = Compile(GL_VERTEX_SHADER, header + vertex);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, header + fragment);
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        const std::string log = InfoLog(program_, true);
        // A constructor that throws never reaches the destructor, so the program is deleted here.
        glDeleteProgram(program_);
        throw std::runtime_error("Shaders do not link: " + log);
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(program_);
}

GLint GlProgram::Location(const char* name) {
    // The key is the pointer and not the text, so names should be string literals. A name that the
    // program lacks is kept as -1 and not asked for again.
    const auto found = locations_.find(name);
    if (found != locations_.end()) return found->second;
    const GLint location = glGetUniformLocation(program_, name);
    locations_.emplace(name, location);
    return location;
}

GLint GlProgram::Changed(const char* name, const float* value, int count) {
    const GLint location = Location(name);
    if (location < 0) return 0;
    const auto index = static_cast<size_t>(location);
    // Drivers number a program's uniforms from 0; one that numbers them otherwise is just not spared.
    if (index >= kMostHeld) return location + 1;
    if (index >= held_.size()) held_.resize(index + 1);
    Held& held = held_[index];
    // A fresh record has a count of 0, so a first value is sent even when it is all zeros. The
    // bytes are compared, so 0 and -0 count as different.
    if (held.count == count && std::memcmp(value, held.value.data(), sizeof(float) * static_cast<size_t>(count)) == 0) {
        return 0;
    }
    std::copy_n(value, count, held.value.begin());
    held.count = count;
    return location + 1;
}
