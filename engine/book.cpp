// The opening book tree and its cursor.
#include "engine/book.h"

int g_bookOff;

CBookTree::CBookTree() { ResetToRoot(); }

void CBookTree::ResetToRoot() {
  strom[0].dolu = 1;
  m_pathDepth = 0;
  m_currentNode = 0;
}
