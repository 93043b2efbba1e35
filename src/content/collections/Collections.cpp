/*
 * Builds the pieces that collection pages have in common: the dark shape of something unknown, and
 * the pulsing button that hands out a prize. Both add children to an object the caller has already
 * placed and sized.
 */
#include "content/collections/Collections.h"

#include "content/kit/Motion.h"
#include "meta/collections/UICollectionReward.h"

namespace content::collection {

Ref<engine::Image> Silhouette(kit::Node mask, const kit::Place& place) {
  constexpr Color kShade = Color::Hex(0x3d2b57);

  // A third larger than the shape and made before it, so the glow shows around its edge.
  kit::Picture(mask, "Halo",
               {place.at, place.size * 1.35f, place.anchor, kit::kGlow, engine::kWhite.WithAlpha(0.4f)});
  auto shape =
      kit::Picture(mask, "Silhouette", {place.at, place.size, place.anchor, "Icon_Beast", engine::kBlack});
  // The image is tinted black and gets its colour from the added light, so whatever sprite it is
  // given shows as one flat shade.
  shape->Material.AddedLight = kShade;
  kit::Label(shape, "Mark", {.at = {0, -4}, .size = {40, 40}, .text = "?", .style = kit::kBigNumber});
  return shape;
}

void BuildPrize(UICollectionReward& reward, int word) {
  using engine::Channel;
  constexpr float kBeat = 1.1f;
  // Built on the first call and shared by later ones. Its tracks find their targets by name, so
  // the children below must stay "Glow" and "Get".
  static const engine::Controller throb = engine::MakeController(
      engine::Clip{.length = kBeat,
                   .loop = true,
                   .tracks = {{"Glow", Channel::Alpha, engine::Swing(0.35f, 1, kBeat, 1)},
                              {"Get", Channel::Scale, engine::Swing(1, 1.06f, kBeat, 1)}}});

  const Ref<Object> host = reward.Host();
  reward.EmphasisFX =
      kit::Picture(host, "Glow",
                   {.size = {-1, -1}, .sprite = kit::kGlow, .color = kit::kYellow, .stretch = true})
          ->Host();
  reward.EmphasisFX->SetLocalScale(1.8f);
  reward.GetButton = kit::Button(host, "Get",
                                 {.size = kit::RectOf(host)->Size(),
                                  .word = word,
                                  .icon = "Icon_Candy",
                                  .price = "-",
                                  .tone = kit::kPink});
  reward.Reward = kit::PriceOf(reward.GetButton);
  kit::Animate(host, throb);
}

}  // namespace content::collection
