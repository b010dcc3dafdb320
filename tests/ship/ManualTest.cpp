// `ludo --help` and the manual page (`ludo manual`) list the same commands, options and
// arguments with the same texts.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "LudoProcess.h"

namespace {

// The text with each run of spacing made one space, trimmed.
std::string Plain(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == ' ' || c == '\n' || c == '\t') {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// One command of the manual: its words after "ludo" (none for the program's own options), its
// description and its entries, each the name line and the text as one plain line.
struct ManualSection {
  std::string command;
  std::string description;
  std::vector<std::string> entries;
};

std::string Unroff(std::string line) {
  for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{{"\\-", "-"},
                                                                                 {"\\fB", ""},
                                                                                 {"\\fR", ""},
                                                                                 {"\\fI", ""},
                                                                                 {"\\&", ""},
                                                                                 {"\\:", ""},
                                                                                 {"\\e", "\\"}}) {
    for (auto at = line.find(from); at != std::string::npos; at = line.find(from, at)) {
      line.replace(at, from.size(), to);
      at += to.size();
    }
  }
  return line;
}

struct Manual {
  std::vector<ManualSection> sections;
  std::string files;
};

Manual ReadManual(const std::string& roff) {
  Manual manual;
  std::string* text = nullptr;  // where the lines that are no request go
  for (const std::string& raw : Lines(roff)) {
    const std::string line = Unroff(raw);
    if (raw == ".SH OPTIONS") {
      manual.sections.push_back({});
      text = nullptr;
    } else if (raw == ".SH FILES") {
      text = &manual.files;
    } else if (raw.starts_with(".SS \"ludo ")) {
      manual.sections.push_back({line.substr(10, line.size() - 11), "", {}});
      text = &manual.sections.back().description;
    } else if (raw == ".TP") {
      manual.sections.back().entries.emplace_back();
      text = &manual.sections.back().entries.back();
    } else if (raw.starts_with(".")) {
      text = nullptr;
    } else if (text != nullptr) {
      *text = Plain(*text + " " + line);
    }
  }
  return manual;
}

std::vector<std::string> Words(const std::string& command) {
  std::vector<std::string> words;
  std::istringstream in(command);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// A command's own part of its help: what comes before the commands under it.
std::string OwnPart(const std::string& help) {
  return help.substr(0, help.find("\nSubcommands:\n"));
}

// The entry lines of a help: options and arguments start two spaces in.
std::vector<std::string> HelpEntryNames(const std::string& help) {
  std::vector<std::string> names;
  static const std::regex entry("^  ([^ ]+).*");
  std::smatch match;
  for (const std::string& line : Lines(OwnPart(help))) {
    if (std::regex_match(line, match, entry)) names.push_back(match[1]);
  }
  return names;
}

// The commands under a command as its help lists them: a name at the start of a line, its
// description indented on the next.
std::vector<std::string> HelpCommands(const std::string& help) {
  std::vector<std::string> names;
  const auto at = help.find("\nSubcommands:\n");
  if (at == std::string::npos) return names;
  const std::vector<std::string> lines = Lines(help.substr(at + 14));
  static const std::regex name("[a-z][a-z-]*");
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (std::regex_match(lines[i], name) && lines[i + 1].starts_with("  ")) {
      names.push_back(lines[i]);
    }
  }
  return names;
}

class ManualTest : public ::testing::Test {
 protected:
  std::string Help(const std::string& command) const {
    std::vector<std::string> args = Words(command);
    args.push_back("--help");
    const LudoRun run = ludo_.Run(args);
    EXPECT_EQ(run.exitCode, 0) << command << ": " << run.err;
    return run.out;
  }
  // Every command path the help reaches, depth first, as the manual orders them.
  void CollectCommands(const std::string& command, std::vector<std::string>& paths) const {
    ASSERT_LT(Words(command).size(), 4u) << "commands nested too deep: " << command;
    for (const std::string& name : HelpCommands(Help(command))) {
      const std::string path = command.empty() ? name : command + " " + name;
      paths.push_back(path);
      CollectCommands(path, paths);
    }
  }

  LudoProcess ludo_;
};

TEST_F(ManualTest, ListsTheCommandsTheHelpLists) {
  const LudoRun run = ludo_.Run({"manual"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Manual manual = ReadManual(run.out);
  std::vector<std::string> fromManual;
  for (const ManualSection& section : manual.sections) {
    if (!section.command.empty()) fromManual.push_back(section.command);
  }
  std::vector<std::string> fromHelp;
  CollectCommands("", fromHelp);
  EXPECT_EQ(fromManual, fromHelp);
  // The sub-commands of sub-commands too, and no build step.
  EXPECT_NE(std::find(fromHelp.begin(), fromHelp.end(), "prefs set"), fromHelp.end());
  EXPECT_EQ(std::find(fromHelp.begin(), fromHelp.end(), "manual"), fromHelp.end());
  EXPECT_EQ(std::find(fromHelp.begin(), fromHelp.end(), "icon"), fromHelp.end());
}

TEST_F(ManualTest, EachCommandHasTheOptionsAndTextsOfItsHelp) {
  const Manual manual = ReadManual(ludo_.Run({"manual"}).out);
  ASSERT_FALSE(manual.sections.empty());
  const std::string fullHelp = Plain(Help(""));
  for (const ManualSection& section : manual.sections) {
    SCOPED_TRACE("ludo " + section.command);
    const std::string help = Help(section.command);
    const std::string own = Plain(OwnPart(help));
    EXPECT_NE(own.find(section.description), std::string::npos) << section.description;
    for (const std::string& entry : section.entries) {
      EXPECT_NE(own.find(entry), std::string::npos) << entry << "\nnot in\n" << help;
      EXPECT_NE(fullHelp.find(entry), std::string::npos) << entry << "\nnot in ludo --help";
    }
    // As many entries as the help has; a command's help lists -h,--help, which the manual
    // gives once, with the program's options.
    std::vector<std::string> names = HelpEntryNames(help);
    if (!section.command.empty()) std::erase(names, "-h,--help");
    EXPECT_EQ(names.size(), section.entries.size()) << help;
  }
  EXPECT_NE(fullHelp.find("--stake INT"), std::string::npos);
  EXPECT_NE(fullHelp.find(manual.files), std::string::npos) << manual.files;
  EXPECT_NE(manual.files.find("XDG_DATA_HOME"), std::string::npos);
}

TEST_F(ManualTest, NamesTheVersionOfTheBuild) {
  const std::string version = ludo_.Run({"--version"}).out;
  ASSERT_TRUE(version.starts_with("ludo ")) << version;
  const std::string manual = ludo_.Run({"manual"}).out;
  EXPECT_NE(manual.find("\"" + Plain(version) + "\""), std::string::npos) << manual.substr(0, 80);
}

}  // namespace
