#include "app/utils/AssetNames.h"

#include <fmt/format.h>

#include "common/Settings.h"
#include "launch/LaunchManager.h"

namespace sg {
namespace {

std::string pictureAddress(std::string_view name, std::string_view fallback, std::string folder) {
  if (name.empty()) name = fallback;
  return name.empty() || name.starts_with("http") ? std::string(name) : folder.append(name);
}

}  // namespace

std::string audioFile(std::string_view pathWithoutSuffix) {
  return fmt::format("{}.{}", pathWithoutSuffix, kAudioFileSuffix);
}

std::string getGunName(int picId) {
  return fmt::format("gun_{}.png", picId);
}

std::string getPetIcon(int id) {
  return fmt::format("pet_icon_2_{:02}.png", id);
}

std::string getSpineName(int /*type*/, int id) {
  return fmt::format("spine_pet_2_{:02}", id);
}

std::string getPetAttackEffect(int petId, int number) {
  return audioFile(fmt::format("pet_sound/{:03}_attack{}", petId, number));
}

std::string getPetHurtEffect(int petId, int number) {
  return audioFile(fmt::format("pet_sound/{:03}_hurt{}", petId, number));
}

std::string NetImageUrl(std::string_view name, std::string_view fallback) {
  return pictureAddress(name, fallback, "icon_img/");
}

std::string NetHeadImageUrl(std::string_view name, std::string_view fallback) {
  return pictureAddress(name, fallback, gLaunchMgr->getSettings().headImageUrl);
}

}  // namespace sg
