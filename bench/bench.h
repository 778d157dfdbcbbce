// kavbench: one subcommand per figure, each printing "name: value" lines.
// Subcommands register themselves from their own files.
#pragma once

#include <chrono>
#include <cstdio>
#include <vector>

struct BenchCommand {
  const char* name;
  const char* usage;
  const char* help;
  int (*run)(int argc, char** argv);  // argv[0] is the subcommand
};

class BenchRegistrar {
 public:
  explicit BenchRegistrar(const BenchCommand& command);
};

const std::vector<BenchCommand>& BenchCommands();

// Seconds on a monotonic clock.
inline double BenchSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double Median(std::vector<double> values);

// Prints one figure: "name: value".
void Figure(const char* name, double value, const char* format = "%.3f");
void FigureInt(const char* name, long long value);
