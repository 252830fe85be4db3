/*
 * Reads values out of JSON without failing on absent or mistyped data. The lookups hand back a
 * shared null in place of a missing member, and the converters turn null into zero, false or an
 * empty string, so the two chain without checks between them. ParseJson fits the same scheme: a
 * failed parse yields a null root and a message.
 */
#include "engine/JsonRead.h"

#include <climits>
#include <cmath>
#include <memory>

#include <json/reader.h>
#include <json/writer.h>

namespace {
const Json::Value& NullValue() {
  static const Json::Value null;
  return null;
}
}  // namespace

// A found member is a reference into source, so it lasts only while that value is alive and
// unchanged. The type test comes first because JsonCpp's find rejects values that are neither
// object nor null.
const Json::Value& JsonMember(const Json::Value& source, const std::string& key) {
  if (!source.isObject()) return NullValue();
  const Json::Value* found = source.find(key.data(), key.data() + key.size());
  return found != nullptr ? *found : NullValue();
}

const Json::Value& JsonElement(const Json::Value& source, const std::string& key, unsigned index) {
  const Json::Value& member = JsonMember(source, key);
  if (!member.isArray() || index >= member.size()) return NullValue();
  return member[index];
}

std::string JsonFirstKey(const Json::Value& object) {
  if (!object.isObject() || object.empty()) return std::string();
  return object.getMemberNames().front();  // JsonCpp keeps members in byte-wise key order
}

float JsonToFloat(const Json::Value& v) {
  if (v.isNumeric() || v.isBool()) return v.asFloat();
  return 0.0f;
}

// 3.9 gives 3, -3.9 gives -3, and 3000000000 gives INT_MAX.
int JsonToInt(const Json::Value& v) {
  if (v.isInt()) return v.asInt();
  if (v.isBool()) return v.asBool() ? 1 : 0;
  if (v.isUInt64() || v.isInt64() || v.isDouble()) {
    // A real is truncated; a value beyond int's range saturates instead of throwing.
    const double d = v.asDouble();
    // NaN fails both range comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(d)) return 0;
    if (d >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (d <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(d);
  }
  return 0;
}

std::string JsonToString(const Json::Value& v) {
  if (v.isString() || v.isNumeric() || v.isBool()) return v.asString();
  return std::string();
}

bool JsonToBool(const Json::Value& v) {
  if (v.isBool()) return v.asBool();
  if (v.isNumeric()) return v.asDouble() != 0.0;
  return false;
}

// Only the first count elements are checked: for a count of 2, [1, 2, "x"] passes while [1] and
// [1, "x"] do not.
bool JsonIsNumberArray(const Json::Value& source, const std::string& key, unsigned count) {
  const Json::Value& member = JsonMember(source, key);
  if (!member.isArray() || member.size() < count) return false;
  for (unsigned i = 0; i < count; ++i)
    if (!member[i].isNumeric()) return false;
  return true;
}

namespace {
// The parser reports each error on two indented lines; a diagnostic is one line.
std::string OnOneLine(const std::string& text) {
  std::string line;
  bool space = false;
  for (char c : text) {
    if (c == '\n' || c == '\r' || c == '\t' || c == ' ') {
      // A run of blanks becomes one space, written only when another character follows, so blanks
      // at either end vanish.
      space = !line.empty();
      continue;
    }
    if (space) line += ' ';
    space = false;
    line += c;
  }
  return line;
}
}  // namespace

bool ParseJson(const std::string& text, Json::Value& root, std::string& errors) {
  Json::CharReaderBuilder builder;
  builder["collectComments"] = false;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  root = Json::Value();
  bool parsed = false;
  try {
    parsed = reader->parse(text.data(), text.data() + text.size(), &root, &errors);
  } catch (const std::exception& e) {  // nesting too deep and the like
    errors = e.what();
    parsed = false;
  }
  // A parse that fails midway may have filled part of root; callers get null instead of a partial
  // tree.
  if (!parsed) root = Json::Value();
  errors = OnOneLine(errors);
  return parsed;
}

std::string WriteStyledJson(const Json::Value& root) {
  Json::StyledWriter writer;
  return writer.write(root);
}
