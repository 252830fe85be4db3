// Small vector and matrix types shared by the whole program.
// Matrices are stored row by row and used with column vectors; the builders multiply the new
// factor on the left (M := F * M). Upload a Mat4 to a shader with transposition on.
#pragma once
#include <ostream>

struct Vec2 {
  float x = 0.0f, y = 0.0f;
  Vec2() = default;
  Vec2(float x_, float y_) : x(x_), y(y_) {}
  Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
  bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
  bool operator!=(const Vec2& o) const { return !(*this == o); }
};
std::ostream& operator<<(std::ostream& out, const Vec2& v);

struct Vec3 {
  float x = 0.0f, y = 0.0f, z = 0.0f;
  Vec3() = default;
  Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  bool operator==(const Vec3& o) const { return x == o.x && y == o.y && z == o.z; }
};

// RGBA, each 0..1.
struct Color {
  float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
  Color() = default;
  Color(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
  bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// Degrees to radians, the float nearest to 0.017453292.
constexpr float kDegToRad = 0.017453292f;

struct Mat3 {
  float m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  float& operator()(int r, int c) { return m[3 * r + c]; }
  float operator()(int r, int c) const { return m[3 * r + c]; }
  Mat3 operator*(const Mat3& b) const;
  // Writes elements 0, 1, 3, 4 only; callers start from an identity.
  void Rotation(float radians);
  void Scale(const Vec2& s);        // M := S * M
  void Translate(const Vec2& t);    // M := T * M
  void Rotate(float degrees);       // M := R * M
  Vec2 TransformPoint(const Vec2& p) const { return {m[0] * p.x + m[1] * p.y + m[2], m[3] * p.x + m[4] * p.y + m[5]}; }
};

struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  float& operator()(int r, int c) { return m[4 * r + c]; }
  float operator()(int r, int c) const { return m[4 * r + c]; }
  void Identity();
  Mat4 operator*(const Mat4& b) const;
  void Assign(const Mat4& b);
  void RotateZ(float degrees);      // M := Rz * M
};
