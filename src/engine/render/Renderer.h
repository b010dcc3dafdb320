#pragma once

#include <glm/vec4.hpp>
#include <string>

#include "engine/core/Component.h"

namespace engine {

// The look of a surface; here a name and a colour. Materials are values: assigning one copies it.
struct Material {
  std::string name;
  glm::vec4 color{1.0f};
};

// Drawable data of an object. Headless it is only data; a drawing back end reads it.
class MeshRenderer : public Component {
 public:
  Material material;
  int sortingOrder = 0;
};

// A text label in the scene (name tags, board labels).
class TextMesh : public Component {
 public:
  std::string text;
  glm::vec4 color{1.0f};
  float characterSize = 0.3f;
};

}  // namespace engine
