/*
 * Plays real clips through a SoundSystem and counts the sources that can be heard, to check how
 * effects compete for the mixer and how music survives silence and overlapping fades. The fixture
 * sets both volumes before it creates the system, and time passes only when a test runs frames or
 * seconds. A last test reads the sound files themselves and checks loudness and loop points.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "core/sound/SoundSystem.h"
#include "data/UserProperty.h"
#include "engine/package/Package.h"
#include "support/EngineTest.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

class SoundTest : public EngineTest {
 protected:
  SoundTest() {
    UserProperty::SFX = UserProperty::BGM = 10;
    sound->Creation();
    sound->Fx->Mute = false;
  }

  // A source that plays at volume 0 does not count, so a faded or silenced clip is told from one
  // that is heard.
  int sourcesPlaying(const std::string& name) const {
    return static_cast<int>(
        std::ranges::count_if(sound->Host()->GetAllInChildren<AudioSource>(), [&](auto source) {
          return source->IsPlaying() && source->Clip->Name == name && source->Volume() > 0;
        }));
  }

  void play(int priority, const char* name) { sound->Fx->Play(priority, AudioClip::Get(name)); }

  Ref<SoundSystem> sound = Object::Create("Sound")->Add<SoundSystem>();
};

TEST_F(SoundTest, ABusyMixerGivesWayOnlyToAnEqualOrHigherPriority) {
  play(eSFX_Priority::Normal, "Boss_intro");
  // Asked for in the same frame as the first, so it is dropped and does not raise the first one's
  // priority either: further down a Normal sound can still replace it.
  play(eSFX_Priority::High, "Boss_intro");
  // Nine more, each in a frame of its own, make ten sounds with the first and leave no room.
  for (int i = 0; i < 9; ++i) {
    RunFrames(1);
    play(eSFX_Priority::Normal, "Boss_exp");
  }
  play(eSFX_Priority::Low, "Lobby_Yes");
  RunFrames(1);
  EXPECT_EQ(sourcesPlaying("Boss_intro"), 1) << "once a frame";
  EXPECT_EQ(sourcesPlaying("Lobby_Yes"), 0);

  play(eSFX_Priority::Normal, "Lobby_Yes");
  RunFrames(1);
  EXPECT_EQ(sourcesPlaying("Lobby_Yes"), 1);
  EXPECT_EQ(sourcesPlaying("Boss_intro"), 0) << "it had played longest";
}

TEST_F(SoundTest, MusicChangedWhileSilentIsThereWhenTurnedUp) {
  UserProperty::BGM = 0;
  sound->Bgm->SetVolumn(0);
  // The change has to start the clip even at volume 0, because turning the volume up later does
  // not ask for it again.
  sound->Bgm->Change(AudioClip::Get("BGM"), 0, true);
  sound->Bgm->SetVolumn(5);
  EXPECT_EQ(sourcesPlaying("BGM"), 1);
}

TEST_F(SoundTest, AResumeOvertakesAPauseThatIsStillFading) {
  sound->Bgm->Change(AudioClip::Get("BGM"), 0, true);
  sound->Bgm->Pause(1);
  RunSeconds(0.2);
  // The pause has 0.8 seconds of its fade left. The two seconds that follow outlast both fades, so
  // a pause that still stopped the music at its end would show.
  sound->Bgm->Resume(1.5f);
  RunSeconds(2);
  EXPECT_EQ(sourcesPlaying("BGM"), 1);
  sound->Bgm->Pause(0);
  EXPECT_FALSE(sound->Bgm->IsPlaying());
}

TEST(Sounds, NoneIsSilentOrClipsAndNoneBeginsOrLoopsWithAClick) {
  constexpr size_t kHeader = 44;
  for (const auto& file : std::filesystem::directory_iterator(engine::Package::Locate("sounds"))) {
    if (file.path().extension() != ".wav") continue;
    std::string bytes = engine::Files::Read(file).value();
    std::vector<int16_t> samples((bytes.size() - kHeader) / 2);
    std::memcpy(samples.data(), bytes.data() + kHeader, samples.size() * 2);
    auto [lowest, highest] = std::ranges::minmax(samples);
    // Negating a sample makes it an int, and the unary plus does the same for the other, as
    // std::max needs two arguments of one type. As an int, even -32768 can be negated.
    EXPECT_THAT(std::max(-lowest, +highest), testing::AllOf(testing::Gt(600), testing::Lt(30000))) << file;
    // A loop jumps from the last sample to the first, and a wide step between them is heard as a
    // click.
    EXPECT_LT(std::abs(samples.front() - samples.back()), 400) << file;
  }
  EXPECT_GT(AudioClip::Get("BGM")->Length, 60);
}

}  // namespace
