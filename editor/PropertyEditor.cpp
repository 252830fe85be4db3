// The Property Editor. Sections: window state; the steps of one frame in their order; the widget of
// each property type.
#include "editor/PropertyEditor.h"

#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

#include "editor/Editor.h"
#include "editor/ImGuiLayer.h"
#include "engine/Archetype.h"
#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Entity.h"
#include "engine/Level.h"
#include "engine/PropertyRecord.h"
#include "engine/PropertyTypes.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSystem.h"
#include "render/Sprite.h"

namespace {
// ---- Window state (lives for the run; a level change keeps it) ---------------------------------
int SpacesIndex = 1;
int EntityListIndex = 0;
bool EntityCreated = false;
int ComponentIndex = 0;
// One index per combo kind, shared by every property of that kind.
int TextureComboIndex = -1;
int AnimationComboIndex = -1;
int AnimDataComboIndex = -1;
int SoundComboIndex = -1;
int LastAppliedAnimIndex = -1;
bool SnappingOnBox = false;
// The text fields. The number fields share one text per type; each is refilled from its value
// before its widget.
std::string LevelNameText;
std::string ArcNameText;
std::string SnappingSizeText;
std::string FloatText;
std::string IntText;
std::string StringText;

template <typename T>
bool Is(const PropertyRecord& record) {
  return record.mTypeHash == PropertyTypeHash<T>();
}

template <typename T>
T& Member(const PropertyRecord& record) {
  return *static_cast<T*>(record.mAddress);
}

template <typename Registry>
std::vector<std::string> NamesOf(const Registry& registry) {
  std::lock_guard<std::recursive_mutex> lock(AssetLock());
  std::vector<std::string> names;
  for (const auto& entry : registry) names.push_back(entry.first);
  return names;
}

// The position of `name` in `names`, or `fallback`.
int PositionOf(const std::vector<std::string>& names, const std::string& name, int fallback) {
  const auto found = std::find(names.begin(), names.end(), name);
  return found != names.end() ? static_cast<int>(found - names.begin()) : fallback;
}

std::string Printed(const char* format, double value) {
  char text[512];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string Printed(const char* format, int value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// A number shown as text (CharsDecimal). The member is written only when the field was edited, so
// that looking at a value never changes it (a float shown with 8 decimals would otherwise lose the
// rest from the first frame its header is open).
bool NumberField(const char* label, std::string& text) {
  return Ui::InputText(label, &text, ImGuiInputTextFlags_CharsDecimal);
}

// A combo over registry names on a shared index: before it, the index is the position of the
// property's name (kept when the name is not there); after it, `apply` takes the chosen name and the
// index goes back to -1.
template <typename Apply>
void NameCombo(const char* label, int& index, const std::vector<std::string>& names, const std::string& current,
               Apply apply) {
  index = PositionOf(names, current, index);
  Ui::Combo(label, &index, names);
  if (index >= 0 && index < static_cast<int>(names.size())) apply(index, names[static_cast<size_t>(index)]);
  index = -1;
}

const std::vector<std::string> kLayerItems = {"Always Draw", "Corrupted", "Pure"};
constexpr int kLayerValues[3] = {1, 2, 4};

// ---- The widget of one property ---------------------------------------------------------------
void DrawPropertyWidget(const PropertyRecord& record, Entity* entity) {
  const char* key = record.mKey.c_str();
  if (Is<float>(record)) {
    float& value = Member<float>(record);
    FloatText = Printed("%.8f", static_cast<double>(value));
    if (NumberField(key, FloatText)) value = static_cast<float>(std::atof(FloatText.c_str()));
  } else if (Is<int>(record)) {
    int& value = Member<int>(record);
    IntText = Printed("%d", value);
    if (NumberField(key, IntText)) value = std::atoi(IntText.c_str());
  } else if (Is<bool>(record)) {
    bool copy = Member<bool>(record);
    if (Ui::Checkbox(key, &copy)) Member<bool>(record) = copy;
  } else if (Is<Vec2>(record)) {
    Vec2& value = Member<Vec2>(record);
    float xy[2] = {value.x, value.y};
    if (Ui::InputFloat2(key, xy)) value = Vec2(xy[0], xy[1]);
  } else if (Is<Color>(record)) {
    Color& value = Member<Color>(record);
    float rgba[4] = {value.r, value.g, value.b, value.a};
    if (Ui::ColorEdit4(key, rgba)) value = Color(rgba[0], rgba[1], rgba[2], rgba[3]);
  } else if (Is<Texture2D>(record)) {
    Texture2D& value = Member<Texture2D>(record);
    NameCombo(key, TextureComboIndex, NamesOf(TextureRegistry), value.mName,
              [&](int, const std::string& name) { value = GetTexture(name); });
  } else if (Is<AnimationData>(record)) {
    const AnimationData data = CopyAnimationDataProperty(record);
    // Applied only when the index differs from the last one applied: the sprite's animation then
    // starts again from its first frame, playing forward.
    NameCombo("Animation", AnimDataComboIndex, NamesOf(AnimationRegistry), data.mAnimName,
              [&](int index, const std::string& name) {
                if (index == LastAppliedAnimIndex) return;
                if (Sprite* sprite = entity->Get<Sprite>()) sprite->SetAnimation(GetAnimation(name), true, false);
                LastAppliedAnimIndex = index;
              });
  } else if (Is<Animation>(record)) {
    Animation& value = Member<Animation>(record);
    NameCombo(key, AnimationComboIndex, NamesOf(AnimationRegistry), value.mName,
              [&](int, const std::string& name) { value = GetAnimation(name); });
  } else if (Is<std::string>(record)) {
    std::string& value = Member<std::string>(record);
    StringText = value;
    if (Ui::InputText(key, &StringText)) value = StringText;
  } else if (Is<SoundName>(record)) {
    SoundName& value = Member<SoundName>(record);
    NameCombo(key, SoundComboIndex, AudioSystem::GetEventPaths(), value.mPath,
              [&](int, const std::string& path) { value.mPath = path; });
  } else if (Is<LayerType>(record)) {
    LayerType& value = Member<LayerType>(record);
    int index = value.mValue == 2 ? 1 : value.mValue == 4 ? 2 : 0;
    Ui::Combo("BlendType", &index, kLayerItems);
    value.mValue = kLayerValues[index];
  }
  // Other types (Vec3, fonts, justifications, int lists) have no widget.
}

// Step 9: the registered names, and Add Component.
void DrawAddComponentControls() {
  const ComponentRegistry& registry = GetComponentRegistry();
  std::vector<std::string> names;
  for (const auto& entry : registry) names.push_back(entry.first);
  Ui::Combo("Components", &ComponentIndex, names);
  if (SelectedEntity == nullptr || !Ui::Button("Add Component")) return;
  if (ComponentIndex < 0 || ComponentIndex >= static_cast<int>(names.size())) return;
  Component* component = registry.at(names[static_cast<size_t>(ComponentIndex)])();
  // Refused when the entity holds one of that type already, or the type has no slot.
  if (SelectedEntity->AttachComponent(component))
    component->Initialize();
  else
    delete component;
}

// Step 10: a header per component, in the order they were added, each under an ID of its own so
// that equal keys and the buttons of different components stay apart.
void DrawComponents() {
  Entity* entity = SelectedEntity;
  // By index: removing a component rebuilds the list, so no iterator is held across the call. The
  // component that moves into the removed one's place is skipped this frame.
  for (size_t i = 0; i < entity->mComponents.size(); ++i) {
    Component* component = entity->mComponents[i];
    ImGui::PushID(component->mTypeId);
    if (Ui::CollapsingHeader(component->mName.c_str())) {
      if (component->mName != "Transform" && Ui::Button("Remove Component")) {
        entity->RemoveComponent(component->mTypeId);
      } else {
        const std::vector<PropertyRecord> records = component->mProperties;
        for (const PropertyRecord& record : records) DrawPropertyWidget(record, entity);
      }
    }
    ImGui::PopID();
  }
}
}  // namespace

// ---- One frame --------------------------------------------------------------------------------

void DrawPropertyEditor() {
  DrawSaveLevelControls();

  std::vector<std::string> spaceNames;
  for (const Space* space : GetSpaceRegistry().Spaces()) spaceNames.push_back(space->mName);
  // The index starts at 1: with fewer spaces than that it is brought back into the list.
  const int spaceCount = static_cast<int>(spaceNames.size());
  if (spaceCount > 0) SpacesIndex = std::clamp(SpacesIndex, 0, spaceCount - 1);
  Ui::Combo("Spaces", &SpacesIndex, spaceNames);
  if (spaceCount > 0) CurrentSpaceName = spaceNames[static_cast<size_t>(SpacesIndex)];
  Space* space = GetSpace(CurrentSpaceName);

  std::vector<std::string> entityNames;
  std::vector<int> entityIds;
  for (const Entity* entity : space->mEntities) {
    entityNames.push_back(entity->mName);
    entityIds.push_back(entity->mId);
  }

  ImGui::Separator();
  DrawCreateEntityControls(entityNames);
  ImGui::Separator();
  if (DrawDeleteEntityButton(space) < 0) return;
  ImGui::Separator();
  if (DrawEntityList(entityNames, entityIds) < 0) return;

  ImGui::Separator();
  if (SelectedEntity != nullptr && Ui::Button("Save Archetype")) SelectedEntity->SaveArchetype();

  ImGui::Separator();
  SnappingSizeText = Printed("%d", SnappingSize);
  if (NumberField("Snapping Size", SnappingSizeText)) SnappingSize = std::atoi(SnappingSizeText.c_str());
  Ui::Checkbox("Snapping On", &SnappingOnBox);
  SnappingOn = SnappingOnBox;
  Ui::Checkbox("Wall Drawing Mode", &WallDrawingMode);

  ImGui::Separator();
  DrawAddComponentControls();

  ImGui::Separator();
  if (SelectedEntity != nullptr) DrawComponents();
}

void DrawSaveLevelControls() {
  Ui::InputText("Level Name", &LevelNameText);
  // An unsafe or empty name is refused with one line by the save itself, which writes atomically.
  if (Ui::Button("Save Level")) SaveLevel(LevelNameText);
}

void DrawCreateEntityControls(const std::vector<std::string>& entityNames) {
  Ui::InputText("Arc Name", &ArcNameText);
  if (!Ui::Button("Create Entity")) return;
  // A name without an archetype file still makes an entity (the archetype reader says why).
  Entity* entity = CreateFromArchetype(ArcNameText);
  entity->InitializeComponents();
  AddToSpace(CurrentSpaceName, entity);
  SelectedEntity = entity;
  EntityCreated = true;
  entity->AddComponent<Transform>();  // when the archetype had none
  EntityListIndex = static_cast<int>(entityNames.size());
}

int DrawDeleteEntityButton(Space* space) {
  if (!Ui::Button("Delete Entity")) return 0;
  MarkForDestroy(CurrentSpaceName, SelectedEntity);
  SelectedEntity = nullptr;
  if (space->mEntities.Empty()) return -1;
  EntityListIndex = 0;
  return 0;
}

int DrawEntityList(const std::vector<std::string>& entityNames, const std::vector<int>& entityIds) {
  Ui::Combo("Entity List", &EntityListIndex, entityNames);
  if (!SelectionChanged && !EntityCreated) {
    // The list drives the selection.
    if (EntityListIndex < 0 || EntityListIndex >= static_cast<int>(entityIds.size())) return -1;
    SelectedEntity = FindEntityById(CurrentSpaceName, entityIds[static_cast<size_t>(EntityListIndex)]);
    return SelectedEntity != nullptr ? 0 : -1;
  }
  // A tool, a wall or Create Entity changed the selection: the list follows it.
  if (SelectedEntity != nullptr) {
    const auto found = std::find(entityIds.begin(), entityIds.end(), SelectedEntity->mId);
    if (found != entityIds.end()) EntityListIndex = static_cast<int>(found - entityIds.begin());
  }
  if (EntityCreated)
    EntityCreated = false;
  else
    SelectionChanged = false;
  return 0;
}

AnimationData CopyAnimationDataProperty(const PropertyRecord& record) {
  return *static_cast<const AnimationData*>(record.mAddress);
}
