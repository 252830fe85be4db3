/*
 * Exercises the global asset registries for textures, animations, shaders, fonts and folder
 * listings against files written into a temporary data tree. What a test writes as art/x is what
 * the loaders read as ../art/x, so the tree has to be built before a load. A load either uploads
 * to GL at once, which needs an open window, or, with the calling thread's DeferredLoadFlag
 * raised, decodes the image and queues it in PendingTextures. FinishAssetLoading later uploads
 * that queue and refreshes the animations that refer to it. The registries outlive a single test,
 * and UnloadAllAssets is what empties them.
 */
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/Assets.h"
#include "engine/FrameLoop.h"
#include "tests/support/TestSupport.h"

namespace {
// The smallest vertex and fragment pair that compiles and links, since the tests only need a
// usable program id and draw nothing with it.
const char* const kVertex = "#version 330 core\nvoid main() { gl_Position = vec4(0.0); }\n";
const char* const kFragment = "#version 330 core\nout vec4 c;\nvoid main() { c = vec4(1.0); }\n";

// A std::map iterates in key order, so expected lists have to be written sorted.
std::vector<std::string> Keys(const std::map<std::string, Texture2D>& registry) {
  std::vector<std::string> keys;
  for (const auto& entry : registry) keys.push_back(entry.first);
  return keys;
}

// Raises this thread's deferred-load flag for a scope, as a level preload does.
struct Deferring {
  // The flag belongs to the thread that constructs this object, so loads on another thread are not
  // deferred by it.
  Deferring() { DeferredLoadFlag = true; }
  // Lowering it in the destructor also covers a test that returns early from a failed ASSERT. The
  // flag is set to false rather than restored, so an inner scope would end the outer one too.
  ~Deferring() { DeferredLoadFlag = false; }
};
}  // namespace

// ---- The .anim reader ---------------------------------------------------------------------------

TEST(AnimationFile, ReadsTheFiveTokensOfATableOfFiles) {
  // Each case gets its own .anim file and compares the whole resulting record, including the
  // fields that stay at zero when a token is missing or bad.
  DataTree tree;
  struct Case {
    const char* text;  // null: no file
    int across, down;
    float endFrame, secondsPerFrame;
    bool continuous;
    const char* textureName;
    const char* texturePath;  // the file the texture is read from, or "" for none
  };
  // The end frame is across times down, so 3 by 2 gives 6 and 0 by 5 gives 0. The texture's name
  // stops at the first dot while its path keeps the whole file name: walk.sheet.png is registered
  // as walk but read from ../art/walk.sheet.png. A bad token keeps what was read before it, here
  // the 2 across, and an image name that leaves the folder drops the texture but not the numbers.
  // The image names differ between cases because a name already registered is not queued again.
  const Case cases[] = {
      {"3 2 0.1 hero.png 1", 3, 2, 6.0f, 0.1f, true, "hero", "../art/hero.png"},
      {"4\n1\n0.25\nwalk.sheet.png\n0", 4, 1, 4.0f, 0.25f, false, "walk", "../art/walk.sheet.png"},
      {"2 2 0.5 a.png 1 and then 99 more words", 2, 2, 4.0f, 0.5f, true, "a", "../art/a.png"},
      {"0 5 0.1 z.png 0", 0, 5, 0.0f, 0.1f, false, "z", "../art/z.png"},
      {"2 three 0.1 b.png 1", 2, 0, 0.0f, 0.0f, false, "", ""},  // reading stops at the bad token
      {"2 2 0.1 ../escape.png 1", 2, 2, 4.0f, 0.1f, true, "", ""},
      {"", 0, 0, 0.0f, 0.0f, false, "", ""},
      {nullptr, 0, 0, 0.0f, 0.0f, false, "", ""},
  };
  Deferring preload;  // texture loads only decode and queue: no GL context is needed
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text != nullptr ? c.text : "(no file)");
    const std::string name = "anim" + std::to_string(index++);
    const std::string path = "../art/" + name + ".anim";
    if (c.text != nullptr) tree.Write("art/" + name + ".anim", c.text);
    // The queue is global and would still hold the previous case's entry, which would break the
    // size check of one below.
    PendingTextures.clear();
    Animation a;
    const std::string out = CaptureOutput([&] { a = LoadAnimationFile(name, path, "../art/"); });
    EXPECT_EQ(a.mXFrames, c.across);
    EXPECT_EQ(a.mYFrames, c.down);
    EXPECT_EQ(a.mStartFrame, 0.0f);
    EXPECT_FLOAT_EQ(a.mEndFrame, c.endFrame);
    EXPECT_FLOAT_EQ(a.mAnimSpeed, c.secondsPerFrame);
    EXPECT_EQ(a.mContinuous, c.continuous);
    EXPECT_EQ(a.mTexture.mName, c.textureName);
    EXPECT_EQ(a.mTexture.mId, 0u);
    EXPECT_EQ(a.mPath, path);
    EXPECT_EQ(a.mName, name);
    if (*c.texturePath != '\0') {
      // Only .anim files are written here, so the images cannot decode. An entry is queued all the
      // same, carrying the path that was tried.
      ASSERT_EQ(PendingTextures.size(), 1u);
      EXPECT_EQ(PendingTextures[0].mPath, c.texturePath);
    } else {
      EXPECT_TRUE(PendingTextures.empty());
    }
    // Output is compared only for the missing file, because the other cases can print a line of
    // their own about the image that does not load.
    if (c.text == nullptr) EXPECT_EQ(out, "Could not open animation file " + path + "\n");
  }
  // Runs while the flag is still raised, and leaves no queued or registered names for the next
  // test.
  UnloadAllAssets();
}

// 100000 times 100000 is 10,000,000,000, beyond the 2,147,483,647 a 32-bit int can hold, so the
// product has to be formed in a wider type before it becomes the end frame.
TEST(AnimationFile, AHugeFrameCountIsComputedWithoutOverflow) {
  DataTree tree;
  tree.Write("art/big.anim", "100000 100000 0.1 big.png 0");
  Deferring preload;
  const Animation a = LoadAnimationFile("big", "../art/big.anim", "../art/");
  EXPECT_FLOAT_EQ(a.mEndFrame, 1e10f);
  UnloadAllAssets();
}

TEST(AnimationRegistry, ARegisteredAnimationIsNeverReadAgain) {
  DataTree tree;
  tree.Write("art/walk.anim", "3 2 0.1 hero.png 1");
  Deferring preload;
  const Animation& first = LoadAnimation("walk", "../art/walk.anim", "../art/");
  // The rewritten file differs in every field, so a second read would show up as 9 frames across
  // instead of 3.
  tree.Write("art/walk.anim", "9 9 0.9 other.png 0");
  const Animation& second = LoadAnimation("walk", "../art/walk.anim", "../art/");
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(second.mXFrames, 3);
  EXPECT_EQ(GetAnimation("walk").mTexture.mName, "hero");
  // This lookup is itself what inserts the empty record counted on the next line, so the two
  // checks cannot be swapped.
  EXPECT_EQ(GetAnimation("never").mXFrames, 0);
  EXPECT_EQ(AnimationRegistry.count("never"), 1u) << "a missing name is registered as an empty record";
  UnloadAllAssets();
}

// ---- Unsafe names -------------------------------------------------------------------------------

TEST(AssetNames, NamesThatWouldLeaveTheArtFolderAreRefusedWithOneLine) {
  DataTree tree;
  // A parent folder, a subfolder, a backslash separator and the empty name. Each goes through the
  // immediate, the deferred and the animation loader, and each of these must print exactly one
  // line.
  for (const std::string& name : {"../escape", "a/b", "a\\b", ""}) {
    SCOPED_TRACE(name);
    Texture2D texture;
    std::string out = CaptureOutput([&] { texture = LoadTexture(name, "../art/" + name + ".png", true); });
    EXPECT_EQ(CountLines(out), 1) << out;
    EXPECT_EQ(texture.mId, 0u);
    EXPECT_TRUE(texture.mName.empty());
    out = CaptureOutput([&] { LoadTextureDeferred(name, "../art/" + name + ".png", true); });
    EXPECT_EQ(CountLines(out), 1) << out;
    const Animation* animation = nullptr;
    out = CaptureOutput([&] { animation = &LoadAnimation(name, "../art/" + name + ".anim", "../art/"); });
    EXPECT_EQ(CountLines(out), 1) << out;
    EXPECT_EQ(animation->mXFrames, 0);
    EXPECT_TRUE(animation->mName.empty());
  }
  // A refused name leaves no trace, unlike a missing image, which is registered as an empty
  // record. That is why the same name can be passed to both texture loaders in turn and be
  // reported by each.
  EXPECT_TRUE(TextureRegistry.empty());
  EXPECT_TRUE(AnimationRegistry.empty());
  EXPECT_TRUE(PendingTextures.empty());

  // A font registers its page under the font's own path, which the page's path does not contain.
  CopyFromRepository(tree, "art/blank.png");
  tree.Write("fonts/page.png", tree.Read("art/blank.png"));
  const std::string out = CaptureOutput([] { LoadTextureDeferred("../fonts/Ariel.fnt", "../fonts/page.png", true); });
  EXPECT_EQ(out, "");
  ASSERT_EQ(PendingTextures.size(), 1u);
  // Non-null pixels show that the page was really decoded, not merely queued as a failed load
  // would be.
  EXPECT_NE(PendingTextures[0].mPixels, nullptr);
  UnloadAllAssets();
}

// ---- Textures -----------------------------------------------------------------------------------

TEST(TextureRegistryTest, ATextureIsDecodedToRgbaAndUploadedOnce) {
  DataTree tree;
  GLWindow window;
  CopyFromRepository(tree, "art/Torch.png");
  const Texture2D texture = LoadTexture("Torch", "../art/Torch.png", true);
  ASSERT_NE(texture.mId, 0u);
  EXPECT_EQ(texture.mWidth, 128);
  EXPECT_EQ(texture.mHeight, 64);
  EXPECT_EQ(texture.mPath, "../art/Torch.png");
  // Asks GL itself for the size and format of level 0, so the check covers the upload and not just
  // the fields of the returned record.
  GLint width = 0, format = 0;
  glBindTexture(GL_TEXTURE_2D, texture.mId);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
  glBindTexture(GL_TEXTURE_2D, 0);
  EXPECT_EQ(width, 128);
  EXPECT_EQ(format, GL_RGBA);
  // A second request returns the registered record, whatever the path now says.
  EXPECT_EQ(LoadTexture("Torch", "../art/elsewhere.png", true).mId, texture.mId);
  EXPECT_EQ(TextureRegistry.size(), 1u);
}

TEST(TextureRegistryTest, AGetOfAnUnknownNameRegistersAnEmptyRecordThatALaterLoadKeeps) {
  DataTree tree;
  GLWindow window;
  CopyFromRepository(tree, "art/blank.png");
  EXPECT_EQ(GetTexture("blank").mId, 0u);
  // The file exists and would decode, yet the id stays 0: the earlier lookup registered the name,
  // and a registered name with nothing queued is returned as it stands.
  std::string out = CaptureOutput([] { EXPECT_EQ(LoadTexture("blank", "../art/blank.png", true).mId, 0u); });
  EXPECT_EQ(out, "") << "no file is read for a registered name";
}

TEST(TextureRegistryTest, AnImageThatDoesNotDecodeGivesAnEmptyRecordAndOneLine) {
  DataTree tree;
  GLWindow window;
  tree.Write("art/garbage.png", "this is not an image");
  tree.Write("art/empty.png", "");
  // Four bytes, too short even for the eight-byte PNG signature.
  tree.Write("art/truncated.png", tree.Read("art/garbage.png").substr(0, 4));
  CopyFromRepository(tree, "art/Noise.png");
  // The first 300 bytes of a real PNG hold its signature and header, so this image fails only
  // later, in its cut-off pixel data.
  tree.Write("art/cut.png", tree.Read("art/Noise.png").substr(0, 300));
  for (const char* name : {"missing", "garbage", "empty", "truncated", "cut"}) {
    SCOPED_TRACE(name);
    const std::string path = std::string("../art/") + name + ".png";
    Texture2D texture;
    const std::string out = CaptureOutput([&] { texture = LoadTexture(name, path, true); });
    EXPECT_EQ(out, std::string(" Could not load texture ") + name + "\n");
    EXPECT_EQ(texture.mId, 0u);
    EXPECT_EQ(texture.mWidth, 0);
    EXPECT_EQ(texture.mHeight, 0);
    EXPECT_EQ(texture.mName, name);
    EXPECT_EQ(texture.mPath, path);
    EXPECT_EQ(TextureRegistry.count(name), 1u) << "registered all the same";

    // The deferred load needs a fresh name, since the plain one was registered just above and
    // would be skipped without printing anything.
    const std::string deferred = std::string("deferred-") + name;
    const std::string deferredOut = CaptureOutput([&] { LoadTextureDeferred(deferred, path, true); });
    EXPECT_EQ(deferredOut, " Could not load texture " + deferred + "\n");
  }
  // The failed deferred loads have no image to upload, so the finish must leave their ids at 0
  // rather than create textures for them.
  FinishAssetLoading();
  for (const auto& entry : TextureRegistry) EXPECT_EQ(entry.second.mId, 0u) << entry.first;
}

TEST(TextureRegistryTest, TheDeferredPathQueuesWithoutGlAndTheFinishUploadsAndRefreshesAnimations) {
  DataTree tree;
  GLWindow window;
  CopyFromRepository(tree, "art/Torch.png");
  tree.Write("art/flame.anim", "4 2 0.1 Torch.png 1");
  // Taken by value, so that the last check can show that a copy does not follow the registry when
  // the upload fills in the id.
  Texture2D before;
  {
    Deferring preload;
    LoadTextureDeferred("Torch", "../art/Torch.png", true);
    LoadTextureDeferred("Torch", "../art/Torch.png", true);  // already registered: nothing
    LoadAnimation("flame", "../art/flame.anim", "../art/");
    before = GetTexture("Torch");
    // Two direct requests and the animation's own reference to Torch.png together make a single
    // entry.
    ASSERT_EQ(PendingTextures.size(), 1u);
    EXPECT_EQ(PendingTextures[0].mWidth, 128);
    EXPECT_NE(PendingTextures[0].mPixels, nullptr);
    EXPECT_EQ(before.mId, 0u);
    EXPECT_EQ(GetAnimation("flame").mTexture.mId, 0u);
    EXPECT_EQ(GetAnimation("flame").mTexture.mName, "Torch");
    FinishAssetLoading();  // with the flag raised: no rescan of the art folder
  }
  EXPECT_TRUE(PendingTextures.empty());
  const Texture2D after = GetTexture("Torch");
  ASSERT_NE(after.mId, 0u);
  EXPECT_EQ(after.mWidth, 128);
  // The animation carries its own texture record, which still had id 0 when it was loaded. The
  // finish has to update that record as well as the registry's.
  EXPECT_EQ(GetAnimation("flame").mTexture.mId, after.mId);
  EXPECT_EQ(GetAnimation("flame").mTexture.mPath, "../art/Torch.png");
  EXPECT_EQ(before.mId, 0u) << "a copy taken before the upload keeps its empty id";
}

TEST(TextureRegistryTest, TheFinishLoadsEveryAnimationOfTheArtFolderUnlessDeferred) {
  DataTree tree;
  GLWindow window;
  CopyFromRepository(tree, "art/Torch.png");
  CopyFromRepository(tree, "art/Torch.anim");
  {
    Deferring preload;
    // With the flag raised the finish handles only the queue, so Torch.anim in the art folder goes
    // unnoticed until the second call, made after the scope has ended.
    FinishAssetLoading();
  }
  EXPECT_TRUE(AnimationRegistry.empty());
  FinishAssetLoading();
  ASSERT_EQ(AnimationRegistry.count("Torch"), 1u);
  EXPECT_NE(GetAnimation("Torch").mTexture.mId, 0u);
  EXPECT_EQ(GetAnimation("Torch").mXFrames, 4);
}

TEST(TextureRegistryTest, TheMainThreadUploadsItsOwnLoadsAtOnceWhileAWorkerPreloads) {
  DataTree tree;
  GLWindow window;
  CopyFromRepository(tree, "art/Torch.png");
  CopyFromRepository(tree, "art/Noise.png");
  CopyFromRepository(tree, "art/blank.png");
  tree.Write("art/flame.anim", "4 2 0.1 Torch.png 1");
  bool workerSawItsFlag = false;
  std::thread worker([&] {
    // Raised inside the thread because the flag is per thread; raising it in the test body would
    // not affect the worker.
    DeferredLoadFlag = true;
    workerSawItsFlag = DeferredLoadFlag;
    LoadTextureDeferred("Noise", "../art/Noise.png", true);
    LoadAnimation("flame", "../art/flame.anim", "../art/");
    DeferredLoadFlag = false;
  });
  // Joining first makes the worker's registry entries and workerSawItsFlag visible here, and means
  // the loads below run after the worker and not alongside it.
  worker.join();
  EXPECT_TRUE(workerSawItsFlag);
  EXPECT_FALSE(DeferredLoadFlag) << "each thread has its own flag";
  // Noise, asked for directly, and Torch, which came in through flame.anim.
  EXPECT_EQ(PendingTextures.size(), 2u);

  // A name only the main thread asks for is uploaded at once.
  EXPECT_NE(LoadTexture("blank", "../art/blank.png", true).mId, 0u);
  // A name the worker queued is uploaded when the main thread asks for it, not left at id 0.
  const Texture2D noise = LoadTexture("Noise", "../art/Noise.png", true);
  EXPECT_NE(noise.mId, 0u);
  EXPECT_EQ(noise.mWidth, 256);
  // The animation is already registered, so its file is not needed again, but the request still
  // uploads the Torch image the worker left queued.
  const Animation& flame = LoadAnimation("flame", "../art/flame.anim", "../art/");
  EXPECT_NE(flame.mTexture.mId, 0u);
  EXPECT_EQ(flame.mTexture.mId, GetTexture("Torch").mId);
  EXPECT_TRUE(PendingTextures.empty());
  // The later finish finds nothing left to upload and makes no second GL texture.
  const unsigned int torch = GetTexture("Torch").mId;
  // A second upload would get a different id, because GL does not hand out a texture name that is
  // still in use.
  FinishAssetLoading();
  EXPECT_EQ(GetTexture("Torch").mId, torch);
}

TEST(TextureRegistryTest, UnloadingDeletesEveryGlObjectAndEmptiesEverything) {
  DataTree tree;
  GLWindow window;
  CopyFromRepository(tree, "art/blank.png");
  tree.Write("shaders/a.vert", kVertex);
  tree.Write("shaders/a.frag", kFragment);
  tree.Write("archetypes/x.arc", "{}");
  tree.Write("levels/y.lvl", "{}");
  const unsigned int texture = LoadTexture("blank", "../art/blank.png", true).mId;
  const unsigned int program = LoadShader("a", "../shaders/a.vert", "../shaders/a.frag");
  {
    Deferring preload;
    // Left unfinished on purpose, so the unload also meets a decoded image that never reached GL.
    LoadTextureDeferred("queued", "../art/blank.png", true);
  }
  LoadFont("../fonts/Ariel.fnt", "../fonts/Ariel.fnt");
  // Looking up an unknown name is enough to put a record into AnimationRegistry.
  GetAnimation("x");
  ListArchetypes("../archetypes/");
  ListLevels("../levels/");
  // Without these the checks after the unload would also pass for ids that had never been valid.
  ASSERT_TRUE(glIsTexture(texture));
  ASSERT_TRUE(glIsProgram(program));
  UnloadAllAssets();
  EXPECT_FALSE(glIsTexture(texture));
  EXPECT_FALSE(glIsProgram(program));
  EXPECT_TRUE(TextureRegistry.empty());
  EXPECT_TRUE(ShaderRegistry.empty());
  EXPECT_TRUE(FontRegistry.empty());
  EXPECT_TRUE(AnimationRegistry.empty());
  EXPECT_TRUE(PendingTextures.empty());
  EXPECT_TRUE(ArchetypeNames.empty());
  EXPECT_TRUE(LevelNames.empty());
}

// ---- Folder scans -------------------------------------------------------------------------------

TEST(FolderScans, AVertAndAFragAreOneProgramAndAVertAloneStillRegistersItsName) {
  DataTree tree;
  GLWindow window;
  tree.Write("shaders/a.vert", kVertex);
  tree.Write("shaders/a.frag", kFragment);
  tree.Write("shaders/b.vert", kVertex);
  // Neither this nor notes.txt may add a program, which leaves the two names a and b.
  tree.Write("shaders/c.geom", "not looked at");
  tree.Write("shaders/notes.txt", "");
  const std::string out = CaptureOutput([] { LoadAllShaders("../shaders/"); });
  ASSERT_EQ(ShaderRegistry.size(), 2u);
  EXPECT_NE(ShaderRegistry.at("a"), 0u);
  EXPECT_EQ(ShaderRegistry.at("b"), 0u) << "a program that does not link is not usable";
  // Position 0 means the output begins with the complaint about the unreadable b.frag, so a
  // printed nothing before it. The error searched for next may come anywhere after.
  EXPECT_EQ(out.find("Failed to read Shader Files\n"), 0u) << out;
  EXPECT_NE(out.find("ERROR:: "), std::string::npos) << out;
  EXPECT_EQ(GetShader("a"), ShaderRegistry.at("a"));
  EXPECT_EQ(GetShader("unknown"), 0u);
}

TEST(FolderScans, NamesAreTakenUpToTheFirstDotInNameOrder) {
  DataTree tree;
  // The extension need not come last: b.arc.bak is listed as b, and m.lvl.arc as m. A bare .arc
  // has no name before its dot and is left out.
  for (const char* file : {"zeta.arc", "b.arc.bak", "alpha.arc", ".arc", "readme.txt", "m.lvl.arc"})
    tree.Write(std::string("archetypes/") + file, "{}");
  for (const char* file : {"temple_1.lvl", "MainMenu.lvl", "a.lvl~"}) tree.Write(std::string("levels/") + file, "{}");
  ListArchetypes("../archetypes/");
  ListLevels("../levels/");
  // Order is by character code, so in the level list the capital M of MainMenu sorts before a.
  EXPECT_EQ(ArchetypeNames, (std::vector<std::string>{"alpha", "b", "m", "zeta"}));
  EXPECT_EQ(LevelNames, (std::vector<std::string>{"MainMenu", "a", "temple_1"}));
}

TEST(FolderScans, TheArtScanQueuesEveryPngThroughTheDeferredPath) {
  // There is no window and no raised flag here, so the scan itself has to choose the deferred
  // path; an immediate upload would have no GL context.
  DataTree tree;
  tree.Write("art/one.png", "x");
  tree.Write("art/two.sheet.png", "x");
  tree.Write("art/three.anim", "1 1 0 one.png 0");
  const std::string out = CaptureOutput([] { LoadAllTextures("../art/"); });
  EXPECT_EQ(Keys(TextureRegistry), (std::vector<std::string>{"one", "two"}));
  // Both images fail to decode but still take a place in the queue, in name order, so index 1 is
  // two.sheet.png.
  ASSERT_EQ(PendingTextures.size(), 2u);
  EXPECT_EQ(PendingTextures[1].mPath, "../art/two.sheet.png");
  EXPECT_EQ(CountLines(out), 2) << "neither decodes";
  UnloadAllAssets();
}

TEST(FolderScans, AFolderThatCannotBeOpenedPrintsOneLine) {
  DataTree tree;
  struct Case {
    // The five scans share one signature, which lets a single table drive them.
    void (*scan)(const std::string&);
    const char* line;
  };
  const Case cases[] = {
      {LoadAllTextures, "ERROR COULD NOT OPEN ART FOLDER FOR TEXTURES\n"},
      {LoadAllAnimations, "ERROR COULD NOT OPEN ART FOLDER FOR ANIMS\n"},
      {LoadAllShaders, "ERROR COULD NOT OPEN SHADERS FOLDER\n"},
      {ListArchetypes, "ERROR COULD NOT OPEN ARCHETYPES FOLDER\n"},
      {ListLevels, "ERROR COULD NOT OPEN LEVELS FOLDER\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(CaptureOutput([&] { c.scan("../nowhere/"); }), c.line);
}

// ---- The editor's reload ------------------------------------------------------------------------

TEST(ReloadAssetsTest, RescansEverythingAndGivesTheUiShadersTheirProjection) {
  DataTree tree({"shaders"});
  GLWindow window;
  CopyFromRepository(tree, "art/Torch.png");
  CopyFromRepository(tree, "art/Torch.anim");
  CopyFromRepository(tree, "art/blank.png");
  tree.Write("archetypes/door.arc", "{}");
  tree.Write("levels/temple_1.lvl", "{}");
  // Written row by row with the translation in the fourth column: x = 800 gives 0.0025 * 800 - 1 =
  // 1, and y = 500 gives -0.004 * 500 + 1 = -1.
  const float rows[16] = {0.0025f, 0, 0, -1, 0, -0.004f, 0, 1, 0, 0, -0.001996008f, -0.99600798f, 0, 0, 0, 1};
  // Has to be filled before the reload, which copies the matrix into the shaders.
  for (int i = 0; i < 16; ++i) UIProjection.m[i] = rows[i];

  const std::string out = CaptureOutput([] {
    // Starts from empty registries, since a name that is still registered would not be read again.
    // The finish comes last because the reload's texture scan only queues images.
    UnloadAllAssets();
    ReloadAssets();
    FinishAssetLoading();
  });
  EXPECT_EQ(out, "");
  EXPECT_NE(GetTexture("blank").mId, 0u);
  EXPECT_NE(GetAnimation("Torch").mTexture.mId, 0u);
  EXPECT_EQ(GetAnimation("Torch").mTexture.mId, GetTexture("Torch").mId);
  // Counts the programs in the shaders folder given to the tree, so adding or removing one there
  // changes this number.
  EXPECT_EQ(ShaderRegistry.size(), 7u);
  EXPECT_EQ(ArchetypeNames, std::vector<std::string>{"door"});
  EXPECT_EQ(LevelNames, std::vector<std::string>{"temple_1"});
  for (const char* shader : {"font", "UI"}) {
    SCOPED_TRACE(shader);
    const unsigned int program = GetShader(shader);
    // Zeroed so that a shader without a projection uniform fails the comparison: the query then
    // writes nothing and the zeros remain.
    float uploaded[16] = {};
    // Values come back column by column, so element 12, the first of the fourth column, must equal
    // m[(12 % 4) * 4 + 12 / 4] = m[3], which is -1.
    glGetUniformfv(program, glGetUniformLocation(program, "projection"), uploaded);
    // Uploaded transposed: GL's column-major storage holds the rows.
    for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(uploaded[i], UIProjection.m[(i % 4) * 4 + i / 4]) << i;
  }
}
