#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../support/TempFolder.h"

// Runs the `ludo` binary as a player would, with its standard output and error kept apart.
struct LudoRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

class LudoProcess {
 public:
  // A scratch folder for the run's files; removed with the object.
  LudoProcess();

  const std::filesystem::path& scratch() const { return scratch_.path(); }
  // Environment variables set for every later run (on top of this process's own).
  void SetEnv(const std::string& name, const std::string& value) { env_[name] = value; }
  LudoRun Run(const std::vector<std::string>& args) const;
  // Runs another program the same way (words[0] is its path, or a name found on PATH).
  LudoRun RunProgram(std::vector<std::string> words) const;
  // Starts a run and returns at once (its process id, or -1); Finish waits for it to end.
  pid_t Start(const std::vector<std::string>& args) const;
  LudoRun Finish(pid_t pid) const;

 private:
  pid_t StartProgram(std::vector<std::string> words) const;

  testsupport::TempFolder scratch_{"ludo-app"};
  std::map<std::string, std::string> env_;
};

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& content);
