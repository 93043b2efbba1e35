/*
 * Gives a prepared renderer a random heap from the catalogue and a low drawing order, and only
 * then switches its object on.
 */
#include "battle/actors/FieldDebris.h"

#include "core/App.h"
#include "core/assets/FXElements.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"

void ShowFieldDebris(Ref<engine::SpriteRenderer> debrisRenderer) {
  constexpr int kDebrisOrder = -6;

  const auto& debrisSprites = App::Instance()->FXElements->probDebris;
  debrisRenderer->Sprite = debrisSprites.at(engine::Random::Range(0, static_cast<int>(debrisSprites.size())));
  debrisRenderer->Order = kDebrisOrder;
  debrisRenderer->Host()->SetActive(true);
}
