// Position-record reader against arbitrary bytes: every whole record up to
// the first one no position can have (side code above 1, a field of 3)
// reads, exactly as its bytes say; then the reader reports the end, and
// keeps doing so. The first positions restored are evaluated as the
// learning run evaluates them.
#include <cstdio>
#include <cstdlib>

#include "engine/autoplay.h"
#include "engine/board.h"
#include "engine/logika.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

// The same rule as the reader's, on the raw bytes.
bool CouldBePosition(const uint8_t* rec) {
  if ((rec[0] >> 6) > 1) return false;
  for (int i = 2; i < kAutoplayRecordSize; ++i)
    for (int k = 0; k < 4; ++k)
      if (((rec[i] >> (2 * k)) & 3) == 3) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // fmemopen refuses an empty buffer; one byte past the data stands for it.
  static const unsigned char none = 0;
  FILE* f = size ? fmemopen(const_cast<uint8_t*>(data), size, "rb")
                 : fmemopen(const_cast<unsigned char*>(&none), 1, "rb");
  if (!f) return 0;
  if (size == 0) std::fgetc(f);

  size_t whole = 0;
  while ((whole + 1) * kAutoplayRecordSize <= size &&
         CouldBePosition(data + whole * kAutoplayRecordSize))
    ++whole;

  size_t read = 0;
  while (theEngine.ReadAutoplayRecord(f) == 1) {
    Check(read < whole);
    const uint8_t* rec = data + read * kAutoplayRecordSize;
    Check(m_cislotahu == (rec[0] & 63) && m_naradeB == (rec[0] >> 6));
    Check(theEngine.m_gameResult == static_cast<int8_t>(rec[1]));
    for (int i = 0; i < 8; ++i) Check(m_r[i + 1] == (rec[2 + 2 * i] | (rec[3 + 2 * i] << 8)));
    // The first records only: the evaluation costs far more than the reading.
    if (read < 2) {
      const double v = theEngine.EvaluateN3();
      Check(v == v);
    }
    ++read;
  }
  Check(read == whole);
  Check(theEngine.ReadAutoplayRecord(f) == 0);
  std::fclose(f);
  return 0;
}
