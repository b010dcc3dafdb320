#pragma once

#include <glm/vec3.hpp>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/presentation/Motion.h"

namespace game::animation {

// Where the two end values of a leap come from.
enum class TransformType { U_Transform = 0, Custom = 1 };
// Loop: back and forth without end. PingPong: to the starting value, then to the ending value,
// then stop.
enum class LeapingType { Loop = 0, PingPong = 1 };

// Moves one property (of type Value) of its object's transform between a starting and an
// ending value once started. Subclasses name the property, how a step is taken and when two
// values count as equal. The leaps are decoration: with less motion a loop rests on its starting
// value and a single leap ends on its ending value at once.
template <typename Value>
class LeapAnimator : public engine::Component {
 public:
  TransformType transformType = TransformType::Custom;
  LeapingType leapingType = LeapingType::PingPong;
  bool isLeap = false;
  // True while heading for the ending value, false while heading for the starting value.
  bool isLeapStarting = false;
  float LeapSpeed = 6.0f;
  glm::vec3 StartingLeap;
  glm::vec3 EndingLeap;
  engine::Ref<engine::GameObject> StartingLeapTransform;
  engine::Ref<engine::GameObject> EndingLeapTransform;

  bool isleap() const { return isLeap; }
  void StartTheLeap() { isLeap = true; }

  void Update(float deltaTime) override {
    if (!isLeap) return;
    const std::optional<Value> start = EndValue(false);
    const std::optional<Value> end = EndValue(true);
    if (!start || !end) return;
    engine::Transform& t = transform();
    if (presentation::lessMotion.Get()) {
      const bool loops = leapingType == LeapingType::Loop;
      Write(t, loops ? *start : *end);
      if (!loops) isLeap = false;
      isLeapStarting = !loops;
      return;
    }
    Write(t, Step(Read(t), isLeapStarting ? *end : *start, deltaTime));
    // The starting value is tested first, so equal end values never finish a leap.
    const Value now = Read(t);
    if (Same(now, *start)) {
      isLeapStarting = true;
    } else if (Same(now, *end)) {
      if (leapingType == LeapingType::PingPong) isLeap = false;
      isLeapStarting = leapingType == LeapingType::PingPong;
    }
  }

 protected:
  LeapAnimator(glm::vec3 starting, glm::vec3 ending) : StartingLeap(starting), EndingLeap(ending) {}

  virtual Value Read(const engine::Transform& t) const = 0;
  virtual void Write(engine::Transform& t, Value value) const = 0;
  // The end value that a Custom vector stands for.
  virtual Value FromVector(glm::vec3 vector) const = 0;
  virtual Value Step(Value current, Value target, float deltaTime) const = 0;
  virtual bool Same(Value a, Value b) const = 0;

 private:
  // None for a mode without values (an unknown mode, or a missing reference object).
  std::optional<Value> EndValue(bool ending) const {
    if (transformType == TransformType::Custom)
      return FromVector(ending ? EndingLeap : StartingLeap);
    if (transformType != TransformType::U_Transform) return std::nullopt;
    const engine::GameObject* reference =
        (ending ? EndingLeapTransform : StartingLeapTransform).Get();
    if (reference == nullptr) return std::nullopt;
    return Read(reference->transform());
  }
};

// Moves a vector straight toward a target by at most the reach, landing exactly on it when
// it lies within the reach.
glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistance);
// Squared distance below 1e-10.
bool SameVector(glm::vec3 a, glm::vec3 b);

}  // namespace game::animation
