/*
 * Turns vectors, colours and single values into JSON arrays and back. The writers address
 * value[name][key] but the readers address value[key], so a node that was just written has to pass
 * through Load, with its name as the key, before it can be read. SetName comes before the writers,
 * because they use the name held at the time of the call.
 */
#include "engine/SerialNode.h"

#include <climits>
#include <cmath>

#include "engine/JsonRead.h"

// ---- Writers: each writes into value[name], creating the objects on the way -------------------

void SerialNode::SetName(const std::string& newName) {
  name = newName;
  // value must be null or an object here; JsonCpp turns a null into an object when it is indexed
  // by a key. Renaming a node that already holds data adds a second object beside the first.
  value[name]["Name"] = name;
}

void SerialNode::WriteVec2(const std::string& key, float x, float y) {
  Json::Value a(Json::arrayValue);
  a.append(static_cast<double>(x));
  a.append(static_cast<double>(y));
  // Assignment replaces what the key held, so writing a key twice keeps the last value.
  value[name][key] = a;
}

void SerialNode::WriteVec3(const std::string& key, const Vec3& v) {
  Json::Value a(Json::arrayValue);
  a.append(static_cast<double>(v.x));
  a.append(static_cast<double>(v.y));
  a.append(static_cast<double>(v.z));
  value[name][key] = a;
}

void SerialNode::WriteColor(const std::string& key, const Color& c) {
  Json::Value a(Json::arrayValue);
  a.append(static_cast<double>(c.r));
  a.append(static_cast<double>(c.g));
  a.append(static_cast<double>(c.b));
  a.append(static_cast<double>(c.a));
  value[name][key] = a;
}

void SerialNode::WriteFloat(const std::string& key, float f) {
  Json::Value a(Json::arrayValue);
  a.append(static_cast<double>(f));
  value[name][key] = a;
}

void SerialNode::WriteInt(const std::string& key, int i) {
  Json::Value a(Json::arrayValue);
  a.append(i);
  value[name][key] = a;
}

void SerialNode::WriteString(const std::string& key, const std::string& s) {
  Json::Value a(Json::arrayValue);
  a.append(s);
  value[name][key] = a;
}

void SerialNode::WriteBool(const std::string& key, bool b) {
  Json::Value a(Json::arrayValue);
  a.append(b);
  value[name][key] = a;
}

// ---- Readers: element i of value[key]; anything missing or of another kind reads as zero --------

bool SerialNode::Load(const Json::Value& source, const std::string& key) {
  // Both fields are set even when the result is false, so the readers can still be called and then
  // give zeros.
  name = key;
  value = JsonMember(source, key);
  // A bare value counts as loaded: 5 returns true, although the readers find no members in it.
  return !(value.isNull() || ((value.isArray() || value.isObject()) && value.empty()));
}

// A short array fills what it can: [3] reads as (3, 0). Elements past the second are ignored.
Vec2 SerialNode::ReadVec2(const std::string& key) const {
  return {JsonToFloat(JsonElement(value, key, 0)), JsonToFloat(JsonElement(value, key, 1))};
}

Vec3 SerialNode::ReadVec3(const std::string& key) const {
  return {JsonToFloat(JsonElement(value, key, 0)), JsonToFloat(JsonElement(value, key, 1)),
          JsonToFloat(JsonElement(value, key, 2))};
}

Color SerialNode::ReadColor(const std::string& key) const {
  return {JsonToFloat(JsonElement(value, key, 0)), JsonToFloat(JsonElement(value, key, 1)),
          JsonToFloat(JsonElement(value, key, 2)), JsonToFloat(JsonElement(value, key, 3))};
}

float SerialNode::ReadFloat(const std::string& key) const { return JsonToFloat(JsonElement(value, key, 0)); }
int SerialNode::ReadInt(const std::string& key) const { return JsonToInt(JsonElement(value, key, 0)); }
std::string SerialNode::ReadString(const std::string& key) const {
  return JsonToString(JsonElement(value, key, 0));
}
bool SerialNode::ReadBool(const std::string& key) const { return JsonToBool(JsonElement(value, key, 0)); }
