#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/match/Node.h"

namespace game::match {

class StackingSystem;

// Groups the board's layout: the four paths, each colour's token positions and the cells. No
// behaviour; the match reads the layout through the controller's records.
class LudoBoard : public engine::Component {
 public:
  engine::Ref<Node> RedNode, BlueNode, GreenNode, YellowNode;
  engine::Ref<Node> RedGotiPositionNode, BlueGotiPositionNode, GreenGotiPositionNode,
      YellowGotiPositionNode;
  std::vector<engine::Ref<StackingSystem>> stackingFlaws;
};

}  // namespace game::match
