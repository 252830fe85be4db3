// The level object and the .lvl file format: reading a level into its spaces, writing the running
// level back, and preloading a level's assets without entering it.
#pragma once
#include <string>

class Level {
 public:
  Level() = default;
  explicit Level(std::string name) : mName(std::move(name)) {}
  virtual ~Level() = default;
  virtual Level* Clone() { return new Level(); }
  virtual void Initialize() {}
  virtual void Load() {}
  virtual void Update() {}
  virtual void Unload() {}
  virtual void Shutdown() {}

  std::string mName;
};

// The level built from its .lvl file.
class Loaded_Level : public Level {
 public:
  using Level::Level;
  Level* Clone() override { return new Loaded_Level(mName); }
  void Load() override;
  void Update() override;
  void Unload() override;
};

extern Level* CurrentLevel;
extern const std::string BootLevelName;
// Seconds without input focus before the game pauses itself.
extern float FocusLossTimer;

void LoadLevel(const std::string& name);
// Writes "../levels/" + name + ".lvl"; false (with one line) when it could not.
bool SaveLevel(const std::string& name);
void PreloadLevel(const std::string& name);
