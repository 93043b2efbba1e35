// Sorts renderers back to front, keeping each sorting group together.
#pragma once

#include <vector>

namespace engine {

class Camera;
class Renderer;

std::vector<Renderer*> DrawOrder(const Camera& camera);

}  // namespace engine
