/*
 * Tests the shader code against a real OpenGL context, from compiling source text up to the pixels
 * a program draws. The first tests hand small inline sources to a Shader or to the loader and look
 * at the thrown text, the program id and the uniform values. The fixture tests load the
 * repository's shader folder and ask the driver what each linked program really uses, so a
 * mismatch with the data fed to it shows up here. The last test draws two overlapping quads and
 * reads a pixel back. A GLWindow has to exist before any GL call, so each test creates one first.
 */
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/Assets.h"
#include "render/Shader.h"
#include "render/Texture.h"
#include "tests/support/TestSupport.h"

namespace {
const char* const kVertex = "#version 330 core\nvoid main() { gl_Position = vec4(0.0); }\n";
const char* const kFragment = "#version 330 core\nout vec4 c;\nvoid main() { c = vec4(1.0); }\n";
const char* const kBroken = "#version 330 core\nvoid main() { this is not glsl }\n";

// The text Compile throws, or "" when it succeeds.
std::string CompileError(const char* vertex, const char* fragment, Shader& shader) {
  // Compile reports failure by throwing a std::string, so only that type is caught; an exception
  // of another type would escape and fail the test by itself.
  try {
    shader.Compile(vertex, fragment, nullptr);
  } catch (const std::string& error) {
    return error;
  }
  return "";
}

// compare clamps to the length of text, so a text shorter than the prefix compares unequal instead
// of reading past its end.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

// The shader folder of the repository, compiled into the registry.
class CommittedShaders : public testing::Test {
 protected:
  // The fixture's members are built before SetUp runs, so the window already exists when the
  // loader compiles, and whatever the loader prints is kept for the tests to inspect.
  void SetUp() override {
    mOutput = CaptureOutput([] { LoadAllShaders("../shaders/"); });
  }
  DataTree mTree{{"shaders"}};
  GLWindow mWindow;
  std::string mOutput;
};
}  // namespace

TEST(ShaderCompile, EachFailureThrowsItsErrorTextAndLeavesNoProgram) {
  GLWindow window;
  struct Case {
    const char* vertex;
    const char* fragment;
    const char* prefix;
  };
  const Case cases[] = {
      {kBroken, kFragment, "ERROR:: Vertex Shader Couldnt COMPILE! \n "},
      {kVertex, kBroken, "ERROR:: Fragment Shader Couldnt COMPILE! \n "},
      // Each stage compiles alone; the program has no fragment main to link.
      {kVertex, "#version 330 core\nout vec4 c;\n", "ERROR:: PROGRAM Couldnt LINK! \n "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix);
    Shader shader;
    const std::string error = CompileError(c.vertex, c.fragment, shader);
    EXPECT_TRUE(StartsWith(error, c.prefix)) << error;
    // Strictly greater, because a bare prefix would mean that the driver's message was lost.
    EXPECT_GT(error.size(), std::string(c.prefix).size()) << "the driver's log follows";
    // At most 1023 characters of log may follow the prefix, which is what a 1024-byte buffer holds
    // beside its terminating zero.
    EXPECT_LE(error.size(), std::string(c.prefix).size() + 1023);
    // A failed compile must leave the id at 0, the value GL never gives to a real program.
    EXPECT_EQ(shader.mId, 0u);
  }
  Shader good;
  EXPECT_EQ(CompileError(kVertex, kFragment, good), "");
  // glIsProgram is false for 0, so this also proves that Compile stored a real id.
  EXPECT_TRUE(glIsProgram(good.mId));
  glDeleteProgram(good.mId);
}

TEST(ShaderCompile, TheLoaderPrintsTheErrorAndRegistersProgramZero) {
  DataTree tree;
  GLWindow window;
  tree.Write("shaders/bad.vert", kBroken);
  tree.Write("shaders/bad.frag", kFragment);
  // Unlike Compile, the loader lets no exception out: the same error text has to arrive on the
  // output instead.
  const std::string out = CaptureOutput([] { LoadShader("bad", "../shaders/bad.vert", "../shaders/bad.frag"); });
  EXPECT_TRUE(StartsWith(out, "ERROR:: Vertex Shader Couldnt COMPILE! \n ")) << out;
  EXPECT_EQ(out.back(), '\n');
  // The count is needed beside the id check, since it proves the name has an entry whose value is
  // 0 rather than no entry at all.
  EXPECT_EQ(ShaderRegistry.count("bad"), 1u);
  EXPECT_EQ(GetShader("bad"), 0u);
}

TEST(ShaderUniforms, SetFloatAndSetVec2WriteByNameIntoTheCurrentOrTheirOwnProgram) {
  GLWindow window;
  // Both uniforms feed the output colour. A linker may drop an unused one, and
  // glGetUniformLocation would then return -1 and leave nothing to read back.
  const char* fragment =
      "#version 330 core\nuniform float f;\nuniform vec2 v;\nout vec4 c;\nvoid main() { c = vec4(f, v, 1.0); }\n";
  Shader a, b;
  ASSERT_EQ(CompileError(kVertex, fragment, a), "");
  ASSERT_EQ(CompileError(kVertex, fragment, b), "");
  a.SetFloat("f", 0.25f, true);
  a.SetVec2("v", Vec2(3.0f, 4.0f), true);
  b.SetFloat("missing", 1.0f, true);  // a uniform the program lacks: ignored
  // Makes b current explicitly, so the next write does not depend on which program the calls above
  // left in use.
  glUseProgram(b.mId);
  a.SetFloat("f", 0.75f, false);  // without useFirst the write goes to the current program, b
  float f = 0.0f, v[2] = {};
  glGetUniformfv(a.mId, glGetUniformLocation(a.mId, "f"), &f);
  glGetUniformfv(a.mId, glGetUniformLocation(a.mId, "v"), v);
  // Still 0.25 and not 0.75: the last write went through the object a but must not have reached
  // a's program.
  EXPECT_FLOAT_EQ(f, 0.25f);
  EXPECT_FLOAT_EQ(v[0], 3.0f);
  EXPECT_FLOAT_EQ(v[1], 4.0f);
  glGetUniformfv(b.mId, glGetUniformLocation(b.mId, "f"), &f);
  EXPECT_FLOAT_EQ(f, 0.75f);
  // A program that is still current is only marked for deletion, so it is released first.
  glUseProgram(0);
  glDeleteProgram(a.mId);
  glDeleteProgram(b.mId);
}

TEST_F(CommittedShaders, AllSevenCompileAndLinkWithoutAWord) {
  EXPECT_EQ(mOutput, "");
  for (const char* name : {"default", "brightFilter", "particles", "UI", "font", "textureToScreen", "corruptionBlend"})
    EXPECT_NE(GetShader(name), 0u) << name;
  // With the seven names above all found, a size of 7 means the loader registered nothing else.
  EXPECT_EQ(ShaderRegistry.size(), 7u);
}

TEST_F(CommittedShaders, EachProgramUsesTheUniformsAndInputsItIsFed) {
  struct Case {
    const char* program;
    // Locations of the vertex attributes, not their names; the buffer layout on the drawing side
    // is tied to these numbers. The empty set for particles means that it takes no vertex
    // attributes at all.
    std::set<GLint> inputs;
    std::vector<const char*> uniforms;
  };
  const Case cases[] = {
      {"default", {0, 1, 2, 3}, {"projection", "lavaDistortion", "timer"}},
      {"brightFilter", {0, 1, 2, 3}, {"projection"}},
      {"UI", {0, 1, 2, 3}, {"projection"}},
      {"font", {0, 1, 2}, {"projection"}},
      {"particles", {}, {"projection", "drawInUI", "camOffset", "camDims"}},
      {"textureToScreen",
       {0, 1},
       {"projection", "image", "addImage", "RippleOn", "BlurType", "UseContrast", "AddTexColor", "AntiOcclusionPass",
        "contrast", "RippleCenter", "radius", "aspectRatio", "vignetteStr"}},
      {"corruptionBlend",
       {0, 1},
       {"projection", "corruptedImage", "pureImage", "noiseImage", "noiseOffset", "pureCenterWorld", "pureRange",
        "falloff", "bumpScalar"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    const GLuint program = GetShader(c.program);
    ASSERT_NE(program, 0u);
    // The location is also -1 for a uniform that is declared but never used, so this demands that
    // the shader really reads it.
    for (const char* uniform : c.uniforms) EXPECT_NE(glGetUniformLocation(program, uniform), -1) << uniform;
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_ATTRIBUTES, &count);
    std::set<GLint> inputs;
    for (GLint i = 0; i < count; ++i) {
      char name[64];
      GLint size = 0;
      GLenum type = 0;
      glGetActiveAttrib(program, static_cast<GLuint>(i), sizeof(name), nullptr, &size, &type, name);
      // Built-in inputs such as gl_VertexID may be listed as active attributes but have no
      // location, so they are skipped.
      if (std::string(name).compare(0, 3, "gl_") != 0) inputs.insert(glGetAttribLocation(program, name));
    }
    // Compared as whole sets, so an extra active input fails just as a missing one does.
    EXPECT_EQ(inputs, c.inputs);
  }
}

TEST_F(CommittedShaders, TheParticleRecordsAre64BytesAtBindingPointOne) {
  const GLuint program = GetShader("particles");
  const GLuint block = glGetProgramResourceIndex(program, GL_SHADER_STORAGE_BLOCK, "Particles");
  ASSERT_NE(block, GL_INVALID_INDEX);
  const GLenum bindingProperty = GL_BUFFER_BINDING;
  // Starts at -1 so that a query that writes nothing cannot pass for binding 1.
  GLint binding = -1;
  glGetProgramResourceiv(program, GL_SHADER_STORAGE_BLOCK, block, 1, &bindingProperty, 1, nullptr, &binding);
  EXPECT_EQ(binding, 1);
  struct Field {
    const char* name;
    GLint offset;
  };
  // The fields follow each other without gaps: color takes 16 bytes from 16, so rotation starts at
  // 32, and inFront at 60 plus its 4 bytes ends the record at 64. The code that fills the buffer
  // has to use the same offsets.
  const Field fields[] = {{"position", 0}, {"scale", 8}, {"color", 16}, {"rotation", 32}, {"life", 36},
                          {"velocity", 40}, {"lifeAtSpawn", 48}, {"scaleAtSpawn", 52}, {"rotationRate", 56},
                          {"inFront", 60}};
  for (const Field& f : fields) {
    SCOPED_TRACE(f.name);
    // The driver lists a top-level array of structs through its element 0, under the block's name,
    // as in Particles.particles[0].life.
    const std::string name = std::string("Particles.particles[0].") + f.name;
    const GLuint variable = glGetProgramResourceIndex(program, GL_BUFFER_VARIABLE, name.c_str());
    if (variable == GL_INVALID_INDEX) continue;  // a field the shader does not read may be left out
    const GLenum properties[2] = {GL_OFFSET, GL_TOP_LEVEL_ARRAY_STRIDE};
    GLint values[2] = {-1, -1};
    glGetProgramResourceiv(program, GL_BUFFER_VARIABLE, variable, 2, properties, 2, nullptr, values);
    EXPECT_EQ(values[0], f.offset);
    // The stride is the distance from one record to the next; a wrong one would shift every record
    // after the first.
    EXPECT_EQ(values[1], 64);
  }
}

TEST(SpriteDepthMapping, ASpriteOfSmallerDepthHidesOneOfGreaterDepthWhateverTheDrawOrder) {
  DataTree tree({"shaders"});
  GLWindow window;
  ASSERT_NE(LoadShader("default", "../shaders/default.vert", "../shaders/default.frag"), 0u);
  // The camera's projection at zoom 1 with the view's top-left corner at the world origin.
  const float projection[16] = {0.0025f, 0, 0, -1, 0, -0.004f, 0, 1, 0, 0, -1, 0, 0, 0, 0, 1};
  const GLuint program = GetShader("default");
  glUseProgram(program);
  // The matrix is written row by row, so GL_TRUE has it transposed. x = 800 gives 0.0025 * 800 - 1
  // = 1 and y = 500 gives -0.004 * 500 + 1 = -1, so world y grows downward on the screen.
  glUniformMatrix4fv(glGetUniformLocation(program, "projection"), 1, GL_TRUE, projection);
  glUniform1i(glGetUniformLocation(program, "lavaDistortion"), 0);

  Texture2D white;
  const unsigned char pixel[4] = {255, 255, 255, 255};
  white.Generate(1, 1, pixel);
  glBindTexture(GL_TEXTURE_2D, white.mId);

  // Two quads over the whole 800 x 500 view: nearer (depth -400) green, farther (-100) red.
  auto quad = [](float r, float g, float depth, std::vector<float>& out) {
    // Two triangles of three corners each. A vertex is nine floats: position, texture coordinate,
    // four colour values and depth.
    const float corners[6][2] = {{0, 0}, {800, 500}, {800, 0}, {0, 0}, {0, 500}, {800, 500}};
    for (const auto& c : corners) out.insert(out.end(), {c[0], c[1], 0.0f, 0.0f, r, g, 0.0f, 1.0f, depth});
  };
  GLuint array = 0, buffer = 0;
  glGenVertexArrays(1, &array);
  glGenBuffers(1, &buffer);
  glBindVertexArray(array);
  // glVertexAttribPointer records the buffer bound at the time of the call, so the bind must come
  // first. The later glBufferData calls refill the same buffer and the pointers stay valid.
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  const int sizes[4] = {2, 2, 4, 1};
  const int offsets[4] = {0, 8, 16, 32};
  for (GLuint i = 0; i < 4; ++i) {
    // The stride of 36 bytes is nine floats; depth is the last one, at offset 32 after 2 + 2 + 4
    // floats.
    glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, 36, reinterpret_cast<const void*>(static_cast<intptr_t>(offsets[i])));
    glEnableVertexAttribArray(i);
  }
  glEnable(GL_DEPTH_TEST);
  // With the near quad first the far one must be rejected; with it last it must overwrite. One
  // order alone could pass without any depth test.
  for (bool nearFirst : {true, false}) {
    SCOPED_TRACE(nearFirst ? "near drawn first" : "far drawn first");
    std::vector<float> vertices;
    if (nearFirst) quad(0, 1, -400.0f, vertices);
    quad(1, 0, -100.0f, vertices);
    if (!nearFirst) quad(0, 1, -400.0f, vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(), GL_STATIC_DRAW);
    glClearColor(0, 0, 0, 1);
    // Depth is cleared too, or the second round would be tested against what the first one left.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, 12);
    unsigned char shown[4] = {};
    glReadPixels(750, 421, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, shown);
    EXPECT_EQ(shown[0], 0);
    // The background is black, so full green with no red proves that the near quad was drawn and
    // won.
    EXPECT_EQ(shown[1], 255);
  }
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
  glDeleteBuffers(1, &buffer);
  glDeleteVertexArrays(1, &array);
  glDeleteTextures(1, &white.mId);
}
