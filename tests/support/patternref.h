// Pattern indices the slow way, straight from a reference board and the
// instance table: the oracle for the index builders and the evaluations.
#pragma once

#include "engine/patterns.h"
#include "tests/support/refboard.h"

// The board with every Black disc made White and every White disc Black.
inline RefBoard SwapColours(RefBoard b) {
  for (auto& column : b.cell)
    for (int& v : column) v = v == 0 ? 0 : 3 - v;
  return b;
}

// The board as the side to move sees it: its own discs as code 1.
inline RefBoard MoverView(const RefBoard& b) { return b.side == 1 ? SwapColours(b) : b; }

// Index of table instance i on board b: sum of code(square k) * 3^k.
inline int DirectIndex(const RefBoard& b, int i) {
  const PatternInstance& instance = kPatternInstances[i];
  int index = 0;
  for (int k = instance.size - 1; k >= 0; --k) {
    const int s = instance.square[k];
    index = 3 * index + b.cell[s >> 3][s & 7];
  }
  return index;
}
