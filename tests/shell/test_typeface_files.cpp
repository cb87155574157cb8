// The typefaces are looked up before the window opens: a data folder without them
// stops the game with a sentence naming the file, where it was looked for and what to
// do, and a build tree falls back to the file the build copied.

#include "shell/typeface_files.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace wayfarrow::ui {
namespace {

// Makes a fresh, uniquely named folder under the system temp directory and deletes it with
// everything in it on destruction. If mkdtemp fails, the constructor throws runtime_error and no
// folder exists to clean up.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    // mkdtemp rewrites the trailing XXXXXX in place, so the string's own buffer is handed over and
    // then read back as the folder's path.
    std::string pattern = (std::filesystem::temp_directory_path() / "wayfarrow-fonts-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary directory");
    path_ = pattern;
  }
  ~TemporaryFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }
  // Creates any parent folders first, so a name with subfolders works. The file holds only
  // placeholder text, not a real font, and the returned full path is what find_typefaces is
  // expected to hand back.
  std::filesystem::path write(const std::string& name) const {
    std::filesystem::create_directories((path_ / name).parent_path());
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its path is returned.
    std::ofstream(path_ / name) << "a typeface";
    return path_ / name;
  }

 private:
  std::filesystem::path path_;
};

// The two typefaces as this game knows them, built from files in `system`.
std::vector<TypefaceSource> sources_in(const std::filesystem::path& system) {
  // Mirrors game_typefaces() in file, package and required flag, but points the build's copies
  // into a test folder. Their names there are capitalised, unlike the data-folder names.
  return {TypefaceSource{"freesansbold.ttf", "fonts-freefont-ttf", true, system / "FreeSansBold.ttf"},
          TypefaceSource{"symbola.ttf", "fonts-symbola", false, system / "Symbola.ttf"}};
}

// Returns the message of the TypefaceMissing that find_typefaces throws, or "(no error)" when it
// returns normally. That string matches none of the expected messages, and any other exception
// escapes and fails the test.
std::string error_of(const std::filesystem::path& data, bool installed, const std::vector<TypefaceSource>& sources) {
  try {
    find_typefaces(data, installed, sources);
  } catch (const TypefaceMissing& missing) {
    return missing.what();
  }
  return "(no error)";
}

TEST(TypefaceFiles, TheGameLooksForItsTwoTypefaces) {
  const std::vector<TypefaceSource> sources = game_typefaces();
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_EQ(sources[0].file, "freesansbold.ttf");
  EXPECT_TRUE(sources[0].required);
  EXPECT_EQ(sources[0].package, "fonts-freefont-ttf");
  EXPECT_EQ(sources[1].file, "symbola.ttf");
  EXPECT_FALSE(sources[1].required);
}

TEST(TypefaceFiles, BothPresentAreTakenFromTheDataFolder) {
  TemporaryFolder data;
  TemporaryFolder system;
  const auto main = data.write("freesansbold.ttf");
  const auto fallback = data.write("symbola.ttf");
  // With both files in the data folder, that folder wins whether or not the game is installed, and
  // nothing is left to warn about.
  for (const bool installed : {true, false}) {
    const TypefaceFiles found = find_typefaces(data.path(), installed, sources_in(system.path()));
    EXPECT_EQ(found.main, main);
    EXPECT_EQ(found.fallback, fallback);
    EXPECT_TRUE(found.warnings.empty());
  }
}

TEST(TypefaceFiles, AnInstalledFolderWithoutTheMainTypefaceNamesFileFolderAndPackage) {
  TemporaryFolder data;
  TemporaryFolder system;
  system.write("FreeSansBold.ttf");  // an installed game never reaches into the build's files
  const std::string looked_for = (data.path() / "freesansbold.ttf").string();
  EXPECT_EQ(error_of(data.path(), true, sources_in(system.path())),
            "The typeface freesansbold.ttf is missing: looked for " + looked_for +
                ". Install the package fonts-freefont-ttf.");

  // The link the package removal left dangling, and where it points.
  const std::filesystem::path gone = system.path() / "removed" / "FreeSansBold.ttf";
  // The link points into a "removed" folder that is never created, so it dangles. The message then
  // adds the link's target to the path looked for.
  std::filesystem::create_symlink(gone, data.path() / "freesansbold.ttf");
  EXPECT_EQ(error_of(data.path(), true, sources_in(system.path())),
            "The typeface freesansbold.ttf is missing: looked for " + looked_for + " (a link to " + gone.string() +
                ", which cannot be read). Install the package fonts-freefont-ttf.");

  // A folder in its place is no typeface either.
  std::filesystem::remove(data.path() / "freesansbold.ttf");
  // A directory under the typeface's name must be rejected. Only the presence of an error is
  // checked here, not its wording.
  std::filesystem::create_directory(data.path() / "freesansbold.ttf");
  EXPECT_NE(error_of(data.path(), true, sources_in(system.path())), "(no error)");
}

// With installed false and an empty data folder, both typefaces come from the build's copies.
TEST(TypefaceFiles, ABuildTreeFallsBackToTheFileItWasBuiltFrom) {
  TemporaryFolder data;
  TemporaryFolder system;
  const auto main = system.write("FreeSansBold.ttf");
  const auto fallback = system.write("Symbola.ttf");
  const TypefaceFiles found = find_typefaces(data.path(), false, sources_in(system.path()));
  EXPECT_EQ(found.main, main);
  EXPECT_EQ(found.fallback, fallback);

  // Only the main typeface's copy is removed, so the error lists both places tried for it and
  // advises a rebuild.
  std::filesystem::remove(main);
  EXPECT_EQ(error_of(data.path(), false, sources_in(system.path())),
            "The typeface freesansbold.ttf is missing: looked for " + (data.path() / "freesansbold.ttf").string() +
                " and " + main.string() +
                ". Build the game again, which places it beside the program (it comes from the package "
                "fonts-freefont-ttf).");
}

// The optional typeface is missing but the required one is present: the lookup returns an empty
// fallback path and one warning instead of throwing.
TEST(TypefaceFiles, WithoutSymbolaTheGameRunsAndSaysSo) {
  TemporaryFolder data;
  TemporaryFolder system;
  const auto main = data.write("freesansbold.ttf");
  const TypefaceFiles found = find_typefaces(data.path(), true, sources_in(system.path()));
  EXPECT_EQ(found.main, main);
  EXPECT_TRUE(found.fallback.empty());
  ASSERT_EQ(found.warnings.size(), 1u);
  EXPECT_EQ(found.warnings[0], "Warning: The typeface symbola.ttf is missing: looked for " +
                                   (data.path() / "symbola.ttf").string() +
                                   ". Install the package fonts-symbola. Emoji and symbols are left out of the texts.");
}

}  // namespace
}  // namespace wayfarrow::ui
