// A rim of light round a pawn: behind every part of its "Pivot" stands a slightly larger copy in one colour.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"

class PawnOutline : public engine::Component {
 public:
  Color OutColor;
  engine::Material OutlineMat;
  float Width = 1.03f;
  Vec3 AdjustOutline{0, 0.06f, 0};

  void Initialize();

  void OnUpdate() override;

 private:
  static constexpr int layerOrder = 1;

  struct Link {
    Ref<Object> part, copy;
  };

  std::vector<Link> links;
};
