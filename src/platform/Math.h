#pragma once

#include <cmath>

namespace platform {

// Plain value types shared by the scene, the tweens and later the renderer.
struct Vector2 {
	float x = 0, y = 0;

	friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
	friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
	friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
	friend bool operator==(Vector2, Vector2) = default;
	float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
	float x = 0, y = 0, z = 0;

	friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
	friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
	friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
	friend bool operator==(Vector3, Vector3) = default;
	Vector2 XY() const { return {x, y}; }
};

// Colour with components from 0 to 1, alpha included.
struct Color {
	float r = 1, g = 1, b = 1, a = 1;

	friend bool operator==(Color, Color) = default;
	Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

} // namespace platform
