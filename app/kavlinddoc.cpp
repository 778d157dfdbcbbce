// The empty document: a new one is always ready; opening a file only checks
// that it opens.
#include "app/kavlinddoc.h"

#include <cstdio>

#include "app/kavlindapp.h"
#include "engine/datafile.h"

bool CKavlindDoc::OnNewDocument() {
  NoteStartupStep("CKavlindDoc::OnNewDocument");
  return true;
}

bool CKavlindDoc::OnOpenDocument(const char* path) {
  NoteStartupStep("CKavlindDoc::OnOpenDocument");
  FILE* f = OpenFile(path, "rb");
  if (!f) return false;
  Serialize();
  std::fclose(f);
  return true;
}
