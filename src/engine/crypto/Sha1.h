// SHA-1, for telling whether data arrived unchanged.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Forty lower-case hexadecimal digits.
std::string Sha1Hex(std::string_view bytes);

// The same, for bytes that come a piece at a time.
class Sha1 {
 public:
  Sha1();
  ~Sha1();

  void Add(std::string_view bytes);
  // Of what was added so far.
  std::string Hex() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace engine
