/*
 * Builds one small OpenGL ES program for each way of colouring a pixel and sets its uniforms
 * before drawing. The programs share a vertex shader and a prelude of declarations; only the body
 * of the fragment shader differs. `build` compiles, binds the attribute numbers, links and looks
 * up the uniforms, and `use` then fills these from a material. Both need a current OpenGL context.
 */
#include "engine/render/Shaders.h"

#include <array>
#include <stdexcept>
#include <string>

#include <GLES2/gl2.h>
#include <glm/trigonometric.hpp>

namespace sg {
namespace {

// The share added to a bright hue's colours, which are thus multiplied by 1.55.
constexpr float kBrightness = 0.55F;

// Vertices arrive in scene units, already transformed. With a visible width of 960, x = 480
// becomes 480 * 2 / 960 - 1 = 0, the middle of clip space.
constexpr const char* kVertexSource = R"(
  attribute vec2 a_position;
  attribute vec2 a_uv;
  attribute vec4 a_color;
  uniform vec2 u_unitsToClip;
  varying vec2 v_uv;
  varying vec4 v_color;
  void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position * u_unitsToClip - 1.0, 0.0, 1.0);
  })";

// Goes in front of each fragment source, so those must not declare these names again.
constexpr const char* kFragmentPrelude = R"(
  precision highp float;
  uniform sampler2D u_texture;
  varying vec2 v_uv;
  varying vec4 v_color;
)";

// The weights add up to 1, so a premultiplied colour stays within its alpha.
constexpr const char* kGraySource = R"(
  void main() {
    vec4 color = texture2D(u_texture, v_uv) * v_color;
    gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
  })";

// Turning a hue is turning the colour around the grey diagonal of the colour cube.
constexpr const char* kHueSource = R"(
  uniform vec4 u_hueAngles;
  uniform float u_bright;
  void main() {
    vec4 color = texture2D(u_texture, v_uv);
    vec3 shares = color.rgb / max(color.r + color.g + color.b, 0.001);
    float angle = u_hueAngles.a + dot(shares, u_hueAngles.rgb);
    vec3 axis = vec3(0.57735);
    vec3 turned = mix(axis * dot(axis, color.rgb), color.rgb, cos(angle)) + cross(axis, color.rgb) * sin(angle);
    gl_FragColor = vec4(clamp(turned * (1.0 + u_bright), 0.0, color.a), color.a) * v_color;
  })";

// A discarded pixel leaves the stencil untouched. Since equality discards too, a threshold of 0
// still cuts away fully clear pixels.
constexpr const char* kAlphaTestSource = R"(
  uniform float u_alphaThreshold;
  void main() {
    if (texture2D(u_texture, v_uv).a <= u_alphaThreshold) discard;
    gl_FragColor = v_color;
  })";

/// Each does the least it can: a software renderer runs all of it for every pixel.
const char* fragmentSourceOf(Shader shader) {
  switch (shader) {
    case Shader::kSolid: return "void main() { gl_FragColor = v_color; }";
    case Shader::kTextured: return "void main() { gl_FragColor = texture2D(u_texture, v_uv) * v_color; }";
    case Shader::kText: return "void main() { gl_FragColor = texture2D(u_texture, v_uv).a * v_color; }";
    case Shader::kGray: return kGraySource;
    case Shader::kHue: return kHueSource;
    case Shader::kAlphaTest: return kAlphaTestSource;
  }
  // Reached only by a value that no case names; without a `main` the program then fails to link.
  return "";
}

// A compile error is not looked at here, for it makes `link` fail. Deleting the shader merely
// marks it: it lives as long as it is attached to the program.
void attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

void link(GLuint program) {
  glLinkProgram(program);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (isLinked == GL_TRUE) return;
  // Filled with zeros, and a longer log is cut to fit, so the text always ends.
  std::array<char, 512> log{};
  glGetProgramInfoLog(program, log.size(), nullptr, log.data());
  throw std::runtime_error(std::string("a shader does not build: ") + log.data());
}

}  // namespace

ShaderProgram ShaderProgram::build(Shader shader) {
  const GLuint id = glCreateProgram();
  attach(id, GL_VERTEX_SHADER, kVertexSource);
  attach(id, GL_FRAGMENT_SHADER, std::string(kFragmentPrelude) + fragmentSourceOf(shader));
  // Attribute numbers take effect at linking, so they have to be bound before it.
  glBindAttribLocation(id, kPositionAttribute, "a_position");
  glBindAttribLocation(id, kUvAttribute, "a_uv");
  glBindAttribLocation(id, kColorAttribute, "a_color");
  link(id);
  // A uniform that the program lacks is found at -1, and OpenGL ignores values set there. That
  // lets `use` set the stencil threshold without knowing which shader it has.
  return {.id = id,
          .unitsToClip = glGetUniformLocation(id, "u_unitsToClip"),
          .alphaThreshold = glGetUniformLocation(id, "u_alphaThreshold"),
          .hueAngles = glGetUniformLocation(id, "u_hueAngles"),
          .brightness = glGetUniformLocation(id, "u_bright")};
}

void ShaderProgram::use(const Material& material, Size visibleSize) const {
  // Must come first, because the uniform calls write to the program in use.
  glUseProgram(id);
  glUniform2f(unitsToClip, 2 / visibleSize.width, 2 / visibleSize.height);
  glUniform1f(alphaThreshold, material.stencil.alphaThreshold);
  if (const HueShift* hue = material.hue) {
    // Degrees become radians here. The shader weights r, g and b by each colour's share in the
    // pixel and adds a: pure red turns by r + a, a grey by a plus the mean of the three.
    glUniform4f(hueAngles, glm::radians(hue->r), glm::radians(hue->g), glm::radians(hue->b),
                glm::radians(hue->a));
    glUniform1f(brightness, hue->isBright ? kBrightness : 0);
  }
}

}  // namespace sg
