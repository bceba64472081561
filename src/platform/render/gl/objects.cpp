/*
 * Wraps the OpenGL calls for vertex attributes, indexed drawing and clearing, and gives targets
 * their storage. The free functions work on whatever is bound, so the caller binds first. A target
 * is sized by Resize, and its other methods go by the size kept there.
 */
#include "platform/render/gl/objects.h"

#include "platform/text.h"

namespace quib {
namespace {

/// OpenGL takes offsets into a buffer in the guise of pointers.
const void* Offset(size_t bytes) {
    return std::bit_cast<const void*>(bytes);
}

}  // namespace

bool IsSoftwareDevice() {
    const std::string name = ToLower(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return Contains(name, "llvmpipe") || Contains(name, "soft");
}

void SetAttribute(GLuint attribute, int count, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Anything but floats is normalized, so a byte of 255 reaches the shader as 1.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          Offset(offset));
}

void DrawIndices(size_t first, size_t count, size_t instances) {
    // OpenGL wants the offset in bytes: index 300 starts at 1200.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                            Offset(first * sizeof(uint32_t)), static_cast<GLsizei>(instances));
}

void ClearBound(Color color, GLbitfield buffers) {
    // Clearing obeys the depth mask, so with it off the old depth would stay.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(buffers);
}

void GlTarget::Resize(glm::ivec2 newSize, int newSamples, bool hasDepth) {
    // Neither hasDepth nor the depth format is compared, so a change of these alone takes a new
    // target.
    if (size == newSize && samples == newSamples) return;
    size = newSize;
    samples = newSamples;
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    Bind();
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    if (hasDepth) attach(depth, depthFormat, GL_DEPTH_ATTACHMENT);
}

void GlTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void GlTarget::Clear() const {
    Bind();
    ClearBound(kBlack, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlTarget::CopyTo(GLuint destination, glm::ivec2 destinationSize) const {
    // Both framebuffers stay bound afterwards, this one for reading and the destination for
    // drawing.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, destinationSize.x, destinationSize.y,
                      GL_COLOR_BUFFER_BIT, size == destinationSize ? GL_NEAREST : GL_LINEAR);
}

}  // namespace quib
