/*
 * Constructing the static prototype registers the component's factory under its name.
 */
#include "engine/RigidBody.h"

static RigidBody RigidBodyPrototype;

RigidBody::RigidBody() : Component(TypeId, "RigidBody") { RegisterComponentFactory<RigidBody>(GetName()); }
