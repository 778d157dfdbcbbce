// Diagnostic writers for the pattern evaluation. "Position.csv" shows the
// current position's phase, two evaluations and, for every base instance, its
// contents with its EvalN and EvalN3 weights; "strU8.txt" and
// "Index_Char.txt" list the text of every index of the 8- and 10-square
// patterns. They are text files for people (CR LF line ends; the accented
// letters of "Position.csv" are single bytes of code page 1250) and nothing
// reads them back. A file that cannot be created is skipped.
#include <cstdio>

#include "engine/board.h"
#include "engine/datafile.h"
#include "engine/filewrite.h"
#include "engine/logika.h"
#include "engine/patterns.h"
#include "engine/weights.h"

namespace {

// One "%d;%s" line for every index first..last, with its text of `length`
// characters.
void WriteIndexTexts(const char* name, int first, int last, int length) {
  FileRewrite out(name);
  if (!out) return;
  char text[11];
  for (int i = first; i <= last; ++i) {
    PatternIndexToText(i, text, length);
    TextPrintf(out.File(), "%d;%s\n", i, text);
  }
  out.Commit();
}

}  // namespace

void CLogika::DumpPositionCsv() {
  const int e = m_cislotahu;
  const int q = (60 - e) >> 2;
  // The phase map ends at 60 empties; a set-up board may have up to 64.
  const int p = m_phase[e < 0 ? 0 : e > 60 ? 60 : e];
  ComputeAllPatternIndices();
  MakePatternTexts();
  const double valueO = EvaluateO();
  // EvaluateN rebuilds the indices of the same position: texts and indices
  // stay in step.
  const double valueN = EvaluateN();

  FileRewrite out = FileRewrite::InDataFolder("Position.csv");
  FILE* f = out.File();
  if (!f) return;
  TextPrintf(f, "F\xE1ze hry: %d\n", q);
  TextPrintf(f, "Ocenen\xED O: %d\n", static_cast<int>(valueO));
  TextPrintf(f, "Ocenen\xED N: %d\n", static_cast<int>(valueN));
  // EvalN stores phases 0-4 only: at 40 or fewer empties (and beyond 60) its
  // list shows 0.
  for (int i = 0; i < kBaseInstances; ++i) {
    const int pattern = kPatternInstances[i].pattern;
    const float w = q >= 0 && q < kEvalNPhases ? EvalNRow(pattern, q)[PatternIndices[i]] : 0.0f;
    TextPrintf(f, "%s[%d];%s;%f\n", kPatterns[pattern].name, i - PatternFirst(pattern),
               PatternTexts[i], static_cast<double>(w));
  }
  for (int i = 0; i < kBaseInstances; ++i) {
    const int pattern = kPatternInstances[i].pattern;
    const int16_t w = EvalN3Row(pattern, p)[PatternIndices[i]];
    TextPrintf(f, "%s[%d];%s;%f\n", kPatterns[pattern].name, i - PatternFirst(pattern),
               PatternTexts[i], static_cast<double>(w));
  }
  out.Commit();
}

void CLogika::WriteStrU8() { WriteIndexTexts("strU8.txt", 0, Power3(8) - 1, 8); }

void CLogika::WriteIndexChar() {
  // Index 0 is not listed.
  WriteIndexTexts("Index_Char.txt", 1, Power3(10) - 1, 10);
  FileRewrite("Index_Koef.txt").Commit();
}
