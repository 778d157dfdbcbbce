// The code generators ("GenCode" menu). Their text is exact: the committed
// files in engine/generated/ and tools/generated/ are what they print, except
// "HRAJKONCBB58.CPP", whose families are compiled in an older form of the same
// effect. Every number is printed in decimal as a signed 32-bit value.
#include "tools/generators.h"

#include <cstdio>

#include "engine/board.h"
#include "engine/datafile.h"
#include "engine/filewrite.h"
#include "engine/logika.h"

namespace {

// A bit of a 32-bit word as the generators print it: square 31 or 63 is
// negative.
int32_t Bit(int n) { return static_cast<int32_t>(uint32_t{1} << n); }

bool OnBoard(int row, int col) { return row >= 0 && row <= 7 && col >= 0 && col <= 7; }

// A square that may hold a disc inside a run along (drow, dcol): off the
// edges that the direction crosses.
bool Interior(int row, int col, int drow, int dcol) {
  // Only the coordinates that the direction changes are limited to 1..6. A disc on an edge the
  // line runs into has no square behind it for the closing disc, so it can never be flipped. Along
  // a row (drow 0) any row will do, edge rows included.
  return (drow == 0 || (row >= 1 && row <= 6)) && (dcol == 0 || (col >= 1 && col <= 6));
}

// The number of squares of the run that a line from (row, col) may flip:
// its interior squares, at most 6; 0 when the line is not coded.
int RunLength(int row, int col, int drow, int dcol) {
  // Counting stops at the first square that is not interior. From row 2 going up, row 1 counts and
  // row 0 does not, so k is 1; from row 1 it is 0. A nonzero k also means that square k + 1 is
  // still on the board, which the callers rely on when they print the test for the closing disc
  // there.
  int k = 0;
  while (k < 6 && Interior(row + (k + 1) * drow, col + (k + 1) * dcol, drow, dcol)) ++k;
  return k;
}

// "if (m_bb<colour>.low&(<bit>)){" or the high word's test, by the square's row.
void PrintSetTest(FILE* f, int colour, int square) {
  // The printed text leaves its brace open; PrintRunFlips prints the closing ones. Square 37
  // becomes bit 5 of the high word, so its mask is 32.
  if (square < 32)
    TextPrintf(f, "if (m_bb%d.low&(%d)){\n", colour, Bit(square));
  else
    TextPrintf(f, "if (m_bb%d.high&(%d)){\n", colour, Bit(square - 32));
}

// The flips of a run of `count` squares added to the mover's set, and the count.
void PrintRunFlips(FILE* f, int mover, int row, int col, int drow, int dcol, int count) {
  int32_t mask[2];
  RayMask(mask, row, col, drow, dcol, count);
  if (mask[1] != 0) TextPrintf(f, "m_bb%d.low|=%d;\n", mover, mask[1]);
  if (mask[0] != 0) TextPrintf(f, "m_bb%d.high|=%d;\n", mover, mask[0]);
  TextPrintf(f, "pom3+=%d;\n", count);
  // Two braces close here: the test of the mover's closing disc and the opponent test just before
  // it. That leaves the text at a point where an "else" attaches to that opponent test, which the
  // shorter runs need.
  TextPrintf(f, "}\n");
  TextPrintf(f, "}\n");
}

}  // namespace

// The text builders return an empty string when their memory file cannot be opened. Nothing is
// written then, so a file already on disk keeps its contents.
void WriteGeneratedFile(const char* name, const std::string& text) {
  char path[256];
  if (!text.empty() && DataFilePath(name, path)) RewriteFile(path, text);
}

// Builds the mask of the `count` squares after (row, col), without the start square, and cuts it
// off at the board's edge. out[0] takes rows 4 to 7 and out[1] rows 0 to 3. From (0, 2) with dcol
// 1 and count 3 the squares are 3, 4 and 5, so out[1] is 8 + 16 + 32 = 56 and out[0] is 0.
int32_t* RayMask(int32_t* out, int row, int col, int drow, int dcol, int count) {
  uint32_t high = 0, low = 0;
  for (int i = 1; i <= count; ++i) {
    const int r = row + i * drow, c = col + i * dcol;
    if (r < 0 || r > 7 || c < 0 || c > 7) break;
    if (r >= 4)
      high |= uint32_t{1} << (8 * r + c - 32);
    else
      low |= uint32_t{1} << (8 * r + c);
  }
  out[0] = static_cast<int32_t>(high);
  out[1] = static_cast<int32_t>(low);
  return out;
}

// Each printed function returns 1 at the first neighbour whose bit is clear and 0 when all
// neighbours on the board are set. The order of the tests therefore changes only how soon it
// returns, not the result.
std::string CLogika::ParitaText() {
  MemoryFile out;
  FILE* f = out.File();
  if (!f) return {};
  for (int p = 1; p <= 64; ++p) {
    const int r = m_poleRow[p], c = m_poleCol[p];
    TextPrintf(f, "int Parita_%d(unsigned int bits_low,unsigned int bits_high)//%d %d\n", p, r + 1,
               c + 1);
    TextPrintf(f, "{\n");
    // The rows and columns on the side of the nearer edge come first.
    for (int a = -1; a <= 1; ++a) {
      for (int b = -1; b <= 1; ++b) {
        // For the square at row 5, column 2, a = -1 and b = -1 give the direction (1, -1), so the
        // first neighbour tested is row 6, column 1.
        const int drow = r >= 4 ? -a : a, dcol = c >= 4 ? -b : b;
        if (drow == 0 && dcol == 0) continue;
        const int nr = r + drow, nc = c + dcol;
        if (nr < 0 || nr > 7 || nc < 0 || nc > 7) continue;
        TextPrintf(f, "//smer (%d,%d)\n", drow, dcol);
        const int t = 8 * nr + nc;
        if (nr <= 3)
          TextPrintf(f, "if (!(bits_low&%d)) return 1;\n", Bit(t));
        else
          TextPrintf(f, "if (!(bits_high&%d)) return 1;\n", Bit(t - 32));
      }
    }
    TextPrintf(f, "return 0;\n}\n");
  }
  // Slot 0 is NULL so that the field numbers 1 to 64 index the table directly.
  TextPrintf(f, "int (*Parita_Pole[65])(unsigned int,unsigned int)={");
  TextPrintf(f, "NULL\n");
  for (int p = 1; p <= 64; ++p) TextPrintf(f, ",Parita_%d\n", p);
  TextPrintf(f, "};\n");
  return out.Text();
}

// Each printed function takes one row as two bytes, m_b0 for the mover and m_b1 for the opponent,
// works out the flips of a move in column n, and stores them in that column's tables.
std::string CLogika::HrajKoncBBInitText() {
  MemoryFile out;
  FILE* f = out.File();
  if (!f) return {};
  for (int n = 1; n <= 8; ++n) {
    const int c = n - 1;
    TextPrintf(f, "void HrajKoncBBInit_%d()//%d %d\n", n, 1, n);
    TextPrintf(f, "{\n");
    TextPrintf(f, "BYTE flips;\n");
    TextPrintf(f, "flips=0;\n");
    for (int dcol = -1; dcol <= 1; ++dcol) {
      TextPrintf(f, "//smer (%d,%d)\n", 0, dcol);
      if (dcol == 0) continue;
      // The opponent's run: the interior positions 1..6 in this direction.
      int k = 0;
      // Opens one nested opponent test per square. For c = 3 going west these are columns 2 and 1,
      // so k is 2 and the mover's disc is then looked for in column 0. For c = 1 going west k is 0
      // and the direction is left out.
      for (int x = c + dcol; x >= 1 && x <= 6 && k < 6; x += dcol, ++k)
        TextPrintf(f, "if (m_b1&(%d)){\n", Bit(x));
      if (k == 0) continue;
      int32_t mask[2];
      TextPrintf(f, "if (m_b0&(%d)){\n", Bit(c + (k + 1) * dcol));
      TextPrintf(f, "flips|=%d;\n", RayMask(mask, 0, c, 0, dcol, k)[1] & 255);
      TextPrintf(f, "}\n");
      TextPrintf(f, "}\n");
      // Each "else" belongs to the opponent test at distance j: that square is not the opponent's,
      // so a mover's disc there closes a run of j - 1. For c = 0 and j = 3 the test is bit 3 and
      // the flips are bits 1 and 2, mask 6.
      for (int j = k; j >= 2; --j) {
        TextPrintf(f, "else if (m_b0&(%d)){\n", Bit(c + j * dcol));
        TextPrintf(f, "flips|=%d;\n", RayMask(mask, 0, c, 0, dcol, j - 1)[1] & 255);
        TextPrintf(f, "}\n");
        TextPrintf(f, "}\n");
      }
    }
    TextPrintf(f, "flipZV%d[m_b0][(m_b1>>1)&63]=flips;\n", n);
    // With the move's square filled, a full row without overlap is fixed by m_b1 alone, so these
    // tables need only one index. For n = 1, m_b1 = 2 means columns 2 to 7 are the mover's, and
    // flips is 2.
    TextPrintf(f, "if ((m_b0|m_b1|%d)==255&&(m_b0&m_b1)==0)\n{\n", Bit(c));
    TextPrintf(f, "flipZV%dp[m_b1]=BituVBytu[flips];\n", n);
    TextPrintf(f, "flipZV%df[m_b1]=flips;\n}\n", n);
    TextPrintf(f, "}\n");
  }
  TextPrintf(f, "void (*HrajKoncBBInit_Pole[9])()={");
  TextPrintf(f, "NULL\n");
  for (int n = 1; n <= 8; ++n) TextPrintf(f, ",HrajKoncBBInit_%d\n", n);
  TextPrintf(f, "};\n");
  return out.Text();
}

std::string CLogika::ZebraFlipListText() {
  MemoryFile out;
  FILE* f = out.File();
  if (!f) return {};
  for (int p = 1; p <= 60; ++p) {
    char name[3];
    GeneratorSquareName(m_poleRow[p] * 8 + m_poleCol[p], name);
    TextPrintf(f, "TestFlips_bitboard_%s,\n", name);
  }
  return out.Text();
}

std::string CLogika::LzeHratText() {
  MemoryFile out;
  FILE* f = out.File();
  if (!f) return {};
  for (int i = 0; i < 2; ++i) {
    // Colour i's own bit of a field is bit i, the opponent's bit 1 - i.
    const auto own = [i](int col) { return 1 << (2 * col + i); };
    // For i = 0 and column 3 the own bit is 64 and the opponent's 128; for i = 1 they change
    // places.
    const auto opp = [i](int col) { return 1 << (2 * col + 1 - i); };
    for (int p = 1; p <= 64; ++p) {
      const int r = m_poleRow[p], c = m_poleCol[p];
      TextPrintf(f, i == 0 ? "int LzeHratC_%d()//%d %d\n" : "int LzeHratB_%d()//%d %d\n", p, r + 1,
                 c + 1);
      TextPrintf(f, "{\n");
      TextPrintf(f, "return \n");
      bool first = true;
      for (int drow = -1; drow <= 1; ++drow) {
        for (int dcol = -1; dcol <= 1; ++dcol) {
          TextPrintf(f, "//smer (%d,%d)\n", drow, dcol);
          if (drow == 0) {
            // The own row through the line-code tables, west and east.
            if (dcol == -1 && c >= 2) {
              // The mask keeps the columns west of c, and the added bit at 2*c keeps the index
              // ranges of different columns apart: 16 to 31 for c = 2, 64 to 127 for c = 3. At
              // least two squares are needed on a side, hence c >= 2 here and c <= 5 to the east.
              // Every column meets one of these, so the printed return is never empty.
              TextPrintf(f,
                         first ? "lzehrat_Z[(m_r[%d]&((1<<(2*%d))-1))|(1<<(2*%d))][%d]"
                               : " ||lzehrat_Z[(m_r[%d]&((1<<(2*%d))-1))|(1<<(2*%d))][%d]",
                         r + 1, c, c, i);
              first = false;
            }
            if (dcol == 1 && c <= 5) {
              TextPrintf(f,
                         first ? " lzehrat_V[m_r[%d]>>(2*%d+2)][%d]"
                               : "|| lzehrat_V[m_r[%d]>>(2*%d+2)][%d]",
                         r + 1, c, i);
              first = false;
            }
            continue;
          }
          if (!Interior(r + drow, c + dcol, drow, dcol)) continue;
          TextPrintf(f, first ? " (m_r[%d]&%d) &&\n" : "|| (m_r[%d]&%d) &&\n", r + drow + 1,
                     opp(c + dcol));
          first = false;
          int open = 0;
          // Each step leaves one parenthesis open, counted in `open` and closed after the loop.
          // The last square on the board gets only the own test, since a run cannot be closed
          // beyond it.
          for (int s = 2; s <= 7 && OnBoard(r + s * drow, c + s * dcol); ++s, ++open) {
            const int row = r + s * drow, col = c + s * dcol;
            TextPrintf(f, "((m_r[%d]&%d)\n", row + 1, own(col));
            if (OnBoard(row + drow, col + dcol))
              TextPrintf(f, "||(m_r[%d]&%d)&&\n", row + 1, opp(col));
          }
          for (; open > 0; --open) TextPrintf(f, ")\n");
        }
      }
      TextPrintf(f, ";}\n");
    }
    TextPrintf(f, i == 0 ? "int (*LzeHratC_Pole[65])()={" : "int (*LzeHratB_Pole[65])()={");
    TextPrintf(f, "NULL\n");
    for (int p = 1; p <= 64; ++p) TextPrintf(f, i == 0 ? ",LzeHratC_%d\n" : ",LzeHratB_%d\n", p);
    TextPrintf(f, "};\n");
  }
  return out.Text();
}

std::string CLogika::HrajKoncBB58Text() {
  MemoryFile out;
  FILE* f = out.File();
  if (!f) return {};
  for (int mover = 0; mover < 2; ++mover) {
    const int other = 1 - mover;
    for (int p = 1; p <= 64; ++p) {
      const int r = m_poleRow[p], c = m_poleCol[p];
      TextPrintf(f, mover == 0 ? "int HrajKoncBBC_%d()//%d %d\n" : "int HrajKoncBBB_%d()//%d %d\n",
                 p, r + 1, c + 1);
      TextPrintf(f, "{\n");
      TextPrintf(f, "int pom;\n");
      TextPrintf(f, "int pom3;\n");
      // Zero must come first: the row lookup assigns pom3, which the printed code declares without
      // a value, and all other directions add to it.
      static const int kDeltas[3] = {0, -1, 1};
      for (const int drow : kDeltas) {
        for (const int dcol : kDeltas) {
          TextPrintf(f, "//smer (%d,%d)\n", drow, dcol);
          if (drow == 0) {
            if (dcol != 1) continue;
            // The whole row by one lookup of the row table of column c.
            if (r == 0) {
              TextPrintf(f, "pom=flipZV%d[(m_bb%d.low)&255][(m_bb%d.low>>1)&63];\n", c + 1, mover,
                         other);
              TextPrintf(f, "m_bb%d.low|=pom;\n", mover);
            } else if (r <= 3) {
              // The index is the mover's whole row and the opponent's six inner columns. For row 2
              // the shifts are 16 and 17, and the flips go back shifted by 16.
              TextPrintf(f, "pom=flipZV%d[(m_bb%d.low>>%d)&255][(m_bb%d.low>>%d)&63];\n", c + 1,
                         mover, 8 * r, other, 8 * r + 1);
              TextPrintf(f, "m_bb%d.low|=pom<<(%d);\n", mover, 8 * r);
            } else if (r == 4) {
              TextPrintf(f, "pom=flipZV%d[(m_bb%d.high>>%d)&255][(m_bb%d.high>>%d)&63];\n", c + 1,
                         mover, 0, other, 1);
              TextPrintf(f, "m_bb%d.high|=pom;\n", mover);
            } else {
              TextPrintf(f, "pom=flipZV%d[(m_bb%d.high>>%d)&255][(m_bb%d.high>>%d)&63];\n", c + 1,
                         mover, 8 * r - 32, other, 8 * r - 31);
              TextPrintf(f, "m_bb%d.high|=pom<<(%d);\n", mover, 8 * r - 32);
            }
            TextPrintf(f, "pom3=BituVBytu[pom];\n");
            continue;
          }
          const int k = RunLength(r, c, drow, dcol);
          if (k == 0) continue;
          const int step = 8 * drow + dcol, s = 8 * r + c;
          // From row 2, column 3 along (1, 1), s is 19, step 9 and k 3: opponent tests on 28, 37
          // and 46, then the mover's on 55. Flips already added cannot disturb later tests,
          // because no two directions share a square.
          for (int j = 1; j <= k; ++j) PrintSetTest(f, other, s + j * step);
          PrintSetTest(f, mover, s + (k + 1) * step);
          PrintRunFlips(f, mover, r, c, drow, dcol, k);
          // The shorter runs: each the else of the opponent test after it.
          for (int j = k - 1; j >= 1; --j) {
            TextPrintf(f, "else ");
            PrintSetTest(f, mover, s + (j + 1) * step);
            PrintRunFlips(f, mover, r, c, drow, dcol, j);
          }
        }
      }
      TextPrintf(f, "if (pom3==0) return 0;\n");
      // m_pocetB counts White's discs: Black's move takes the flips away, White's adds them and
      // the new disc. With 2 flips, 10 becomes 8 or 13.
      TextPrintf(f, mover == 0 ? "m_pocetB-=pom3;\n" : "m_pocetB+=pom3+1;;\n");
      TextPrintf(f, "m_cislotahu--;\n");
      if (r <= 3)
        TextPrintf(f, "m_bb%d.low|=%d;\n", mover, Bit(8 * r + c));
      else
        TextPrintf(f, "m_bb%d.high|=%d;\n", mover, Bit(8 * r + c - 32));
      TextPrintf(f, "m_naradeB^=1;\n");
      // Until here the flipped discs are in both sets; this takes them out of the opponent's.
      TextPrintf(f, "m_bb%d.low&=~m_bb%d.low;\n", other, mover);
      TextPrintf(f, "m_bb%d.high&=~m_bb%d.high;\n", other, mover);
      TextPrintf(f, "return pom3;\n");
      TextPrintf(f, "}\n");
    }
    TextPrintf(f,
               mover == 0 ? "int (*HrajKoncBBC_Pole[65])()={" : "int (*HrajKoncBBB_Pole[65])()={");
    TextPrintf(f, "NULL\n");
    for (int p = 1; p <= 64; ++p)
      TextPrintf(f, mover == 0 ? ",HrajKoncBBC_%d\n" : ",HrajKoncBBB_%d\n", p);
    TextPrintf(f, "};\n");
  }
  return out.Text();
}

void CLogika::GenerateParita() { WriteGeneratedFile("PARITA.CPP", ParitaText()); }
void CLogika::GenerateHrajKoncBBInit() {
  WriteGeneratedFile("HRAJKONCBB32INITn.CPP", HrajKoncBBInitText());
}
void CLogika::WriteZebraFlipList() {
  const std::string text = ZebraFlipListText();
  // The bare name goes to RewriteFile without DataFilePath, unlike the generated sources.
  if (!text.empty()) RewriteFile("zebraflip.txt", text);
}
void CLogika::GenerateLzeHrat() { WriteGeneratedFile("LZEHRAT.CPP", LzeHratText()); }
void CLogika::GenerateHrajKoncBB58() { WriteGeneratedFile("HRAJKONCBB58.CPP", HrajKoncBB58Text()); }
