/*
 * Plain holder of four floats: default construction leaves each speed at zero, and the accessors
 * return copies of the public fields, so a direct write shows in the next read.
 */
#pragma once

namespace qv {

// Four movement speeds (forward, backward, right, left).
struct Locomotion_Vec4 {
  float ForwardSpeed = 0.0f;
  float BackwardSpeed = 0.0f;
  float RightSpeed = 0.0f;
  float LeftSpeed = 0.0f;

  Locomotion_Vec4() = default;
  Locomotion_Vec4(int F_Speed, float B_Speed, float R_Speed, float L_Speed)
      : ForwardSpeed(static_cast<float>(F_Speed)),
        BackwardSpeed(B_Speed),
        RightSpeed(R_Speed),
        LeftSpeed(L_Speed) {}

  float forwardSpeed() const { return ForwardSpeed; }
  float backwardSpeed() const { return BackwardSpeed; }
  float rightSpeed() const { return RightSpeed; }
  float leftSpeed() const { return LeftSpeed; }
};

}  // namespace qv
