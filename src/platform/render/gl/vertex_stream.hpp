#pragma once
// A vertex array and its buffer for vertices made afresh for every draw (the UI's quads, the
// world's sprites): interleaved attributes at locations 0, 1, 2, ... in the order given.
#include <cstddef>
#include <initializer_list>

namespace platform::gl {

struct VertexAttribute {
    int components;      // floats
    std::size_t offset;  // bytes into the vertex
};

// The fragment shader both streams use: the vertex colour times the texture at location 0.
extern const char* const kTintedTextureFragment;

class VertexStream {
public:
    VertexStream(std::size_t stride, std::initializer_list<VertexAttribute> attributes);
    ~VertexStream();
    VertexStream(const VertexStream&) = delete;
    VertexStream& operator=(const VertexStream&) = delete;

    // Uploads `count` vertices and draws them as triangles (the array stays bound).
    void drawTriangles(const void* vertices, std::size_t count);

private:
    unsigned vao_ = 0, vbo_ = 0;
    std::size_t stride_;
};

}  // namespace platform::gl
