#pragma once
// Runs the built `frizzle` program as a process of its own, for what only a
// whole process shows: its exit status, what it prints, its peak memory, and
// how it behaves under limits (address space, file size).
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace process_test {

struct Limits {
  rlim_t addressSpace = RLIM_INFINITY;  // bytes
  rlim_t fileSize = RLIM_INFINITY;      // bytes
};

struct Result {
  int status = -1;  // exit status, or -1 when it did not exit normally
  int signal = 0;
  std::string out, err;
  long maxRssKb = 0;
  double seconds = 0.0;
};

inline std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A folder of its own for one test, removed afterwards.
class Scratch {
 public:
  explicit Scratch(const char* name) {
    std::string t = "/tmp/frizzle-" + std::string(name) + "-XXXXXX";
    if (::mkdtemp(t.data())) m_path = t;
  }
  ~Scratch() {
    if (!m_path.empty()) {
      std::error_code ec;
      std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
      std::filesystem::remove_all(m_path, ec);
    }
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  const std::string& path() const { return m_path; }
  std::string operator/(const std::string& name) const { return m_path + "/" + name; }

 private:
  std::string m_path;
};

inline std::string program() { return std::string(FRIZZLE_BIN_DIR) + "/frizzle"; }

// Runs `frizzle args...` with the environment changed by `env` (an empty
// value unsets), standard output and error caught in files under `dir`.
inline Result run(const std::vector<std::string>& args, const std::string& dir,
                  const std::map<std::string, std::string>& env = {}, Limits limits = {}) {
  const std::string outFile = dir + "/proc.out", errFile = dir + "/proc.err";
  // Everything the child needs is made before the fork: it only opens,
  // duplicates, sets limits and runs the program.
  std::map<std::string, std::string> vars;
  for (char** e = environ; *e; ++e) {
    const std::string kv(*e);
    const auto eq = kv.find('=');
    if (eq != std::string::npos) vars[kv.substr(0, eq)] = kv.substr(eq + 1);
  }
  for (const auto& [k, v] : env) {
    if (v.empty()) vars.erase(k);
    else vars[k] = v;
  }
  std::vector<std::string> envText;
  for (const auto& [k, v] : vars) envText.push_back(k + "=" + v);
  std::vector<char*> envp;
  for (std::string& kv : envText) envp.push_back(kv.data());
  envp.push_back(nullptr);
  const std::string prog = program();
  std::vector<std::string> argText{prog};
  argText.insert(argText.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : argText) argv.push_back(a.data());
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int o = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int e = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int n = ::open("/dev/null", O_RDONLY);
    if (o < 0 || e < 0 || n < 0) ::_exit(125);
    ::dup2(n, 0);
    ::dup2(o, 1);
    ::dup2(e, 2);
    if (limits.addressSpace != RLIM_INFINITY) {
      const rlimit r{limits.addressSpace, limits.addressSpace};
      ::setrlimit(RLIMIT_AS, &r);
    }
    if (limits.fileSize != RLIM_INFINITY) {
      // A write past the bound then fails (EFBIG), as on a full disk.
      ::signal(SIGXFSZ, SIG_IGN);
      const rlimit r{limits.fileSize, limits.fileSize};
      ::setrlimit(RLIMIT_FSIZE, &r);
    }
    ::execve(prog.c_str(), argv.data(), envp.data());
    ::_exit(126);
  }
  Result r;
  if (pid < 0) return r;
  int status = 0;
  rusage usage{};
  while (::wait4(pid, &status, 0, &usage) < 0) {
  }
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (WIFEXITED(status)) r.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
  r.maxRssKb = usage.ru_maxrss;
  r.out = slurp(outFile);
  r.err = slurp(errFile);
  return r;
}

// Lines of `text`.
inline std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

}  // namespace process_test
