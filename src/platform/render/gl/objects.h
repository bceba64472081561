/// Owners of OpenGL's objects, and the few calls that every user of them repeats.
#pragma once

#include <span>

#include <GLES3/gl3.h>

#include "platform/color.h"

namespace quib {

/// Tells the devices of one process apart; 0 while there is none. An asset may outlive its device,
/// whose objects have then gone with it.
inline uint32_t currentDevice = 0;

template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &name); }
    ~GlObject() {
        if (device == currentDevice) Delete(1, &name);
    }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
    uint32_t device = currentDevice;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlTextureName = GlObject<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;

/// As resources/shaders/common.glsl has them. An instance's matrix takes four.
enum Attribute : GLuint {
    kPositionAttribute,
    kNormalAttribute,
    kUvAttribute,
    kColorAttribute,
    kBonesAttribute,
    kWeightsAttribute,
    kInstanceAttribute,
};

inline constexpr int kShadowUnit = 0;
inline constexpr int kFirstMaterialUnit = 1;

template <class T>
void Upload(GLenum kind, const GlBuffer& buffer, std::span<T> data, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), usage);
}

/// Whether the processor does the drawing, for want of a graphics card.
bool IsSoftwareDevice();

/// Bytes are read as 0..1.
void SetAttribute(GLuint attribute, int count, GLenum type, size_t stride, size_t offset);
void DrawIndices(size_t first, size_t count, size_t instances = 1);
void ClearBound(Color color, GLbitfield buffers);

/// Something to draw into.
struct GlTarget {
    GlFramebuffer framebuffer;
    GlRenderbuffer color;
    GlRenderbuffer depth;
    glm::ivec2 size;
    int samples = 0;
    GLenum depthFormat = GL_DEPTH_COMPONENT24;  ///< Of its own depth, or of the texture it keeps.

    void Resize(glm::ivec2 newSize, int newSamples, bool hasDepth);
    void Bind() const;
    void Clear() const;
    void CopyTo(GLuint destination, glm::ivec2 destinationSize) const;
};

}  // namespace quib
