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

  // Under the logo at first, and later smaller, in the corner of the sky where it hides no fighting.
  const bool isOverBattle = episode >= eTutorial::BattleScreen;
  const Vec2 at = isOverBattle ? Vec2(62, -60) : Vec2(0, -158);
  auto place = kit::Group(canvas, std::string(EnumName(episode)), {at, {width, kCardHeight}, kit::kTop});
  if (isOverBattle) place->SetLocalScale(0.75f);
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
