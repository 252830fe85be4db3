// PropertyRecord: one reflected member of a component: the hash of its type, its JSON key (the
// member's name) and its address inside the component that owns the record.
#pragma once
#include <cstdint>
#include <string>
#include <typeinfo>

struct PropertyRecord {
  uint32_t mTypeHash = 0;
  std::string mKey;
  void* mAddress = nullptr;
};

// The run-time type identification's hash of T, folded to 32 bits.
template <typename T>
uint32_t PropertyTypeHash() {
  const size_t h = typeid(T).hash_code();
  return static_cast<uint32_t>(h ^ (h >> 32));
}

// A copy of the member a record addresses.
template <typename T>
T GetPropertyValue(const PropertyRecord& record) {
  return *static_cast<const T*>(record.mAddress);
}
