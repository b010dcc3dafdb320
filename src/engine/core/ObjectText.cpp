/*
 * Builds an object's display text from its name and run-time class, demangling the typeid name
 * where the GNU ABI offers it and cutting off the namespaces.
 */
#include "engine/core/ObjectText.h"

#include <typeinfo>

#if defined(__GNUG__)
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#endif

namespace engine {

namespace {

std::string Demangled(const char* mangled) {
#if defined(__GNUG__)
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  if (status == 0 && name) return name.get();
#endif
  return mangled;
}

// "game::match::Dice" -> "Dice"; template arguments keep their own qualifiers.
std::string WithoutNamespaces(const std::string& name) {
  // Searching backwards from the first '<' leaves template arguments alone: "a::Box<b::C>" becomes
  // "Box<b::C>".
  const std::size_t bracket = name.find('<');
  const std::size_t cut =
      name.rfind("::", bracket == std::string::npos ? std::string::npos : bracket);
  return cut == std::string::npos ? name : name.substr(cut + 2);
}

}  // namespace

std::string TypeNameOf(const Object& object) {
  return WithoutNamespaces(Demangled(typeid(object).name()));
}

std::string ObjectText(const Object& object) {
  return object.Name() + " (" + TypeNameOf(object) + ")";
}

}  // namespace engine
