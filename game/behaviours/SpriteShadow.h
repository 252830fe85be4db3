// SpriteShadow: keeps a shadow entity (archetype "shadow", in space "game", not saved with the
// level) at its entity's lower edge, as wide as the entity; the shadow goes with its owner.
#pragma once
#include <string>

#include "engine/Component.h"

class SpriteShadow : public Component {
 public:
  static constexpr int TypeId = ComponentId::SpriteShadow;

  SpriteShadow();
  // Marks the shadow for destruction.
  ~SpriteShadow() override;

  void Update() override;
  // Builds the shadow (again only when the one it made is gone).
  void Initialize() override;
  // A copy makes a shadow of its own when it is initialised; it never shares this one's.
  Component* Clone() override;

  std::string mShadowArchetype = "shadow";
  // The shadow's entity id in "game"; -1 before Initialize made one.
  int mShadowId = -1;
  float mYoffset = 0.0f;  // below the entity's lower edge

 private:
  Entity* FindShadow() const;
};
