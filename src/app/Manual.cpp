#include "app/Manual.h"

#include <sstream>

namespace app {

namespace {

// The help formatter with every level of commands expanded (CLI11 expands only the first).
class FullHelpFormatter : public CLI::Formatter {
 public:
  std::string make_subcommands(const CLI::App* app, CLI::AppFormatMode mode) const override {
    return CLI::Formatter::make_subcommands(
        app, mode == CLI::AppFormatMode::Normal ? mode : CLI::AppFormatMode::All);
  }
};

// Text made safe for roff: backslashes and hyphens escaped, no line taken for a request.
std::string Roff(const std::string& text) {
  std::string out;
  bool lineStart = true;
  for (const char c : text) {
    if (lineStart && (c == '.' || c == '\'')) out += "\\&";
    lineStart = c == '\n';
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
  }
  return out;
}

// Roff text with a break point after each comma.
std::string BreakableAfterCommas(const std::string& roff) {
  std::string out;
  for (const char c : roff) {
    out += c;
    if (c == ',') out += "\\:";
  }
  return out;
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \n") - first + 1);
}

bool Listed(const CLI::App* command) {
  return !command->get_group().empty();
}

// One option or argument as the help shows it: name, kind, default, choices, then the text.
void Entry(std::ostream& out, const CLI::Formatter& format, const CLI::Option& option) {
  const bool positional = !option.nonpositional();
  const std::string name = format.make_option_name(&option, positional);
  const std::string opts = Trimmed(format.make_option_opts(&option));
  out << ".TP\n" << (positional ? "\\fI" : "\\fB") << Roff(name) << "\\fR";
  // A long list of choices may break after any comma.
  if (!opts.empty()) out << " " << BreakableAfterCommas(Roff(opts));
  out << "\n" << Roff(Trimmed(format.make_option_desc(&option))) << "\n";
}

void Entries(std::ostream& out, const CLI::Formatter& format, const CLI::App& command,
             bool withHelp) {
  // Arguments first, then the options, as the help lists them.
  for (const bool positional : {true, false}) {
    for (const CLI::Option* option : command.get_options()) {
      if (option->get_group().empty() || option->nonpositional() == positional) continue;
      const bool help = option == command.get_help_ptr() || option == command.get_help_all_ptr();
      if (help && !withHelp) continue;
      Entry(out, format, *option);
    }
  }
}

void Command(std::ostream& out, const CLI::Formatter& format, const CLI::App& command,
             const std::string& path) {
  out << ".SS \"" << Roff(path) << "\"\n" << Roff(Trimmed(command.get_description())) << "\n";
  Entries(out, format, command, false);
  for (const CLI::App* sub : command.get_subcommands(Listed)) {
    Command(out, format, *sub, path + " " + sub->get_name());
  }
}

}  // namespace

void UseFullHelp(CLI::App& root) {
  root.formatter(std::make_shared<FullHelpFormatter>());
  root.set_help_flag();
  root.set_help_all_flag("-h,--help", "Print this help: every command and option");
}

std::string ManualPage(const CLI::App& root, const std::string& version) {
  const CLI::Formatter format;
  const std::string name = root.get_name();
  std::ostringstream out;
  out << ".TH " << Roff(name) << " 6 \"\" \"" << Roff(name + " " + version) << "\" \"Games\"\n";
  // Option values are words to type: never hyphenated, lines not stretched.
  out << ".nh\n.ad l\n";
  out << ".SH NAME\n" << Roff(name) << " \\- " << Roff(Trimmed(root.get_description())) << "\n";
  out << ".SH SYNOPSIS\n.B " << Roff(name) << "\n[\\fIOPTIONS\\fR] [\\fICOMMAND\\fR "
      << "[\\fICOMMAND OPTIONS\\fR]]\n";
  out << ".SH OPTIONS\n";
  Entries(out, format, root, true);
  out << ".SH COMMANDS\n";
  for (const CLI::App* command : root.get_subcommands(Listed)) {
    Command(out, format, *command, name + " " + command->get_name());
  }
  if (const std::string footer = Trimmed(root.get_footer()); !footer.empty()) {
    out << ".SH FILES\n" << Roff(footer) << "\n";
  }
  return out.str();
}

}  // namespace app
