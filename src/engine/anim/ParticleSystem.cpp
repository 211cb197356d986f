/*
 * Emits short-lived sprites by a recipe read from a layout document. The constructor reads the
 * recipe once and starts the emission; after that each update first bears the particles that are
 * due, then ages and moves the living ones and drops the expired, and draw derives their looks
 * from their age. Random values are drawn only at birth, so a particle's course is fixed from then
 * on, apart from the recipe's shared drag and gravity.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <fmt/format.h>
#include <glm/trigonometric.hpp>

#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/widgets/layout/Attributes.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

/// What a value is drawn from, for each particle anew.
struct Range {
  float low;
  float high;

  float draw() const { return static_cast<float>(gRandom->real(low, high)); }
};

/// "3" or "0.4..0.8".
std::optional<Range> parseRange(std::string_view text) {
  // Without dots the position is npos, so the first substr takes the whole text, and "3" becomes
  // the range 3 to 3.
  const size_t dots = text.find("..");
  const auto low = parseFloat(text.substr(0, dots));
  const auto high = dots == std::string_view::npos ? low : parseFloat(text.substr(dots + 2));
  if (!low || !high) return std::nullopt;
  return Range{*low, *high};
}

Range readRange(Attributes& attributes, std::string_view name, float usual) {
  return attributes.read(name, parseRange).value_or(Range{usual, usual});
}

std::vector<SpriteFrame> readFrames(Attributes& attributes) {
  std::vector<SpriteFrame> frames;
  for (const auto name : attributes.words("frame"))
    frames.push_back(findSpriteFrame(fmt::format("#{}", name)));
  // One default frame stands in for none, since anyOf needs something to choose from.
  if (frames.empty()) frames.emplace_back();
  return frames;
}

std::optional<std::vector<Color>> parseColors(std::string_view text) {
  std::vector<Color> colors;
  for (const auto word : splitWords(text)) {
    const auto color = Color::parse(word);
    // One bad word rejects the whole list, and the recipe then falls back to white.
    if (!color) return std::nullopt;
    colors.push_back(*color);
  }
  // An empty list counts as unreadable too, which keeps the recipe's colours non-empty for anyOf.
  return colors.empty() ? std::nullopt : std::optional(colors);
}

template <class T>
const T& anyOf(const std::vector<T>& choices) {
  // The choices must not be empty: the upper bound would be -1. readFrames and the recipe's
  // fallback colour see to that.
  return choices[gRandom->integer(0, std::ssize(choices) - 1)];
}

}  // namespace

// The settings that all particles of a system share. The initialisers run in the order in which
// the fields are declared, not in that of the list. An absent duration means practically endless
// emission if there is a rate, and 0 otherwise, so that a pure burst is over after one update.
struct ParticleSystem::Recipe {
  explicit Recipe(Attributes&& attributes)
      : frames(readFrames(attributes)),
        colors(attributes.read("color", parseColors).value_or(std::vector{kWhite})),
        blend(attributes.flag("additive") == true ? BlendMode::kAdditive : BlendMode::kNormal),
        burst(attributes.number("burst").value_or(0)),
        rate(attributes.number("rate").value_or(0)),
        duration(attributes.number("duration").value_or(rate > 0 ? std::numeric_limits<float>::max() : 0)),
        drag(attributes.number("drag").value_or(0)),
        area(attributes.pair("area").value_or(Vec2{0, 0})),
        gravity(attributes.pair("gravity").value_or(Vec2{0, 0})),
        life(readRange(attributes, "life", 1)),
        speed(readRange(attributes, "speed", 0)),
        angle(attributes.read("angle", parseRange).value_or(Range{0, 360})),
        scale(readRange(attributes, "scale", 1)),
        endScale(readRange(attributes, "endScale", 1)),
        opacity(readRange(attributes, "opacity", 255)),
        endOpacity(readRange(attributes, "endOpacity", 0)),
        rotation(readRange(attributes, "rotation", 0)),
        spin(readRange(attributes, "spin", 0)) {}

  // Particles keep pointers into this vector, so it must not change while any of them lives; the
  // system holds its recipe as const.
  std::vector<SpriteFrame> frames;
  std::vector<Color> colors;
  BlendMode blend;
  // `rate` has to stay ahead of `duration`, whose default is worked out from it.
  float burst, rate, duration, drag;
  Vec2 area, gravity;
  Range life, speed, angle, scale, endScale, opacity, endOpacity, rotation, spin;
};

// One living particle, with its own draws from the recipe's ranges. `endScale` is a factor on
// `scale`, while `endOpacity` is an opacity of its own on the scale of 0 to 255.
struct ParticleSystem::Particle {
  const SpriteFrame* frame;
  Color color;
  Vec2 position, velocity;
  float life, scale, endScale, opacity, endOpacity, rotation, spin;
  float age = 0;
};

ParticleSystem::ParticleSystem(std::string_view file) : file_(file) {
  // Without a file, the recipe is made of defaults alone: no burst and no rate, so nothing is
  // emitted. The element has to outlive the building of the recipe, which reads from it.
  const Element nothing;
  recipe_ = std::make_unique<Recipe>(Attributes(file.empty() ? nothing : gLayouts->document(file)));
  resetSystem();
  scheduleUpdate();
}

// Defined here, where Recipe and Particle are complete, as the members that own them need for
// their destruction.
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::resetSystem() {
  particles_.clear();
  elapsed_ = 0;
  // The burst is merely booked as due; the next update bears it, unless stopSystem comes first.
  due_ = recipe_->burst;
  isEmitting_ = true;
}

size_t ParticleSystem::getParticleCount() const {
  return particles_.size();
}

// Builds a newborn in the emitter's own coordinates, somewhere in a rectangle of `area` centred on
// the node's origin. The direction is drawn in degrees, with 0 along the x axis, and combined with
// a separately drawn speed.
ParticleSystem::Particle ParticleSystem::makeParticle() const {
  const Recipe& recipe = *recipe_;
  constexpr Range kAcross{-0.5, 0.5};
  const float angle = glm::radians(recipe.angle.draw());
  return {.frame = &anyOf(recipe.frames),
          .color = anyOf(recipe.colors),
          .position = Vec2{kAcross.draw(), kAcross.draw()} * recipe.area,
          .velocity = Vec2{std::cos(angle), std::sin(angle)} * recipe.speed.draw(),
          .life = recipe.life.draw(),
          .scale = recipe.scale.draw(),
          .endScale = recipe.endScale.draw(),
          .opacity = recipe.opacity.draw(),
          .endOpacity = recipe.endOpacity.draw(),
          .rotation = recipe.rotation.draw(),
          .spin = recipe.spin.draw()};
}

void ParticleSystem::emit(double seconds) {
  // Only the time left of the duration counts, so a long last frame doesn't emit too many. A rate
  // of 10 over 0.25 s adds 2.5: two are born now and 0.5 waits for the next frame.
  due_ += recipe_->rate * std::min(seconds, recipe_->duration - elapsed_);
  for (; due_ >= 1; due_ -= 1) particles_.push_back(makeParticle());
  elapsed_ += seconds;
  isEmitting_ = elapsed_ < recipe_->duration;
}

void ParticleSystem::update(double seconds) {
  // Comes before the loop, so newborns already age and move by this whole step.
  if (isEmitting_) emit(seconds);
  const auto step = static_cast<float>(seconds);
  // Exponential decay makes the loss of speed independent of how time is cut into frames: a drag
  // of 2 leaves about 37% after half a second, in one step or in thirty.
  const float kept = std::exp(-recipe_->drag * step);
  for (Particle& particle : particles_) {
    particle.age += step;
    particle.velocity = particle.velocity * kept + recipe_->gravity * step;
    particle.position += particle.velocity * step;
    particle.rotation += particle.spin * step;
  }
  // Removal after ageing leaves draw only particles whose age is below their life, so its division
  // has a positive divisor.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  // Kept last, because leaving the parent may destroy this node; no member may be touched
  // afterwards.
  if (removesItself_ && !isEmitting_ && particles_.empty()) removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
  for (const Particle& particle : particles_) {
    const float progress = particle.age / particle.life;
    // With a scale of 2 and an end scale of 0.5, a particle halfway through its life is drawn at 2
    // * 0.75 = 1.5.
    const float scale = particle.scale * std::lerp(1.0F, particle.endScale, progress);
    DrawState own = state;
    own.transform = state.transform * Transform::of(particle.position, particle.rotation, {scale, scale});
    own.tint = state.tint * particle.color;
    // Multiplies the alpha, so the emitter's own fading and the colour's alpha both still count.
    own.tint.a *= std::lerp(particle.opacity, particle.endOpacity, progress) / 255;
    own.blend = recipe_->blend;
    const Size size = particle.frame->size;
    // The rectangle is centred on the origin, so that the particle turns and scales about its
    // middle.
    renderer.drawFrame(*particle.frame, {-size.width / 2, -size.height / 2, size.width, size.height}, own);
  }
}

NodePtr ParticleSystem::cloneSelf() const {
  // The copy starts its emission from the beginning; the living particles stay with the original.
  return create<ParticleSystem>(file_);
}

}  // namespace sg
