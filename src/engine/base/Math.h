// Vectors, colours, boxes, and the game's one rounding and one narrowing conversion.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <glm/glm.hpp>
#include <limits>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = 3.14159265358979f;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// An upright rectangle; y grows upwards.
struct Box {
  Vec2 min{0}, max{0};

  static Box Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
  Vec2 Center() const { return (min + max) / 2.f; }
  Vec2 Size() const { return max - min; }
  Vec2 Extents() const { return Size() / 2.f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Box& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
  }
  bool operator==(const Box&) const = default;
};

// A placement in the plane, with a depth carried along.
struct Affine {
  Vec2 xAxis{1, 0}, yAxis{0, 1};
  Vec3 origin{0};
  float zScale = 1;

  Vec2 Apply(Vec2 p) const { return xAxis * p.x + yAxis * p.y + Vec2(origin); }
  Vec3 Apply(Vec3 p) const { return {Apply(Vec2(p)), origin.z + zScale * p.z}; }
  Box Apply(const Box& box) const;
  // An axis that has collapsed to nothing maps to 0.
  Vec3 Undo(Vec3 p) const;
  Affine operator*(const Affine& inner) const;
};

inline float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

// These three clamp `t` to 0..1; glm::mix does not.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
template <glm::length_t N>
glm::vec<N, float> Lerp(glm::vec<N, float> a, glm::vec<N, float> b, float t) {
  return a + (b - a) * Clamp01(t);
}
inline Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// The unit vector, or zero for a vector too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
  float length = glm::length(v);
  return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}

template <glm::length_t N>
glm::vec<N, float> MoveTowards(glm::vec<N, float> from, glm::vec<N, float> to, float step) {
  float distance = glm::length(to - from);
  return distance <= step || distance == 0 ? to : from + (to - from) / distance * step;
}

// Degrees, counter-clockwise from the positive x axis.
inline float AngleOf(Vec2 direction) { return glm::degrees(std::atan2(direction.y, direction.x)); }

template <std::floating_point T>
T RoundHalfEven(T value) {
  return std::nearbyint(value);
}

// Truncates toward zero and stops at the ends of `Whole`. Not-a-number gives 0.
template <std::signed_integral Whole>
constexpr Whole Saturate(double value) {
  using Limits = std::numeric_limits<Whole>;
  if (value != value) return 0;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Whole>(value);
}

inline int RoundToInt(double value) { return Saturate<int>(RoundHalfEven(value)); }

template <std::signed_integral Whole>
constexpr Whole SaturatingAdd(Whole a, std::type_identity_t<Whole> b) {
  Whole sum;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<Whole>::max() : std::numeric_limits<Whole>::min();
}

}  // namespace engine

using engine::Color;
using engine::Vec2;
using engine::Vec3;
