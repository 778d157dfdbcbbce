// The screen beyond the program's own windows: the colour of one pixel and
// the place of the mouse pointer, both in the screen's device pixels,
// whatever scale the toolkit draws at. Behind one replaceable service, so
// tests can put a screen of their own there.
#pragma once

namespace platform {

class ScreenService {
 public:
  virtual ~ScreenService() = default;
  // The colour of screen pixel (x, y) as 0xRRGGBB; false when it cannot be
  // read there (no screen at that point, or a session that refuses reads).
  virtual bool ReadPixel(int x, int y, unsigned* rgb) = 0;
  // Moves the mouse pointer to screen pixel (x, y). Sessions that do not let
  // programs move the pointer leave it where it is.
  virtual void PlacePointer(int x, int y) = 0;
};

// nullptr restores the real screen; the caller keeps ownership.
void SetScreenService(ScreenService* service);

bool ReadScreenPixel(int x, int y, unsigned* rgb);
void PlacePointer(int x, int y);

}  // namespace platform
