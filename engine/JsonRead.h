// Reading JSON that may not have the expected shape, without ever throwing: JsonCpp's own accessors
// throw or assert on a value of the wrong kind, so every reader of files goes through these.
#pragma once
#include <string>

#include <json/value.h>

// source[key] when source is an object that has it, else null.
const Json::Value& JsonMember(const Json::Value& source, const std::string& key);
// source[key][index] when that is there, else null.
const Json::Value& JsonElement(const Json::Value& source, const std::string& key, unsigned index);
// The first member key of an object in byte-wise order; empty for anything else.
std::string JsonFirstKey(const Json::Value& object);
// JsonCpp's conversions where they are defined; 0, 0.0, "" or false where they would throw.
float JsonToFloat(const Json::Value& v);
int JsonToInt(const Json::Value& v);
std::string JsonToString(const Json::Value& v);
bool JsonToBool(const Json::Value& v);
// Whether source[key] is an array of at least `count` numbers.
bool JsonIsNumberArray(const Json::Value& source, const std::string& key, unsigned count);
// Parses text (comments not collected); false with the parser's messages, on one line, on an
// error (the root is then null).
bool ParseJson(const std::string& text, Json::Value& root, std::string& errors);
// The styled writer's text of a value.
std::string WriteStyledJson(const Json::Value& root);
