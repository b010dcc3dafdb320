#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

extern char** environ;

// Child processes of the tests that run real writers side by side.
namespace child_process {

struct Child {
  pid_t pid = -1;
  int in = -1;   // write end of the child's standard input
  int out = -1;  // read end of the child's standard output
};

// Starts `program` with `args`, its standard input and output on pipes, in this process's
// environment minus the variables named in `unset`, plus `extra` ("NAME=value").
inline Child Start(const std::string& program, const std::vector<std::string>& args,
                   const std::vector<std::string>& unset = {},
                   const std::vector<std::string>& extra = {}) {
  int in[2];
  int out[2];
  if (::pipe(in) != 0) return {};
  if (::pipe(out) != 0) {
    ::close(in[0]);
    ::close(in[1]);
    return {};
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  for (const int fd : {in[0], in[1], out[0], out[1]})
    posix_spawn_file_actions_addclose(&actions, fd);

  std::vector<std::string> words = {program};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::vector<std::string> variables;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string variable = *e;
    bool drop = false;
    for (const auto& name : unset) drop = drop || variable.rfind(name + "=", 0) == 0;
    if (!drop) variables.push_back(variable);
  }
  variables.insert(variables.end(), extra.begin(), extra.end());
  std::vector<char*> envp;
  for (auto& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);

  Child child;
  if (posix_spawn(&child.pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) {
    child.pid = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  ::close(in[0]);
  ::close(out[1]);
  child.in = in[1];
  child.out = out[0];
  return child;
}

// Appends what the child printed until `stop` holds for the text so far or the pipe closes.
template <typename Stop>
void ReadOutput(int fd, std::string& output, Stop stop) {
  char buffer[4096];
  while (!stop(output)) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) return;
    output.append(buffer, static_cast<std::size_t>(n));
  }
}

// Closes the pipes, waits for the child, and gives its exit status (-1 unless it exited).
inline int Finish(Child& child, std::string* output = nullptr) {
  if (child.in >= 0) ::close(child.in);
  std::string ignored;
  ReadOutput(child.out, output ? *output : ignored, [](const std::string&) { return false; });
  ::close(child.out);
  int status = 0;
  if (::waitpid(child.pid, &status, 0) != child.pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace child_process
