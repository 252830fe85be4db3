// MakeContent: builds the game's archetypes and levels with the engine's own components and
// writers, and copies what it wrote into a folder's archetypes/ and levels/ (the repository's by
// default):
//   MakeContent [repository] [output folder]
// It works in a private data tree (see Content.h), so nothing of the repository changes but the
// files it writes. Archetypes the subjects do not make (written by hand) are copied into the tree
// first, so levels may place them too. A file written twice (two subjects making the same
// archetype or level) ends the run.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>

#include "engine/Assets.h"
#include "engine/Space.h"
#include "tools/content/Content.h"

namespace fs = std::filesystem;

namespace {
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The names of the files of a folder with that extension.
std::set<std::string> FilesOf(const fs::path& folder, const std::string& extension) {
  std::set<std::string> names;
  if (!fs::is_directory(folder)) return names;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == extension) names.insert(entry.path().filename().string());
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path repository = fs::absolute(argc > 1 ? argv[1] : ".");
  const fs::path output = fs::absolute(argc > 2 ? argv[2] : repository);
  if (!fs::is_directory(repository / "art")) content::Fail("no art/ in " + repository.string());

  std::string pattern = (fs::temp_directory_path() / "MakeContent.XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) content::Fail("cannot make a temporary folder");
  const fs::path tree = pattern;
  for (const char* folder : {"bin", "archetypes", "levels"}) fs::create_directories(tree / folder);
  fs::copy(repository / "art", tree / "art", fs::copy_options::recursive);
  for (const std::string& name : FilesOf(repository / "archetypes", ".arc"))
    fs::copy_file(repository / "archetypes" / name, tree / "archetypes" / name);
  fs::current_path(tree / "bin");

  // No GL context here: textures are decoded and queued, never uploaded.
  DeferredLoadFlag = true;
  for (const content::ContentSubject& subject : content::ArchetypeSubjects()) subject.make();
  for (const content::ContentSubject& subject : content::LevelSubjects()) subject.make();
  DestroyAllSpaces();
  // The decoded pictures were never uploaded (there is no GL context): free them.
  UnloadAllAssets();
  const std::set<std::string> unique(content::WrittenFiles().begin(), content::WrittenFiles().end());
  if (unique.size() != content::WrittenFiles().size()) content::Fail("two subjects wrote the same file");

  // An animated sprite rewrote its sheet's .anim file; it must say what the art tool wrote.
  bool ok = true;
  for (const std::string& name : FilesOf(tree / "art", ".anim")) {
    if (ReadBytes(tree / "art" / name) == ReadBytes(repository / "art" / name)) continue;
    std::cerr << "MakeContent: an archetype's animation differs from art/" << name
              << " (name animations like their sheets, and write seconds per frame as the engine prints them)"
              << std::endl;
    ok = false;
  }
  fs::current_path(repository);
  if (ok) {
    for (const char* folder : {"archetypes", "levels"}) fs::create_directories(output / folder);
    for (const std::string& file : content::WrittenFiles())
      fs::copy_file(tree / file, output / file, fs::copy_options::overwrite_existing);
    std::cout << "MakeContent: " << content::WrittenFiles().size() << " files in " << output.string() << std::endl;
  }
  fs::remove_all(tree);
  return ok ? 0 : 1;
}
