// kavbench front end: the registered subcommands drive the help text too.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "bench/bench.h"
#include "engine/datafile.h"
#include "engine/filewrite.h"

namespace {
std::vector<BenchCommand>& Commands() {
  // A function-local static is built on first use, so registrars in other source files can add to
  // it during static initialization, whatever order those files are initialized in.
  static std::vector<BenchCommand> commands;
  return commands;
}

int Usage() {
  std::printf("usage: kavbench <command> [arguments]\n\ncommands:\n");
  std::vector<BenchCommand> sorted = Commands();
  std::sort(sorted.begin(), sorted.end(), [](const BenchCommand& a, const BenchCommand& b) {
    return std::strcmp(a.name, b.name) < 0;
  });
  for (const BenchCommand& c : sorted) std::printf("  %-28s %s\n", c.usage, c.help);
  return 2;
}
}  // namespace

BenchRegistrar::BenchRegistrar(const BenchCommand& command) { Commands().push_back(command); }
const std::vector<BenchCommand>& BenchCommands() { return Commands(); }

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  // An even count averages the two middle values: 1, 2, 4, 10 gives 3.
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void Figure(const char* name, double value, const char* format) {
  std::printf("%s: ", name);
  // The format must consume exactly one double.
  std::printf(format, value);
  std::printf("\n");
}

namespace {
std::string g_startFolder, g_scratch;
void LeaveScratchFolder() {
  if (chdir(g_startFolder.c_str()) == 0) RecordBasePath();
  std::error_code ignored;
  std::filesystem::remove_all(g_scratch, ignored);
}
}  // namespace

std::string MakeScratchFolder(const char* prefix) {
  std::string pattern = std::string("/tmp/") + prefix + "-XXXXXX";
  // One folder per process: a second call returns an empty string, as a failed mkdtemp does. On
  // success mkdtemp has replaced the X's in place, so pattern holds the real name.
  if (!g_scratch.empty() || !mkdtemp(pattern.data())) return "";
  g_startFolder = std::filesystem::current_path().string();
  g_scratch = pattern;
  // Registered after both strings are constructed, so at exit the handler runs before they are
  // destroyed.
  std::atexit(LeaveScratchFolder);
  return g_scratch;
}

void FigureInt(const char* name, long long value) { std::printf("%s: %lld\n", name, value); }

int main(int argc, char** argv) {
  LetOversizedWritesFail();
  if (argc < 2) return Usage();
  // The command receives its own name as argv[0], its first argument as argv[1].
  for (const BenchCommand& c : Commands())
    if (std::strcmp(argv[1], c.name) == 0) return c.run(argc - 1, argv + 1);
  return Usage();
}
