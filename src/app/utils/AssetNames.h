#pragma once

#include <string>
#include <string_view>

namespace sg {

/// The extension of this platform's sound files, set when the application starts.
inline std::string_view kAudioFileSuffix = "mp3";

/// "sound/click" becomes "sound/click.mp3".
std::string audioFile(std::string_view pathWithoutSuffix);

/// Sprite frames.
std::string getGunName(int picId);
std::string getPetIcon(int id);
/// The skeletal animation of a gun that has yet to hatch. Every type has the same one.
std::string getSpineName(int type, int id);
/// Sound files.
std::string getPetAttackEffect(int petId, int number);
std::string getPetHurtEffect(int petId, int number);

/// A web address stays as it is; a bare name is a picture of the package's icon folder.
std::string NetImageUrl(std::string_view name, std::string_view fallback = {});
/// Likewise, but a bare name is a portrait on the resource server.
std::string NetHeadImageUrl(std::string_view name, std::string_view fallback = {});

}  // namespace sg
