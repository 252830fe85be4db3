/*
 * Multiplies matrices, folds transform factors into existing ones and prints vectors. Both
 * products are built in a separate local matrix, so a statement such as *this = f * *this still
 * reads the old elements while the result takes shape. Since a new factor goes on the left, the
 * call made last acts on a point last: Scale(2, 2) and then Translate(5, 0) takes (1, 0) to (7,
 * 0), while the opposite order gives (12, 0).
 */
#include "engine/Math.h"

#include <cmath>

std::ostream& operator<<(std::ostream& out, const Vec2& v) {
  out << "Vec2(" << v.x << ", " << v.y << ")" << std::endl;
  return out;
}

Mat3 Mat3::operator*(const Mat3& b) const {
  Mat3 r;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      float sum = 0.0f;
      for (int k = 0; k < 3; ++k) sum += (*this)(row, k) * b(k, col);
      r(row, col) = sum;
    }
  return r;
}

void Mat3::Rotation(float radians) {
  // Sine and cosine in double precision, rounded back to float.
  const float c = static_cast<float>(std::cos(static_cast<double>(radians)));
  const float s = static_cast<float>(std::sin(static_cast<double>(radians)));
  m[0] = c; m[1] = -s;
  m[3] = s; m[4] = c;
}

void Mat3::Scale(const Vec2& s) {
  Mat3 f;
  f.m[0] = s.x;
  f.m[4] = s.y;
  *this = f * *this;
}

void Mat3::Translate(const Vec2& t) {
  Mat3 f;
  f.m[2] = t.x;
  f.m[5] = t.y;
  *this = f * *this;
}

// A positive angle turns the x axis towards the y axis: 90 degrees takes (1, 0) to about (0, 1).
// The turn is about the origin, so a translation already in the matrix is turned as well.
void Mat3::Rotate(float degrees) {
  Mat3 f;
  f.Rotation(degrees * kDegToRad);
  *this = f * *this;
}

void Mat4::Identity() { *this = Mat4(); }

Mat4 Mat4::operator*(const Mat4& b) const {
  Mat4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += (*this)(row, k) * b(k, col);
      r(row, col) = sum;
    }
  return r;
}

void Mat4::Assign(const Mat4& b) {
  for (int i = 0; i < 16; ++i) m[i] = b.m[i];
}

void Mat4::RotateZ(float degrees) {
  const double a = static_cast<double>(degrees * kDegToRad);
  const float c = static_cast<float>(std::cos(a));
  const float s = static_cast<float>(std::sin(a));
  Mat4 f;
  f.m[0] = c; f.m[1] = -s;
  f.m[4] = s; f.m[5] = c;
  *this = f * *this;
}
