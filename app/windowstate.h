// Process-wide state of the window part: its flags, the view and frame it
// reaches everything through, the window icons and the two font objects.
// All flags are 0 at process start unless noted.
#pragma once

#include <QImage>
#include <string>

#include "app/platform/paintsurface.h"

class CKavlindView;
class QWidget;

extern int g_thinking;    // a search or a script, tuning or learning run is in progress
extern int g_setupMode;   // board clicks edit the position
extern int g_noRedraw;    // drawing suppressed
extern int g_busyCursor;  // keep the wait cursor up while the engine thinks
extern int g_hideHints;   // no legal-move dots
extern int g_rightClick;  // the last board click was a right click
extern int g_shownIcon;   // the expected result whose window icon is shown
extern int g_gridLines;   // draw the board's grid lines; 1 and never changed
// The screen link (app/kurnik.h). Its boxes are hidden, so it stays off.
extern int g_kurnikMode;                   // 1 on, 0 off
extern double g_kurnikScale;               // screen scale of the captured board: 1.25 or 1.0
extern int g_kurnikSide;                   // the link's "Black" box: 1 Black to move, 0 White
extern int g_kurnikBusy;                   // 1 while the poll waits for the engine's move
extern platform::ColourRef g_boardColour;  // behind the board
extern platform::ColourRef g_labelColour;  // nothing shows it

extern CKavlindView* g_pView;
extern QWidget* g_hViewWnd;

// Window icons by expected result: won endgame, loss, neutral.
extern QImage g_iconWin;
extern QImage g_iconLoss;
extern QImage g_iconNeutral;

// A font description that is created but never used to show anything.
struct FontObject {
  std::string face;
  int height = 0, width = 0, weight = 0;
  bool created = false;
  void Create(const char* faceName, int h, int w, int wt) {
    face = faceName;
    height = h;
    width = w;
    weight = wt;
    created = true;
  }
};
extern FontObject g_arialFont;
extern FontObject g_labelFont;
