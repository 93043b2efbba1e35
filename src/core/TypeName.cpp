/*
 * Turns the compiler's type names into readable, dotted ones.
 */
#include "core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/text/Strings.h"

std::string FullTypeName(const std::type_info& type) {
  // The demangler allocates with malloc, hence free. On failure it gives null, and the raw name is
  // used.
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return engine::Replace(name ? name.get() : type.name(), "::", ".");
}

std::string ShortTypeName(const std::type_info& type) {
  std::string name = FullTypeName(type);
  // Searching back from the first "<" skips dots in template arguments: "A.Pool<B.C>" gives
  // "Pool<B.C>".
  size_t dot = name.rfind('.', name.find('<'));
  return dot == std::string::npos ? name : name.substr(dot + 1);
}
