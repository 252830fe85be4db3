#include "engine/Component.h"

#include "engine/SerialNode.h"

ComponentRegistry& GetComponentRegistry() {
  static ComponentRegistry registry;
  return registry;
}

Component::Component(int typeId, std::string registeredName)
    : mTypeId(typeId), mName(std::move(registeredName)) {}

Component::Component(const Component& other)
    : mOwner(other.mOwner), mTypeId(other.mTypeId), mName(other.mName), mProperties(other.mProperties) {
  // Each record addresses the member at the same offset in this object as in the source, so that
  // editing or saving a copy never touches the original.
  const char* sourceBase = reinterpret_cast<const char*>(&other);
  char* base = reinterpret_cast<char*>(this);
  for (PropertyRecord& record : mProperties)
    record.mAddress = base + (static_cast<const char*>(record.mAddress) - sourceBase);
}

Component::~Component() = default;

void Component::Serialize(SerialNode& node) {
  node.SetName(mName);
  SerializeProperties(node);
}

void Component::Deserialize(SerialNode& node) { DeserializeProperties(node); }
