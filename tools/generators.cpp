// The code generators of the families the engine compiles in. Their text is
// exact: the committed files in engine/generated/ are what they print. Every
// number is printed in decimal as a signed 32-bit value.
#include "tools/generators.h"

#include <cstdio>

#include "engine/board.h"
#include "engine/datafile.h"
#include "engine/logika.h"

namespace {

// A bit of a 32-bit word as the generators print it: square 31 or 63 is
// negative.
int32_t Bit(int n) { return static_cast<int32_t>(uint32_t{1} << n); }

}  // namespace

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

void CLogika::GenerateParita() {
  FILE* f = OpenDataFile("PARITA.CPP", "w");
  if (!f) return;
  for (int p = 1; p <= 64; ++p) {
    const int r = m_poleRow[p], c = m_poleCol[p];
    TextPrintf(f, "int Parita_%d(unsigned int bits_low,unsigned int bits_high)//%d %d\n", p, r + 1,
               c + 1);
    TextPrintf(f, "{\n");
    // The rows and columns on the side of the nearer edge come first.
    for (int a = -1; a <= 1; ++a) {
      for (int b = -1; b <= 1; ++b) {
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
  TextPrintf(f, "int (*Parita_Pole[65])(unsigned int,unsigned int)={");
  TextPrintf(f, "NULL\n");
  for (int p = 1; p <= 64; ++p) TextPrintf(f, ",Parita_%d\n", p);
  TextPrintf(f, "};\n");
  std::fclose(f);
}

void CLogika::GenerateHrajKoncBBInit() {
  FILE* f = OpenDataFile("HRAJKONCBB32INITn.CPP", "w");
  if (!f) return;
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
      for (int x = c + dcol; x >= 1 && x <= 6 && k < 6; x += dcol, ++k)
        TextPrintf(f, "if (m_b1&(%d)){\n", Bit(x));
      if (k == 0) continue;
      int32_t mask[2];
      TextPrintf(f, "if (m_b0&(%d)){\n", Bit(c + (k + 1) * dcol));
      TextPrintf(f, "flips|=%d;\n", RayMask(mask, 0, c, 0, dcol, k)[1] & 255);
      TextPrintf(f, "}\n");
      TextPrintf(f, "}\n");
      for (int j = k; j >= 2; --j) {
        TextPrintf(f, "else if (m_b0&(%d)){\n", Bit(c + j * dcol));
        TextPrintf(f, "flips|=%d;\n", RayMask(mask, 0, c, 0, dcol, j - 1)[1] & 255);
        TextPrintf(f, "}\n");
        TextPrintf(f, "}\n");
      }
    }
    TextPrintf(f, "flipZV%d[m_b0][(m_b1>>1)&63]=flips;\n", n);
    TextPrintf(f, "if ((m_b0|m_b1|%d)==255&&(m_b0&m_b1)==0)\n{\n", Bit(c));
    TextPrintf(f, "flipZV%dp[m_b1]=BituVBytu[flips];\n", n);
    TextPrintf(f, "flipZV%df[m_b1]=flips;\n}\n", n);
    TextPrintf(f, "}\n");
  }
  TextPrintf(f, "void (*HrajKoncBBInit_Pole[9])()={");
  TextPrintf(f, "NULL\n");
  for (int n = 1; n <= 8; ++n) TextPrintf(f, ",HrajKoncBBInit_%d\n", n);
  TextPrintf(f, "};\n");
  std::fclose(f);
}

void CLogika::WriteZebraFlipList() {
  FILE* f = std::fopen("zebraflip.txt", "w");
  if (!f) return;
  for (int p = 1; p <= 60; ++p) {
    char name[3];
    GeneratorSquareName(m_poleRow[p] * 8 + m_poleCol[p], name);
    TextPrintf(f, "TestFlips_bitboard_%s,\n", name);
  }
  std::fclose(f);
}
