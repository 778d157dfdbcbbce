// The learning run and its weight update.
#include "tools/learn.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/board.h"
#include "engine/datafile.h"
#include "engine/filewrite.h"
#include "engine/hostlink.h"
#include "engine/logika.h"
#include "engine/patterns.h"
#include "engine/weights.h"

namespace {

// Per pattern with an EvalN3 table (kRC1 .. kU4), all 16 phase rows: the
// part of each weight below a hundredth, in -0.5..0.5. Allocated with the
// first update.
constexpr int kLearnedPatterns = kU4 + 1;
std::vector<float> g_fractions[kLearnedPatterns];

float* FractionRow(int pattern, int phase) {
  std::vector<float>& all = g_fractions[pattern];
  const int entries = Power3(kPatterns[pattern].squares);
  if (all.empty()) all.assign(static_cast<size_t>(kEvalN3Phases) * entries, 0.0f);
  return all.data() + static_cast<size_t>(phase) * entries;
}

}  // namespace

// The update rule: a gradient step on the squared error of EvaluateN3.
// Seen from Black, phase p adds share * 0.01 * (the sum of the instances'
// entries) to the value when Black is to move, and share * -0.01 * (the sum
// of the entries at the colour-swapped indices) when White is; so the
// derivative of (result - value)^2 / 2 by an entry is -share * error * (that
// sign) * 0.01 for each instance reading it. Stepping against it, each
// instance moves its entry by kLearningRate * delta hundredths, delta being
// the error share (share * error, in discs from Black's side), negated when
// White is to move; an entry read by two instances moves twice. The weight
// and its kept fraction step together and saturate at the int16 range; the
// table takes the nearest whole hundredth and the fraction keeps the rest.
void CLogika::UpdateEvalN3Weights(float delta, int phase) {
  if (phase < 0 || phase >= kEvalN3Phases) return;
  const double step = (m_naradeB == 1 ? -kLearningRate : kLearningRate) * delta;
  if (!std::isfinite(step) || step == 0) return;
  // The indices of the current rows, as EvaluateN3 reads them.
  ComputeAllPatternIndices();
  for (int pattern = 0; pattern < kLearnedPatterns; ++pattern) {
    int16_t* const weights = EvalN3Row(pattern, phase);
    float* const fractions = FractionRow(pattern, phase);
    const int first = PatternFirst(pattern);
    for (int i = first; i < first + kPatterns[pattern].instances; ++i) {
      const int index = m_naradeB == 1 ? ColourSwapIndex[PatternIndices[i]] : PatternIndices[i];
      double v = weights[index] + static_cast<double>(fractions[index]) + step;
      if (v > 32767) v = 32767;
      if (v < -32768) v = -32768;
      const int whole = static_cast<int>(v < 0 ? v - 0.5 : v + 0.5);
      weights[index] = static_cast<int16_t>(whole);
      fractions[index] = static_cast<float>(v - whole);
    }
  }
}

void LearnFromCurrentRecord(CLogika& e) {
  double v = e.EvaluateN3();
  if (m_naradeB == 1) v = -v;
  const float err = static_cast<float>(e.m_gameResult - v);
  const int row = m_cislotahu < 0 ? 0 : m_cislotahu > 60 ? 60 : m_cislotahu;
  const int p = e.m_phase[row];
  const float a = e.m_phaseBlend[row];
  if (a != 0) e.UpdateEvalN3Weights(a * err, p);
  if (1 - a != 0) e.UpdateEvalN3Weights((1 - a) * err, p + 1);
}

bool CLogika::LearnFromAutoplay() {
  m_showProgress = 1;
  g_batchMode = 1;
  bool saved = true;
  char name[64];
  for (int epoch = 0; epoch < kLearnEpochs; ++epoch) {
    for (int e = kLearnFirstEmpties; e <= kLearnLastEmpties; ++e) {
      std::snprintf(m_progressText, sizeof m_progressText, "%d,%d", epoch, e);
      FileRewrite ph = FileRewrite::InDataFolder("ph.txt", FileRewrite::kUnsynced);
      if (ph) {
        std::fputs(m_progressText, ph.File());
        ph.Commit();
      }
      for (int part = 1; part <= kLearnParts; ++part) {
        std::snprintf(name, sizeof name, "./autoplay/autoplay%d_%d.dat", e, part);
        FILE* f = OpenDataFile(name, "rb");
        if (!f) continue;
        PumpMessagesAndUpdateStatus();
        while (ReadAutoplayRecord(f)) LearnFromCurrentRecord(*this);
        std::fclose(f);
      }
    }
    WriteStrU8();
    saved = SaveEvalN3() && saved;
  }
  WriteIndexChar();
  g_batchMode = 0;
  return saved;
}

double LearnedEvalN3Weight(int pattern, int phase, int index) {
  const double weight = EvalN3Row(pattern, phase)[index];
  if (g_fractions[pattern].empty()) return weight;
  return weight + FractionRow(pattern, phase)[index];
}

void ForgetLearnedFractions() {
  for (std::vector<float>& all : g_fractions) std::vector<float>().swap(all);
}
