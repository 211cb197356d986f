/*
 * Drives a launcher against a local server within one process and thread of control: start()
 * replaces the launcher, play() advances frames and network together, and the other helpers
 * prepare server answers, native answers and files or read the screen. Platform and settings are
 * handed over in start(), so changes to them concern the next launcher.
 */
#include "LaunchFixture.h"

#include <cmath>
#include <utility>

#include "common/Scrambling.h"
#include "engine/net/Network.h"
#include "engine/scene/Sprite.h"
#include "launch/LaunchMain.h"
#include "launch/configs/LaunchStringConfig.h"

namespace sg::launch {

LaunchFixture::LaunchFixture() {
  settings.useServer(server.url());
}

LaunchFixture::~LaunchFixture() {
  stop();
}

// Clears the scenes first, so that their nodes do not outlive the launcher. The destructor calls
// this too, while the members lent to the launcher still exist.
void LaunchFixture::stop() {
  gDirector->clearScenes();
  launcher.reset();
}

void LaunchFixture::start() {
  stop();
  handOvers = 0;
  server.httpFaults().forgetRequests();
  launcher.emplace(LauncherOptions{
      .settings = settings, .native = native, .platform = platform, .onHandOver = [this] { ++handOvers; }});
}

void LaunchFixture::launch() {
  start();
  play(2.5);
}

void LaunchFixture::play(double seconds) {
  // After each frame both ends are polled until neither reports work, so a request and its answer
  // can pass within one frame. Only frames move the time on, which lets tests play out long
  // timeouts.
  for (auto frames = std::lround(seconds / kFrameTime); frames > 0; --frames) {
    step();
    while (gNetwork->poll() || server.poll()) continue;
  }
}

void LaunchFixture::usePhone() {
  platform = Platform::Android;
  native.answers["device_getChannelId"] = int64_t{997};
  setWifi(true);
}

void LaunchFixture::setWifi(bool isOn) {
  // May also be called while a launcher runs, to change the network in the middle of a download.
  native.answers["app_getNetworkType"] = int64_t{isOn ? 1 : 2};
}

void LaunchFixture::publish(std::map<std::string, std::string> files, bool isForced, int64_t version) {
  server.parameters().publishHotUpdate(
      {.resVersion = version, .files = std::move(files), .isForced = isForced});
}

void LaunchFixture::answer(const std::string& path, std::string body) {
  server.httpFaults().add({.path = path, .response = server::Response::bytes(std::move(body))});
}

std::string LaunchFixture::scrambled(const Json& value) const {
  return encodeByteData(toJsonText(value), settings.descrambleKey);
}

LaunchStatus LaunchFixture::status() const {
  return launcher->getLaunchMain().getStatus();
}

std::string LaunchFixture::textOf(std::string_view name) {
  const Node* label = scene().view(name);
  // A hidden label reads as empty, so tests see only what a player would.
  return label->isRealVisible() ? label->getDisplayedText() : "";
}

std::vector<std::string> LaunchFixture::buttons() {
  std::vector<std::string> words;
  for (const char* name : {"Button_green", "Button_yellow"}) {
    const auto* picture = scene().view(name)->view<Sprite>("img_btn");
    if (!picture->isRealVisible()) continue;
    // The words of a button are part of its picture, so they are found by comparing the image
    // shown with those of the known titles. A picture that matches none adds nothing.
    for (const ButtonTitle& title :
         {kExitGame, kUpdateNow, kUpdateLater, kNotNow, kHideAlert, kResume, kInstallNow, kInstallLater}) {
      if (picture->getSpriteFrame().source == title.image) words.emplace_back(title.text);
    }
  }
  return words;
}

void LaunchFixture::press(std::string_view name) {
  tap(scene().view(name));
  play(1.5);
}

void LaunchFixture::store(const std::string& name, std::string_view bytes) const {
  // ASSERT_TRUE returns only from this function: after a failed write the test is marked as failed
  // but goes on.
  ASSERT_TRUE(replaceFile(folder / name, bytes));
}

}  // namespace sg::launch
