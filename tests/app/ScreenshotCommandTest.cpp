/*
 * Runs the screenshot command as a separate process and judges it by exit code, error text and
 * what it leaves on disk. Every test works inside the scratch folder of a LudoProcess, so saves,
 * fonts and pictures vanish with that object. The checks compare the folder before and after a
 * run, or look at the output path itself, to show that the command changes nothing but the picture
 * it was asked for.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "LudoProcess.h"

namespace fs = std::filesystem;

namespace {

// Only the first four bytes are compared. A missing file reads as empty text, so it counts as no
// PNG and needs no separate existence check.
bool IsPng(const fs::path& path) {
  return ReadFile(path).rfind("\x89PNG", 0) == 0;
}

// A missing folder gives an empty list, because the error goes into ec instead of being thrown.
// Directory order is unspecified, so the names are sorted to make two listings comparable.
std::vector<fs::path> Listing(const fs::path& folder) {
  std::vector<fs::path> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) names.push_back(entry.path());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ScreenshotCommandTest, TheSaveFileIsReadButNeverWritten) {
  struct Case {
    const char* name;
    std::vector<std::string> prefs;  // `prefs set` words run first; empty: a damaged file
    std::vector<std::string> match;
  };
  const Case cases[] = {
      {"a staked Blitz match",
       {"CurrencyPrefs", "500"},
       {"--blitz", "--stake", "100", "--computer", "all"}},
      {"a plain match", {"GameMode", "3"}, {}},
      {"a damaged file", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new process object for each case keeps one case's save file from reaching the next.
    LudoProcess ludo;
    const fs::path data = ludo.scratch() / "data";
    const fs::path save = data / "GameData.QVSF";
    // The damaged file is written directly, which also creates the data folder; the other cases
    // let the program write its own save.
    if (c.prefs.empty()) {
      WriteFile(save, "not a save file\n");
    } else {
      std::vector<std::string> set{"--data-dir", data.string(), "prefs", "set"};
      set.insert(set.end(), c.prefs.begin(), c.prefs.end());
      ASSERT_EQ(ludo.Run(set).exitCode, 0);
    }
    // The state is taken after the setup run, so that a difference found later can only come from
    // the screenshot run.
    const std::string before = ReadFile(save);
    const auto listing = Listing(data);

    std::vector<std::string> shot{"--data-dir",
                                  data.string(),
                                  "screenshot",
                                  "--frames",
                                  "5",
                                  "--out",
                                  (ludo.scratch() / "shot.png").string()};
    shot.insert(shot.end(), c.match.begin(), c.match.end());
    const LudoRun run = ludo.Run(shot);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(IsPng(ludo.scratch() / "shot.png"));
    EXPECT_EQ(ReadFile(save), before);
    EXPECT_EQ(Listing(data), listing);  // nothing moved aside, no temporary file
  }

  // Without a save file none is made, and neither is the folder.
  LudoProcess ludo;
  // This is only a path so far. Nothing creates the folder before the run, so its existence
  // afterwards would be the command's doing.
  const fs::path data = ludo.scratch() / "data";
  const LudoRun run = ludo.Run({"--data-dir", data.string(), "screenshot", "--frames", "2", "--out",
                                (ludo.scratch() / "shot.png").string()});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_FALSE(fs::exists(data));
}

TEST(ScreenshotCommandTest, OutWritesOnlyANewOrARegularFile) {
  LudoProcess ludo;
  const fs::path dir = ludo.scratch();
  // Opening a FIFO for writing blocks until a reader appears, and Run has no time limit. The
  // command therefore has to recognise the FIFO before opening it, or this test would hang.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
  fs::create_directory(dir / "folder");
  fs::create_symlink(dir / "fifo", dir / "link-to-fifo");
  fs::create_symlink("/dev/null", dir / "link-to-device");
  fs::create_symlink(dir / "folder", dir / "link-to-folder");
  // The target is never created, so writing through this link would bring "nothing" into being,
  // which is checked below.
  fs::create_symlink(dir / "nothing", dir / "dangling");
  const std::pair<const char*, const char*> refused[] = {
      {"fifo", "a FIFO"},
      {"folder", "a folder"},
      {"link-to-fifo", "a symbolic link to a FIFO"},
      {"link-to-device", "a symbolic link to a character device"},
      {"link-to-folder", "a symbolic link to a folder"},
      {"dangling", "a symbolic link to nothing"},
  };
  for (const auto& [name, what] : refused) {
    SCOPED_TRACE(name);
    const LudoRun run = ludo.Run({"screenshot", "--frames", "1", "--out", (dir / name).string()});
    EXPECT_NE(run.exitCode, 0);
    // The message must name the kind of target, and for a link what it leads to: "fifo" expects
    // "it is a FIFO".
    EXPECT_NE(run.err.find(std::string("it is ") + what), std::string::npos) << run.err;
  }
  EXPECT_TRUE(fs::is_fifo(dir / "fifo"));
  EXPECT_TRUE(fs::is_empty(dir / "folder"));
  EXPECT_FALSE(fs::exists(dir / "nothing"));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));

  // A regular file is replaced (keeping its permissions), also through a link, which stays.
  WriteFile(dir / "old.png", "old");
  // Owner-only access is narrower than a usual umask gives a new file, so a replacement that lost
  // the old permissions would show.
  fs::permissions(dir / "old.png", fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink(dir / "old.png", dir / "link.png");
  // old.png is replaced directly and then once more through link.png, so the permission check
  // after the loop covers both ways.
  for (const char* name : {"new.png", "old.png", "link.png"}) {
    SCOPED_TRACE(name);
    const LudoRun run = ludo.Run({"screenshot", "--frames", "1", "--out", (dir / name).string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(IsPng(dir / name));
  }
  EXPECT_TRUE(fs::is_symlink(dir / "link.png"));
  EXPECT_EQ(fs::status(dir / "old.png").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  // A file still ending in .part would be a leftover of an unfinished write.
  for (const fs::path& path : Listing(dir)) EXPECT_NE(path.extension(), ".part") << path;
}

TEST(ScreenshotCommandTest, AFontThatCannotBeOpenedFailsTheCommand) {
  LudoProcess ludo;
  WriteFile(ludo.scratch() / "broken.ttf", "not a font");
  const fs::path out = ludo.scratch() / "shot.png";
  const LudoRun run = ludo.Run({"screenshot", "--frames", "1", "--font",
                                (ludo.scratch() / "broken.ttf").string(), "--out", out.string()});
  EXPECT_NE(run.exitCode, 0);
  // The message has to carry the full path of the font, not just the fact that it failed.
  EXPECT_NE(run.err.find("cannot open the font " + (ludo.scratch() / "broken.ttf").string()),
            std::string::npos)
      << run.err;
  // A failed run must not leave a picture that could pass for a result.
  EXPECT_FALSE(fs::exists(out));
}

}  // namespace

namespace {

// Every scene the command line names is registered and draws, the shop's three shelves too.
TEST(ScreenshotCommandTest, EveryNamedSceneDraws) {
  for (const char* scene : {"menu", "match", "board", "showcase", "popups", "shop", "shop-dice",
                            "shop-tokens", "rewards", "challenges", "prizes"}) {
    SCOPED_TRACE(scene);
    // Each scene gets its own data folder, so the order of the scenes cannot matter.
    LudoProcess ludo;
    const fs::path out = ludo.scratch() / "shot.png";
    const LudoRun run = ludo.Run({"--data-dir", (ludo.scratch() / "data").string(), "screenshot",
                                  "--scene", scene, "--frames", "2", "--out", out.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(IsPng(out));
  }
}

}  // namespace
