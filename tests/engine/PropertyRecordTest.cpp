/*
 * Pins how the registered members of a component travel to JSON and back. Filled() gives one
 * component known values, Serialize turns it into a SerialNode, and ReadInto wraps a component's
 * inner object under its name, loads it and hands the node to Deserialize. Round trips go through
 * styled text and the parser, not straight from node to node, so escaping and number formatting
 * are covered as well. The remaining cases feed hand-written JSON to show what absent, wrongly
 * typed or oversized input leaves in the members.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/Assets.h"
#include "engine/JsonRead.h"
#include "engine/SerialNode.h"
#include "tests/support/TestSupport.h"

namespace {
// Reads a component's own object (the inner one) into `component`.
void ReadInto(Component& component, const Json::Value& own) {
  // Load picks a member out of an outer object by name, so the inner object is first wrapped under
  // GetName(): {"mInt": [1]} becomes {"AllProperties": {"mInt": [1]}}. The result of Load is
  // ignored on purpose of the tests that pass an empty object: Deserialize has to run for those
  // too.
  SerialNode node;
  Json::Value outer;
  outer[component.GetName()] = own;
  node.Load(outer, component.GetName());
  component.Deserialize(node);
}

// The fractions are sums of powers of two (0.25, 0.75, -4.5), so they survive widening to double
// and printing as decimal text without loss, and the round trip can be compared with exact
// equality.
AllPropertiesComponent Filled() {
  AllPropertiesComponent c;
  c.mVec2 = {1.5f, -2.0f};
  c.mVec3 = {0.25f, 3.0f, -4.5f};
  c.mFloat = 2.5f;
  c.mInt = -7;
  c.mString = "hello";
  c.mBool = true;
  c.mTexture.mName = "rock";
  c.mColor = {0.5f, 0.25f, 1.0f, 0.75f};
  c.mAnimation.mName = "walk";
  c.mSound = SoundName("event:/SFX/Hit");
  c.mList = {4, 7};
  c.mLayer = 2;
  c.mSkipped = 9.0;
  return c;
}
}  // namespace

TEST(PropertyRecord, EveryKnownTypeHasAHashOfItsOwn) {
  // A set drops duplicates, so two types with one hash would leave fewer than the 13 entries
  // inserted. LayerType and int must differ although a layer holds a number, and double is
  // included although it has no rule for reading or writing.
  const std::set<uint32_t> hashes = {
      PropertyTypeHash<Vec2>(),        PropertyTypeHash<Vec3>(),      PropertyTypeHash<float>(),
      PropertyTypeHash<int>(),         PropertyTypeHash<std::string>(), PropertyTypeHash<bool>(),
      PropertyTypeHash<Texture2D>(),   PropertyTypeHash<Color>(),     PropertyTypeHash<Animation>(),
      PropertyTypeHash<SoundName>(),   PropertyTypeHash<std::vector<int>>(), PropertyTypeHash<LayerType>(),
      PropertyTypeHash<double>(),
  };
  EXPECT_EQ(hashes.size(), 13u);
}

TEST(PropertyRecord, TheRecordsAddressTheMembersInConstructorOrder) {
  AllPropertiesComponent c;
  // Must stop the test on failure, because the lines below index the records up to 11.
  ASSERT_EQ(c.mProperties.size(), 13u);
  EXPECT_EQ(c.mProperties[0].mKey, "mVec2");
  // The record holds the address of the live member, not a copy of its value, so reading through
  // the record sees later changes to the member.
  EXPECT_EQ(c.mProperties[0].mAddress, &c.mVec2);
  EXPECT_EQ(c.mProperties[11].mKey, "mLayer");
  EXPECT_EQ(c.mProperties[11].mTypeHash, PropertyTypeHash<LayerType>());
  EXPECT_EQ(GetPropertyValue<std::vector<int>>(c.mProperties[10]), c.mList);
}

TEST(PropertyRecord, TheWriterGivesEveryValueInAnArrayUnderItsKey) {
  AllPropertiesComponent c = Filled();
  SerialNode node;
  c.Serialize(node);
  // The list writes "Size" and one key per element, the layer always "mCorruptedLayer"; neither
  // record's own key appears, nor the member of a type without a rule.
  const Json::Value expected = ParseTestJson(R"({"AllProperties": {
      "Name": "AllProperties",
      "mVec2": [1.5, -2.0], "mVec3": [0.25, 3.0, -4.5], "mFloat": [2.5], "mInt": [-7],
      "mString": ["hello"], "mBool": [true], "mTexture": ["rock"], "mColor": [0.5, 0.25, 1.0, 0.75],
      "mAnimation": ["walk"], "mSound": ["event:/SFX/Hit"],
      "Size": [2], "Element\u0001": [4], "Element\u0002": [7], "mCorruptedLayer": [2]}})");
  // Whole objects are compared, so an unexpected extra key such as "mList", "mLayer" or "mSkipped"
  // fails the test just as a missing one does.
  EXPECT_EQ(node.GetValue(), expected) << WriteStyledJson(node.GetValue());
  const Json::Value own = node.GetValue()["AllProperties"];
  EXPECT_EQ(own["mInt"][0].type(), Json::intValue);
  EXPECT_EQ(own["mFloat"][0].type(), Json::realValue);
  // "Name" is the one value that stands bare; the property values are wrapped in arrays, even when
  // they hold a single number.
  EXPECT_TRUE(own["Name"].isString());
}

TEST(PropertyRecord, EveryTypeComesBackFromItsJson) {
  AllPropertiesComponent written = Filled();
  SerialNode node;
  written.Serialize(node);
  // The text form matters for the list: its keys contain control characters, which the writer has
  // to escape and the parser has to restore.
  const std::string text = WriteStyledJson(node.GetValue());

  AllPropertiesComponent read;
  // Differs from the 9.0 in Filled(), so the check below notices both a value taken from the file
  // and a member reset to zero.
  read.mSkipped = 1.0;
  ReadInto(read, ParseTestJson(text)["AllProperties"]);
  EXPECT_EQ(read.mVec2, written.mVec2);
  EXPECT_EQ(read.mVec3, written.mVec3);
  EXPECT_EQ(read.mFloat, written.mFloat);
  EXPECT_EQ(read.mInt, written.mInt);
  EXPECT_EQ(read.mString, written.mString);
  EXPECT_EQ(read.mBool, written.mBool);
  EXPECT_EQ(read.mColor, written.mColor);
  EXPECT_EQ(read.mSound, written.mSound);
  EXPECT_EQ(read.mList, written.mList);
  EXPECT_EQ(read.mLayer.mValue, 2);
  EXPECT_EQ(read.mSkipped, 1.0) << "a type without a rule is left alone";
  // Textures and animations named in a file are the registries' records of those names.
  EXPECT_EQ(read.mTexture.mName, LoadTexture("rock", "../art/rock.png", true).mName);
  EXPECT_EQ(read.mAnimation.mName, LoadAnimation("walk", "../art/walk.anim", "../art/").mName);
}

TEST(PropertyRecord, AMissingKeyClearsTheMemberButTexturesAndAnimationsStay) {
  AllPropertiesComponent c = Filled();
  // The component's object is present but empty. Starting from Filled() makes each zero below the
  // work of the read and not of the constructor.
  ReadInto(c, Json::Value(Json::objectValue));
  EXPECT_EQ(c.mVec2, Vec2(0, 0));
  EXPECT_EQ(c.mVec3, Vec3(0, 0, 0));
  EXPECT_EQ(c.mFloat, 0.0f);
  EXPECT_EQ(c.mInt, 0);
  EXPECT_EQ(c.mString, "");
  EXPECT_FALSE(c.mBool);
  EXPECT_EQ(c.mColor, Color(0, 0, 0, 0));
  EXPECT_EQ(c.mSound.mPath, "");
  EXPECT_TRUE(c.mList.empty());
  EXPECT_EQ(c.mLayer.mValue, 1) << "an absent layer reads as both worlds";
  // An absent texture or animation key has the same effect as an empty name: the member keeps the
  // record it had.
  EXPECT_EQ(c.mTexture.mName, "rock");
  EXPECT_EQ(c.mAnimation.mName, "walk");
}

TEST(PropertyRecord, StoredValuesConvertLikeJsonCpp) {
  // Each row holds a document and then the float, int, string and bool expected from it. Fractions
  // are cut toward zero (3.9 gives 3, -3.9 gives -3), numbers and booleans turn into text (5 gives
  // "5", false gives "false"), and an empty array has no first element, so it reads as zero.
  struct Case {
    const char* json;
    float f;
    int i;
    const char* s;
    bool b;
  };
  const Case cases[] = {
      {R"({"mFloat": [3.9], "mInt": [3.9], "mString": ["x"], "mBool": [true]})", 3.9f, 3, "x", true},
      {R"({"mFloat": [3], "mInt": [-3.9], "mString": [5], "mBool": [1]})", 3.0f, -3, "5", true},
      {R"({"mFloat": [true], "mInt": [false], "mString": [false], "mBool": [0.0]})", 1.0f, 0, "false", false},
      // Values of the wrong kind read as zero; so does a value beyond int's range, saturated.
      {R"({"mFloat": ["abc"], "mInt": ["7"], "mString": [[1]], "mBool": ["yes"]})", 0.0f, 0, "", false},
      {R"({"mFloat": [], "mInt": [1e300], "mString": [null], "mBool": [{}]})", 0.0f, 2147483647, "", false},
  };
  for (const Case& c : cases) {
    // A fresh component for each row, so no value from the row before can pass for a result.
    AllPropertiesComponent read;
    ReadInto(read, ParseTestJson(c.json));
    EXPECT_FLOAT_EQ(read.mFloat, c.f) << c.json;
    EXPECT_EQ(read.mInt, c.i) << c.json;
    EXPECT_EQ(read.mString, c.s) << c.json;
    EXPECT_EQ(read.mBool, c.b) << c.json;
  }
}

TEST(PropertyRecord, ALayerOfZeroReadsAsBothWorlds) {
  // Reading never leaves a layer of 0: both a stored 0 and an absent key become 1. The third row
  // pair shows it, as "mLayer" is the record's key but not the key that is read.
  struct Case {
    const char* json;
    int layer;
  };
  const Case cases[] = {
      {R"({"mCorruptedLayer": [2]})", 2}, {R"({"mCorruptedLayer": [4]})", 4},
      {R"({"mCorruptedLayer": [0]})", 1}, {R"({"mLayer": [4]})", 1},  // only "mCorruptedLayer" counts
  };
  for (const Case& c : cases) {
    AllPropertiesComponent read;
    ReadInto(read, ParseTestJson(c.json));
    EXPECT_EQ(read.mLayer.mValue, c.layer) << c.json;
  }
  // The three values are alternatives, not bits to be combined: 1 belongs to both worlds although
  // it shares no bit with 2 or 4.
  EXPECT_TRUE(LayerType(1).InCorrupted() && LayerType(1).InPure());
  EXPECT_TRUE(LayerType(2).InCorrupted() && !LayerType(2).InPure());
  EXPECT_TRUE(!LayerType(4).InCorrupted() && LayerType(4).InPure());
}

TEST(PropertyRecord, AListReadsTheElementsItsSizeCounts) {
  struct Case {
    const char* json;
    std::vector<int> list;
  };
  const Case cases[] = {
      {R"({"Size": [2], "Element\u0001": [4], "Element\u0002": [7]})", {4, 7}},
      {R"({"Size": [3], "Element\u0001": [4]})", {4, 0, 0}},  // missing elements read as 0
      {R"({"Size": [0], "Element\u0001": [4]})", {}},
      {R"({"Size": [-5]})", {}},
      {R"({"Size": [100000]})", std::vector<int>(127, 0)},  // no more than a file can hold
  };
  for (const Case& c : cases) {
    AllPropertiesComponent read;
    // Four old elements are longer than some results and shorter than others, so a read that
    // appended to the list or left a tail behind would show. With a size of 2 the result must be
    // {4, 7}, not {4, 7, 9, 9}.
    read.mList = {9, 9, 9, 9};
    ReadInto(read, ParseTestJson(c.json));
    EXPECT_EQ(read.mList, c.list) << c.json;
  }
}

// The element keys carry one character after "Element"; the styled writer keeps only characters
// below 128, so a file holds at most 127 elements.
TEST(PropertyRecord, AListRoundTripsUpToTheLongestAFileHolds) {
  AllPropertiesComponent written;
  // The values run from -50 to 328 and are all different, so a swapped or shifted element is
  // noticed. The keys use the characters 1 to 127, among them the quote and the backslash, which
  // need escaping in the text.
  for (int i = 0; i < 127; ++i) written.mList.push_back(i * 3 - 50);
  SerialNode node;
  const std::string quiet = CaptureOutput([&] { written.Serialize(node); });
  EXPECT_EQ(quiet, "");
  AllPropertiesComponent read;
  ReadInto(read, ParseTestJson(WriteStyledJson(node.GetValue()))["AllProperties"]);
  EXPECT_EQ(read.mList, written.mList);

  // Keeps the 127 elements and appends 73 ones. The writer then prints one line for the whole
  // list, not one per element beyond the limit, and cuts "Size" to 127.
  written.mList.resize(200, 1);
  SerialNode longer;
  const std::string out = CaptureOutput([&] { written.Serialize(longer); });
  EXPECT_EQ(CountLines(out), 1) << out;
  EXPECT_EQ(longer.GetValue()["AllProperties"]["Size"][0].asInt(), 127);
}

TEST(PropertyRecord, AnEmptyTextureNameKeepsTheConstructorsTexture) {
  AllPropertiesComponent c;
  c.mTexture.mName = "default";
  // The id is checked along with the name, so replacing the texture by another record of the same
  // name would also fail.
  c.mTexture.mId = 12;
  c.mAnimation.mName = "idle";
  ReadInto(c, ParseTestJson(R"({"mTexture": [""], "mAnimation": [""]})"));
  EXPECT_EQ(c.mTexture.mName, "default");
  EXPECT_EQ(c.mTexture.mId, 12u);
  EXPECT_EQ(c.mAnimation.mName, "idle");
}

TEST(PropertyRecord, DuringAPreloadTexturesAndAnimationsAreOnlyRegistered) {
  AllPropertiesComponent c;
  c.mTexture.mName = "default";
  c.mTexture.mId = 12;
  c.mAnimation.mName = "idle";
  // The flag is global and is set only around the read. Left true, it would make textures and
  // animations keep their old records in later reads too.
  DeferredLoadFlag = true;
  ReadInto(c, ParseTestJson(R"({"mTexture": ["rock"], "mAnimation": ["walk"]})"));
  DeferredLoadFlag = false;
  EXPECT_EQ(c.mTexture.mName, "default");
  EXPECT_EQ(c.mTexture.mId, 12u);
  EXPECT_EQ(c.mAnimation.mName, "idle");
}

TEST(PropertyRecord, AValueThatIsNotAnArrayReadsAsEmptyWithOneLine) {
  AllPropertiesComponent c = Filled();
  // The other properties that have a rule are given in the form the reader expects, so the single
  // line can only come from "mFloat", a bare 2.5.
  const std::string out = CaptureOutput([&] {
    ReadInto(c, ParseTestJson(R"({"mFloat": 2.5, "mInt": [1], "mString": ["s"], "mVec2": [1, 2], "mVec3": [1, 2, 3],
                          "mBool": [true], "mColor": [1, 1, 1, 1], "mSound": ["x"], "mTexture": [""],
                          "mAnimation": [""], "Size": [0], "mCorruptedLayer": [1]})"));
  });
  EXPECT_EQ(CountLines(out), 1) << out;
  EXPECT_NE(out.find("mFloat"), std::string::npos) << out;
  // Filled() had put 2.5 here and the document says 2.5 as well, so 0 proves that the member was
  // cleared. The next check shows that reading went on to the other properties.
  EXPECT_EQ(c.mFloat, 0.0f);
  EXPECT_EQ(c.mInt, 1);
}
