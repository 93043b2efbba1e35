#include "engine/render/gl/Device.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace engine::gl {
namespace {

constexpr int kChannels = 4;

constexpr char kVertexShader[] = R"(
  uniform vec2 pixel;
  attribute vec4 place, tint, light;
  varying vec2 vUv;
  varying vec4 vTint, vLight;
  void main() {
    gl_Position = vec4(place.xy * pixel - 1.0, 0.0, 1.0);
    vUv = place.zw;
    vTint = tint;
    vLight = light;
  })";

// The bias picks the mipmap that is at least as fine as the screen: sharper than blending two, and half
// the work. It is kLodBias.
constexpr float kLodBias = -0.4f;
constexpr char kFragmentShader[] = R"(
  precision highp float;
  uniform sampler2D page;
  varying vec2 vUv;
  varying vec4 vTint, vLight;
  void main() {
    vec4 texel = max(texture2D(page, vUv, -0.4), step(vUv.x, -0.5));
    vec3 colour = mix(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.rgb, vLight.a);
    gl_FragColor = vec4(colour * vTint.rgb + vLight.rgb * texel.a, texel.a * vTint.a);
  })";

struct State {
  SDL_Window* window = nullptr;
  GLint pixelUniform = 0;
  Texture white = 0;
  GLuint offscreen = 0;
  Texture offscreenTexture = 0;
  glm::ivec2 offscreenSize{0};
  glm::ivec2 size{0};
};
constinit State state;

void attachShader(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
}

void useProgram() {
  const GLuint program = glCreateProgram();
  attachShader(program, GL_VERTEX_SHADER, kVertexShader);
  attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
  glLinkProgram(program);
  GLint isLinked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (!isLinked) {
    char log[256] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    throw std::runtime_error(fmt::format("the graphics driver refused the shader: {}", log));
  }
  glUseProgram(program);
  state.pixelUniform = glGetUniformLocation(program, "pixel");

  for (auto [name, offset] : {std::pair{"place", offsetof(Vertex, position)},
                              {"tint", offsetof(Vertex, tint)},
                              {"light", offsetof(Vertex, light)}}) {
    const GLint attribute = glGetAttribLocation(program, name);
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
  }
}

void bindBuffers() {
  GLuint buffers[2];
  glGenBuffers(2, buffers);
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  std::vector<uint16_t> indices;
  for (int quad = 0; quad < kMostQuads; ++quad) {
    for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(uint16_t(quad * 4 + corner));
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

void begin(GLuint framebuffer, glm::ivec2 size) {
  state.size = size;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
  glUniform2f(state.pixelUniform, 2.0f / size.x, 2.0f / size.y);
}

// Bound.
Texture newTexture(bool withMipmaps) {
  Texture texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, withMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace

SDL_Window* OpenWindow(const char* title, glm::ivec2 size, uint32_t flags) {
  if (state.window) throw std::logic_error("the window must be opened once, before anything is drawn");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        flags | SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) {
    throw std::runtime_error(fmt::format("cannot draw with OpenGL ES 2: {}", SDL_GetError()));
  }
  bindBuffers();
  useProgram();
  glEnable(GL_BLEND);
  glEnable(GL_SCISSOR_TEST);
  glDisable(GL_DITHER);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  constexpr uint8_t kWhite[] = {255, 255, 255, 255};
  state.white = MakeTexture({1, 1}, kWhite);
  return state.window = window;
}

void EnsureContext() {
  if (state.window) return;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody would read the quit event
  if (SDL_VideoInit("offscreen") != 0) {
    throw std::runtime_error(fmt::format("cannot draw without a display: {}", SDL_GetError()));
  }
  OpenWindow("", {1, 1}, SDL_WINDOW_HIDDEN);
}

Texture MakeTexture(glm::ivec2 size, const uint8_t* rgba) {
  const Texture texture = newTexture(false);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return texture;
}

Texture MakeTexture(std::span<const Level> levels, Texture texture) {
  if (!texture) texture = newTexture(true);
  glBindTexture(GL_TEXTURE_2D, texture);
  for (int level = 0; const auto& [size, rgba] : levels) {
    glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  }
  return texture;
}

int LevelsNeverRead(float texelsPerPixel) {
  // Nearest-mipmap sampling reads level ceil(lod + 0.5) - 1 where the level of detail is above a half, and
  // level 0 below. A little is kept in hand for the sampler's rounding. What is squeezed to nothing, or is
  // not a number, reads the coarsest levels.
  constexpr float kMargin = 0.02f, kMost = 1 << 16;
  const float lod = std::log2(std::fmin(texelsPerPixel, kMost)) + kLodBias - kMargin;
  return lod > 0.5f ? int(std::ceil(lod + 0.5f)) - 1 : 0;
}

void UpdateTexture(Texture texture, PixelRect area, const uint8_t* rgba) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void FreeTexture(Texture texture) {
  if (texture != state.white) glDeleteTextures(1, &texture);
  // Under software GL its memory was ours, and the heap would keep it.
  malloc_trim(0);
}

Texture WhiteTexture() { return state.white; }

void BeginWindow(glm::ivec2 size) { begin(0, size); }

void BeginOffscreen(glm::ivec2 size) {
  EnsureContext();
  if (!state.offscreen) glGenFramebuffers(1, &state.offscreen);
  begin(state.offscreen, size);
  if (size == state.offscreenSize) return;
  glDeleteTextures(1, &state.offscreenTexture);
  state.offscreenTexture = MakeTexture(size, nullptr);
  state.offscreenSize = size;
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, state.offscreenTexture, 0);
}

void Clear(PixelRect area, glm::vec4 colour) {
  glScissor(area.x, area.y, area.width, area.height);
  glClearColor(colour.r, colour.g, colour.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Draw(std::span<const Vertex> vertices, std::span<const DrawCall> calls) {
  constexpr size_t kIndicesPerQuad = 6;
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
  for (const DrawCall& call : calls) {
    glScissor(call.clip.x, call.clip.y, call.clip.width, call.clip.height);
    glBindTexture(GL_TEXTURE_2D, call.texture);
    glDrawElements(GL_TRIANGLES, call.quads * kIndicesPerQuad, GL_UNSIGNED_SHORT,
                   reinterpret_cast<void*>(call.firstQuad * kIndicesPerQuad * sizeof(uint16_t)));
  }
}

std::vector<uint8_t> ReadPixels() {
  const size_t row = size_t(state.size.x) * kChannels;
  std::vector<uint8_t> pixels(row * state.size.y);
  glReadPixels(0, 0, state.size.x, state.size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  for (int top = 0, bottom = state.size.y - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(&pixels[top * row], &pixels[top * row] + row, &pixels[bottom * row]);
  }
  return pixels;
}

}  // namespace engine::gl
