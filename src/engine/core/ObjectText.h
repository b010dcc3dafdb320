#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {

// The text form of a scene object or component: its name and its kind, "Panel (GameObject)",
// "Dice (Dice)". The kind is the class name without its namespaces.
std::string ObjectText(const Object& object);

// The class name of the object's dynamic type without namespaces ("Dice", "GameObject").
std::string TypeNameOf(const Object& object);

}  // namespace engine
