/*
 * Checks how picture files become textures and how their rows reach the device. The parameterised
 * tests write one picture both as a PNG and as a packed texture, open it, and drain it band by
 * band, expecting the same premultiplied pixels from both. Noise from a fixed seed lets a test
 * work out the expected pixels again without keeping the picture. The other tests cover opacity
 * before and after decoding, and files too damaged to open at all.
 */
#include <filesystem>
#include <vector>

#include <SDL_image.h>

#include "engine/base/FileIo.h"
#include "engine/render/PackedPicture.h"
#include "engine/render/PictureRows.h"
#include "engine/render/Texture.h"
#include "support/EngineFixture.h"

namespace sg {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// Rows of noise, which hardly compresses, so that a file of them is large enough to cut.
Image noise(int rows, int width = 7) {
  Image image = Image::filled({width, rows}, kWhite);
  uint32_t state = 1;
  // The state starts at 1 in each call, so the noise repeats. The top byte of the state is used:
  // the first step gives 1103527590, whose top byte is 65. The braces below fix the order in which
  // the four channels draw from it.
  const auto next = [&state] { return static_cast<uint8_t>((state = state * 1103515245 + 12345) >> 24); };
  for (Color& pixel : image.pixels) pixel = {next(), next(), next(), next()};
  return image;
}

Color premultiplied(Color color) {
  // Adding 127 rounds to the nearest level instead of down: 201 at alpha 128 is 25728 / 255 =
  // 100.9 and becomes 101. Alpha 0 gives 0.
  const auto times = [&color](uint8_t level) { return static_cast<uint8_t>((level * color.a + 127) / 255); };
  return {times(color.r), times(color.g), times(color.b), color.a};
}

struct Handed {
  std::vector<std::pair<int, int>> bands;
  std::vector<Color> pixels;
};

// Takes rows until the texture has none left, which uses them up: a second call finds nothing. The
// pixels are copied within each turn, before the next band is asked for.
Handed handOver(Texture& texture) {
  Handed handed;
  while (const auto rows = texture.takeChangedRows()) {
    handed.bands.emplace_back(rows->first, rows->count);
    const auto* colors = static_cast<const Color*>(rows->pixels);
    handed.pixels.insert(handed.pixels.end(), colors, colors + rows->count * texture.getSize().width);
  }
  return handed;
}

/// The same picture as a PNG file, with straight alpha, or as a packed texture, premultiplied.
class TextureTest : public EngineFixture, public testing::WithParamInterface<const char*> {
 protected:
  std::filesystem::path write(const std::string& name, const Image& image) {
    // The string_view makes this a comparison of text; two const char pointers would be compared
    // by address.
    if (std::string_view(GetParam()) == ".png") return writePicture(name + ".png", image);
    std::string rgba;
    for (const Color& pixel : image.pixels) {
      const Color color = premultiplied(pixel);
      rgba += {static_cast<char>(color.r), static_cast<char>(color.g), static_cast<char>(color.b),
               static_cast<char>(color.a)};
    }
    // A band of 64 rows goes to the device at a time, as 64 rows of a PNG do.
    const PackedPictureHeader header{.width = static_cast<uint32_t>(image.size.width),
                                     .height = static_cast<uint32_t>(image.size.height),
                                     .bandRows = 64};
    return writeResource(name + ".xk", packPicture(header, rgba, 1));
  }
};

INSTANTIATE_TEST_SUITE_P(PngAndPacked, TextureTest, testing::Values(".png", ".xk"));

TEST_P(TextureTest, AFileReachesTheDeviceInBandsOfRowsPremultiplied) {
  const Image image = noise(150);
  const auto texture = Texture::fromFile(write("noise", image));
  ASSERT_TRUE(texture);
  EXPECT_FALSE(texture->isOpaque());

  const Handed handed = handOver(*texture);
  // 150 rows make two full bands of 64 and a last one of 22.
  EXPECT_THAT(handed.bands, ElementsAre(Pair(0, 64), Pair(64, 64), Pair(128, 22)));
  ASSERT_EQ(handed.pixels.size(), image.pixels.size());
  // A step of 97 in rows of 7 pixels moves to another column each time, so the sample does not
  // stay in one.
  for (size_t i = 0; i < image.pixels.size(); i += 97)
    EXPECT_EQ(handed.pixels[i], premultiplied(image.pixels[i]));
  EXPECT_FALSE(texture->takeChangedRows()) << "handed over once";
}

TEST_F(EngineFixture, OnlyAFileWithoutTransparencyIsOpaqueWhetherDecodedOrNot) {
  // A file with an alpha channel is not opaque, though each of its pixels happens to be.
  const auto withAlpha = Texture::fromFile(writePicture("grey.png", Image::filled({4, 4}, kWhite)));
  // Writes an empty file just to get its path among the resources; the PNG is saved over it below.
  const auto rgb = writeResource("rgb.png", "");
  {
    // A surface of 24 bits has no alpha channel, and so neither has the PNG saved from it. The
    // block frees the surface as soon as the file is written.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, 10, 20, 30));
    ASSERT_EQ(IMG_SavePNG(surface.get(), rgb.c_str()), 0);
  }
  const auto withoutAlpha = Texture::fromFile(rgb);
  ASSERT_TRUE(withAlpha && withoutAlpha);
  EXPECT_FALSE(withAlpha->isOpaque());
  EXPECT_TRUE(withoutAlpha->isOpaque());

  // The answers above came from the undecoded file, and decoding must not change them.
  EXPECT_TRUE(withAlpha->decode());
  EXPECT_TRUE(withoutAlpha->decode());
  EXPECT_FALSE(withAlpha->isOpaque());
  EXPECT_TRUE(withoutAlpha->isOpaque());
  // The missing alpha is filled in as 255, at which premultiplying leaves the colours as they
  // were.
  EXPECT_THAT(handOver(*withoutAlpha).pixels, testing::Each(Color{10, 20, 30, 255}));
}

TEST_P(TextureTest, ADamagedFileKeepsWhatWasReadAndTurnsTransparentAfter) {
  // Wide enough for the packed texture's frame to hold several blocks, of which the first is whole.
  const auto path = write("cut", noise(1000, 100));
  const auto texture = Texture::fromFile(path);
  ASSERT_TRUE(texture);
  // The file is cut after it was opened, so its header has been read and the damage shows only
  // while rows are taken.
  std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);

  const Handed handed = handOver(*texture);
  ASSERT_GE(handed.bands.size(), 2U);
  EXPECT_THAT(handed.bands.front(), Pair(0, 64));
  const auto [first, count] = handed.bands.back();
  // The bands must still reach row 1000, with the unread rows handed over as transparent black.
  EXPECT_EQ(first + count, 1000) << "every row is handed over once";
  EXPECT_EQ(handed.pixels.back(), (Color{0, 0, 0, 0}));
  // The first pixel comes from the first four steps of the noise, so a picture of one row yields
  // it whatever the width.
  EXPECT_EQ(handed.pixels.front(), premultiplied(noise(1).pixels.front()));
  EXPECT_FALSE(texture->isOpaque());
  // The damage is reported under the file's path. That entry is expected, so it is cleared
  // afterwards.
  EXPECT_TRUE(diagnostics.missing().contains(path.string()));
  diagnostics.clear();
}

TEST_F(EngineFixture, AFileDamagedBeforeItsPixelsOpensAsNothing) {
  const std::string png = readFile(writePicture("whole.png", Image::filled({4, 4}, kWhite))).value();
  const auto packed = [](uint32_t width, uint32_t height) {
    return PackedPictureHeader{.width = width, .height = height}.encode();
  };
  std::string otherVersion = packed(4, 4);
  // The four letters of the magic come first, so this byte is the version, raised to one that the
  // reader does not know.
  otherVersion[4] = static_cast<char>(PackedPictureHeader::kVersion + 1);
  // A PNG starts with an 8-byte signature, then the length and the name of its first chunk, 4
  // bytes each. Cutting at 20 therefore ends inside the picture's size, and the x's from 16 on
  // spoil the header's values but not its name.
  const std::pair<const char*, std::string> files[] = {
      {"signature-only.png", png.substr(0, 8)},
      {"cut-header.png", png.substr(0, 20)},
      {"bad-header.png", png.substr(0, 16) + std::string(png.size() - 16, 'x')},
      {"magic-only.xk", "XKPK"},
      {"cut-header.xk", packed(4, 4).substr(0, 12)},
      {"other-version.xk", otherVersion},
      {"no-band-sizes.xk", packed(4, 4)},
      {"no-width.xk", packed(0, 4)},
      {"too-tall.xk", packed(4, 8193)},
      {"neither.xk", std::string(64, 'x')},
  };
  for (const auto& [name, content] : files) {
    const auto path = writeResource(name, content);
    // Both ways in must refuse the file with a null pointer: the reader of rows and the texture.
    EXPECT_EQ(PictureRows::open(path), nullptr) << name;
    EXPECT_EQ(Texture::fromFile(path), nullptr) << name;
  }
}

}  // namespace
}  // namespace sg
