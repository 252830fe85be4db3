// The generic writer and reader of a component's reflected members, dispatched on each record's
// type hash in a fixed order (the first match decides).
#include "engine/PropertyRecord.h"

#include <algorithm>
#include <iostream>
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/JsonRead.h"
#include "engine/Math.h"
#include "engine/PropertyTypes.h"
#include "engine/SerialNode.h"
#include "render/Animation.h"
#include "render/Texture.h"

namespace {
// One character after "Element" (code index + 1) tells the elements of a list apart. The styled
// writer keeps only codes below 128 (a higher byte is not UTF-8 and comes back as U+FFFD, so all
// those keys would collide): a list holds at most 127 elements in a file.
constexpr int kMaxListElements = 127;

// The index must lie in 0..126, which gives codes 1..127: index 0 ends the key with code 1, so no
// key holds a zero character. Callers keep to this by capping their count at kMaxListElements.
std::string ElementKey(int index) { return std::string("Element") + static_cast<char>(index + 1); }

// The cast is unchecked, so T must be the type the record was made for; callers test Is<T> first.
// The result refers to the member inside the component, so assigning to it changes the component
// directly.
template <typename T>
T& Member(const PropertyRecord& record) {
  return *static_cast<T*>(record.mAddress);
}

// Compares hashes made within the same run. The standard lets hash_code differ between runs, so
// this value must not be stored in a file.
template <typename T>
bool Is(const PropertyRecord& record) {
  return record.mTypeHash == PropertyTypeHash<T>();
}
}  // namespace

// Copies each reflected member into the node under its key. The node needs its name beforehand,
// because the writers file values under the name it holds at that moment. A record whose type
// matches no branch writes nothing, so a new property type needs a branch here and a matching one
// in DeserializeProperties.
void Component::SerializeProperties(SerialNode& node) {
  for (const PropertyRecord& r : mProperties) {
    if (Is<Vec2>(r)) {
      const Vec2& v = Member<Vec2>(r);
      node.WriteVec2(r.mKey, v.x, v.y);
    } else if (Is<Vec3>(r)) {
      node.WriteVec3(r.mKey, Member<Vec3>(r));
    } else if (Is<float>(r)) {
      node.WriteFloat(r.mKey, Member<float>(r));
    } else if (Is<int>(r)) {
      node.WriteInt(r.mKey, Member<int>(r));
    } else if (Is<std::string>(r)) {
      node.WriteString(r.mKey, Member<std::string>(r));
    } else if (Is<bool>(r)) {
      node.WriteBool(r.mKey, Member<bool>(r));
    } else if (Is<Texture2D>(r)) {
      // An asset is stored by name alone; DeserializeProperties rebuilds the path from it, so
      // "hero" is read back from "../art/hero.png".
      node.WriteString(r.mKey, Member<Texture2D>(r).mName);
    } else if (Is<Color>(r)) {
      node.WriteColor(r.mKey, Member<Color>(r));
    } else if (Is<Animation>(r)) {
      node.WriteString(r.mKey, Member<Animation>(r).mName);
    } else if (Is<SoundName>(r)) {
      node.WriteString(r.mKey, Member<SoundName>(r).mPath);
    } else if (Is<std::vector<int>>(r)) {
      const std::vector<int>& list = Member<std::vector<int>>(r);
      int count = static_cast<int>(list.size());
      if (count > kMaxListElements) {
        std::cout << mName << ": " << r.mKey << " holds " << count << " elements; only the first "
                  << kMaxListElements << " can be written" << std::endl;
        count = kMaxListElements;
      }
      // The count written is the capped one, so it agrees with the elements that follow. A list
      // {4, 9} becomes "Size": [2], then [4] and [9] under the element keys ending in codes 1 and
      // 2.
      node.WriteInt("Size", count);
      for (int i = 0; i < count; ++i) node.WriteInt(ElementKey(i), list[i]);
    } else if (Is<LayerType>(r)) {
      node.WriteInt("mCorruptedLayer", Member<LayerType>(r).mValue);
    }
  }
}

// Expects node.value to be the inner object, as SerialNode::Load leaves it. A plain member whose
// key is missing does not keep its constructor value: it is overwritten with zero, false or an
// empty string. Textures and animations are the exception, since an empty name leaves them alone.
void Component::DeserializeProperties(SerialNode& node) {
  for (const PropertyRecord& r : mProperties) {
    const Json::Value& stored = JsonMember(node.value, r.mKey);
    // A missing key is null and passes without a message; a bare value such as 5 in place of [5]
    // is reported.
    if (!stored.isNull() && !stored.isArray())
      std::cout << mName << ": property " << r.mKey << " is not an array and reads as empty" << std::endl;

    if (Is<Vec2>(r)) {
      Member<Vec2>(r) = node.ReadVec2(r.mKey);
    } else if (Is<Vec3>(r)) {
      Member<Vec3>(r) = node.ReadVec3(r.mKey);
    } else if (Is<float>(r)) {
      Member<float>(r) = node.ReadFloat(r.mKey);
    } else if (Is<int>(r)) {
      Member<int>(r) = node.ReadInt(r.mKey);
    } else if (Is<std::string>(r)) {
      Member<std::string>(r) = node.ReadString(r.mKey);
    } else if (Is<bool>(r)) {
      Member<bool>(r) = node.ReadBool(r.mKey);
    } else if (Is<Texture2D>(r)) {
      const std::string name = node.ReadString(r.mKey);
      if (name.empty()) continue;  // the constructor's texture stays
      const std::string path = "../art/" + name + ".png";
      // While PreloadLevel has the flag set, the texture is only requested and the member keeps
      // what it had; that entity is deleted right after it is built.
      if (DeferredLoadFlag)
        LoadTextureDeferred(name, path, true);
      else
        Member<Texture2D>(r) = LoadTexture(name, path, true);
    } else if (Is<Color>(r)) {
      Member<Color>(r) = node.ReadColor(r.mKey);
    } else if (Is<Animation>(r)) {
      const std::string name = node.ReadString(r.mKey);
      if (name.empty()) continue;
      // The load runs in both modes, so that preloading still reads the animation; only the copy
      // into the member depends on the flag.
      const Animation& loaded = LoadAnimation(name, "../art/" + name + ".anim", "../art/");
      if (!DeferredLoadFlag) Member<Animation>(r) = loaded;
    } else if (Is<SoundName>(r)) {
      Member<SoundName>(r).mPath = node.ReadString(r.mKey);
    } else if (Is<std::vector<int>>(r)) {
      // A missing or negative size leaves the list empty, and a stored 200 is cut to 127, the
      // range ElementKey can handle.
      const int count = std::min(node.ReadInt("Size"), kMaxListElements);
      std::vector<int>& list = Member<std::vector<int>>(r);
      // Emptied first, so that a second read replaces the elements instead of appending to them.
      list.clear();
      for (int i = 0; i < count; ++i) list.push_back(node.ReadInt(ElementKey(i)));
    } else if (Is<LayerType>(r)) {
      const int v = node.ReadInt("mCorruptedLayer");
      // A missing key also reads as 0 and so becomes 1, which InCorrupted and InPure both accept.
      Member<LayerType>(r).mValue = v == 0 ? 1 : v;
    }
  }
}
