/*
 * Spawns a program with its standard output and error sent to two files in the scratch folder,
 * then waits for it and returns its exit code with both texts. Run and Start put LUDO_BINARY in
 * front of the arguments, StartProgram spawns, and Finish collects. The two files keep the same
 * names and are emptied at each start, so finish one run before starting the next on the same
 * object.
 */
#include "LudoProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

extern char** environ;

LudoProcess::LudoProcess() {
  // No cipher settings of the machine's user reach the runs.
  SetEnv("LUDO_SAVE_SETTINGS", (scratch() / "no-cipher-settings.json").string());
  SetEnv("LUDO_DATA_DIR", (scratch() / "default-data").string());
}

LudoRun LudoProcess::Run(const std::vector<std::string>& args) const {
  std::vector<std::string> words{LUDO_BINARY};
  words.insert(words.end(), args.begin(), args.end());
  return RunProgram(std::move(words));
}

LudoRun LudoProcess::RunProgram(std::vector<std::string> words) const {
  return Finish(StartProgram(std::move(words)));
}

pid_t LudoProcess::Start(const std::vector<std::string>& args) const {
  std::vector<std::string> words{LUDO_BINARY};
  words.insert(words.end(), args.begin(), args.end());
  return StartProgram(std::move(words));
}

pid_t LudoProcess::StartProgram(std::vector<std::string> words) const {
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  // Keyed by name, so a value from env_ replaces the inherited one instead of adding a second
  // entry.
  std::map<std::string, std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    // Splits at the first '=' only: "A=b=c" gives the name A and the value "b=c".
    const auto eq = entry.find('=');
    if (eq != std::string::npos) env[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  for (const auto& [name, value] : env_) env[name] = value;
  std::vector<std::string> entries;
  for (const auto& [name, value] : env) entries.push_back(name + "=" + value);
  std::vector<char*> envp;
  // Taken once `entries` is full, since growing the vector could move the strings and leave these
  // pointers dangling.
  for (std::string& e : entries) envp.push_back(e.data());
  envp.push_back(nullptr);

  const std::string outPath = (scratch() / "stdout.txt").string();
  const std::string errPath = (scratch() / "stderr.txt").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // Finish turns the -1 into a LudoRun with exit code -1 and empty texts.
  return spawned == 0 ? pid : -1;
}

LudoRun LudoProcess::Finish(pid_t pid) const {
  LudoRun run;
  if (pid < 0) return run;
  const std::string outPath = (scratch() / "stdout.txt").string();
  const std::string errPath = (scratch() / "stderr.txt").string();
  int status = 0;
  // A signal can interrupt the wait before the child ends, so it is repeated.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A child ended by a signal reports as a shell would: signal 9 gives 137.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = ReadFile(outPath);
  run.err = ReadFile(errPath);
  return run;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& content) {
  std::filesystem::create_directories(path.parent_path());
  // The temporary stream closes at the end of the statement, so a run started next reads the full
  // content.
  std::ofstream(path, std::ios::binary) << content;
}
