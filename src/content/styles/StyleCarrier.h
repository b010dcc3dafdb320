#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldStatic.h"

namespace styles {

// A scene object that carries a style for the looks of one kind (the die, the tokens). The shop
// switches these objects on and off; the looks paint with the style of the carrier switched on
// last that is still on, and with the first style (the classic one) while none is.
template <typename Style>
class StyleCarrier : public engine::Component {
 public:
  explicit StyleCarrier(Style carried) : style(carried) {}

  Style style;

  static Style Active() {
    const auto& on = CarriersOn().Get();
    for (auto it = on.rbegin(); it != on.rend(); ++it) {
      if (const StyleCarrier* carrier = it->Get()) return carrier->style;
    }
    return Style{};
  }

  void OnEnable() override { CarriersOn().Get().emplace_back(*this); }
  void OnDisable() override {
    auto& on = CarriersOn().Get();
    on.erase(std::remove_if(on.begin(), on.end(),
                            [this](const engine::Ref<StyleCarrier>& c) { return c.Get() == this; }),
             on.end());
  }

 private:
  static engine::WorldStatic<std::vector<engine::Ref<StyleCarrier>>>& CarriersOn() {
    static engine::WorldStatic<std::vector<engine::Ref<StyleCarrier>>> on;
    return on;
  }
};

}  // namespace styles
