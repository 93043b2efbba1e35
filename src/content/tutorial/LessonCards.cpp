// Each lesson has a card that tells, as a little sum in pictures, what its deed is good for.
#include "content/kit/Motion.h"
#include "content/tutorial/TutorialViews.h"
#include "core/App.h"
#include "core/assets/BeastElements.h"
#include "meta/tutorial/UIScenario.h"
#include "meta/tutorial/UITutorial.h"

namespace content {
namespace {

using namespace engine;

constexpr int kFirstBeast = 1000010, kSecondBeast = 1000020;
constexpr float kCardHeight = 68;

// Shows its card for as long as its episode plays.
class LessonCard : public Component {
 public:
  LessonCard(Ref<UITutorial> tutorial, eTutorial episode, Ref<Object> card)
      : tutorial(tutorial), episode(episode), card(card) {}

  void OnLateUpdate() override {
    card->SetActive(tutorial->Scenario && tutorial->Scenario->EpisodeTitle == episode);
  }

 private:
  Ref<UITutorial> tutorial;
  eTutorial episode;
  Ref<Object> card;
};

struct Term {
  const Sprite* sprite;
  float size;
  Color color;
};

Term Thing(std::string_view sprite) { return {Sprite::Get(sprite), 46}; }
Term Sign(std::string_view sprite) { return {Sprite::Get(sprite), 22}; }
Term Gives() { return {Sprite::Get("Icon_ArrowRight"), 24, kit::kYellow}; }
Term Beast(int id, Color color = kWhite) {
  return {App::Instance()->BeastElements->GetLobbyBeastIconSprite(id), 46, color};
}

void BuildCard(kit::Node canvas, Ref<UITutorial> tutorial, eTutorial episode, std::vector<Term> terms) {
  constexpr float kGap = 6, kMargin = 16;

  float width = 2 * kMargin - kGap;
  for (const Term& term : terms) width += term.size + kGap;

  // Under the logo at first, and later smaller, under the stage's plates. The beasts fight from the left, so
  // the buildings and their health bars stand to the right of it.
  constexpr float kBattleScale = 0.75f, kEdge = 8, kUnderPlates = -106;
  const bool isOverBattle = episode >= eTutorial::BattleScreen;
  const Vec2 size{width, kCardHeight};
  const kit::Place spot =
      isOverBattle ? kit::Place{{kEdge + width * kBattleScale / 2, kUnderPlates}, size, kit::kTopLeft}
                   : kit::Place{{0, -158}, size, kit::kTop};
  auto place = kit::Group(canvas, std::string(EnumName(episode)), spot);
  if (isOverBattle) place->SetLocalScale(kBattleScale);
  auto card = kit::Hidden(kit::Tile(place, "Card", {.color = kit::kCream}));
  auto row = kit::Row(card, "Terms", {.spacing = kGap});
  for (const Term& term : terms) {
    kit::Picture(row, "Term", {.size = Vec2(term.size), .color = term.color})->Sprite = term.sprite;
  }
  kit::Animate(card,
               Clip{.length = 0.35f, .tracks = {{"", Channel::Scale, {{0, 0.3f}, {0.35f, 1, Ease::Back}}}}});
  place->Add<LessonCard>(tutorial, episode, card->Host());
}

}  // namespace

void BuildLessonCards(kit::Node canvas, Ref<UITutorial> tutorial) {
  const auto card = [&](eTutorial episode, std::vector<Term> terms) {
    BuildCard(canvas, tutorial, episode, std::move(terms));
  };
  card(eTutorial::LearnCreate,
       {Thing("CreatorPicture"), Gives(), Beast(kFirstBeast), Beast(kFirstBeast), Beast(kFirstBeast)});
  // What comes of it is left a surprise.
  card(eTutorial::LearnUnion, {Beast(kFirstBeast), Sign("Icon_Plus"), Beast(kFirstBeast), Gives(),
                               Beast(kSecondBeast, kBlack.WithAlpha(0.7f))});
  card(eTutorial::LearnSlot,
       {Beast(kSecondBeast), Gives(), Thing("LaneSlot"), Gives(), Thing("Icon_Wreck"), Sign("Icon_Gold")});
  card(eTutorial::LearnBeastLevelUp,
       {Beast(kSecondBeast), Sign("Icon_Plus"), Thing("Icon_Gold"), Gives(), Thing("Icon_LevelUp")});
}

}  // namespace content
