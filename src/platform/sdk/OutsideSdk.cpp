/*
 * Formats random_device output as a version 4 UUID, with the version and variant bits forced.
 */
#include "platform/sdk/OutsideSdk.h"

#include <fmt/format.h>

#include <random>

std::string Nimbra::NewGuid() {
  std::random_device bits;
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", bits(), bits() & 0xffff, bits() & 0xfff,
                     (bits() & 0x3fff) | 0x8000, bits() & 0xffff, bits());
}
