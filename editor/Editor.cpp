#include "editor/Editor.h"

#include "engine/Entity.h"

bool EditorFlag = false;
Entity* EditorCamera = nullptr;
Entity* EditorListener = nullptr;

// The editor is not built yet: it has no entities and no windows.
void InitEditor() {}

void ShutdownEditor() {
  delete EditorListener;
  EditorListener = nullptr;
  delete EditorCamera;
  EditorCamera = nullptr;
}

void DrawEditor() {}
