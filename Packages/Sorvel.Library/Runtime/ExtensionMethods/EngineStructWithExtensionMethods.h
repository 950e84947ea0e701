/*
 * Builds modified copies of small value types: the input arrives by value or as a read-only span,
 * so the caller's data stays unchanged and only the returned value carries the change. The type of
 * the first argument selects the overload, and with it whether components are floats, ints or
 * bytes. Results are brace-initialised by position, so components must be listed in the order the
 * type expects.
 */
#pragma once
#include <cstdint>
#include <span>
#include <vector>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "Platform/Core/Color.h"
#include "Platform/Render/Color32.h"

// Copies of vectors and colours with one component replaced or moved.
namespace Sorvel::EngineStructWithExtensionMethods {

inline glm::vec2 WithX(glm::vec2 self, float x) { return {x, self.y}; }
inline glm::vec2 WithY(glm::vec2 self, float y) { return {self.x, y}; }
// Offsets instead of replacing: {1, 2} with 5 gives {6, 2}, where WithX gives {5, 2}.
inline glm::vec2 AddX(glm::vec2 self, float x) { return {self.x + x, self.y}; }
inline glm::vec2 AddY(glm::vec2 self, float y) { return {self.x, self.y + y}; }

inline glm::ivec2 WithX(glm::ivec2 self, int x) { return {x, self.y}; }
inline glm::ivec2 WithY(glm::ivec2 self, int y) { return {self.x, y}; }
// 32-bit wrap-around, done in unsigned arithmetic so it is defined.
inline glm::ivec2 AddX(glm::ivec2 self, int x) {
    // Adding 1 to an x of 2147483647 gives -2147483648; y passes through unchanged.
    return {static_cast<int>(static_cast<uint32_t>(self.x) + static_cast<uint32_t>(x)), self.y};
}
inline glm::ivec2 AddY(glm::ivec2 self, int y) {
    return {self.x, static_cast<int>(static_cast<uint32_t>(self.y) + static_cast<uint32_t>(y))};
}

inline glm::vec3 WithX(glm::vec3 self, float x) { return {x, self.y, self.z}; }
inline glm::vec3 WithY(glm::vec3 self, float y) { return {self.x, y, self.z}; }
inline glm::vec3 WithZ(glm::vec3 self, float z) { return {self.x, self.y, z}; }

inline glm::ivec3 WithX(glm::ivec3 self, int x) { return {x, self.y, self.z}; }
inline glm::ivec3 WithY(glm::ivec3 self, int y) { return {self.x, y, self.z}; }
inline glm::ivec3 WithZ(glm::ivec3 self, int z) { return {self.x, self.y, z}; }

// Channels are replaced as given, without clamping.
inline Platform::Color WithR(Platform::Color self, float r) { return {r, self.g, self.b, self.a}; }
inline Platform::Color WithG(Platform::Color self, float g) { return {self.r, g, self.b, self.a}; }
inline Platform::Color WithB(Platform::Color self, float b) { return {self.r, self.g, b, self.a}; }
inline Platform::Color WithA(Platform::Color self, float a) { return {self.r, self.g, self.b, a}; }

// Applies the single-colour WithA to each element in order. The new vector has the span's length,
// so an empty span gives an empty vector.
inline std::vector<Platform::Color> WithA(std::span<const Platform::Color> self, float a) {
    std::vector<Platform::Color> result;
    result.reserve(self.size());
    for (const Platform::Color& c : self) result.push_back(WithA(c, a));
    return result;
}

// Channels are bytes, so an int argument is already converted at the call: 300 arrives as 44.
inline Platform::Color32 WithR(Platform::Color32 self, uint8_t r) { return {r, self.g, self.b, self.a}; }
inline Platform::Color32 WithG(Platform::Color32 self, uint8_t g) { return {self.r, g, self.b, self.a}; }
inline Platform::Color32 WithB(Platform::Color32 self, uint8_t b) { return {self.r, self.g, b, self.a}; }
inline Platform::Color32 WithA(Platform::Color32 self, uint8_t a) { return {self.r, self.g, self.b, a}; }

}  // namespace Sorvel::EngineStructWithExtensionMethods
