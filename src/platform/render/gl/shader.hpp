#pragma once
// A linked GLSL program with its uniforms looked up by name once.
#include <string>
#include <unordered_map>

#include "platform/core/math.hpp"

namespace platform::gl {

class Shader {
public:
    // Throws std::runtime_error with the compiler's log when a stage does not build.
    Shader(std::string name, const char* vertexSource, const char* fragmentSource);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    void use() const;
    [[nodiscard]] int location(const char* uniform);

    void set(const char* uniform, int value);
    void set(const char* uniform, float value);
    void set(const char* uniform, const Vec2& value);
    void set(const char* uniform, const Vec3& value);
    void set(const char* uniform, const Vec4& value);
    void set(const char* uniform, const Color& value);
    void set(const char* uniform, const glm::mat3& value);
    void set(const char* uniform, const Mat4& value);
    void set(const char* uniform, const Vec4* values, int count);

private:
    std::string name_;
    unsigned program_ = 0;
    std::unordered_map<std::string, int> locations_;
};

}  // namespace platform::gl
