/*
 * Builds a GLSL program from two source texts and sends it uniform values. The constructor
 * compiles both stages behind a shared preamble and links them, throwing with the driver's log on
 * failure, so a constructed Shader is a linked one. The set overloads write to whichever program
 * is in use, so use must come first.
 */
#include "platform/render/gl/shader.hpp"

#include "platform/render/gl/gl_api.hpp"

#include <glm/gtc/type_ptr.hpp>
#include <algorithm>
#include <stdexcept>
#include <vector>

namespace platform::gl {

#ifdef __EMSCRIPTEN__
// GLSL wants #version first, so the sources must not bring their own. ES fragment shaders have no
// default precision for floats or shadow samplers, hence the extra lines.
const char* const kShaderPreamble =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp int;\n"
    "precision highp sampler2D;\n"
    "precision highp sampler2DShadow;\n";
#else
const char* const kShaderPreamble = "#version 330 core\n";
#endif

namespace {

GLuint compile(const std::string& name, GLenum stage, const char* source) {
    const GLuint s = glCreateShader(stage);
    // GL joins the strings; with no lengths given, each must end in a zero.
    const char* parts[] = {kShaderPreamble, source};
    glShaderSource(s, 2, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least one zero byte, so an empty log still reads as an empty string.
        std::vector<char> log(size_t(std::max(len, 1)));
        glGetShaderInfoLog(s, len, nullptr, log.data());
        glDeleteShader(s);
        throw std::runtime_error("shader " + name + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") + ": " +
                                 log.data());
    }
    return s;
}

}  // namespace

Shader::Shader(std::string name, const char* vertexSource, const char* fragmentSource) : name_(std::move(name)) {
    const GLuint vs = compile(name_, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = 0;
    try {
        fs = compile(name_, GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // A constructor that throws gets no destructor call, so what was made so far is freed by
        // hand, here and after a failed link.
        glDeleteShader(vs);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // The shaders are still attached, so GL only marks them and frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(size_t(std::max(len, 1)));
        glGetProgramInfoLog(program_, len, nullptr, log.data());
        glDeleteProgram(program_);
        throw std::runtime_error("shader " + name_ + " (link): " + log.data());
    }
}

Shader::~Shader() { glDeleteProgram(program_); }

void Shader::use() const { glUseProgram(program_); }

int Shader::location(const char* uniform) {
    auto it = locations_.find(uniform);
    // A name the program does not use gives -1, which is cached too; glUniform calls ignore it, so
    // setting such a uniform does nothing.
    if (it == locations_.end()) it = locations_.emplace(uniform, glGetUniformLocation(program_, uniform)).first;
    return it->second;
}

void Shader::set(const char* u, int v) { glUniform1i(location(u), v); }
void Shader::set(const char* u, float v) { glUniform1f(location(u), v); }
void Shader::set(const char* u, const Vec2& v) { glUniform2fv(location(u), 1, glm::value_ptr(v)); }
void Shader::set(const char* u, const Vec3& v) { glUniform3fv(location(u), 1, glm::value_ptr(v)); }
void Shader::set(const char* u, const Vec4& v) { glUniform4fv(location(u), 1, glm::value_ptr(v)); }
void Shader::set(const char* u, const Color& c) { glUniform4f(location(u), c.r, c.g, c.b, c.a); }
// GL_FALSE because glm already stores matrices by column, as GL expects.
void Shader::set(const char* u, const glm::mat3& m) { glUniformMatrix3fv(location(u), 1, GL_FALSE, glm::value_ptr(m)); }
void Shader::set(const char* u, const Mat4& m) { glUniformMatrix4fv(location(u), 1, GL_FALSE, glm::value_ptr(m)); }
// v must point to count vectors in a row; only the first one's address is passed.
void Shader::set(const char* u, const Vec4* v, int count) { glUniform4fv(location(u), count, glm::value_ptr(v[0])); }

}  // namespace platform::gl
