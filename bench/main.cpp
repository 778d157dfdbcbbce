// kavbench front end: the registered subcommands drive the help text too.
#include <algorithm>
#include <cstring>

#include "bench/bench.h"
#include "engine/filewrite.h"

namespace {
std::vector<BenchCommand>& Commands() {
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
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void Figure(const char* name, double value, const char* format) {
  std::printf("%s: ", name);
  std::printf(format, value);
  std::printf("\n");
}

void FigureInt(const char* name, long long value) { std::printf("%s: %lld\n", name, value); }

int main(int argc, char** argv) {
  LetOversizedWritesFail();
  if (argc < 2) return Usage();
  for (const BenchCommand& c : Commands())
    if (std::strcmp(argv[1], c.name) == 0) return c.run(argc - 1, argv + 1);
  return Usage();
}
