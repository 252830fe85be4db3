// The in-game editor: its camera and listener entities, its frame, and the flag that switches it on.
#pragma once

class Entity;

extern bool EditorFlag;
extern Entity* EditorCamera;
extern Entity* EditorListener;

// Creates the editor's camera and listener entities (every level change).
void InitEditor();
// Deletes them.
void ShutdownEditor();
// The editor's windows, once per frame while EditorFlag is set.
void DrawEditor();
