#pragma once

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace enginetest {

// Shared log of lifecycle calls, written by Probe components.
inline std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

// Records every hook it receives as "<name>.<hook>".
class Probe : public engine::Component {
 public:
  explicit Probe(std::string label) : label_(std::move(label)) {}
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void Update(float) override { Log("Update"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }
  void OnMouseDown() override { Log("OnMouseDown"); }

 private:
  void Log(const char* hook) { Events().push_back(label_ + "." + hook); }
  std::string label_;
};

}  // namespace enginetest
