// The opening book tree, its file "KavBook.dat" and the cursor that follows
// the game.
//
// The file is outside input. A damaged file is cut to what is sound: the
// count to the capacity and to the whole records present, links that name no
// loaded node, or a node already reached (loops, shared nodes), are cut to
// none, nodes whose move is off the board are cut out of their sibling chain
// with everything below them, and values that are not numbers or lie beyond
// any search value are read as no value. What is left is a proper tree.
#include "engine/book.h"

#include <cstdio>
#include <cstring>

#include "engine/datafile.h"
#include "engine/filewrite.h"
#include "engine/hostlink.h"
#include "engine/logika.h"

int g_bookOff;

namespace {

constexpr int kChunkRecords = 1024;

int32_t ReadInt32(const unsigned char* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 |
                              static_cast<uint32_t>(p[3]) << 24);
}

void WriteInt32(unsigned char* p, uint32_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
  p[2] = static_cast<unsigned char>(v >> 16);
  p[3] = static_cast<unsigned char>(v >> 24);
}

void DecodeRecord(const unsigned char* p, BookNode* node) {
  node->i = p[0];
  node->j = p[1];
  const uint32_t bits = static_cast<uint32_t>(ReadInt32(p + 2));
  float value;
  std::memcpy(&value, &bits, sizeof value);
  // The negated test also catches NaN.
  if (!(value >= -kBookValueLimit && value <= kBookValueLimit)) value = kBookNoValue;
  node->hodnoceni = value;
  node->mimoAB = p[6];
  node->vedle = ReadInt32(p + 7);
  node->dolu = ReadInt32(p + 11);
}

void EncodeRecord(const BookNode& node, unsigned char* p) {
  p[0] = node.i;
  p[1] = node.j;
  uint32_t bits;
  std::memcpy(&bits, &node.hodnoceni, sizeof bits);
  WriteInt32(p + 2, bits);
  p[6] = node.mimoAB;
  WriteInt32(p + 7, static_cast<uint32_t>(node.vedle));
  WriteInt32(p + 11, static_cast<uint32_t>(node.dolu));
}

bool OnBoard(const BookNode& node) {
  return node.i >= 1 && node.i <= 8 && node.j >= 1 && node.j <= 8;
}

// Scratch of the load-time repair: which nodes the walk from the root has
// reached, and the nodes whose children are still to be walked.
uint8_t g_reached[kBookCapacity];
int g_pending[kBookCapacity];

// Turns the loaded nodes into a proper tree hanging from node 1; see the top
// of the file for what is cut.
void RepairTree(CBookTree& tree) {
  const int count = tree.m_pocetuzlu;
  if (count == 0) return;
  // The root's only link is to node 1; a first node off the board leaves
  // nothing usable.
  if (!OnBoard(tree.strom[1])) {
    tree.m_pocetuzlu = 0;
    return;
  }
  std::memset(g_reached, 0, static_cast<size_t>(count) + 1);
  int pending = 0;
  int32_t* chain = &tree.strom[0].dolu;
  for (;;) {
    int32_t* link = chain;
    while (*link != 0) {
      const int n = *link;
      if (n < 1 || n > count || g_reached[n]) {
        *link = 0;
        break;
      }
      g_reached[n] = 1;
      if (!OnBoard(tree.strom[n])) {
        *link = tree.strom[n].vedle;
        continue;
      }
      g_pending[pending++] = n;
      link = &tree.strom[n].vedle;
    }
    if (pending == 0) break;
    chain = &tree.strom[g_pending[--pending]].dolu;
  }
}

}  // namespace

CBookTree::CBookTree() {
  Load();
  strom[1].vedle = 0;
}

int CBookTree::Load() { return LoadFrom("KavBook.dat"); }

int CBookTree::LoadFrom(const char* path) {
  m_currentNode = 0;
  m_pathDepth = 0;
  FILE* f = OpenFile(path, "rb");
  if (!f) {
    m_pocetuzlu = 0;
    return 0;
  }
  strom[0].dolu = 1;
  unsigned char head[4];
  int count = 0;
  if (std::fread(head, 1, sizeof head, f) == sizeof head) count = ReadInt32(head);
  if (count < 0) count = 0;
  if (count > kBookFull) count = kBookFull;

  static unsigned char chunk[kChunkRecords * kBookRecordSize];
  int loaded = 0;
  while (loaded < count) {
    const int want = count - loaded < kChunkRecords ? count - loaded : kChunkRecords;
    const int got = static_cast<int>(std::fread(chunk, kBookRecordSize, want, f));
    for (int r = 0; r < got; ++r) DecodeRecord(chunk + r * kBookRecordSize, &strom[loaded + 1 + r]);
    loaded += got;
    if (got < want) break;
  }
  std::fclose(f);
  m_pocetuzlu = loaded;
  RepairTree(*this);
  return 1;
}

void CBookTree::ResetToRoot() {
  strom[0].dolu = 1;
  m_pathDepth = 0;
  m_currentNode = 0;
}

void CBookTree::MapSquare(int s, int x, int y, int* i, int* j) {
  switch (s) {
    case 1:  // half turn
      *i = 9 - x;
      *j = 9 - y;
      break;
    case 2:  // mirror in the A1-H8 diagonal
      *i = 9 - y;
      *j = 9 - x;
      break;
    case 3:  // mirror in the A8-H1 diagonal
      *i = y;
      *j = x;
      break;
    default:
      *i = x;
      *j = y;
      break;
  }
}

void CBookTree::PlayMove(int x, int y) {
  const int code = 10 * x + y;
  theEngine.m_selectedMove = code;
  if (m_pathDepth >= 0 && m_pathDepth <= kBookPathRoom) {
    m_pathMoves[m_pathDepth][0] = x;
    m_pathMoves[m_pathDepth][1] = y;
  }
  if (m_pathDepth == 0) {
    switch (code) {
      case 46:
        m_symmetry = 0;
        break;
      case 53:
        m_symmetry = 1;
        break;
      case 35:
        m_symmetry = 2;
        break;
      case 64:
        m_symmetry = 3;
        break;
      default:
        break;  // a game from a set-up keeps the symmetry it had
    }
  }
  Descend(x, y, 1);
}

void CBookTree::Descend(int x, int y, int mode) {
  if (m_pocetuzlu >= kBookFull) return;  // a full tree freezes the cursor
  if (mode == -1) {
    if (m_pathDepth <= 0) return;
    m_currentNode = m_pathNodes[m_pathDepth];
    --m_pathDepth;
    return;
  }
  if (m_pathDepth >= kBookPathRoom) return;
  int i, j;
  MapSquare(m_symmetry, x, y, &i, &j);
  const int parent = m_currentNode;
  m_pathNodes[++m_pathDepth] = parent;

  int last = 0, misses = 0;
  for (int n = Link(strom[parent].dolu); n != 0; n = Link(strom[n].vedle)) {
    if (strom[n].i == i && strom[n].j == j) {
      m_currentNode = n;
      return;
    }
    if (++misses > kBookMaxSiblings) {
      ShowNotice("Chyba ve stromu", "Strom");
      m_currentNode = 0;
      return;
    }
    last = n;
  }

  const int n = m_pocetuzlu + 1;
  strom[n].i = static_cast<uint8_t>(i);
  strom[n].j = static_cast<uint8_t>(j);
  strom[n].hodnoceni = kBookNoValue;
  strom[n].mimoAB = 0;
  strom[n].dolu = 0;
  strom[n].vedle = 0;
  if (last != 0)
    strom[last].vedle = n;
  else
    strom[parent].dolu = n;
  m_pocetuzlu = n;
  m_currentNode = n;
}

void CBookTree::GetBookMoves() {
  m_bookMoveCount = 0;
  if (m_currentNode > m_pocetuzlu) return;
  const BookNode& here = strom[m_currentNode];

  float best = kBookNoValue;
  int children = 0;
  for (int n = Link(here.dolu); n != 0; n = Link(strom[n].vedle)) {
    if (++children > kBookMaxSiblings) return;
    if (strom[n].mimoAB != 1 && strom[n].hodnoceni > best) best = strom[n].hodnoceni;
  }
  const double threshold = static_cast<double>(best) - 2.1;
  for (int n = Link(here.dolu); n != 0 && m_bookMoveCount < kBookListRoom;
       n = Link(strom[n].vedle)) {
    if (static_cast<double>(strom[n].hodnoceni) > threshold) {
      MapSquare(m_symmetry, strom[n].i, strom[n].j, &m_bookMoveXY[m_bookMoveCount][0],
                &m_bookMoveXY[m_bookMoveCount][1]);
      m_bookMoveValues[m_bookMoveCount] = strom[n].hodnoceni;
      ++m_bookMoveCount;
    }
  }
}

float CBookTree::GetMoveValue(int x, int y) {
  if (m_currentNode > m_pocetuzlu) return kBookNoValue;
  int i, j;
  MapSquare(m_symmetry, x, y, &i, &j);
  int seen = 0;
  for (int n = Link(strom[m_currentNode].dolu); n != 0 && seen <= kBookMaxSiblings;
       n = Link(strom[n].vedle), ++seen)
    if (strom[n].i == i && strom[n].j == j) return strom[n].hodnoceni;
  return kBookNoValue;
}

void CBookTree::SetMoveValue(int x, int y, float value) {
  const int node = m_currentNode, depth = m_pathDepth;
  Descend(x, y, 1);
  if (m_pathDepth == depth) return;  // no descent: full tree or no room
  if (m_currentNode != 0) {
    strom[m_currentNode].hodnoceni = value;
    strom[m_currentNode].mimoAB = 0;
  }
  Descend(0, 0, -1);
  // The descent may have filled the tree, which freezes the climb.
  m_currentNode = node;
  m_pathDepth = depth;
}

bool CBookTree::Save() {
  FileRewrite out("data.txt");
  if (FILE* f = out.File()) {
    unsigned char head[4];
    WriteInt32(head, static_cast<uint32_t>(m_pocetuzlu));
    std::fwrite(head, 1, sizeof head, f);
    static unsigned char chunk[kChunkRecords * kBookRecordSize];
    for (int first = 1; first <= m_pocetuzlu; first += kChunkRecords) {
      const int n =
          m_pocetuzlu - first + 1 < kChunkRecords ? m_pocetuzlu - first + 1 : kChunkRecords;
      for (int r = 0; r < n; ++r) EncodeRecord(strom[first + r], chunk + r * kBookRecordSize);
      std::fwrite(chunk, kBookRecordSize, n, f);
    }
  }
  const bool saved = out.CommitOrReport();
  return DumpText() && saved;
}

bool CBookTree::DumpText() {
  FileRewrite out("NactiStrom.txt");
  FILE* f = out.File();
  if (!f) return out.CommitOrReport();
  TextPrintf(f, "m_pocetuzlu=%d;\n", m_pocetuzlu);
  for (int k = 0; k <= m_pocetuzlu; ++k) {
    const BookNode& n = strom[k];
    TextPrintf(f,
               "strom[%d].i=%d;\nstrom[%d].j=%d;\nstrom[%d].hodnoceni=%f;\nstrom[%d].mimoAB=%d;\n"
               "strom[%d].dolu=%d;\nstrom[%d].vedle=%d;\n",
               k, n.i, k, n.j, k, static_cast<double>(n.hodnoceni), k, n.mimoAB, k, n.dolu, k,
               n.vedle);
  }
  return out.CommitOrReport();
}

void CLogika::SaveMoveToBook(const char* text, float value) {
  if (!text || !text[0] || !text[1]) return;
  const int x = text[0] - 'A' > 8 ? text[0] - 'a' + 1 : text[0] - 'A' + 1;
  const int y = '9' - text[1];
  // A text that names no square would store a move off the board.
  if (x < 1 || x > 8 || y < 1 || y > 8) return;
  g_bookTree.SetMoveValue(x, y, value);
}
