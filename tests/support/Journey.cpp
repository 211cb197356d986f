/*
 * Runs a journey from an empty data folder, a fixed start time and a fake phone, and checks at its
 * end that nothing went wrong.
 */
#include "support/Journey.h"

#include <cstdio>
#include <cstdlib>

namespace sg {
namespace {

/// SIXTEEN_SIZE=720x1600 plays the journeys on another screen.
std::optional<PixelSize> requestedSize() {
  const char* text = std::getenv("SIXTEEN_SIZE");
  PixelSize size;
  // Both numbers must parse: "720" alone yields one and counts as no request.
  if (!text || std::sscanf(text, "%dx%d", &size.width, &size.height) != 2) return std::nullopt;
  return size;
}

}  // namespace

Journey::Journey()
    : player({.game = {.dataFolder = dataFolder.path(), .windowSize = requestedSize()}, .now = kStartTime},
             native) {}

Journey::~Journey() {
  // Quits before the checks, so that errors raised while shutting down count too.
  player.quit();
  EXPECT_THAT(player.diagnostics.errors(), testing::IsEmpty());
  EXPECT_THAT(player.diagnostics.missing(), testing::IsEmpty());
}

void Journey::logInOnAndroid(const tools::Driver::ServerPreparation& prepare) {
  player.platform = Platform::Android;
  native.answers = {{"device_getChannelId", int64_t{997}}, {"app_getNetworkType", int64_t{1}}};
  player.launch(prepare);
  player.until("AuthorizeScene");
  // Plays the platform's answer, which comes only once the authorize scene is there to receive it.
  native.invokeCallback("Event_callBack", "app.authorizeFinished|200|aPhoneTicket|store");
  player.until("HomeScene");
}

}  // namespace sg
