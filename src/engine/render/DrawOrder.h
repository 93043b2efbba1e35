// Sorts renderers back to front, keeping each sorting group together.
#pragma once

#include <span>
#include <vector>

namespace engine {

class Camera;
class Renderer;

std::vector<Renderer*> DrawOrder(const Camera& camera);
// The same for each of the cameras, in their order.
std::vector<std::vector<Renderer*>> DrawOrders(std::span<const Camera* const> cameras);

}  // namespace engine
