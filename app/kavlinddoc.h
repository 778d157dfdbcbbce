// The document: it holds nothing. The game lives in the engine object.
#pragma once

class CKavlindDoc {
 public:
  virtual ~CKavlindDoc() = default;
  // A new, empty document.
  virtual bool OnNewDocument();
  // Opens a file as the document; reads nothing from it. False when the file
  // cannot be opened.
  virtual bool OnOpenDocument(const char* path);
  // Reads and writes nothing in either direction.
  virtual void Serialize() {}
};
