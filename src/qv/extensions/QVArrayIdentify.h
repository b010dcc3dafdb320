#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qv {

// A named flag.
struct Identify_Property {
  std::string Name;
  bool isDone = false;

  Identify_Property() = default;
  Identify_Property(std::string name_, bool isDone_) : Name(std::move(name_)), isDone(isDone_) {}

  const std::string& name() const { return Name; }
  bool IsDone() const { return isDone; }
};

// Checks a list of named flags against the value looked for (`identityResult`): all of them,
// or exactly `AnyOf` of them.
struct QVArrayIdentify {
  std::vector<Identify_Property> obj;
  bool identityResult = false;
  int AnyOf = 0;

  QVArrayIdentify() = default;
  QVArrayIdentify(std::vector<Identify_Property> obj_, bool identityResult_)
      : obj(std::move(obj_)), identityResult(identityResult_) {}
  QVArrayIdentify(std::vector<Identify_Property> obj_, bool identityResult_, int anyOf)
      : obj(std::move(obj_)), identityResult(identityResult_), AnyOf(anyOf) {}

  // True when every entry has the value looked for (an empty list too).
  bool IdentityValueChecker() const;
  // True when exactly AnyOf entries have it; a checker made without AnyOf logs an error and
  // compares with 0.
  bool IdentityValueCheckerAnyOf() const;
};

}  // namespace qv
