/*
 * Compiles one pair of GLSL ES sources into a program for a given shading and number of masks, by
 * putting two macros in front of the shared text. The constructor makes the program, binds the
 * attribute slots, links, and only then looks up the uniforms: slots take effect at the link, and
 * locations exist only after it. The setters write to whichever program is current, so use() has
 * to come before them. A refused link is logged, and construction goes on.
 */
#include "engine/render/program.h"

#include <GLES2/gl2.h>

#include "engine/base/log.h"
#include "engine/scene/numbers.h"

namespace brisolt {

namespace {

// The position goes through to_device for the screen and through each to_mask for that mask's
// texture coordinates. The mask arrays have to vanish when MASKS is 0, since GLSL ES has no arrays
// of length zero.
constexpr const char* vertex_source = R"(
attribute vec2 position;
attribute vec2 texture_position;
attribute vec4 color;
uniform mat3 to_device;
varying vec2 place;
varying vec4 tint;
#if MASKS > 0
uniform mat3 to_mask[MASKS];
varying vec2 mask_place[MASKS];
#endif

void main() {
  gl_Position = vec4((to_device * vec3(position, 1.0)).xy, 0.0, 1.0);
  place = texture_position;
  tint = color;
#if MASKS > 0
  for (int i = 0; i < MASKS; ++i) mask_place[i] = (to_mask[i] * vec3(position, 1.0)).xy;
#endif
})";

// Colours are premultiplied by alpha, which is why color_matrix clamps to old.a and not to 1. A
// mask scales all four channels by the mean of its red, green and blue, so a mid-grey mask halves
// colour and alpha alike. What values holds depends on the shading: three matrix rows, or a
// rectangle followed by parameters.
constexpr const char* fragment_source = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
uniform vec4 values[4];
varying vec2 place;
varying vec4 tint;
#if MASKS > 0
uniform sampler2D mask[MASKS];
varying vec2 mask_place[MASKS];
#endif

// For the distortions, values[0] is the picture's corner and size in its texture.
vec2 own_fractions() { return (place - values[0].xy) / values[0].zw; }
vec4 picture_at(vec2 fractions) { return texture2D(picture, values[0].xy + clamp(fractions, 0.0, 1.0) * values[0].zw); }

vec4 plain() { return texture2D(picture, place); }

vec4 color_matrix() {
  vec4 old = plain();
  return vec4(clamp(vec3(dot(values[0], old), dot(values[1], old), dot(values[2], old)), 0.0, old.a), old.a);
}

vec4 zoom_blur() {
  const int samples = 20;
  vec2 here = own_fractions();
  vec2 stride = (values[1].xy - here) * values[1].z / float(samples);
  vec4 sum = vec4(0.0);
  for (int i = 0; i < samples; ++i) sum += picture_at(here + stride * float(i));
  // The streaks would be cut off square at the picture's rim.
  vec2 inside = smoothstep(0.0, 0.2, min(here, 1.0 - here));
  return mix(picture_at(here), sum / float(samples), inside.x * inside.y);
}

vec4 wobble() {
  const float radians_across = 7.0;
  vec2 here = own_fractions();
  return picture_at(here + values[1].xy * sin(here.yx * radians_across + values[1].z + vec2(0.0, 1.5)));
}

void main() {
  vec4 result = SHADING() * tint;
#if MASKS > 0
  for (int i = 0; i < MASKS; ++i) result *= dot(texture2D(mask[i], mask_place[i]).rgb, vec3(1.0 / 3.0));
#endif
  gl_FragColor = result;
})";

// The names are pasted into the fragment shader through SHADING, so each must match a function
// there.
const char* function_name(Shading::Kind kind) {
  switch (kind) {
    case Shading::Kind::color_matrix: return "color_matrix";
    case Shading::Kind::zoom_blur: return "zoom_blur";
    case Shading::Kind::wobble: return "wobble";
    case Shading::Kind::plain: break;
  }
  return "plain";
}

// Deleting a shader that is still attached only marks it: the driver frees it together with the
// program.
void attach_shader(GLuint program, GLenum type, const std::string& source) {
  const GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

// A shader that failed to compile also makes the link fail, so this one check covers both steps.
void link(GLuint program) {
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return;
  std::array<char, 1024> reason{};
  glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
  logging::error("The graphics driver refuses a shader: {}", reason.data());
}

// The matrix is sent column by column, because OpenGL ES 2 cannot transpose it. A shift by (5, 7)
// becomes 1, 0, 0, 0, 1, 0, 5, 7, 1.
void set_map(GLint uniform, const Affine& map) {
  const auto f = [](double value) { return static_cast<float>(tamed(value)); };
  const std::array<float, 9> columns{f(map.x_axis.x), f(map.x_axis.y), 0, f(map.y_axis.x), f(map.y_axis.y), 0,
                                     f(map.origin.x), f(map.origin.y), 1};
  glUniformMatrix3fv(uniform, 1, GL_FALSE, columns.data());
}

}  // namespace

Program::Program(Shading::Kind kind, int masks) : id_(glCreateProgram()) {
  // For wobble under two masks, the text begins by defining SHADING as wobble and MASKS as 2.
  const std::string choices = fmt::format("#define SHADING {}\n#define MASKS {}\n", function_name(kind), masks);
  attach_shader(id_, GL_VERTEX_SHADER, choices + vertex_source);
  attach_shader(id_, GL_FRAGMENT_SHADER, choices + fragment_source);
  glBindAttribLocation(id_, position, "position");
  glBindAttribLocation(id_, texture_position, "texture_position");
  glBindAttribLocation(id_, color, "color");
  link(id_);

  // The sampler uniforms below are written to the current program. They stay with it, so once is
  // enough; picture is left at its initial value, unit 0.
  glUseProgram(id_);
  to_device_ = glGetUniformLocation(id_, "to_device");
  values_ = glGetUniformLocation(id_, "values");
  // Mask i reads unit i + 1. The count must not exceed most_masks, the length of to_mask_.
  for (int i = 0; i < masks; ++i) {
    to_mask_[i] = glGetUniformLocation(id_, fmt::format("to_mask[{}]", i).c_str());
    glUniform1i(glGetUniformLocation(id_, fmt::format("mask[{}]", i).c_str()), i + 1);
  }
}

Program::~Program() { glDeleteProgram(id_); }

void Program::use(const Affine& pixels_to_device) const {
  glUseProgram(id_);
  set_map(to_device_, pixels_to_device);
}

// Sends four vectors of four floats. The plain shading does not read them, and OpenGL ignores a
// write to location -1.
void Program::set_shading(const Shading& shading) const { glUniform4fv(values_, 4, shading.values.data()); }

void Program::set_mask(int number, const Affine& from_pixels) const { set_map(to_mask_[number], from_pixels); }

}  // namespace brisolt
