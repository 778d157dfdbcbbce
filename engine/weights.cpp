// Weight sets, the phase map and the weight files. A reader takes a file in
// whole or not at all: it first checks that every phase block is complete,
// and a file that ends early is treated exactly like a missing one. Bitmap
// bits beyond the last entry of a row are ignored; bytes after the last table
// are ignored.
#include "engine/weights.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/datafile.h"
#include "engine/filewrite.h"
#include "engine/logika.h"

EvalNTables EvalN;
Int16Tables<kEvalN2Rows> EvalN2;
Int16Tables<kEvalN3Phases> EvalN3;
float EvalN3Bias;

namespace {

// The evaluations read weights all over several megabytes; on large pages
// those reads need few address translations. Asks for them under the whole
// large pages inside a weight set, before its first write; a system without
// them keeps small pages and nothing else changes.
constexpr uintptr_t kLargePage = uintptr_t{1} << 21;
void AdviseLargePages(void* start, size_t bytes) {
#ifdef MADV_HUGEPAGE
  const uintptr_t begin = (reinterpret_cast<uintptr_t>(start) + kLargePage - 1) & ~(kLargePage - 1);
  const uintptr_t end = (reinterpret_cast<uintptr_t>(start) + bytes) & ~(kLargePage - 1);
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
  (void)start;
  (void)bytes;
#endif
}

constexpr int kEvalNSquares[kEvalNTables] = {10, 10, 8, 9, 8, 8, 8, 8, 8, 7, 6, 5, 4};
constexpr int kInt16Squares[kInt16Tables] = {10, 10, 9, 8, 8, 8, 8, 7, 6, 5, 4};

constexpr size_t LongestFile(const int* squares, int tables) {
  size_t bytes = 0;
  for (int t = 0; t < tables; ++t)
    bytes += kFilePhases * (4 * size_t(BitmapWords(squares[t])) + 2 * size_t(Power3(squares[t])));
  return bytes;
}

// Bits of a row's last bitmap word that stand for entries.
inline uint32_t LastWordMask(int entries) {
  const int used = entries % 32;
  return used == 0 ? ~0u : (1u << used) - 1;
}

inline uint32_t Read32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline int16_t Read16(const uint8_t* p) { return int16_t(uint16_t(p[0] | p[1] << 8)); }

// The file's first `limit` bytes (all of it when shorter).
std::vector<uint8_t> ReadUpTo(FILE* file, size_t limit) {
  std::vector<uint8_t> bytes;
  size_t used = 0;
  while (used < limit) {
    const size_t want = std::min<size_t>(limit - used, size_t{1} << 16);
    bytes.resize(used + want);
    const size_t got = std::fread(bytes.data() + used, 1, want, file);
    used += got;
    if (got < want) break;
  }
  bytes.resize(used);
  return bytes;
}

// Walks the phase blocks of a file image.
class BlockReader {
 public:
  explicit BlockReader(const std::vector<uint8_t>& bytes)
      : at_(bytes.data()), left_(bytes.size()) {}

  // Reads the next block of a table of `squares`, expanding it into `row`
  // (3^squares entries, absent ones 0) unless row is null. Returns the number
  // of present entries, or -1, with nothing consumed, when the image ends
  // inside the block.
  int Next(int squares, int16_t* row) {
    const int entries = Power3(squares);
    const int words = BitmapWords(squares);
    const size_t bitmapBytes = 4 * size_t(words);
    if (left_ < bitmapBytes) return -1;
    int present = 0;
    for (int w = 0; w < words; ++w) {
      uint32_t bits = Read32(at_ + 4 * w);
      if (w == words - 1) bits &= LastWordMask(entries);
      present += std::popcount(bits);
    }
    if (left_ - bitmapBytes < 2 * size_t(present)) return -1;
    if (row && present == 0) {
      std::memset(row, 0, sizeof(int16_t) * entries);
    } else if (row) {
      const uint8_t* value = at_ + bitmapBytes;
      for (int w = 0; w < words; ++w) {
        const uint32_t bits = Read32(at_ + 4 * w);
        const int end = std::min(32, entries - 32 * w);
        int16_t* out = row + 32 * w;
        for (int b = 0; b < end; ++b) {
          if (bits >> b & 1) {
            out[b] = Read16(value);
            value += 2;
          } else {
            out[b] = 0;
          }
        }
      }
    }
    at_ += bitmapBytes + 2 * size_t(present);
    left_ -= bitmapBytes + 2 * size_t(present);
    return present;
  }

 private:
  const uint8_t* at_;
  size_t left_;
};

// True when the image holds every phase block of every table.
bool Complete(const std::vector<uint8_t>& bytes, const int* squares, int tables) {
  BlockReader in(bytes);
  for (int t = 0; t < tables; ++t)
    for (int phase = 0; phase < kFilePhases; ++phase)
      if (in.Next(squares[t], nullptr) < 0) return false;
  return true;
}

// Opens and reads a weight file; false when it is missing or incomplete.
bool ReadWeightFile(const char* name, const int* squares, int tables, std::vector<uint8_t>* bytes) {
  FILE* file = OpenDataFile(name, "rb");
  if (!file) return false;
  *bytes = ReadUpTo(file, LongestFile(squares, tables));
  std::fclose(file);
  return Complete(*bytes, squares, tables);
}

// out = (1 - f) * next + f * here, formed in double precision from the float
// f and truncated toward zero, where next is the row after here. Quarter and
// half shares are exact in double precision, so integer division (which
// truncates toward zero too) gives the same values faster.
void BlendRow(const int16_t* here, float f, int entries, int16_t* out) {
  const int16_t* next = here + entries;
  if (f == 1.0f) {
    std::memcpy(out, here, sizeof(int16_t) * entries);
  } else if (f == 0.75f) {
    for (int k = 0; k < entries; ++k) out[k] = static_cast<int16_t>((3 * here[k] + next[k]) / 4);
  } else if (f == 0.5f) {
    for (int k = 0; k < entries; ++k) out[k] = static_cast<int16_t>((here[k] + next[k]) / 2);
  } else if (f == 0.25f) {
    for (int k = 0; k < entries; ++k) out[k] = static_cast<int16_t>((here[k] + 3 * next[k]) / 4);
  } else {
    const double share = f;
    for (int k = 0; k < entries; ++k)
      out[k] = static_cast<int16_t>(static_cast<int>((1 - share) * next[k] + share * here[k]));
  }
}

}  // namespace

std::array<WeightTable<float>, kEvalNTables> EvalNFileTables() {
  EvalNTables& t = EvalN;
  return {{{t.rc1[0], 10},
           {t.b2x5[0], 10},
           {t.spare[0], 8},
           {t.b3x3[0], 9},
           {t.edge8[0], 8},
           {t.rc2[0], 8},
           {t.rc3[0], 8},
           {t.rc4[0], 8},
           {t.u8[0], 8},
           {t.u7[0], 7},
           {t.u6[0], 6},
           {t.u5[0], 5},
           {t.u4[0], 4}}};
}

namespace {

template <int Rows>
int16_t* Int16Row(Int16Tables<Rows>& t, int pattern, int row) {
  switch (pattern) {
    case kRC1:
      return t.rc1[row];
    case k2x5:
      return t.b2x5[row];
    case k3x3:
      return t.b3x3[row];
    case kRC2:
      return t.rc2[row];
    case kRC3:
      return t.rc3[row];
    case kRC4:
      return t.rc4[row];
    case kU8:
      return t.u8[row];
    case kU7:
      return t.u7[row];
    case kU6:
      return t.u6[row];
    case kU5:
      return t.u5[row];
    case kU4:
      return t.u4[row];
    default:
      return nullptr;
  }
}

}  // namespace

float* EvalNRow(int pattern, int phase) {
  EvalNTables& t = EvalN;
  switch (pattern) {
    case kRC1:
      return t.rc1[phase];
    case k2x5:
      return t.b2x5[phase];
    case k3x3:
      return t.b3x3[phase];
    case kEdge8:
      return t.edge8[phase];
    case kRC2:
      return t.rc2[phase];
    case kRC3:
      return t.rc3[phase];
    case kRC4:
      return t.rc4[phase];
    case kU8:
      return t.u8[phase];
    case kU7:
      return t.u7[phase];
    case kU6:
      return t.u6[phase];
    case kU5:
      return t.u5[phase];
    case kU4:
      return t.u4[phase];
    default:
      return nullptr;
  }
}
int16_t* EvalN2Row(int pattern, int empties) { return Int16Row(EvalN2, pattern, empties); }
int16_t* EvalN3Row(int pattern, int phase) { return Int16Row(EvalN3, pattern, phase); }

void CLogika::InitPhaseMap() {
  // The shares of the six-step groups are the floats nearest to these
  // decimals, not sixths.
  static const float kSixSteps[6] = {1.0f, 0.83f, 0.66f, 0.5f, 0.33f, 0.16f};
  for (int e = 0; e <= 60; ++e) {
    if (e < 12) {
      m_phase[e] = e / 6;
      m_phaseBlend[e] = kSixSteps[e % 6];
    } else if (e < 22) {
      m_phase[e] = 2 + (e - 12) / 2;
      m_phaseBlend[e] = (e - 12) % 2 ? 0.5f : 1.0f;
    } else if (e < 54) {
      m_phase[e] = 7 + (e - 22) / 4;
      m_phaseBlend[e] = 1.0f - 0.25f * float((e - 22) % 4);
    } else {
      m_phase[e] = 15;
      m_phaseBlend[e] = 1.0f;
    }
  }
}

void CLogika::ClearEvalN() {
  std::memset(EvalN.rc1, 0, sizeof EvalN.rc1);
  std::memset(EvalN.b2x5, 0, sizeof EvalN.b2x5);
  std::memset(EvalN.b3x3, 0, sizeof EvalN.b3x3);
  std::memset(EvalN.rc2, 0, sizeof EvalN.rc2);
  std::memset(EvalN.rc3, 0, sizeof EvalN.rc3);
  std::memset(EvalN.rc4, 0, sizeof EvalN.rc4);
  std::memset(EvalN.u8, 0, sizeof EvalN.u8);
  std::memset(EvalN.u7, 0, sizeof EvalN.u7);
  std::memset(EvalN.u6, 0, sizeof EvalN.u6);
  std::memset(EvalN.u5, 0, sizeof EvalN.u5);
  std::memset(EvalN.u4, 0, sizeof EvalN.u4);
}

void CLogika::LoadEvalN() {
  AdviseLargePages(&EvalN, sizeof EvalN);
  std::vector<uint8_t> bytes;
  if (!ReadWeightFile("KavEvalN.dat", kEvalNSquares, kEvalNTables, &bytes)) {
    ClearEvalN();
    return;
  }
  BlockReader in(bytes);
  std::vector<int16_t> row(Power3(10));
  for (const WeightTable<float>& table : EvalNFileTables()) {
    const int entries = Power3(table.squares);
    for (int phase = 0; phase < kFilePhases; ++phase) {
      const bool kept = phase < kEvalNPhases;
      const int present = in.Next(table.squares, kept ? row.data() : nullptr);
      if (!kept) continue;
      float* out = table.Row(phase);
      if (present == 0) {
        std::memset(out, 0, sizeof(float) * entries);
        continue;
      }
      for (int k = 0; k < entries; ++k) out[k] = static_cast<float>(row[k] * 0.01);
    }
  }
}

void CLogika::LoadEvalN2() {
  AdviseLargePages(&EvalN2, sizeof EvalN2);
  EvalN3Bias = 0;
  std::vector<uint8_t> bytes;
  if (!ReadWeightFile("KavEvalN2.dat", kInt16Squares, kInt16Tables, &bytes)) return;
  BlockReader in(bytes);
  std::vector<int16_t> phases(size_t{kFilePhases} * Power3(10));
  for (const WeightTable<int16_t>& table : FileTables(EvalN2)) {
    const int entries = Power3(table.squares);
    int present = 0;
    for (int phase = 0; phase < kFilePhases; ++phase)
      present += in.Next(table.squares, phases.data() + size_t(phase) * entries);
    if (present == 0) {  // an all-absent table blends to zeros
      std::memset(table.Row(0), 0, sizeof(int16_t) * kEvalN2Rows * entries);
      continue;
    }
    for (int e = 0; e < kEvalN2Rows; ++e)
      BlendRow(phases.data() + size_t(m_phase[e]) * entries, m_phaseBlend[e], entries,
               table.Row(e));
  }
}

bool CLogika::SaveEvalN3() {
  FileRewrite out = FileRewrite::InDataFolder("KavEvalN3.dat");
  FILE* file = out.File();
  if (!file) return out.CommitOrReport();
  std::vector<uint8_t> block;
  for (const WeightTable<int16_t>& table : FileTables(EvalN3)) {
    const int entries = Power3(table.squares);
    const int words = BitmapWords(table.squares);
    for (int phase = 0; phase < kFilePhases; ++phase) {
      const int16_t* row = table.Row(phase);
      block.assign(4 * size_t(words), 0);
      for (int k = 0; k < entries; ++k) {
        const int v = row[k];
        if (v <= 100 && v >= -100) continue;
        block[4 * (k / 32) + (k % 32) / 8] |= uint8_t(1u << (k % 8));
        block.push_back(uint8_t(v & 0xFF));
        block.push_back(uint8_t((v >> 8) & 0xFF));
      }
      std::fwrite(block.data(), 1, block.size(), file);
    }
  }
  return out.CommitOrReport();
}
