// The generators of the end-of-game families: the last-move flip counts on
// line words ("KONC59.CPP") and on the opponent's bitboard ("KONC59BB32.CPP"),
// the move on two-word bitboards ("HRAJKONCBB32.CPP"), and the unrolled
// alpha-beta of the last five squares ("ABKONC.CPP"). KONC59.CPP and
// ABKONC.CPP name helpers the program does not have and are not compiled in;
// the other two are, as tools/generated/ shows. Every number is printed in
// decimal as a signed 32-bit value.
#include <cstdio>
#include <initializer_list>

#include "engine/board.h"
#include "engine/datafile.h"
#include "engine/filewrite.h"
#include "engine/logika.h"
#include "tools/generators.h"

namespace {

// A bit of a 32-bit word as the generators print it: square 31 or 63 is
// negative.
int32_t Bit(int n) { return static_cast<int32_t>(uint32_t{1} << n); }

bool Interior(int r, int c, int dcol) {
  return r >= 1 && r <= 6 && (dcol == 0 || (c >= 1 && c <= 6));
}

// The run of interior squares from (r, c) in direction (drow, dcol), at most
// 6; 0 when the first square is not interior and the line is not coded. The
// square after the run is the farthest closing square.
int InteriorRun(int r, int c, int drow, int dcol) {
  int k = 0;
  while (k < 6 && Interior(r + (k + 1) * drow, c + (k + 1) * dcol, dcol)) ++k;
  return k;
}

// The square at step j from (r, c) and its bit in the word of its own row.
struct Step {
  int row, col;
  bool high;
  int32_t bit;
};
Step StepOf(int r, int c, int drow, int dcol, int j) {
  const int row = r + j * drow, col = c + j * dcol, s = 8 * row + col;
  return {row, col, row >= 4, Bit(s & 31)};
}

// The bitboard generators visit (0,0), (0,-1), (0,1), then the lines up and down.
constexpr int kBitboardDeltas[3] = {0, -1, 1};

}  // namespace

std::string CLogika::Konc59Text() {
  MemoryFile out;
  FILE* f = out.File();
  if (!f) return {};
  for (int i = 0; i <= 1; ++i) {
    const char colour = i == 0 ? 'C' : 'B';
    for (int p = 1; p <= 64; ++p) {
      const int r = m_poleRow[p], c = m_poleCol[p];
      TextPrintf(f, "int HrajKonc59%c_%d()//%d %d\n", colour, p, r + 1, c + 1);
      TextPrintf(f, "{\n");
      TextPrintf(f, "int pom3=0;\n");
      for (int drow = -1; drow <= 1; ++drow) {
        for (int dcol = -1; dcol <= 1; ++dcol) {
          TextPrintf(f, "//smer (%d,%d)\n", drow, dcol);
          // The row's two halves are macros; the next comment follows on
          // their line.
          if (drow == 0) {
            if (dcol == -1 && c >= 2) TextPrintf(f, "HRAJKONCCAST59Z(%d,%d,%d)", r, c, i);
            if (dcol == 1 && c <= 5) TextPrintf(f, "HRAJKONCCAST59V(%d,%d,%d)", r, c, i);
            continue;
          }
          const int k = InteriorRun(r, c, drow, dcol);
          if (k == 0) continue;
          TextPrintf(f, "pom3+=\n");
          for (int j = 1; j <= k + 1; ++j) {
            // The opponent on the run, the mover on the farthest square.
            const Step s = StepOf(r, c, drow, dcol, j);
            const int colourBit = j <= k ? 1 - i : i;
            TextPrintf(f, "(%d&m_r[%d])?\n", Bit(2 * s.col + colourBit), s.row + 1);
          }
          TextPrintf(f, "%d", k);
          TextPrintf(f, ":0");
          for (int j = k - 1; j >= 0; --j) {
            TextPrintf(f, ":");
            TextPrintf(f, "%d", j);
          }
          TextPrintf(f, ";\n");
        }
      }
      TextPrintf(f, "if (pom3==0) return 0;\n");
      if (i == 0)
        TextPrintf(f, "m_pocetB-=pom3;\n");
      else
        TextPrintf(f, "m_pocetB+=pom3+1;;\n");
      TextPrintf(f, "return pom3;\n");
      TextPrintf(f, "}\n");
    }
    TextPrintf(f, "int (*HrajKonc59%c_Pole[65])()={", colour);
    TextPrintf(f, "NULL\n");
    for (int p = 1; p <= 64; ++p) TextPrintf(f, ",HrajKonc59%c_%d\n", colour, p);
    TextPrintf(f, "};\n");
  }
  return out.Text();
}

std::string CLogika::AbKoncText() {
  MemoryFile out;
  FILE* f = out.File();
  if (!f) return {};
  for (int m = 55; m <= 58; ++m) {
    TextPrintf(f, "int CLogika::AlfaBetaKonc_%d(int alfa, int beta, int apass)", m);
    TextPrintf(f, "{\n");
    for (const char* line :
         {"int maxvysl, vysledek,jdehrat, pole,pom;\n", "int ppole;\n", "undokonc Undo;\n",
          "m_pocetpozic++;\n", "maxvysl=alfa;\n", "jdehrat=0;\n", "ODSEKNISTABILNI\n",
          "ULOZSTAVKONC\n", "ppole=0;\n", "pole=m_prazdnedalsi[0];\n"})
      TextPrintf(f, "%s", line);
    // One block per empty square: the loop over the empty list unrolled.
    for (int n = 60 - m; n > 0; --n) {
      for (const char* line : {"{\n", "if(HrajKonc(pole))\n", "{\n",
                               "m_prazdnedalsi[ppole]=m_prazdnedalsi[pole];\n", "jdehrat=1;\n"})
        TextPrintf(f, "%s", line);
      if (m == 58)
        TextPrintf(f, "vysledek=-AlfaBetaKonc_%d(-beta,-maxvysl);\n", 59);
      else
        TextPrintf(f, "vysledek=-AlfaBetaKonc_%d(-beta,-maxvysl,0);\n", m + 1);
      for (const char* line :
           {"m_prazdnedalsi[ppole]=pole;\n", "if (vysledek>maxvysl){\n", "if (vysledek>=beta)\n",
            "{\n", "ZpetKonc2();\n", "return beta;\n", "}\n", "maxvysl=vysledek;\n", "}\n",
            "ZpetKonc(Undo);\n", "}\n", "ppole=pole;\n", "pole=m_prazdnedalsi[pole];\n", "}\n"})
        TextPrintf(f, "%s", line);
    }
    for (const char* line : {"if (!jdehrat)\n", "{\n", "if (apass)\n", "return OcenPoziciKonc();\n",
                             "else\n", "{\n", "m_naradeB^=1;\n"})
      TextPrintf(f, "%s", line);
    TextPrintf(f, "vysledek=-AlfaBetaKonc_%d(-beta,-maxvysl,1);\n", m);
    for (const char* line :
         {"m_naradeB^=1;\n", "return vysledek;\n", "}\n", "}\n", "return maxvysl;\n", "}\n"})
      TextPrintf(f, "%s", line);
  }
  return out.Text();
}

std::string CLogika::Konc59BB32Text() {
  MemoryFile out;
  FILE* f = out.File();
  if (!f) return {};
  for (int p = 1; p <= 64; ++p) {
    const int r = m_poleRow[p], c = m_poleCol[p];
    TextPrintf(f, "int HrajKonc59BBn_%d(int oppbits_low, int oppbits_high)//%d %d\n", p, r + 1,
               c + 1);
    TextPrintf(f, "{\n");
    TextPrintf(f, "int pom3;\n");
    for (const int drow : kBitboardDeltas) {
      for (const int dcol : kBitboardDeltas) {
        TextPrintf(f, "//smer (%d,%d)\n", drow, dcol);
        if (drow == 0) {
          // The row in one lookup: the mover holds every other square.
          if (dcol != 1) continue;
          if (r == 0)
            TextPrintf(f, "pom3=flipZV%dp[(oppbits_low)&255];\n", c + 1);
          else if (r <= 3)
            TextPrintf(f, "pom3=flipZV%dp[(oppbits_low>>%d)&255];\n", c + 1, 8 * r);
          else
            TextPrintf(f, "pom3=flipZV%dp[(oppbits_high>>%d)&255];\n", c + 1, 8 * r - 32);
          continue;
        }
        const int k = InteriorRun(r, c, drow, dcol);
        if (k == 0) continue;
        TextPrintf(f, "pom3+=");
        for (int j = 1; j <= k; ++j) {
          const Step s = StepOf(r, c, drow, dcol, j);
          TextPrintf(f, s.high ? "(oppbits_high&(%d))?\n" : "(oppbits_low&(%d))?\n", s.bit);
        }
        const Step close = StepOf(r, c, drow, dcol, k + 1);
        TextPrintf(f, close.high ? "(~oppbits_high&(%d))?\n" : "(~oppbits_low&(%d))?\n", close.bit);
        TextPrintf(f, "%d:0", k);
        for (int j = k - 1; j >= 1; --j) {
          TextPrintf(f, ":");
          TextPrintf(f, "%d", j);
        }
        TextPrintf(f, ":0;\n");
      }
    }
    TextPrintf(f, "return pom3;\n");
    TextPrintf(f, "}\n");
  }
  TextPrintf(f, "int (*HrajKonc59BBn_Pole[65])(int,int)={");
  TextPrintf(f, "NULL\n");
  for (int p = 1; p <= 64; ++p) TextPrintf(f, ",HrajKonc59BBn_%d\n", p);
  TextPrintf(f, "};\n");
  return out.Text();
}

namespace {

// The flips of the run's first `count` squares, ORed into the mover's words.
void PrintRunFlips(FILE* f, int r, int c, int drow, int dcol, int count) {
  int32_t mask[2];
  RayMask(mask, r, c, drow, dcol, count);
  if (mask[1] != 0) TextPrintf(f, "mybits_low|=%d;\n", mask[1]);
  if (mask[0] != 0) TextPrintf(f, "mybits_high|=%d;\n", mask[0]);
}

}  // namespace

std::string CLogika::HrajKoncBB32Text() {
  MemoryFile out;
  FILE* f = out.File();
  if (!f) return {};
  for (int p = 1; p <= 64; ++p) {
    const int r = m_poleRow[p], c = m_poleCol[p];
    TextPrintf(f,
               "int HrajKoncBBn_%d(unsigned int mybits_low,unsigned int mybits_high, unsigned int "
               "oppbits_low, unsigned int oppbits_high)//%d %d\n",
               p, r + 1, c + 1);
    TextPrintf(f, "{\n");
    TextPrintf(f, "int pom;\n");
    TextPrintf(f, "int pom3;\n");
    for (const int drow : kBitboardDeltas) {
      for (const int dcol : kBitboardDeltas) {
        TextPrintf(f, "//smer (%d,%d)\n", drow, dcol);
        if (drow == 0) {
          // The row in one lookup of the row tables.
          if (dcol != 1) continue;
          if (r == 0) {
            TextPrintf(f, "pom=flipZV%d[(mybits_low)&255][(oppbits_low>>1)&63];\n", c + 1);
            TextPrintf(f, "mybits_low|=pom;\n");
          } else if (r <= 3) {
            TextPrintf(f, "pom=flipZV%d[(mybits_low>>%d)&255][(oppbits_low>>%d)&63];\n", c + 1,
                       8 * r, 8 * r + 1);
            TextPrintf(f, "mybits_low|=(pom<<(%d));\n", 8 * r);
          } else {
            TextPrintf(f, "pom=flipZV%d[(mybits_high>>%d)&255][(oppbits_high>>%d)&63];\n", c + 1,
                       8 * r - 32, 8 * r - 31);
            if (r == 4)
              TextPrintf(f, "mybits_high|=pom;\n");
            else
              TextPrintf(f, "mybits_high|=(pom<<(%d));\n", 8 * r - 32);
          }
          TextPrintf(f, "pom3=BituVBytu[pom];\n");
          continue;
        }
        const int k = InteriorRun(r, c, drow, dcol);
        if (k == 0) continue;
        for (int j = 1; j <= k; ++j) {
          const Step s = StepOf(r, c, drow, dcol, j);
          TextPrintf(f, s.high ? "if (oppbits_high&(%d)){\n" : "if (oppbits_low&(%d)){\n", s.bit);
        }
        // The whole run closed on the farthest square, then the shorter runs
        // closed inside it, each "else" under the opponent test of its square.
        const Step close = StepOf(r, c, drow, dcol, k + 1);
        TextPrintf(f, close.high ? "if (mybits_high&(%d)){\n" : "if (mybits_low&(%d)){\n",
                   close.bit);
        PrintRunFlips(f, r, c, drow, dcol, k);
        TextPrintf(f, "pom3+=%d;\n", k);
        TextPrintf(f, "}\n");
        TextPrintf(f, "}\n");
        for (int j = k; j >= 2; --j) {
          const Step s = StepOf(r, c, drow, dcol, j);
          TextPrintf(f, s.high ? "else if (mybits_high&(%d)){\n" : "else if (mybits_low&(%d)){\n",
                     s.bit);
          PrintRunFlips(f, r, c, drow, dcol, j - 1);
          TextPrintf(f, "pom3+=%d;\n", j - 1);
          TextPrintf(f, "}\n");
          TextPrintf(f, "}\n");
        }
      }
    }
    TextPrintf(f, "if (pom3==0) return 0;");
    TextPrintf(f, "\n");
    TextPrintf(f, r <= 3 ? "mybits_low|=%d;\n" : "mybits_high|=%d;\n", Bit((8 * r + c) & 31));
    TextPrintf(f, "g_flips.low=mybits_low;\n");
    TextPrintf(f, "g_flips.high=mybits_high;\n");
    TextPrintf(f, "return pom3;\n");
    TextPrintf(f, "}\n");
  }
  TextPrintf(f,
             "int (*HrajKoncBBn_Pole[65])(unsigned int,unsigned int,unsigned int,unsigned int)={");
  TextPrintf(f, "NULL\n");
  for (int p = 1; p <= 64; ++p) TextPrintf(f, ",HrajKoncBBn_%d\n", p);
  TextPrintf(f, "};\n");
  return out.Text();
}

void CLogika::GenerateKonc59() { WriteGeneratedFile("KONC59.CPP", Konc59Text()); }
void CLogika::GenerateAbKonc() { WriteGeneratedFile("ABKONC.CPP", AbKoncText()); }
void CLogika::GenerateKonc59BB32() { WriteGeneratedFile("KONC59BB32.CPP", Konc59BB32Text()); }
void CLogika::GenerateHrajKoncBB32() { WriteGeneratedFile("HRAJKONCBB32.CPP", HrajKoncBB32Text()); }
