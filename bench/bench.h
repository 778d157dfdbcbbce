// kavbench: one subcommand per figure, each printing "name: value" lines.
// Subcommands register themselves from their own files.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>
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

// A fresh folder "/tmp/<prefix>-XXXXXX" for the run's files; "" when none can
// be made. At exit the folder the run started in is the working and program
// folder again, where the engine's settings go as for every run, and the
// scratch folder is removed.
std::string MakeScratchFolder(const char* prefix);

// Prints one figure: "name: value".
void Figure(const char* name, double value, const char* format = "%.3f");
void FigureInt(const char* name, long long value);
