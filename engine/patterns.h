// Patterns: fixed groups of squares that the evaluation reads as base-3
// numbers. Every placement of a pattern on the board (an instance) turns the
// codes of its squares (0 empty, 1 Black, 2 White) into an index, the first
// square being the least significant digit. The instance table below is the
// one definition of every instance's squares; the index builders and the
// tests are checked against it.
#pragma once

enum PatternId : int {
  kRC1,
  kRC2,
  kRC3,
  kRC4,
  k3x3,
  k2x5,
  kU8,
  kU7,
  kU6,
  kU5,
  kU4,
  kEdge8,
  kRC1Mirror,
  k3x3Mirror,
  kPatternCount
};

struct PatternInfo {
  const char* name;
  int squares;
  int instances;
};

inline constexpr PatternInfo kPatterns[kPatternCount] = {
    {"RC1", 10, 4}, {"RC2", 8, 4},   {"RC3", 8, 4},        {"RC4", 8, 4},       {"3x3", 9, 4},
    {"2x5", 10, 8}, {"U8", 8, 2},    {"U7", 7, 4},         {"U6", 6, 4},        {"U5", 5, 4},
    {"U4", 4, 4},   {"Edge8", 8, 4}, {"RC1Mirror", 10, 4}, {"3x3Mirror", 9, 4},
};

// Position of a pattern's first instance in PatternIndices.
constexpr int PatternFirst(int pattern) {
  int first = 0;
  for (int p = 0; p < pattern; ++p) first += kPatterns[p].instances;
  return first;
}

constexpr int kBaseInstances = PatternFirst(kEdge8);  // read by every evaluation
constexpr int kAllInstances = PatternFirst(kPatternCount);
static_assert(kBaseInstances == 46 && kAllInstances == 58);

constexpr int Power3(int n) { return n == 0 ? 1 : 3 * Power3(n - 1); }

struct PatternInstance {
  int pattern;
  int size;
  int square[10];  // square numbers 8 * (x - 1) + (y - 1), digit 0 first
};

// Squares in the user's notation ("A8 B7 ..."): letter 'A' + x - 1, digit
// '9' - y.
constexpr PatternInstance MakePatternInstance(int pattern, const char* text) {
  PatternInstance instance{pattern, 0, {}};
  for (int i = 0; text[i] != 0; ++i) {
    if (text[i] == ' ') continue;
    const int letter = text[i] - 'A';
    const int row = '8' - text[i + 1];
    instance.square[instance.size++] = 8 * letter + row;
    ++i;
  }
  return instance;
}

// Every instance, in the order of PatternIndices.
inline constexpr PatternInstance kPatternInstances[kAllInstances] = {
    MakePatternInstance(kRC1, "A8 A7 A6 A5 A4 A3 A2 A1 B7 B2"),
    MakePatternInstance(kRC1, "H8 H7 H6 H5 H4 H3 H2 H1 G7 G2"),
    MakePatternInstance(kRC1, "A8 B8 C8 D8 E8 F8 G8 H8 B7 G7"),
    MakePatternInstance(kRC1, "A1 B1 C1 D1 E1 F1 G1 H1 B2 G2"),
    MakePatternInstance(kRC2, "B8 B7 B6 B5 B4 B3 B2 B1"),
    MakePatternInstance(kRC2, "G8 G7 G6 G5 G4 G3 G2 G1"),
    MakePatternInstance(kRC2, "A7 B7 C7 D7 E7 F7 G7 H7"),
    MakePatternInstance(kRC2, "A2 B2 C2 D2 E2 F2 G2 H2"),
    MakePatternInstance(kRC3, "C8 C7 C6 C5 C4 C3 C2 C1"),
    MakePatternInstance(kRC3, "F8 F7 F6 F5 F4 F3 F2 F1"),
    MakePatternInstance(kRC3, "A6 B6 C6 D6 E6 F6 G6 H6"),
    MakePatternInstance(kRC3, "A3 B3 C3 D3 E3 F3 G3 H3"),
    MakePatternInstance(kRC4, "D8 D7 D6 D5 D4 D3 D2 D1"),
    MakePatternInstance(kRC4, "E8 E7 E6 E5 E4 E3 E2 E1"),
    MakePatternInstance(kRC4, "A5 B5 C5 D5 E5 F5 G5 H5"),
    MakePatternInstance(kRC4, "A4 B4 C4 D4 E4 F4 G4 H4"),
    MakePatternInstance(k3x3, "A8 A7 A6 B8 B7 B6 C8 C7 C6"),
    MakePatternInstance(k3x3, "H8 H7 H6 G8 G7 G6 F8 F7 F6"),
    MakePatternInstance(k3x3, "A1 A2 A3 B1 B2 B3 C1 C2 C3"),
    MakePatternInstance(k3x3, "H1 H2 H3 G1 G2 G3 F1 F2 F3"),
    MakePatternInstance(k2x5, "A8 A7 A6 A5 A4 B8 B7 B6 B5 B4"),
    MakePatternInstance(k2x5, "H8 H7 H6 H5 H4 G8 G7 G6 G5 G4"),
    MakePatternInstance(k2x5, "A1 A2 A3 A4 A5 B1 B2 B3 B4 B5"),
    MakePatternInstance(k2x5, "H1 H2 H3 H4 H5 G1 G2 G3 G4 G5"),
    MakePatternInstance(k2x5, "A8 B8 C8 D8 E8 A7 B7 C7 D7 E7"),
    MakePatternInstance(k2x5, "A1 B1 C1 D1 E1 A2 B2 C2 D2 E2"),
    MakePatternInstance(k2x5, "H8 G8 F8 E8 D8 H7 G7 F7 E7 D7"),
    MakePatternInstance(k2x5, "H1 G1 F1 E1 D1 H2 G2 F2 E2 D2"),
    MakePatternInstance(kU8, "A8 B7 C6 D5 E4 F3 G2 H1"),
    MakePatternInstance(kU8, "A1 B2 C3 D4 E5 F6 G7 H8"),
    MakePatternInstance(kU7, "B8 C7 D6 E5 F4 G3 H2"),
    MakePatternInstance(kU7, "A7 B6 C5 D4 E3 F2 G1"),
    MakePatternInstance(kU7, "B1 C2 D3 E4 F5 G6 H7"),
    MakePatternInstance(kU7, "A2 B3 C4 D5 E6 F7 G8"),
    MakePatternInstance(kU6, "C8 D7 E6 F5 G4 H3"),
    MakePatternInstance(kU6, "A6 B5 C4 D3 E2 F1"),
    MakePatternInstance(kU6, "C1 D2 E3 F4 G5 H6"),
    MakePatternInstance(kU6, "A3 B4 C5 D6 E7 F8"),
    MakePatternInstance(kU5, "D8 E7 F6 G5 H4"),
    MakePatternInstance(kU5, "A5 B4 C3 D2 E1"),
    MakePatternInstance(kU5, "D1 E2 F3 G4 H5"),
    MakePatternInstance(kU5, "A4 B5 C6 D7 E8"),
    MakePatternInstance(kU4, "E8 F7 G6 H5"),
    MakePatternInstance(kU4, "A4 B3 C2 D1"),
    MakePatternInstance(kU4, "E1 F2 G3 H4"),
    MakePatternInstance(kU4, "A5 B6 C7 D8"),
    MakePatternInstance(kEdge8, "A8 A7 A6 A5 A4 A3 A2 A1"),
    MakePatternInstance(kEdge8, "H8 H7 H6 H5 H4 H3 H2 H1"),
    MakePatternInstance(kEdge8, "A8 B8 C8 D8 E8 F8 G8 H8"),
    MakePatternInstance(kEdge8, "A1 B1 C1 D1 E1 F1 G1 H1"),
    MakePatternInstance(kRC1Mirror, "A1 A2 A3 A4 A5 A6 A7 A8 B2 B7"),
    MakePatternInstance(kRC1Mirror, "H1 H2 H3 H4 H5 H6 H7 H8 G2 G7"),
    MakePatternInstance(kRC1Mirror, "H8 G8 F8 E8 D8 C8 B8 A8 G7 B7"),
    MakePatternInstance(kRC1Mirror, "H1 G1 F1 E1 D1 C1 B1 A1 G2 B2"),
    MakePatternInstance(k3x3Mirror, "A8 B8 C8 A7 B7 C7 A6 B6 C6"),
    MakePatternInstance(k3x3Mirror, "H8 G8 F8 H7 G7 F7 H6 G6 F6"),
    MakePatternInstance(k3x3Mirror, "A1 B1 C1 A2 B2 C2 A3 B3 C3"),
    MakePatternInstance(k3x3Mirror, "H1 G1 F1 H2 G2 F2 H3 G3 F3"),
};

constexpr bool InstanceTableConsistent() {
  for (int p = 0; p < kPatternCount; ++p)
    for (int i = 0; i < kPatterns[p].instances; ++i) {
      const PatternInstance& instance = kPatternInstances[PatternFirst(p) + i];
      if (instance.pattern != p || instance.size != kPatterns[p].squares) return false;
      for (int k = 0; k < instance.size; ++k)
        if (instance.square[k] < 0 || instance.square[k] > 63) return false;
    }
  return true;
}
static_assert(InstanceTableConsistent());

// The current index of every instance, in table order; scratch for the
// position of the most recent builder call.
extern int PatternIndices[kAllInstances];

// Entry i: i's base-3 digits 0-9 with 1 and 2 exchanged (digit 10 dropped),
// so that ColourSwapIndex[index] reads an instance with the colours swapped.
constexpr int kColourSwapEntries = Power3(11);
extern int ColourSwapIndex[kColourSwapEntries];
void BuildColourSwapIndex();

// The 46 base instances from the four line-word arrays; the search's builder.
void ComputePatternIndices();
// All 58 instances from m_r alone.
void ComputeAllPatternIndices();

// The base instances' indices as texts ('-', 'X', 'O', digit 0 first).
extern char PatternTexts[kBaseInstances][11];
void MakePatternTexts();
// Writes `length` characters of `index` and a NUL into `buffer`.
void PatternIndexToText(int index, char* buffer, int length);
