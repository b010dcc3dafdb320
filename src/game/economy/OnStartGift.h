#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace game::economy {

// A one-time gift per installation: 0.1 s after it wakes, unless its key already holds a value
// other than 0, it runs the action its coin account registered and records the gift as paid.
class OnStartGift : public engine::Component {
 public:
  std::string PrefsName = "StartGift";
  std::function<void()> action;  // set by the CurrencyManager whose onStartGiving names this

  void Awake() override;

 private:
  engine::Routine Give();
};

}  // namespace game::economy
