/*
 * Builds sample data for each fuzz target and stores it as one file per seed under a folder named
 * after the target. Save files, update lists and pictures pass through the game's writers, while
 * the server seeds come from a server that runs inside this process and is asked through its
 * router and a recorded socket. Markup and native texts are written out by hand. Where a target
 * reads a leading mode byte, the seed starts with it, so the bytes used here must match the cases
 * in that target. A seed that cannot be made ends the run with an exception.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "app/models/game/GunData.h"
#include "common/FileList.h"
#include "common/Scrambling.h"
#include "common/Settings.h"
#include "common/SocketRequest.h"
#include "common/store/GameState.h"
#include "engine/base/Clock.h"
#include "engine/base/Crypto.h"
#include "engine/base/FileIo.h"
#include "engine/base/Random.h"
#include "engine/base/Zlib.h"
#include "engine/render/Image.h"
#include "engine/render/PackedPicture.h"
#include "server/Context.h"
#include "server/game/GameServer.h"
#include "server/http/Router.h"
#include "server/params/ParameterServer.h"
#include "server/params/Tables.h"

// Writes the seed corpora from the game's own writers and its own server, so that every seed is a real input.
//   fuzz-seeds CORPUS_FOLDER
namespace sg::fuzz {
namespace {

// Stores seeds as folder/target/name. Names must differ within a target, or a later seed would
// land on the path of an earlier one.
class Seeds {
 public:
  explicit Seeds(std::filesystem::path folder) : folder_(std::move(folder)) {}

  void add(const std::string& target, const std::string& name, const std::string& bytes) {
    if (!replaceFile(folder_ / target / name, bytes)) throw std::runtime_error("cannot write " + name);
  }
  /// The first byte picks the target's reading of the rest.
  void add(const std::string& target, const std::string& name, char mode, const std::string& bytes) {
    // Building the byte with a count of one keeps a mode of zero, which a C string would take for
    // its end.
    add(target, name, std::string(1, mode) + bytes);
  }

 private:
  std::filesystem::path folder_;
};

// Stands in for the client's end of the socket and records what the server sends. Closing does
// nothing here, so a refused request shows only as an empty list.
struct Wire final : server::Socket {
  void send(std::string text) override { sent.push_back(std::move(text)); }
  void close() override {}
  void drop() override {}
  std::vector<std::string> sent;
};

// Turns each table into three seeds, one for each depth at which the save target starts reading:
// the file as saved, the text inside its cipher, and the bare table.
void saveFiles(Seeds& seeds, const Settings& settings, const std::filesystem::path& scratch) {
  const GameStateOptions options{
      .path = scratch / "save.data", .cipherKey = settings.saveKey, .secretKey = settings.saveSecret};
  const GunData gun{.id = 7, .level = 3, .picId = 3, .speed = 900, .blood = 50, .seatId = 2, .attack = 12};
  const GunData box{.id = 8, .seatId = 5, .state = GunState::kRedBox, .quality = 1};
  const Json board{{"kGunDatas", {gun.toJson(), box.toJson()}},
                   {"exithometime", 1'800'000'000},
                   {"kLastGunId", 8},
                   {"kGotGunDatas", {{{"level", 3}, {"type", 1}}}}};
  const Json user{{"pid", 10001},
                  {"nickname", "枪手"},
                  {"sex", 1},
                  {"tutorialIds", {1, 2}},
                  {"guideProgress", {{"1", true}, {"3", false}}},
                  {"kTrainAttrDatas", {{{"id", 1}, {"curLv", 4}}}}};
  int index = 0;
  // The empty object adds a save without any of the game's keys.
  for (const Json& table : {board, user, Json::object()}) {
    if (!GameState(options).save(table)) throw std::runtime_error("cannot save");
    // Each round saves to the same path, so the file must be read before the next table replaces
    // it.
    const std::string file = readFile(options.path).value();
    // The target enciphers inputs of modes 1 and 2 itself, so those two seeds are stored in the
    // clear and only this one keeps its cipher.
    seeds.add("save_file", fmt::format("file-{}", index), '\0', file);
    seeds.add("save_file", fmt::format("signed-{}", index), '\1',
              decryptXXTEA(file, options.cipherKey).value());
    seeds.add("save_file", fmt::format("table-{}", index), '\2', toJsonText(table));
    ++index;
  }
}

// Makes one list in the forms it takes on its way: packed, as text, as installed, and as the
// temporary list.
void fileLists(Seeds& seeds) {
  const FileList list{.files = {{.file = "res/ui/home.png", .md5 = md5("a"), .size = 1200},
                                {.file = "src/flist.zip", .md5 = md5("b"), .size = 90},
                                {.file = "res/sound/merge.ogg", .md5 = md5("c"), .size = 5000}}};
  const std::string packed = list.pack();
  seeds.add("file_list", "packed", '\0', packed);
  // The inflated text and the installed text share mode 1, because the target reads both with
  // FileList::parse.
  seeds.add("file_list", "text", '\1', zlibInflate(packed).value());
  seeds.add("file_list", "installed", '\1', FileList::unpack(packed).value().installedText);
  std::string temporary = kTempListStart;
  for (const FileEntry& entry : list.files) temporary += tempListRecord(entry);
  seeds.add("file_list", "temporary", '\2', temporary);
}

/// The server's answers, as its parameter addresses and its socket give them.
void fromTheServer(Seeds& seeds, const Settings& settings, const std::filesystem::path& scratch) {
  // A fixed time and a fixed random seed keep the clock and chance from changing the seeds between
  // runs.
  VirtualClock clock{1'800'000'000};
  Random random{16};
  const auto folder = scratch / "server";
  server::Tables tables{executableFolder() / "server", folder};
  const server::Context context{settings, clock, random, tables, folder, true};
  // Both servers are built on this router, which then answers the fetches and finds the game's
  // socket below.
  server::Router router;
  server::ParameterServer parameters{context, executableFolder() / "server", "http://127.0.0.1:8016/",
                                     router};
  server::GameServer game{context, router};

  const auto fetch = [&](const std::string& path) {
    return router.answer({.method = "GET", .path = path, .host = "127.0.0.1:8016"}).body;
  };
  seeds.add("server_info", "info", fetch("/pdenv/info.json"));
  seeds.add("server_info", "custom",
            fetch(fmt::format("/pdenv/data/CustDatas{}.json",
                              parameters.versionOf(server::Tables::Set::CustDatas))));
  // The whole set of game parameters is large; the gun tables are what the launch reads of it at once.
  Json guns = Json::object();
  // At most six rows of each table are taken; a table of four gives four, since the minimum keeps
  // the end of the range inside it.
  for (const char* name : {"introduction", "gun_base_data", "gun_fight_data"}) {
    const Json& rows = tables.rows(name);
    guns[name] = Json(std::vector<Json>(rows.begin(), rows.begin() + std::min<ptrdiff_t>(rows.size(), 6)));
  }
  seeds.add("server_info", "guns", encodeByteData(toJsonText(guns), settings.descrambleKey));

  // Declared before the connection that sends into it, so it is destroyed after it.
  Wire wire;
  const auto connection = (*router.findSocket(server::routeOf("pdenv", server::kGameSocketName)))(wire);
  // Empty for the first request. Once a reply brings a session, the frames that follow are made
  // with it, so the requests must run in order.
  std::string session;
  int64_t proId = 0;
  // One round trip gives three seeds: the signed frame and its bare body for the server's target,
  // and the reply for the client's.
  const auto ask = [&](const std::string& name, const Json& data) {
    const std::string body = toJsonText({{"F", name}, {"D", data}});
    const int64_t tp = clock.now();
    // Numbers start at 1, so Auth goes out as 1 and Switch as 2. The server target expects an
    // answer only to a number above zero.
    ++proId;
    const std::string frame = socketRequestFrame(body, tp, proId, session, settings.socketSalt);
    seeds.add("server_frame", fmt::format("frame-{}", name), '\0', frame);
    seeds.add("server_frame", fmt::format("request-{}", name), '\1', body);
    wire.sent.clear();
    connection->onMessage(frame);
    // Throws when the server sent nothing, so a request that got no answer ends the run here.
    const std::string reply = wire.sent.at(0);
    seeds.add("client_frame", fmt::format("reply-{}", name), reply);
    const Json envelope = parseJson(reply);
    // The envelope carries its body as JSON text, which needs a second parse.
    const Json answer = parseJson(JsonView(envelope)["body"].text());
    if (const auto given = JsonView(answer)["D"]["session"].as<std::string>()) session = *given;
    clock.advance(60);
  };
  // Logs in with the same three requests, in the same order, as the server target's own player;
  // the others build on that session.
  ask("Auth", {{"t", 0}, {"udid", "seed"}});
  ask("Switch", Json::object());
  ask("FetchData", Json::object());
  ask("RcSignReward", Json::object());
  ask("FetchDailyTaskData", Json::object());
  ask("RcLevelReward", {{"level", 2}});
  ask("FetchWithdrawData", Json::object());
  ask("RcMailAttachment", {{"id", 1}});
  // A bare word rather than a signed frame, so it does not go through ask.
  seeds.add("server_frame", "ping", '\0', "ping");
}

void markup(Seeds& seeds) {
  // The second text holds a backslash and an n as two characters, not a line break. Attribute
  // values appear quoted and bare, and colours with both # and 0x.
  const std::vector<std::string> texts{
      "<div>每日</div><div fontcolor=#dd2f36>合成3次</div><div>枪</div>",
      "把两把一样的枪<div fontcolor=#dd2f36>拖到一起</div>，就能合成更强的枪。\\n随信附上一份见面礼！",
      "<div fontsize=26 bold=true glow=#1d2440>第12关</div><img src='res/ui/icon_gold.png' scale=0.6 />x500",
      "<img src=res/ui/icon_diamond.png scale=0.5 rotate=15  /><div fontcolor=0xffcc00 visible=false>5</div>",
  };
  int index = 0;
  for (const std::string& text : texts) {
    // The target also takes its width from this byte: 0 and 1 both leave a remainder below 2 when
    // divided by 4, so both seeds are laid out at most 300 wide.
    seeds.add("markup", fmt::format("div-{}", index), '\0', text);
    seeds.add("markup", fmt::format("div1-{}", index), '\1', text);
    ++index;
  }
}

void nativeTexts(Seeds& seeds) {
  // The text before the first bar is the event's key; the names on the left only name the seed
  // files.
  const std::vector<std::pair<std::string, std::string>> events{
      {"video-rewarded", "ad.videoRewarded|200|3##1##9"},
      {"video-closed", "ad.videoClosed|200|3##1##9##no fill"},
      {"banner-showed", "ad.bannerShowed|200|12"},
      {"authorized", "app.authorizeFinished|200|ok|ticket-1|wx"},
      {"switched", "app.authorizeSwitchAccountFinished|200|ok|x|3"},
      {"recorded", "recorder.recordFinish|200|ok|/sdcard/a.amr|5|text"},
      {"picked", "profile.uplaodHead|200|/sdcard/head.png|info"},
      {"download", "update.downloadUpdateProgress|0|55.5"},
      {"installed", "update.installFinished|1|"},
      {"shared", "on.share_result|200|done"},
  };
  for (const auto& [name, text] : events) seeds.add("native_text", "event-" + name, '\0', text);
  // A payment has nine fields. The eighth is empty here, and its two bars must stay so that the
  // last 0 remains the ninth.
  seeds.add("native_text", "paid", '\1', "200|ok|10001|101|600|2|order-1||0");
  seeds.add("native_text", "pay-failed", '\1', "400|cancel|10001|101|600|4|order-2|user cancelled|-2");
  seeds.add("native_text", "chess", '\2', "cpp.movechess|0|e2e4");
  // Mode 2 hands the text to the number list reader as well, so this seed mixes a negative number
  // and an entry that is no number.
  seeds.add("native_text", "numbers", '\2', "3,7,-1,x,12");
}

/// A small PNG file and the same picture as a packed texture, with some transparency.
void pictures(Seeds& seeds, const std::filesystem::path& scratch) {
  // Seventy rows in bands of 32 split into 32, 32 and 6, so the packed seed also has a short last
  // band.
  Image image = Image::filled({9, 70}, Color::rgb(0x3fae2a));
  // Sets one half-transparent pixel in every third row; row 12, for example, gets it in column 3.
  for (int y = 0; y < 70; y += 3) image.at(y % 9, y) = {255, 210, 62, 128};
  const auto png = scratch / "picture.png";
  if (!image.savePng(png)) throw std::runtime_error("cannot write a PNG");
  seeds.add("picture", "png", readFile(png).value_or(""));

  std::string rgba;
  for (const Color& color : image.pixels) {
    // Scales each colour by its alpha for the packed texture. The pixel 255, 210, 62 at alpha 128
    // becomes 128, 105, 31, as the division drops the remainder; opaque pixels stay as they are.
    const auto times = [&color](uint8_t level) { return static_cast<char>(level * color.a / 255); };
    rgba += {times(color.r), times(color.g), times(color.b), static_cast<char>(color.a)};
  }
  // Bands of 32 rows, so that the picture has more than one.
  seeds.add("picture", "packed", packPicture({.width = 9, .height = 70, .bandRows = 32}, rgba, 19));
}

}  // namespace
}  // namespace sg::fuzz

int main(int argc, char** argv) {
  using namespace sg::fuzz;
  if (argc != 2) {
    fmt::print(stderr, "usage: fuzz-seeds CORPUS_FOLDER\n");
    return 2;
  }
  const sg::Settings settings = sg::Settings::load();
  // The process id keeps two runs at the same time out of each other's files.
  const auto scratch = std::filesystem::temp_directory_path() / fmt::format("sixteen-seeds-{}", ::getpid());
  Seeds seeds(argv[1]);
  saveFiles(seeds, settings, scratch);
  fileLists(seeds);
  fromTheServer(seeds, settings, scratch);
  markup(seeds);
  nativeTexts(seeds);
  pictures(seeds, scratch);
  // The server and its tables lived only inside fromTheServer, so nothing here still uses the
  // folder.
  std::filesystem::remove_all(scratch);
  return 0;
}
