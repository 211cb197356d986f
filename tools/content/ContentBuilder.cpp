/*
 * Turns a folder of content sources into the files that the game reads. buildContent() first
 * compares a stamp of all inputs with the one from the last good build and returns at once when
 * nothing changed. Otherwise a Planner walks the source folders, expands each source with the
 * libraries it can see and collects jobs and errors. Documents are planned last, because their
 * references are checked against the frames and outputs of everything planned before them. The
 * jobs run only when planning found no error, and the new stamp is written only when they
 * succeeded too.
 */
#include "content/ContentBuilder.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>

#include <fmt/format.h>

#include "content/Disk.h"
#include "content/TextFace.h"
#include "content/art/ArtJobs.h"
#include "content/markup/Expander.h"
#include "content/markup/Words.h"
#include "content/sound/Score.h"

namespace sg::tools {
namespace {

namespace fs = std::filesystem;

// Holds for a sheet until one of its art files names a scale of its own.
constexpr double kUsualSheetScale = 1.5;
constexpr char kSheetFolder[] = "texture";
constexpr char kTextFace[] = "fonts/font_use.ttf";
constexpr char kEmojiFace[] = "fonts/font_emoji.ttf";

/// A kind of source that the game reads as flat XML.
struct DocumentKind {
  const char* sourceFolder;
  const char* folder;
  const char* extension;
};

// A source layouts/home/main.xml, for example, becomes ccs/home/main.csb: the folder of the kind
// and the extension change, the path between them stays. The output is XML text whatever its
// extension says.
constexpr DocumentKind kDocumentKinds[] = {
    {"particles", "particle", ".plist"}, {"skeletons", "spines", ".json"}, {"layouts", "ccs", ".csb"}};

// A name that starts with an underscore marks a library: it is loaded for the sources around it
// and yields no output of its own.
bool isLibrary(const fs::path& path) {
  return path.filename().string().starts_with('_');
}

/// The frames and files that an element of a document names.
std::vector<std::string> resourcesOf(const Element& element) {
  constexpr std::array kExtensions{".png", ".jpg", ".fnt", ".ttf", ".plist"};
  std::vector<std::string> names;
  // An include names its layout without the extension, so src="home/bar" is looked up as
  // home/bar.csb.
  if (element.tag == "include") names.push_back(element.require("src") + ".csb");
  if (element.tag == "skeleton" && element.find("src"))
    names.push_back("spines/" + element.get("src") + ".json");
  for (const auto& [attribute, value] : element.attributes) {
    // These two hold free text, and a text that happens to end in .png is no reference.
    if (attribute == "name" || attribute == "text") continue;
    // One attribute can name several files, or a file among other words, so each word is judged by
    // its ending.
    for (const std::string& word : splitWords(value, " :#")) {
      if (std::ranges::any_of(kExtensions, [&](const char* end) { return word.ends_with(end); }))
        names.push_back(word);
    }
  }
  return names;
}

std::vector<fs::path> entriesOf(const fs::path& folder) {
  // A folder that doesn't exist counts as empty, so a source tree need not have every kind of
  // content.
  if (!is_directory(folder)) return {};
  std::vector<fs::path> entries(fs::directory_iterator(folder), {});
  std::erase_if(entries, [](const fs::path& path) { return path.filename().string().starts_with('.'); });
  // A directory is listed in no particular order. Sorting gives the same order of jobs on each
  // machine, and it also settles which art file of a sheet has the last word on its scale.
  std::ranges::sort(entries);
  return entries;
}

// Works on its own copy of the expander, so a library is seen in its folder and the folders below,
// but not in the ones beside it.
Expander withLibraries(Expander expander, const fs::path& folder) {
  for (const fs::path& path : entriesOf(folder)) {
    if (isLibrary(path)) expander.addLibrary(Element::load(path));
  }
  return expander;
}

/// A source file, with the libraries that it sees.
struct Source {
  // The members are references, one of them to a temporary in visit(), so a Source is good only
  // during the visitor's call. What a job needs later has to be copied out.
  const fs::path& path;
  /// Its path below the folder of its kind.
  const fs::path& relative;
  const Expander& expander;

  Element expand() const { return expander.expand(Element::load(path)); }
  ArtFile readArt() const { return ArtFile::read(expand(), expander.sharedElements()); }
};

/// Reads every source and works out the jobs that would build them all.
class Planner {
 public:
  // planDocuments() has to stay last: it checks names against the outputs of the jobs planned so
  // far, and a file planned after it would be reported as missing.
  explicit Planner(const ContentOptions& options) : options_(options) {
    planArt();
    planSounds();
    visit("files", {}, [&](const Source& source) { planCopy(source, options_.resources); });
    if (!options_.served.empty()) planServedFiles();
    if (!options_.fontCollection.empty())
      jobs.push_back(textFaceJob(options_.fontCollection, options_.resources / kTextFace));
    if (!options_.emojiFace.empty()) planFileCopy(options_.emojiFace, options_.resources / kEmojiFace);
    planDocuments();
  }

  std::vector<Job> jobs;
  std::vector<std::string> errors;

 private:
  using Visitor = std::function<void(const Source&)>;

  // Gathers the frames of all art files in one folder, since they end up in a single sheet.
  struct Sheet {
    std::vector<Drawing> frames;
    double scale = kUsualSheetScale;
    bool trims = false;
  };

  void visit(const fs::path& kind, const Expander& outer, const Visitor& visitor,
             const fs::path& below = {}) {
    const fs::path folder = options_.source / kind / below;
    // Read outside the try below, so a broken library in a subfolder gives up that whole folder,
    // and the error is noted by the visit one level up.
    const Expander expander = withLibraries(outer, folder);
    for (const fs::path& path : entriesOf(folder)) {
      // Caught for each entry, so one broken source doesn't hide the errors in the others.
      try {
        if (is_directory(path)) {
          visit(kind, expander, visitor, below / path.filename());
        } else if (!isLibrary(path)) {
          visitor({path, below / path.filename(), expander});
        }
      } catch (const ContentError& error) {
        errors.emplace_back(error.what());
      }
    }
  }

  void planArt() {
    std::map<std::string, Sheet> sheets;
    visit("art", {}, [&](const Source& source) {
      const fs::path folder = source.relative.parent_path();
      // Only art exactly one folder below texture goes into a sheet: texture/ui/a.svg joins the
      // sheet ui, while icons/a.svg becomes a picture of its own.
      if (folder.parent_path() == kSheetFolder) {
        addToSheet(source.readArt(), folder.filename(), sheets[folder.filename()]);
      } else {
        planPictures(source.readArt(), options_.resources / folder);
      }
    });

    const fs::path folder = options_.resources / kSheetFolder;
    // The jobs wait until the whole visit is over, because any later file may still add frames to
    // a sheet.
    for (auto& [name, sheet] : sheets)
      jobs.push_back(sheetJob(std::move(sheet.frames), sheet.scale, sheet.trims, folder / (name + ".plist")));
    Element index{.tag = "frames"};
    // The map is sorted by frame name, so the same frames always give the same index text.
    for (const auto& [frame, sheet] : sheetOfFrame_) {
      index.children.push_back({.tag = "frame", .attributes = {{"name", frame}, {"sheet", sheet}}});
    }
    jobs.push_back(textJob(folder / "frames.xml", index.toXml()));
  }

  void addToSheet(ArtFile art, const std::string& sheetName, Sheet& sheet) {
    // A file without a scale leaves the sheet's as it is, and a later file with one replaces it.
    // Trimming works differently: one file that asks for it turns it on for the whole sheet.
    sheet.scale = art.scale.value_or(sheet.scale);
    sheet.trims = sheet.trims || art.trims;
    for (Drawing& frame : art.frames) {
      const std::string& name = frame.source.require("name");
      // Frame names are shared by all sheets, since a document names a frame without its sheet. On
      // a duplicate the first entry stays, and the message tells which sheet holds it.
      const auto [entry, isNew] =
          sheetOfFrame_.emplace(name, fmt::format("{}/{}.plist", kSheetFolder, sheetName));
      if (!isNew) frame.source.fail(fmt::format("{} already has a frame named {}", entry->second, name));
      sheet.frames.push_back(std::move(frame));
    }
  }

  void planPictures(ArtFile art, const fs::path& folder) {
    for (Drawing& frame : art.frames) jobs.push_back(pictureJob(std::move(frame), folder));
    for (FontArt& font : art.fonts) jobs.push_back(bitmapFontJob(std::move(font), folder));
  }

  void planSounds() {
    visit("sounds", {}, [&](const Source& source) {
      const Element root = source.expand();
      for (const Element& sound : root.children)
        jobs.push_back(soundJob(sound, options_.resources / source.relative.parent_path()));
    });
  }

  void planCopy(const Source& source, const fs::path& folder) {
    planFileCopy(source.path, folder / source.relative);
  }

  void planFileCopy(const fs::path& from, const fs::path& output) {
    // The stamp of the source file stands in for the recipe. The paths are captured by value
    // because the job runs long after the visit whose locals they came from.
    jobs.push_back({.outputs = {output}, .recipe = stampOf(from), .run = [from, output] {
                      writeBytes(output, readBytes(from));
                    }});
  }

  void planServedFiles() {
    // Served drawings may use the libraries at the top of the art folder, so those are loaded as
    // the outer ones.
    visit("static", withLibraries({}, options_.source / "art"), [&](const Source& source) {
      if (source.path.extension() != ".svg") return planCopy(source, options_.served);
      planPictures(source.readArt(), options_.served / source.relative.parent_path());
    });
  }

  void planDocuments() {
    std::vector<Element> documents;
    for (const DocumentKind& kind : kDocumentKinds) {
      visit(kind.sourceFolder, {}, [&](const Source& source) {
        // Kept for the check below, which can't start yet: a layout may include another that is
        // planned after it.
        documents.push_back(source.expand());
        fs::path output = options_.resources / kind.folder / source.relative;
        jobs.push_back(textJob(output.replace_extension(kind.extension), documents.back().toXml()));
      });
    }
    if (!errors.empty()) return;  // A source that failed would make everything it holds look missing.

    // The text face is put in by hand, so documents may name it even when no font collection was
    // given and no job makes it.
    std::set<fs::path> files{options_.resources / kTextFace};
    for (const Job& job : jobs) files.insert(job.outputs.begin(), job.outputs.end());
    for (const Element& document : documents) {
      try {
        checkReferences(document, files);
      } catch (const ContentError& error) {
        errors.emplace_back(error.what());
      }
    }
  }

  void checkReferences(const Element& element, const std::set<fs::path>& files) const {
    for (const std::string& name : resourcesOf(element)) {
      // A name is good if it is a frame of any sheet or the path of a planned file below the
      // resources folder.
      if (!sheetOfFrame_.contains(name) && !files.contains(options_.resources / name)) {
        element.fail(fmt::format("no frame or file is named {}", name));
      }
    }
    for (const Element& child : element.children) checkReferences(child, files);
  }

  const ContentOptions& options_;
  std::map<std::string, std::string> sheetOfFrame_;
};

/// A text that changes whenever anything that the build reads does.
std::string stampOfInputs(const ContentOptions& options) {
  // The tool's version is part of the stamp, so a new version builds again even when no source
  // changed.
  std::string stamp = options.toolVersion;
  if (!options.fontCollection.empty()) stamp += stampOf(options.fontCollection);
  if (!options.emojiFace.empty()) stamp += stampOf(options.emojiFace);
  if (!is_directory(options.source)) return stamp;
  for (const auto& entry : fs::recursive_directory_iterator(options.source)) {
    if (entry.is_regular_file()) stamp += "\n" + stampOf(entry.path());
  }
  return stamp;
}

BuildReport planAndRun(const ContentOptions& options) {
  const Planner plan(options);
  // With any error nothing runs at all, so the outputs of the last build stay as they were.
  if (!plan.errors.empty()) return {.errors = plan.errors};
  return runJobs(plan.jobs, options.ledger, options.toolVersion);
}

}  // namespace

BuildReport buildContent(const ContentOptions& options) {
  try {
    // Most builds touch no content at all, and need not even read it.
    const fs::path stampFile = options.ledger.string() + ".inputs";
    // Taken before the build, so it describes the sources as they were when the build began.
    const std::string stamp = stampOfInputs(options);
    // The outputs are checked as well, since the stamp covers the inputs alone and can't tell that
    // a built file was deleted.
    if (exists(stampFile) && readBytes(stampFile) == stamp && outputsExist(options.ledger)) return {};

    // Removed before the work starts, so a build that is interrupted or fails leaves no stamp, and
    // the next one can't take its outputs for finished.
    remove(stampFile);
    BuildReport report = planAndRun(options);
    if (report.errors.empty()) writeBytes(stampFile, stamp);
    return report;
  } catch (const std::runtime_error& error) {
    // What goes wrong outside a single source, such as a file that can't be read, reaches the
    // caller as an error in the report too.
    return {.errors = {error.what()}};
  }
}

}  // namespace sg::tools
