/*
 * Builds beast rigs without a battle, sets triggers on their animator and compares the clip
 * messages that come back with the ones expected. A listener on the rig's root collects those
 * messages, and heardWithin plays some time and hands over what was heard in it. build has to come
 * first in each rig test, as it replaces the root, animator and listener together. The species
 * table is checked too, since ids and names are looked up there.
 */
#include "content/beasts/BeastRig.h"

#include <set>

#include "battle/actors/ClipEvents.h"
#include "content/beasts/Species.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using Names = std::vector<std::string>;

// Keeps names in the order of arrival and filters nothing, so an unexpected message is noticed as
// well.
struct Listener : Component {
  void OnMessage(const Message& message) override { Heard.emplace_back(message.name); }

  Names Heard;
};

class BeastRigTest : public EngineTest {
 protected:
  void build(int id) {
    // The rig before is removed first. On the first call root is still empty.
    Destroy(root);
    root = Object::Create("Beast");
    content::BuildBeastRig(root, id);
    animator = root->Get<Animator>();
    listener = root->Add<Listener>();
  }

  Names heardWithin(double seconds) {
    RunSeconds(seconds);
    // Leaves the list empty, so the next call returns only what came after this one.
    return std::exchange(listener->Heard, {});
  }

  Ref<Object> root;
  Ref<Animator> animator;
  Ref<Listener> listener;
};

// No beast state has a time-out: one missing message and the beast stands still for good.
TEST_F(BeastRigTest, EveryBeastReportsItsContactsAndFinishes) {
  const std::pair<const char*, Names> actions[] = {
      {"Wakeup", {clip_event::kOnFinishWakeUp}},
      {"Attack_1", {clip_event::kAttack1HitEvent, clip_event::kOnFinishAttackAnimation}},
      {"Attack_2", {clip_event::kAttack2HitEvent, clip_event::kOnFinishAttackAnimation}},
      {"Skill_A", {clip_event::kSkillStartEvent1, clip_event::kOnFinishSkillAnimation}},
  };
  const std::set<std::string> flyers = {"Bumblip",   "Zipwing",  "Jellumen", "Twistral",
                                        "Rattlefin", "Skyshell", "Prismoth", "Orrerion"};

  for (const content::Species& species : content::EverySpecies()) {
    // The second id is the mutant, which shares the species' row and name.
    for (int id : {species.id, species.id + 1}) {
      SCOPED_TRACE(id);
      build(id);
      for (const char* part : {"Body", "Head", "Eyes", "ContactorA", "ContactorB", "FootA", "FootB"}) {
        EXPECT_TRUE(root->FindDeep(part)) << part;
      }
      for (auto renderer : root->GetAllInChildren<SpriteRenderer>()) {
        EXPECT_LE(renderer->Order, content::kBeastTopOrder);
      }

      for (const auto& [trigger, expected] : actions) {
        animator->SetTrigger(trigger);
        // Compared whole, so a message that is doubled or out of order fails too. Each action must
        // be over within 1.2 s, before the next trigger.
        EXPECT_EQ(heardWithin(1.2), expected) << trigger;
      }

      const bool flies = flyers.contains(species.name);
      const Names stride = flies ? Names{clip_event::kBeastWingFlap}
                                 : Names{clip_event::kBeastStepAStart, clip_event::kBeastStepAEnd,
                                         clip_event::kBeastStepBStart, clip_event::kBeastStepBEnd};
      animator->SetBool("IsMove", true);
      Names steps = heardWithin(1.2);
      // The stride may repeat within the time, so only its first round is compared. If too few
      // were heard, resize fills up with empty names and the comparison fails.
      steps.resize(stride.size());
      EXPECT_EQ(steps, stride);
    }
  }
}

TEST_F(BeastRigTest, AnAttackWaitsForTheSkillToGoOff) {
  build(1000210);
  animator->SetTrigger("Skill_A");
  RunFrames(3);
  // Three frames in, the skill has not gone off yet. The attack must neither cut it short nor be
  // lost.
  animator->SetTrigger("Attack_1");
  EXPECT_EQ(heardWithin(2), (Names{clip_event::kSkillStartEvent1, clip_event::kOnFinishSkillAnimation,
                                   clip_event::kAttack1HitEvent, clip_event::kOnFinishAttackAnimation}));
}

// A species missing from the rows, or two rows for one, would leave a grade without a beast.
TEST(Species, EachOfTheThirtyFiveHasOneRowAndItsMutantFindsIt) {
  const auto rows = content::EverySpecies();
  // Must stop the test, as the loop below indexes up to 34.
  ASSERT_EQ(rows.size(), 35u);
  for (int grade = 1; grade <= 35; ++grade) EXPECT_EQ(rows[grade - 1].id, 1000000 + grade * 10) << grade;
  for (auto [id, name] : {std::pair{1000010, "Sproutle"}, {1000011, "Sproutle"}, {1000351, "Omegadon"}})
    EXPECT_STREQ(content::SpeciesOf(id).name, name) << id;
  // These would be grades 0 and 36, and an id outside the beasts' range.
  for (int id : {1000000, 1000360, 2000010}) EXPECT_THROW(content::SpeciesOf(id), std::out_of_range) << id;
}

TEST_F(BeastRigTest, OnlyTheThreeTitansAndTheirMutantsRiseInSparks) {
  for (const auto& [id, sparks] :
       {std::pair{1000300, false}, {1000310, true}, {1000321, true}, {1000330, true}, {1000340, false}}) {
    build(id);
    EXPECT_EQ(static_cast<bool>(root->Find("Aura")), sparks) << id;
  }
}

TEST_F(BeastRigTest, TurnsRoundAndBack) {
  build(1000010);
  for (float direction : {-1.f, 1.f}) {
    // A small value on purpose: only its sign may reach the scale, which has to be exactly 1 or
    // -1.
    animator->SetFloat("HorizonVector", 0.2f * direction);
    RunFrames(2);
    animator->Pose();
    EXPECT_EQ(root->Find("Pivot")->LocalScale().x, direction);
  }
}

}  // namespace
