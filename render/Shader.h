// Shader: one GL program. Compile builds and links it from GLSL sources and throws a std::string
// with the error text when a stage does not compile or the program does not link. Users keep no
// Shader beyond one call: every use looks the program up by name again (GetShader).
#pragma once
#include <string>

#include "engine/Math.h"

struct Shader {
  unsigned int mId = 0;

  // The geometry source may be null. On a failure every object made so far is deleted, mId is 0,
  // and the error text is thrown: "ERROR:: " + stage + " Couldnt COMPILE! \n " + log, or
  // "ERROR:: PROGRAM Couldnt LINK! \n " + log.
  void Compile(const char* vertexSource, const char* fragmentSource, const char* geometrySource);
  // Throws the error text when the object's compile status (or, for type "PROGRAM", the link
  // status) is zero; the log is cut to 1023 characters.
  static void CheckErrors(unsigned int object, std::string type);

  // Writes a uniform of this program by name; with useFirst the program is made current first,
  // otherwise the write goes to whatever program is current.
  void SetFloat(const char* name, float value, bool useFirst);
  void SetVec2(const char* name, const Vec2& value, bool useFirst);
};
