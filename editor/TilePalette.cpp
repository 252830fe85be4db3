#include "editor/TilePalette.h"

#include <cmath>
#include <iostream>
#include <mutex>

#include <json/value.h>

#include "engine/Assets.h"
#include "engine/DataFiles.h"
#include "engine/JsonRead.h"
#include "engine/SerialNode.h"

std::map<std::string, int> TileTextureLookup;

namespace {
// The GL id of a registered texture, 0 when the registry does not hold the name. Looking does not
// register the name (GetTexture would register an empty record under it).
int RegisteredTextureId(const std::string& name) {
  std::lock_guard<std::recursive_mutex> lock(AssetLock());
  const auto found = TextureRegistry.find(name);
  return found != TextureRegistry.end() ? static_cast<int>(found->second.mId) : 0;
}

// The first element of node[key] as a UV value, read as every number the engine reads (true is 1,
// anything else missing is 0). Read as a double, so that a number beyond a float's range is held
// at the limit instead of overflowing.
float ReadUV(const SerialNode& node, const char* key) {
  const Json::Value& v = JsonElement(node.value, key, 0);
  return BoundedTileUV(v.isNumeric() || v.isBool() ? v.asDouble() : 0.0);
}

void AppendEntry(TilePalette& palette, const Json::Value& element) {
  SerialNode node;
  node.Load(element, "");
  TileEntry entry;
  entry.TextureName = node.ReadString("Texture Name");
  entry.UV0x = ReadUV(node, "UV0x");
  entry.UV0y = ReadUV(node, "UV0y");
  entry.UV1x = ReadUV(node, "UV1x");
  entry.UV1y = ReadUV(node, "UV1y");
  // A name the lookup does not know yet is added with id 0 (its button shows no texture).
  entry.TextureId = TileTextureLookup.emplace(entry.TextureName, 0).first->second;
  palette.entries.push_back(entry);
}
}  // namespace

float BoundedTileUV(double value) {
  if (!std::isfinite(value)) return 0.0f;
  if (value > kTileUVLimit) return static_cast<float>(kTileUVLimit);
  if (value < -kTileUVLimit) return static_cast<float>(-kTileUVLimit);
  return static_cast<float>(value);
}

TileEntry DefaultTileEntry() {
  TileEntry entry;
  entry.TextureId = RegisteredTextureId(entry.TextureName);
  return entry;
}

std::string TilePalettePath(const std::string& name) { return "../TilePalettes/" + name + ".TLE"; }

bool TilePalette::Save() const {
  const std::string name = GetName();
  if (!IsSafeDataName(name, "tile palette")) return false;
  Json::Value root(Json::objectValue);
  root["Name"] = name;
  Json::Value& data = root["Tile Data"] = Json::Value(Json::arrayValue);
  // One node, named "", for every entry: each entry's five values replace the previous one's.
  SerialNode node;
  for (const TileEntry& entry : entries) {
    node.WriteString("Texture Name", entry.TextureName);
    node.WriteFloat("UV0x", entry.UV0x);
    node.WriteFloat("UV0y", entry.UV0y);
    node.WriteFloat("UV1x", entry.UV1x);
    node.WriteFloat("UV1y", entry.UV1y);
    data.append(node.GetValue());
  }
  const std::string path = TilePalettePath(name);
  if (!WriteFileAtomically(path, WriteStyledJson(root))) {
    std::cout << "Could not save tile palette file: " << path << std::endl;
    return false;
  }
  return true;
}

TilePalette LoadTilePalette(const std::string& name) {
  TilePalette palette;
  palette.Name = name;
  if (!IsSafeDataName(name, "tile palette")) return palette;
  const std::string path = TilePalettePath(name);
  std::string text;
  if (!ReadWholeFile(path, text)) {
    std::cout << "Could not open tile palette file: " << path << std::endl;
    return palette;
  }
  Json::Value root;
  std::string errors;
  if (!ParseJson(text, root, errors)) return palette;
  // "Name" is not used. "Tile Data" is an array, or an object walked member by member.
  const Json::Value& data = JsonMember(root, "Tile Data");
  if (data.isArray() || data.isObject())
    for (const Json::Value& element : data) AppendEntry(palette, element);
  return palette;
}
