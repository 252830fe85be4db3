/*
 * Checks the JSON layer beneath the components. A SerialNode pairs a JSON value with a member
 * name: writers add arrays under that name, and after Load the readers take their values from it.
 * The name has to be in place first, through SetName or Load, because it decides where each key
 * goes or is looked up.
 */
#include <gtest/gtest.h>

#include "engine/JsonRead.h"
#include "engine/SerialNode.h"
#include "tests/support/TestSupport.h"

namespace {
// A component with one float property, written as the styled writer prints it.
struct RateComponent : Component {
  // mRotRate is initialised before the constructor body runs, so it already holds 2.5 when it is
  // registered. "Rotate" becomes the name of the JSON member.
  RateComponent() : Component(50, "Rotate") { AddProperty("mRotRate", mRotRate); }
  void Update() override {}
  Component* Clone() override { return new RateComponent(*this); }
  float mRotRate = 2.5f;
};
}  // namespace

TEST(SerialNode, AComponentWritesOneMemberNamedAfterItselfInTheStyledForm) {
  RateComponent rate;
  SerialNode node;
  rate.Serialize(node);
  EXPECT_EQ(node.name, "Rotate");
  // JsonCpp keeps members sorted by key, so "Name" precedes "mRotRate" whatever the order of
  // writing: capitals sort before small letters.
  EXPECT_EQ(WriteStyledJson(node.GetValue()),
            "{\n"
            "   \"Rotate\" : {\n"
            "      \"Name\" : \"Rotate\",\n"
            "      \"mRotRate\" : [ 2.5 ]\n"
            "   }\n"
            "}\n");
}

TEST(SerialNode, WritersBeforeSetNameWriteUnderTheEmptyName) {
  // Without SetName the values land under "", and no "Name" entry appears.
  SerialNode node;
  node.WriteString("Texture Name", "grass");
  node.WriteFloat("UV0x", 0.5f);
  EXPECT_EQ(node.GetValue(), ParseTestJson(R"({"": {"Texture Name": ["grass"], "UV0x": [0.5]}})"));
}

TEST(SerialNode, EachWriterGivesItsKindOfArray) {
  SerialNode node;
  node.SetName("X");
  node.WriteVec2("v2", 1.0f, 2.0f);
  node.WriteVec3("v3", Vec3(1, 2, 3));
  node.WriteColor("c", Color(0.5f, 0.25f, 0.125f, 1.0f));
  node.WriteFloat("f", 0.1f);
  node.WriteInt("i", 3);
  node.WriteString("s", "a");
  node.WriteBool("b", false);
  const Json::Value& own = node.value["X"];
  EXPECT_EQ(own["Name"], Json::Value("X"));
  EXPECT_EQ(own["v2"], ParseTestJson("[1.0, 2.0]"));
  EXPECT_EQ(own["v3"], ParseTestJson("[1.0, 2.0, 3.0]"));
  EXPECT_EQ(own["c"], ParseTestJson("[0.5, 0.25, 0.125, 1.0]"));
  // 0.1f widens to about 0.1000000015, so a comparison with the double 0.1 would fail.
  EXPECT_EQ(own["f"][0].asDouble(), static_cast<double>(0.1f)) << "a float is widened, not rounded";
  // Whole numbers written as floats stay reals and are not stored as ints.
  EXPECT_EQ(own["v2"][0].type(), Json::realValue);
  EXPECT_EQ(own["i"][0].type(), Json::intValue);
  EXPECT_EQ(own["b"][0].type(), Json::booleanValue);
  EXPECT_EQ(own["s"], ParseTestJson(R"(["a"])"));
}

TEST(SerialNode, LoadTellsWhetherTheMemberHoldsSomething) {
  // Only an absent, null or empty member counts as nothing; a scalar counts even when it is 0, ""
  // or false. A source that is not an object gives false instead of failing, and the name is set
  // in either case.
  struct Case {
    const char* source;
    bool result;
  };
  const Case cases[] = {
      {R"({"k": []})", false},     {R"({"k": {}})", false},   {R"({"k": null})", false},
      {R"({"other": 1})", false},  {"[1, 2]", false},         {"7", false},
      {R"({"k": [0]})", true},     {R"({"k": {"a": 1}})", true}, {R"({"k": 0})", true},
      {R"({"k": ""})", true},      {R"({"k": false})", true},
  };
  for (const Case& c : cases) {
    SerialNode node;
    EXPECT_EQ(node.Load(ParseTestJson(c.source), "k"), c.result) << c.source;
    EXPECT_EQ(node.name, "k");
  }
}

TEST(SerialNode, ReadersTakeTheElementsThatAreThereAndZeroForTheRest) {
  SerialNode node;
  node.Load(ParseTestJson(R"({"T": {"short": [1.5], "long": [1, 2, 3, 4, 5], "bare": 4, "text": ["a", "b"]}})"), "T");
  // Each reader takes as many elements as it needs: [1.5] gives (1.5, 0), and the surplus of
  // "long" is ignored. A bare 4 is not an array and reads as 0.
  EXPECT_EQ(node.ReadVec2("short"), Vec2(1.5f, 0.0f));
  EXPECT_EQ(node.ReadVec3("long"), Vec3(1, 2, 3));
  EXPECT_EQ(node.ReadColor("long"), Color(1, 2, 3, 4));
  EXPECT_EQ(node.ReadColor("missing"), Color(0, 0, 0, 0));
  EXPECT_EQ(node.ReadInt("bare"), 0);
  EXPECT_EQ(node.ReadString("text"), "a");
  EXPECT_FALSE(node.ReadBool("missing"));
  EXPECT_EQ(node.ReadFloat("long"), 1.0f);
}
