/*
 * Checks the 2D overlap queries and the component lookups against small hand-placed scenes. The
 * physics cases build a fresh Field and query through static functions that are handed no world,
 * so the Field must stay alive while its colliders are searched. Hits are compared by object name,
 * sorted where just the set matters. No frame is stepped, so changes to colliders, layers and
 * transforms must show in the next query.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/runner/HeadlessRunner.h"

namespace {

using engine::GameObject;

// Sorting makes the comparison independent of hit order; a collider returned twice would still
// show up as a repeated name.
std::vector<std::string> Names(const std::vector<engine::Collider2D*>& hits) {
  std::vector<std::string> out;
  for (const auto* c : hits) out.push_back(c->gameObject().Name());
  std::sort(out.begin(), out.end());
  return out;
}

// Unit boxes on layer 8 and a circle on layer 9. The boxes are centred at x = 0, 1 and 3, so cellA
// and cellB meet at x = 0.5, while cellFar starts at 2.5 and leaves a gap. The token lies over
// cellA, so there the mask decides which of the two is found.
struct Field {
  engine::HeadlessRunner runner;
  Field() {
    auto& w = runner.world();
    auto add = [&](const char* name, glm::vec2 at, int layer, bool circle) {
      GameObject& go = w.CreateGameObject(name);
      go.transform().SetPosition({at.x, at.y, 0.0f});
      go.SetLayer(layer);
      if (circle) {
        go.AddComponent<engine::CircleCollider2D>(0.4f);
      } else {
        go.AddComponent<engine::BoxCollider2D>(glm::vec2(1.0f, 1.0f));
      }
    };
    add("cellA", {0, 0}, 8, false);
    add("cellB", {1, 0}, 8, false);
    add("cellFar", {3, 0}, 8, false);
    add("token", {0.2f, 0.1f}, 9, true);
  }
};

TEST(Physics2D, OverlapCircleHonoursLayerMaskAndDistance) {
  Field f;
  const engine::LayerMask cells = 1u << 8;
  const engine::LayerMask tokens = 1u << 9;
  struct Case {
    glm::vec2 center;
    float radius;
    engine::LayerMask mask;
    std::vector<std::string> expected;
  };
  // With radius 1.5 from the origin cellFar is missed, as its near edge is at x = 2.5. The last
  // circle sits above the gap: the closest box corners, (1.5, 0.5) and (2.5, 0.5), are about 1.58
  // away, beyond its 0.5.
  const Case cases[] = {
      {{0, 0}, 0.1f, cells, {"cellA"}},
      {{0.5f, 0}, 0.1f, cells, {"cellA", "cellB"}},  // on the shared edge
      {{0, 0}, 1.5f, cells, {"cellA", "cellB"}},
      {{0, 0}, 1.5f, tokens, {"token"}},
      {{0, 0}, 1.5f, engine::kAllLayers, {"cellA", "cellB", "token"}},
      {{2.0f, 2.0f}, 0.5f, engine::kAllLayers, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Names(engine::Physics2D::OverlapCircleAll(c.center, c.radius, c.mask)), c.expected)
        << c.center.x << "," << c.center.y << " r=" << c.radius;
  }
}

TEST(Physics2D, DisabledOrInactiveCollidersAreNotFound) {
  Field f;
  GameObject* token = f.runner.world().Find("token");
  token->GetComponent<engine::Collider2D>()->SetEnabled(false);
  EXPECT_EQ(engine::Physics2D::OverlapCircle({0.2f, 0.1f}, 0.1f, 1u << 9), nullptr);
  token->GetComponent<engine::Collider2D>()->SetEnabled(true);
  EXPECT_NE(engine::Physics2D::OverlapCircle({0.2f, 0.1f}, 0.1f, 1u << 9), nullptr);
  // The collider itself is enabled again here, so the miss comes from its inactive object.
  token->SetActive(false);
  EXPECT_EQ(engine::Physics2D::OverlapCircle({0.2f, 0.1f}, 0.1f, 1u << 9), nullptr);
}

// A masked query walks the colliders it keeps for its layers: they follow a collider switched
// off and on (found after the others, in the order of registration, as by the full walk) and a
// layer change, and another mask finds its own.
TEST(Physics2D, MaskedQueryFollowsRegistrationAndLayerChanges) {
  Field f;
  auto& w = f.runner.world();
  const engine::LayerMask cells = 1u << 8;
  auto inOrder = [](const std::vector<engine::Collider2D*>& hits) {
    std::vector<std::string> out;
    for (const auto* c : hits) out.push_back(c->gameObject().Name());
    return out;
  };
  const glm::vec2 centre{0.5f, 0.0f};
  EXPECT_EQ(inOrder(engine::Physics2D::OverlapCircleAll(centre, 0.1f, cells)),
            (std::vector<std::string>{"cellA", "cellB"}));
  auto* cellA = w.Find("cellA")->GetComponent<engine::Collider2D>();
  cellA->SetEnabled(false);
  EXPECT_EQ(inOrder(engine::Physics2D::OverlapCircleAll(centre, 0.1f, cells)),
            (std::vector<std::string>{"cellB"}));
  cellA->SetEnabled(true);
  EXPECT_EQ(inOrder(engine::Physics2D::OverlapCircleAll(centre, 0.1f, cells)),
            (std::vector<std::string>{"cellB", "cellA"}));
  // The collider stays enabled, so the layer change alone moves it from one mask's hits to the
  // other's.
  w.Find("cellB")->SetLayer(9);
  EXPECT_EQ(inOrder(engine::Physics2D::OverlapCircleAll(centre, 0.1f, cells)),
            (std::vector<std::string>{"cellA"}));
  EXPECT_EQ(Names(engine::Physics2D::OverlapCircleAll({0, 0}, 1.5f, 1u << 9)),
            (std::vector<std::string>{"cellB", "token"}));
  EXPECT_EQ(inOrder(engine::Physics2D::OverlapCircleAll(centre, 0.1f, cells)),
            (std::vector<std::string>{"cellA"}));
}

TEST(Physics2D, CollidersFollowTheirTransformAndParentScale) {
  Field f;
  GameObject* token = f.runner.world().Find("token");
  token->transform().SetPosition({3.0f, 0.0f, 0.0f});
  EXPECT_EQ(Names(engine::Physics2D::OverlapCircleAll({3.0f, 0.0f}, 0.01f, 1u << 9)),
            std::vector<std::string>{"token"});
  GameObject& parent = f.runner.world().CreateGameObject("parent");
  parent.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
  token->transform().SetParent(&parent.transform(), false);
  token->transform().SetLocalPosition({1.0f, 0.0f, 0.0f});  // world x = 2, radius 0.8
  // A zero radius tests a single point: the scaled circle ends at 2 + 0.4 * 2 = 2.8, so 2.75 is
  // inside and 2.85 outside.
  EXPECT_NE(engine::Physics2D::OverlapCircle({2.75f, 0.0f}, 0.0f, 1u << 9), nullptr);
  EXPECT_EQ(engine::Physics2D::OverlapCircle({2.85f, 0.0f}, 0.0f, 1u << 9), nullptr);
}

TEST(Components, LookupOnTheObjectOrItsNearestParent) {
  engine::HeadlessRunner runner;
  GameObject& root = runner.world().CreateGameObject("root");
  auto& rootCollider = root.AddComponent<engine::CircleCollider2D>();
  GameObject& mid = runner.world().CreateGameObject("mid", &root.transform());
  auto& midCollider = mid.AddComponent<engine::BoxCollider2D>();
  GameObject& leaf = runner.world().CreateGameObject("leaf", &mid.transform());
  EXPECT_EQ(leaf.GetComponent<engine::Collider2D>(), nullptr);
  EXPECT_EQ(leaf.GetComponentInParent<engine::Collider2D>(), &midCollider);
  // The box on mid is not a circle, so the search passes it and goes on to root.
  EXPECT_EQ(mid.GetComponentInParent<engine::CircleCollider2D>(), &rootCollider);
  // leaf is a grandchild of root, so the name search has to go below the direct children.
  EXPECT_EQ(root.transform().Find("leaf"), &leaf.transform());
}

}  // namespace
