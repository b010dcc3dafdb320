#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

namespace engine {

class Collider2D;

// Bit mask of layers; layer n is bit n.
using LayerMask = std::uint32_t;
constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr int kIgnoreRaycastLayer = 2;

// The 2D colliders of one world and the queries over them. Query results are valid until the
// next query; they hold no reference across frames.
class PhysicsWorld2D {
 public:
  void Register(Collider2D* collider);
  void Unregister(Collider2D* collider);
  // Every collider that exists, switched on or not, is counted, so the lists keep room for all
  // of them: a collider switched on or a query made in a frame allocates nothing.
  void ColliderCreated();
  void ColliderRemoved();
  // A game object's layer changed: the colliders kept for a masked query are found again.
  void LayerChanged() { maskedValid_ = false; }

  const std::vector<Collider2D*>& OverlapCircleAll(glm::vec2 center, float radius,
                                                   LayerMask mask = kAllLayers);
  Collider2D* OverlapCircle(glm::vec2 center, float radius, LayerMask mask = kAllLayers);
  // The collider under a point nearest the camera (smallest z; the later one on a tie).
  Collider2D* TopmostAt(glm::vec2 point, LayerMask mask = kAllLayers) const;
  std::size_t Count() const { return colliders_.size(); }

 private:
  // The colliders on the layers of `mask`, in registration order (found again first if the
  // mask differs from the last query's or a layer changed).
  const std::vector<Collider2D*>& InMaskedLayers(LayerMask mask);

  std::vector<Collider2D*> colliders_;  // not owning: unregistered on disable, before removal
  std::vector<Collider2D*> results_;
  // The registered colliders on the last query's layers, kept in step with registration: a
  // query over the few colliders of one layer (the token detectors) walks those alone.
  std::vector<Collider2D*> masked_;
  LayerMask maskedLayers_ = kAllLayers;
  bool maskedValid_ = false;
  std::size_t existing_ = 0;
};

// Static access to the current thread's world physics.
struct Physics2D {
  static const std::vector<Collider2D*>& OverlapCircleAll(glm::vec2 center, float radius,
                                                          LayerMask mask = kAllLayers);
  static Collider2D* OverlapCircle(glm::vec2 center, float radius, LayerMask mask = kAllLayers);
};

}  // namespace engine
