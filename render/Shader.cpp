/*
 * Turns GLSL text into a linked GL program and writes float and vec2 uniforms into it. Compile
 * builds the stages one after another, links them and stores the program in mId; CheckErrors turns
 * a zero status into a throw, which is how both steps report failure. The setters look uniforms up
 * in mId, so they need a Compile that returned normally.
 */
#include "render/Shader.h"

#include <GL/glew.h>

namespace {
constexpr int kLogSize = 1024;

GLuint CompileStage(GLenum stage, const char* source, const char* type) {
  const GLuint object = glCreateShader(stage);
  glShaderSource(object, 1, &source, nullptr);
  glCompileShader(object);
  try {
    // A throw here means the id is never returned, so Compile's variable is still 0 and its
    // cleanup cannot reach this object; it has to be deleted on the spot.
    Shader::CheckErrors(object, type);
  } catch (...) {
    glDeleteShader(object);
    throw;
  }
  return object;
}
}  // namespace

void Shader::Compile(const char* vertexSource, const char* fragmentSource, const char* geometrySource) {
  // A failed stage or link leaves nothing behind: neither shader objects nor a program that would
  // be registered as if it were usable.
  GLuint vertex = 0, fragment = 0, geometry = 0, program = 0;
  auto deleteStages = [&] {
    if (vertex != 0) glDeleteShader(vertex);
    if (fragment != 0) glDeleteShader(fragment);
    if (geometry != 0) glDeleteShader(geometry);
  };
  try {
    vertex = CompileStage(GL_VERTEX_SHADER, vertexSource, "Vertex Shader");
    fragment = CompileStage(GL_FRAGMENT_SHADER, fragmentSource, "Fragment Shader");
    if (geometrySource != nullptr) geometry = CompileStage(GL_GEOMETRY_SHADER, geometrySource, "Geometry Shader");
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    if (geometry != 0) glAttachShader(program, geometry);
    glLinkProgram(program);
    CheckErrors(program, "PROGRAM");
  } catch (...) {
    deleteStages();
    if (program != 0) glDeleteProgram(program);
    mId = 0;
    throw;
  }
  // Deleting an attached shader only marks it: GL keeps it until the program lets go of it, so the
  // linked program stays usable.
  deleteStages();
  mId = program;
}

void Shader::CheckErrors(unsigned int object, std::string type) {
  GLint status = 0;
  char log[kLogSize] = {};
  if (type == "PROGRAM") {
    glGetProgramiv(object, GL_LINK_STATUS, &status);
    if (status != 0) return;
    glGetProgramInfoLog(object, kLogSize, nullptr, log);
    // type is a std::string, so the whole sum is one too; a handler for std::exception does not
    // catch it.
    throw "ERROR:: " + type + " Couldnt LINK! \n " + log;
  }
  glGetShaderiv(object, GL_COMPILE_STATUS, &status);
  if (status != 0) return;
  glGetShaderInfoLog(object, kLogSize, nullptr, log);
  throw "ERROR:: " + type + " Couldnt COMPILE! \n " + log;
}

void Shader::SetFloat(const char* name, float value, bool useFirst) {
  if (useFirst) glUseProgram(mId);
  // A name that is not an active uniform gives location -1, which glUniform1f ignores without an
  // error.
  glUniform1f(glGetUniformLocation(mId, name), value);
}

void Shader::SetVec2(const char* name, const Vec2& value, bool useFirst) {
  if (useFirst) glUseProgram(mId);
  glUniform2f(glGetUniformLocation(mId, name), value.x, value.y);
}
