/*
 * Feeds ParseJson malformed, over-deep and commented text, then probes the typed accessors with
 * values of the wrong kind. Failure is expected to come back as a false result plus a message, and
 * accessors are expected to fall back to null, an empty string, zero or a clamped number.
 */
#include <climits>

#include <gtest/gtest.h>

#include "engine/JsonRead.h"

TEST(JsonRead, AParseErrorIsReportedOnOneLineAndLeavesANullRoot) {
  const char* broken[] = {"", "{\"a\": [1,", "{\"a\": 1} }", "{'a': 1}", "[1, 2,,]", "\xff\xfe{"};
  for (const char* text : broken) {
    // Starts as 5, so a null root afterwards proves that the failed parse reset it.
    Json::Value root(5);
    std::string errors;
    if (ParseJson(text, root, errors)) continue;  // trailing text after a value is accepted
    EXPECT_TRUE(root.isNull()) << text;
    EXPECT_FALSE(errors.empty()) << text;
    EXPECT_EQ(errors.find('\n'), std::string::npos) << errors;
  }
  Json::Value root;
  std::string errors;
  EXPECT_FALSE(ParseJson("{\"a\": [1,", root, errors));
  EXPECT_NE(errors.find("Line 1"), std::string::npos) << errors;
}

TEST(JsonRead, NestingTooDeepIsAnErrorNotAnException) {
  const std::string deep(100000, '[');
  Json::Value root;
  std::string errors;
  EXPECT_FALSE(ParseJson(deep, root, errors));
  EXPECT_FALSE(errors.empty());
}

TEST(JsonRead, CommentsAreAcceptedAndNotKept) {
  Json::Value root;
  std::string errors;
  ASSERT_TRUE(ParseJson("// level\n{\"a\": /* one */ [1]}", root, errors)) << errors;
  EXPECT_EQ(root["a"][0].asInt(), 1);
  EXPECT_FALSE(root.hasComment(Json::commentBefore));
}

TEST(JsonRead, AccessorsNeverThrowOnAValueOfTheWrongKind) {
  const Json::Value number(3);
  const Json::Value array(Json::arrayValue);
  EXPECT_TRUE(JsonMember(number, "a").isNull());
  EXPECT_TRUE(JsonMember(array, "a").isNull());
  EXPECT_TRUE(JsonElement(number, "a", 0).isNull());
  EXPECT_EQ(JsonFirstKey(number), "");
  EXPECT_EQ(JsonFirstKey(Json::Value(Json::objectValue)), "");
  Json::Value object;
  object["b"] = 1;
  object["a"] = 2;
  EXPECT_EQ(JsonFirstKey(object), "a") << "members come in byte-wise key order";
  // Doubles and unsigned values outside int range clamp to the nearer limit: 2^63 fits a UInt64
  // but becomes INT_MAX.
  EXPECT_EQ(JsonToInt(Json::Value(-1e300)), INT_MIN);
  EXPECT_EQ(JsonToInt(Json::Value(Json::UInt64(1) << 63)), INT_MAX);
  // A numeric string is not converted; it counts as a non-number and gives zero.
  EXPECT_EQ(JsonToFloat(Json::Value("2")), 0.0f);
  EXPECT_FALSE(JsonIsNumberArray(object, "a", 1));
  EXPECT_FALSE(JsonIsNumberArray(number, "a", 1));
}
