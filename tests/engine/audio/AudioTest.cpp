/*
 * Checks music and effects through the same calls with a working sound driver and with one that
 * doesn't exist. The fixture names the driver through an environment variable, and every test runs
 * once with each. Both runs expect the same results, so what the audio object reports can't depend
 * on a device being there.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/FileIo.h"
#include "engine/files/Files.h"
#include "support/TempDir.h"

namespace sg {
namespace {

using State = Audio::MusicState;

/// The parameter names the sound driver: one that works, and one that doesn't exist.
class AudioTest : public testing::TestWithParam<const char*> {
 protected:
  // The members are built before this body runs, so the name is in place for the calls made in the
  // tests.
  AudioTest() { setenv("SDL_AUDIODRIVER", GetParam(), 1); }
  // The variable belongs to the whole process, so it goes back to the working driver for whatever
  // runs next.
  ~AudioTest() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

  // The order matters: files needs the folder and audio needs files, and they are destroyed in
  // reverse.
  Diagnostics diagnostics;
  TempDir dir;
  Files files{executableFolder() / "res", dir.path()};
  Audio audio{files};
};

INSTANTIATE_TEST_SUITE_P(WithAndWithoutDevice, AudioTest, testing::Values("dummy", "absent"));

TEST_P(AudioTest, MusicPausesResumesAndStops) {
  ASSERT_TRUE(audio.playMusic("sound/click.mp3"));
  EXPECT_EQ(audio.getMusicState(), State::Playing);
  audio.pauseMusic();
  EXPECT_EQ(audio.getMusicState(), State::Paused);
  audio.resumeMusic();
  EXPECT_EQ(audio.getMusicState(), State::Playing);
  audio.stopMusic();
  // Resuming works on paused music; after a stop it must not start anything.
  audio.resumeMusic();
  EXPECT_EQ(audio.getMusicState(), State::Stopped);
}

TEST_P(AudioTest, SurvivesDamagedFilesAndMoreEffectsThanChannels) {
  const std::string damaged = dir.write("damaged.mp3", "not a sound");
  audio.playMusic(damaged);
  const auto first = audio.playEffect(damaged);
  // A damaged file still yields an id, and none of the hundred looping effects may get the same
  // one. Taking the value also requires that every call returns an id.
  for (int i = 0; i < 100; ++i) EXPECT_NE(audio.playEffect("sound/click.mp3", {.loop = true}).value(), first);
  // The effect is unloaded while its loops are still playing.
  audio.unloadEffect("sound/click.mp3");
  audio.stopEffect(first.value());
}

TEST_P(AudioTest, AMissingFileIsReportedOnlyOnRequest) {
  EXPECT_FALSE(audio.playMusic("quiet.mp3"));
  EXPECT_FALSE(audio.playEffect("quiet.mp3"));
  EXPECT_FALSE(audio.playEffect("wanted.mp3", {.reportMissing = true}));
  EXPECT_THAT(diagnostics.missing(), testing::ElementsAre("wanted.mp3"));
}

}  // namespace
}  // namespace sg
