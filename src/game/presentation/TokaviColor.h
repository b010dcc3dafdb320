#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldStatic.h"
#include "game/match/MatchTypes.h"

namespace presentation {

// The board's colour palette. The single instance registers itself when it wakes.
class TokaviColor : public engine::Component {
 public:
  static engine::WorldStatic<engine::Ref<TokaviColor>> instance;

  glm::vec4 white{1.0f, 1.0f, 1.0f, 1.0f};
  glm::vec4 black{0.0f, 0.0f, 0.0f, 1.0f};
  glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f};
  glm::vec4 blue{0.0f, 0.0f, 1.0f, 1.0f};
  glm::vec4 yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  glm::vec4 green{0.0f, 1.0f, 0.0f, 1.0f};
  glm::vec4 purple{0.0f, 1.0f, 1.0f, 1.0f};

  // The palette's colour of a seat colour; white for White.
  glm::vec4 ColorOf(game::match::GotiColor c) const {
    switch (c) {
      case game::match::GotiColor::Red:
        return red;
      case game::match::GotiColor::Blue:
        return blue;
      case game::match::GotiColor::Yellow:
        return yellow;
      case game::match::GotiColor::Green:
        return green;
      default:
        return white;
    }
  }

  void Awake() override { instance = engine::Ref<TokaviColor>(*this); }
};
inline engine::WorldStatic<engine::Ref<TokaviColor>> TokaviColor::instance;

// The colours of the moving-token effect, one per seat colour.
class Effect_TokenMoving : public engine::Component {
 public:
  glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f};
  glm::vec4 blue{0.0f, 0.0f, 1.0f, 1.0f};
  glm::vec4 green{0.0f, 1.0f, 0.0f, 1.0f};
  glm::vec4 yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
};

}  // namespace presentation
