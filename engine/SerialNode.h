// SerialNode: the JSON that one component is written to or read from. When a component writes
// itself, `value` becomes {name: {"Name": name, key: [..], ...}}; when it reads itself, `value` is
// the inner object. Every property value is a JSON array, single values included.
#pragma once
#include <string>

#include <json/value.h>

#include "engine/Math.h"

struct SerialNode {
  std::string name;
  Json::Value value;

  void SetName(const std::string& newName);
  void WriteVec2(const std::string& key, float x, float y);
  void WriteVec3(const std::string& key, const Vec3& v);
  void WriteColor(const std::string& key, const Color& c);
  void WriteFloat(const std::string& key, float f);
  void WriteInt(const std::string& key, int i);
  void WriteString(const std::string& key, const std::string& s);
  void WriteBool(const std::string& key, bool b);
  Json::Value GetValue() const { return value; }

  // name = key, value = source[key]; false when that member is null, [] or {}.
  bool Load(const Json::Value& source, const std::string& key);
  Vec2 ReadVec2(const std::string& key) const;
  Vec3 ReadVec3(const std::string& key) const;
  Color ReadColor(const std::string& key) const;
  float ReadFloat(const std::string& key) const;
  int ReadInt(const std::string& key) const;
  std::string ReadString(const std::string& key) const;
  bool ReadBool(const std::string& key) const;
};
