/*
 * Gives each sprite found under the pivot a tinted copy as its child, and moves the copies after
 * their parts on update.
 */
#include "battle/actors/PawnOutline.h"

#include "core/App.h"
#include "core/assets/FXElements.h"

void PawnOutline::Initialize() {
  OutlineMat = App::Instance()->FXElements->pawnOutLineFX;
  const auto parts = Host()->Find("Pivot")->GetAllInChildren<engine::SpriteRenderer>(engine::Search::All);
  for (const auto& part : parts) {
    // A part of order 0 moves up to 2 while its copy gets 1, so the rim lies behind it.
    part->Order += 2;
    const auto copy = Object::Create("Outline", part->Host());
    copy->SetLocalScale(Width);
    const auto sprite = copy->Add<engine::SpriteRenderer>();
    sprite->Sprite = part->Sprite;
    sprite->Material = OutlineMat;
    sprite->Material.AddedLight = OutColor;
    sprite->Order = layerOrder;
    links.push_back({part->Host(), copy});
  }
  OnUpdate();
}

// The rim stays on top, however a part is turned.
void PawnOutline::OnUpdate() {
  for (const auto& [part, copy] : links) copy->SetPosition(part->Position() + AdjustOutline);
}
