// EnemyLogic: what the ordinary enemies share (hits taken, pauses, the cinematic lock).
#pragma once

class Entity;

// Whether the entity's EnemyLogic holds it paused ("mPaused"); false for an entity without one.
// Behaviours that stand still with a paused enemy (Convulse) ask here.
bool IsEnemyPaused(const Entity* entity);
