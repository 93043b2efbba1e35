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

// The same, for the quads that need less. A texture without mipmaps is sampled alike with and without the
// bias.
constexpr char kTintedShader[] = R"(
  precision mediump float;
  uniform sampler2D page;
  varying vec2 vUv;
  varying vec4 vTint;
  void main() {
    gl_FragColor = texture2D(page, vUv) * vTint;
  })";
constexpr char kMipmappedShader[] = R"(
  precision highp float;
  uniform sampler2D page;
  varying vec2 vUv;
  varying vec4 vTint;
  void main() {
    gl_FragColor = texture2D(page, vUv, -0.4) * vTint;
  })";
constexpr char kSilhouetteShader[] = R"(
  precision mediump float;
  uniform sampler2D page;
  varying vec2 vUv;
  varying vec4 vTint, vLight;
  void main() {
    gl_FragColor = vec4(vLight.rgb, vTint.a) * texture2D(page, vUv).a;
  })";
constexpr char kSilhouetteMipmappedShader[] = R"(
  precision highp float;
  uniform sampler2D page;
  varying vec2 vUv;
  varying vec4 vTint, vLight;
  void main() {
    gl_FragColor = vec4(vLight.rgb, vTint.a) * texture2D(page, vUv, -0.4).a;
  })";
constexpr char kPlainShader[] = R"(
  precision mediump float;
  varying vec4 vTint;
  void main() {
    gl_FragColor = vTint;
  })";

// Copies a picture of the surface back in place, texel for pixel.
constexpr char kCopyShader[] = R"(
  precision mediump float;
  uniform sampler2D page;
  varying vec2 vUv;
  void main() {
    gl_FragColor = texture2D(page, vUv);
  })";

// By Shading.
constexpr const char* kShaders[] = {kFragmentShader, kTintedShader,     kMipmappedShader,
                                    kPlainShader,    kSilhouetteShader, kSilhouetteMipmappedShader};
constexpr int kShadings = int(Shading::SilhouetteMipmapped) + 1;
static_assert(std::size(kShaders) == kShadings);

constexpr const char* kAttributes[] = {"place", "tint", "light"};

struct Program {
  GLuint name = 0;
  GLint pixelUniform = 0;
};

struct State {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  GLuint buffers[2] = {};
  Program shaded[kShadings], copy;   // by Shading
  Shading shading = Shading::Whole;  // the program in use
  GLuint target = 0;                 // the framebuffer that Begin... chose
  GLuint pictures = 0;
  glm::ivec2 origin{0};  // of the surface in the framebuffer drawn to
  struct Known {
    uint32_t version = 0;
    glm::ivec2 mipmapped{0};   // the finest level's size, for a texture with mipmaps
    bool readsFinest = false;  // its minifying filter leaves out the mipmaps, for now
  };
  std::vector<Known> textures;  // by name
  Texture white = 0;
  GLuint offscreen = 0;
  Texture offscreenTexture = 0;
  glm::ivec2 offscreenSize{0};
  glm::ivec2 size{0};
  // What Prepare draws with: how many kinds of call are ready in this context, a framebuffer of a texel that
  // stands for the pictures, and a small texture of each sort, by its texels and whether its sides are powers
  // of two, made as it is first needed.
  size_t kindsReady = 0;
  GLuint preparing = 0;
  Texture preparingTarget = 0;
  Texture samples[int(Texels::Picture) + 1][2][2] = {};
};
constinit State state;

State::Known& known(Texture texture) {
  if (texture >= state.textures.size()) state.textures.resize(texture + 1);
  return state.textures[texture];
}

void changed(Texture name, glm::ivec2 mipmapped = {0, 0}) {
  State::Known& texture = known(name);
  ++texture.version;
  texture.mipmapped = mipmapped;
  texture.readsFinest = false;
}

void attachShader(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
}

Program makeProgram(const char* fragmentShader) {
  const GLuint program = glCreateProgram();
  attachShader(program, GL_VERTEX_SHADER, kVertexShader);
  attachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
  // Both programs read the vertices alike.
  for (GLuint slot = 0; const char* name : kAttributes) glBindAttribLocation(program, slot++, name);
  glLinkProgram(program);
  GLint isLinked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (!isLinked) {
    char log[256] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    throw std::runtime_error(fmt::format("the graphics driver refused the shader: {}", log));
  }
  return {program, glGetUniformLocation(program, "pixel")};
}

// Each program is made when it is first drawn with: a screen draws with few of them, the title with fewer
// still, and the driver takes its time over each.
void use(Program& program, const char* fragmentShader) {
  const bool isNew = !program.name;
  if (isNew) program = makeProgram(fragmentShader);
  glUseProgram(program.name);
  if (isNew) glUniform2f(program.pixelUniform, 2.0f / state.size.x, 2.0f / state.size.y);
}

void useShading(Shading shading) {
  state.shading = shading;
  use(state.shaded[int(shading)], kShaders[int(shading)]);
}

void useCopy() { use(state.copy, kCopyShader); }

void readVertices() {
  for (GLuint slot = 0;
       size_t offset : {offsetof(Vertex, position), offsetof(Vertex, tint), offsetof(Vertex, light)}) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot++, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
  }
}

// Also makes the program of the shading in use, if it is not made yet.
void setViewport(glm::ivec2 origin) {
  state.origin = origin;
  glViewport(origin.x, origin.y, state.size.x, state.size.y);
  auto fit = [](const Program& program) {
    if (!program.name) return;
    glUseProgram(program.name);
    glUniform2f(program.pixelUniform, 2.0f / state.size.x, 2.0f / state.size.y);
  };
  for (const Program& program : state.shaded) fit(program);
  fit(state.copy);
  useShading(state.shading);
}

void scissor(PixelRect area) {
  glScissor(area.x + state.origin.x, area.y + state.origin.y, area.width, area.height);
}

void bindBuffers() {
  glGenBuffers(2, state.buffers);
  glBindBuffer(GL_ARRAY_BUFFER, state.buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, state.buffers[1]);
  std::vector<uint16_t> indices;
  for (int quad = 0; quad < kMostQuads; ++quad) {
    for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(uint16_t(quad * 4 + corner));
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

// Makes the context, and all that lives as long as it, for the window.
void setUp() {
  state.context = SDL_GL_CreateContext(state.window);
  if (!state.context)
    throw std::runtime_error(fmt::format("cannot draw with OpenGL ES 2: {}", SDL_GetError()));
  bindBuffers();
  readVertices();
  glEnable(GL_BLEND);
  glEnable(GL_SCISSOR_TEST);
  glDisable(GL_DITHER);
  // Rows of two-byte texels need not be four bytes long.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  constexpr uint8_t kWhite[] = {255, 255, 255, 255};
  state.white = MakeTexture({1, 1}, kWhite);
  SDL_GL_SetSwapInterval(0);  // the window loop keeps the pace
}

void ensureContext() {
  if (state.window && !state.context) setUp();
}

void begin(GLuint framebuffer, glm::ivec2 size) {
  ensureContext();
  state.size = size;
  state.target = framebuffer;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  setViewport({0, 0});
}

// Bound.
Texture newTexture(bool withMipmaps) {
  ensureContext();
  Texture texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, withMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

// With the copy program in use, the calls' shading is not looked at.
void drawCalls(std::span<const Vertex> vertices, std::span<const DrawCall> calls, bool isCopy) {
  constexpr size_t kIndicesPerQuad = 6;
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
  for (const DrawCall& call : calls) {
    scissor(call.clip);
    if (!isCopy && call.shading != state.shading) useShading(call.shading);
    // The plain program reads no texture, and leaves the one bound as it is for the calls after it.
    const bool readsTexels = isCopy || call.shading != Shading::Plain;
    if (readsTexels) glBindTexture(GL_TEXTURE_2D, call.texture);
    if (!isCopy && call.shading != Shading::Plain) {
      State::Known& texture = known(call.texture);
      // A texture's filter is its own in GL ES 2: the tinted program reads the finest level, and the
      // filter without mipmaps samples it alike for less.
      const bool readsFinest = call.shading == Shading::Tinted || call.shading == Shading::Silhouette;
      if (texture.mipmapped != glm::ivec2(0) && texture.readsFinest != readsFinest) {
        texture.readsFinest = readsFinest;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        readsFinest ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
      }
    }
    glDrawElements(GL_TRIANGLES, call.quads * kIndicesPerQuad, GL_UNSIGNED_SHORT,
                   reinterpret_cast<void*>(call.firstQuad * kIndicesPerQuad * sizeof(uint16_t)));
  }
}
}  // namespace

SDL_Window* OpenWindow(const char* title, glm::ivec2 size, uint32_t flags) {
  if (state.window) throw std::logic_error("the window must be opened once, before anything is drawn");
  // The software driver takes a buffer of vertices and others of its own in every frame and gives them back,
  // and the heap, left to itself, hands that memory to the system and takes it again each time: a twentieth
  // of a frame's CPU in the kernel. Pages and pictures, being larger, are mapped apart and go back as they
  // are freed.
  constexpr int kMappedFrom = 4 << 20, kKeptAtTheTop = 8 << 20;
  mallopt(M_MMAP_THRESHOLD, kMappedFrom);
  mallopt(M_TRIM_THRESHOLD, kKeptAtTheTop);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        flags | SDL_WINDOW_OPENGL);
  if (!window) throw std::runtime_error(fmt::format("cannot draw with OpenGL ES 2: {}", SDL_GetError()));
  state.window = window;
  try {
    setUp();
  } catch (...) {
    state.window = nullptr;
    throw;
  }
  return window;
}

void LetGo() {
  if (!state.context) return;
  // What Prepare drew with goes with the context.
  for (const auto& byTexels : state.samples) {
    for (const auto& byWidth : byTexels) {
      for (Texture sample : byWidth) {
        if (sample) changed(sample);
      }
    }
  }
  if (state.preparingTarget) changed(state.preparingTarget);
  for (const Program& program : state.shaded) glDeleteProgram(program.name);
  glDeleteProgram(state.copy.name);
  glDeleteBuffers(2, state.buffers);
  for (GLuint framebuffer : {state.pictures, state.offscreen}) glDeleteFramebuffers(1, &framebuffer);
  for (Texture texture : {state.white, state.offscreenTexture}) {
    changed(texture);
    glDeleteTextures(1, &texture);
  }
  SDL_GL_MakeCurrent(state.window, nullptr);
  SDL_GL_DeleteContext(state.context);
  state = State{.window = state.window, .textures = std::move(state.textures)};
  // What the software driver held was ours, and the heap would keep it.
  malloc_trim(0);
}

bool HasContext() { return state.context; }

void EnsureContext() {
  if (state.window) return ensureContext();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody would read the quit event
  if (SDL_VideoInit("offscreen") != 0) {
    throw std::runtime_error(fmt::format("cannot draw without a display: {}", SDL_GetError()));
  }
  OpenWindow("", {1, 1}, SDL_WINDOW_HIDDEN);
}

Texture MakeTexture(glm::ivec2 size, const uint8_t* rgba) {
  const Texture texture = newTexture(false);
  changed(texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return texture;
}

Texture MakeCoverageTexture(glm::ivec2 size, const uint8_t* coverage) {
  const Texture texture = newTexture(false);
  changed(texture);
  std::vector<uint8_t> pairs;
  if (coverage) {
    pairs.reserve(size_t{2} * size.x * size.y);
    for (const uint8_t* each = coverage; each != coverage + size_t(size.x) * size.y; ++each)
      pairs.insert(pairs.end(), 2, *each);
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, size.x, size.y, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
               coverage ? pairs.data() : nullptr);
  return texture;
}

Texture MakeTexture(std::span<const Level> levels, Texture texture) {
  if (!texture) texture = newTexture(true);
  changed(texture, levels.empty() ? glm::ivec2(0) : levels[0].size);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  for (int level = 0; const auto& [size, rgba] : levels) {
    glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  }
  return texture;
}

Texture AllotMipmaps(glm::ivec2 finest, Texture texture) {
  if (!texture) texture = newTexture(true);
  changed(texture, finest);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  for (int level = 0;; ++level) {
    const glm::ivec2 size = glm::max(finest >> level, 1);
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    if (size == glm::ivec2(1)) break;
  }
  return texture;
}

void UpdateLevel(Texture texture, int level, PixelRect area, const uint8_t* rgba) {
  ++known(texture).version;
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexSubImage2D(GL_TEXTURE_2D, level, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  rgba);
}

int LevelsNeverRead(float texelsPerPixel) {
  // Nearest-mipmap sampling reads level ceil(lod + 0.5) - 1 where the level of detail is above a half, and
  // level 0 below. The sampler takes the logarithm roughly, and where a level gives way to the next its
  // figure comes out some 0.03 below the true one, so that it reads the finer level a little further: more
  // than that is kept in hand. What is squeezed to nothing, or is not a number, reads the coarsest levels.
  constexpr float kMargin = 0.05f, kMost = 1 << 16;
  const float lod = std::log2(std::fmin(texelsPerPixel, kMost)) + kLodBias - kMargin;
  return lod > 0.5f ? int(std::ceil(lod + 0.5f)) - 1 : 0;
}

void UpdateTexture(Texture texture, PixelRect area, const uint8_t* rgba) {
  ++known(texture).version;
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void UpdateCoverageTexture(Texture texture, PixelRect area, const uint8_t* coverage) {
  ++known(texture).version;
  std::vector<uint8_t> pairs;
  pairs.reserve(size_t{2} * area.width * area.height);
  for (const uint8_t* each = coverage; each != coverage + size_t(area.width) * area.height; ++each)
    pairs.insert(pairs.end(), 2, *each);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_LUMINANCE_ALPHA,
                  GL_UNSIGNED_BYTE, pairs.data());
}

void FreeTexture(Texture texture) {
  changed(texture);
  if (!state.context) return;  // it went with the context
  if (texture != state.white) glDeleteTextures(1, &texture);
  // Under software GL its memory was ours, and the heap would keep it.
  malloc_trim(0);
}

Texture WhiteTexture() { return state.white; }

uint32_t TextureVersion(Texture texture) {
  return texture < state.textures.size() ? state.textures[texture].version : 0;
}

glm::ivec2 MipmappedSize(Texture texture) {
  return texture < state.textures.size() ? state.textures[texture].mipmapped : glm::ivec2(0);
}

bool ReadsFinestOnly(const glm::mat2& uvPerPixel, glm::ivec2 size) {
  // The sampler takes the longer of the two steps in texels, or something near it; the sum of a step's parts
  // is never shorter. Below a level of detail of a half, nearest-mipmap sampling reads level 0, and a little
  // is kept in hand for its rounding, as where levels are left out.
  constexpr float kMargin = 0.02f;
  const glm::mat2 texels = glm::mat2(size.x, 0, 0, size.y) * uvPerPixel;
  const float longest =
      std::max(std::abs(texels[0].x) + std::abs(texels[0].y), std::abs(texels[1].x) + std::abs(texels[1].y));
  return std::log2(longest) + kLodBias < 0.5f - kMargin;
}

Texture MakePicture(glm::ivec2 size) {
  ensureContext();
  Texture texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  return texture;
}

void FreePicture(Texture picture) {
  if (state.context) glDeleteTextures(1, &picture);
}

void BeginPicture(Texture picture, PixelRect area) {
  if (!state.pictures) glGenFramebuffers(1, &state.pictures);
  glBindFramebuffer(GL_FRAMEBUFFER, state.pictures);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
  setViewport({-area.x, -area.y});
}

void EndPicture() {
  glBindFramebuffer(GL_FRAMEBUFFER, state.target);
  setViewport({0, 0});
}

void DrawPicture(Texture picture, PixelRect area) {
  const glm::vec2 low(area.x, area.y), high = low + glm::vec2(area.width, area.height);
  const Vertex corners[] = {{low, {0, 0}, {}, {}},
                            {{high.x, low.y}, {1, 0}, {}, {}},
                            {high, {1, 1}, {}, {}},
                            {{low.x, high.y}, {0, 1}, {}, {}}};
  glDisable(GL_BLEND);
  const DrawCall call{picture, area, 0, 1};
  useCopy();
  drawCalls(corners, {&call, 1}, true);
  useShading(state.shading);
  glEnable(GL_BLEND);
}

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
  scissor(area);
  glClearColor(colour.r, colour.g, colour.b, colour.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Draw(std::span<const Vertex> vertices, std::span<const DrawCall> calls) {
  drawCalls(vertices, calls, false);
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

namespace {

// A texture of that sort, made for Prepare in this context as it is first needed. A side of 3 is no power of
// two.
Texture sampleOf(const Kind& kind) {
  Texture& sample = state.samples[int(kind.texels)][kind.isWidePowerOfTwo][kind.isHighPowerOfTwo];
  if (sample) return sample;
  const glm::ivec2 size(kind.isWidePowerOfTwo ? 1 : 3, kind.isHighPowerOfTwo ? 1 : 3);
  const uint8_t clear[4] = {};
  const Level level{{1, 1}, clear};
  switch (kind.texels) {
    case Texels::None:
      return state.white;
    case Texels::Colour:
      sample = MakeTexture(size, nullptr);
      break;
    case Texels::Coverage:
      sample = MakeCoverageTexture(size, nullptr);
      break;
    case Texels::Mipmapped:
      sample = AllotMipmaps({2, 2});
      break;
    case Texels::OneLevel:
      sample = MakeTexture({&level, 1});
      break;
    case Texels::Picture:
      sample = MakePicture(size);
      break;
  }
  return sample;
}

void prepare(const Kind& kind) {
  glBindFramebuffer(GL_FRAMEBUFFER, kind.isIntoPicture ? state.preparing : 0);
  const Vertex corners[] = {{{0, 0}, {0, 0}, glm::vec4(1), glm::vec4(1)},
                            {{1, 0}, {1, 0}, glm::vec4(1), glm::vec4(1)},
                            {{1, 1}, {1, 1}, glm::vec4(1), glm::vec4(1)},
                            {{0, 1}, {0, 1}, glm::vec4(1), glm::vec4(1)}};
  // The clip leaves nothing of it: the driver still readies the program for the call.
  const DrawCall call{sampleOf(kind), {}, 0, 1, kind.shading};
  if (!kind.isCopy) return drawCalls(corners, {&call, 1}, false);
  glDisable(GL_BLEND);
  const Shading shading = state.shading;
  useCopy();
  drawCalls(corners, {&call, 1}, true);
  useShading(shading);
  glEnable(GL_BLEND);
}

}  // namespace

std::vector<Kind> KindsOfCall() {
  std::vector<Kind> kinds;
  for (bool isIntoPicture : {false, true}) {
    const auto add = [&](Kind kind) {
      kind.isIntoPicture = isIntoPicture;
      kinds.push_back(kind);
    };
    // Pictures and RGBA textures without mipmaps, such as a sprite's lone copy, have sides of any length; the
    // other textures, sides of powers of two.
    const auto withEverySide = [&](Kind kind) {
      for (bool isWide : {true, false}) {
        for (bool isHigh : {true, false}) {
          kind.isWidePowerOfTwo = isWide, kind.isHighPowerOfTwo = isHigh;
          add(kind);
        }
      }
    };
    for (int each = 0; each < kShadings; ++each) {
      const Shading shading{uint8_t(each)};
      if (shading == Shading::Plain) {
        add({.shading = shading});
        continue;
      }
      for (Texels texels : {Texels::Mipmapped, Texels::OneLevel}) add({.shading = shading, .texels = texels});
      // The batcher shades a texture without mipmaps with the programs that read the finest level.
      if (shading == Shading::Mipmapped || shading == Shading::SilhouetteMipmapped) continue;
      add({.shading = shading, .texels = Texels::Coverage});
      withEverySide({.shading = shading, .texels = Texels::Colour});
      withEverySide({.shading = shading, .texels = Texels::Picture});
    }
  }
  // A picture is copied only onto the surface that a frame is drawn to, the window where calls are readied.
  // (The driver compiles a copy onto a surface in memory anew in every run, as if its cache never held it.)
  for (bool isWide : {true, false}) {
    for (bool isHigh : {true, false}) {
      kinds.push_back({.isCopy = true,
                       .texels = Texels::Picture,
                       .isWidePowerOfTwo = isWide,
                       .isHighPowerOfTwo = isHigh});
    }
  }
  return kinds;
}

bool Prepare(std::chrono::steady_clock::time_point until) {
  static const std::vector<Kind> kinds = KindsOfCall();
  if (!state.context || state.kindsReady == kinds.size()) return false;
  if (!state.preparing) {
    glGenFramebuffers(1, &state.preparing);
    glBindFramebuffer(GL_FRAMEBUFFER, state.preparing);
    state.preparingTarget = MakeTexture({1, 1}, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, state.preparingTarget, 0);
  }
  do {
    prepare(kinds[state.kindsReady++]);
  } while (state.kindsReady < kinds.size() && std::chrono::steady_clock::now() < until);
  glBindFramebuffer(GL_FRAMEBUFFER, state.target);
  if (state.kindsReady < kinds.size()) return true;
  for (auto& byTexels : state.samples) {
    for (auto& byWidth : byTexels) {
      for (Texture& sample : byWidth) {
        if (!sample) continue;
        changed(sample);
        glDeleteTextures(1, &sample);
        sample = 0;
      }
    }
  }
  glDeleteFramebuffers(1, &state.preparing);
  changed(state.preparingTarget);
  glDeleteTextures(1, &state.preparingTarget);
  state.preparing = 0, state.preparingTarget = 0;
  return false;
}

}  // namespace engine::gl
