// Definitions of the window part's process-wide state.
#include "app/windowstate.h"

// Objects with static storage start at zero, so the flags without an initializer begin at 0 and
// the view and window pointers begin null.
int g_thinking;
int g_setupMode;
int g_noRedraw;
int g_busyCursor;
int g_hideHints;
int g_rightClick;
int g_shownIcon;
int g_gridLines = 1;
int g_kurnikMode;
double g_kurnikScale;
int g_kurnikSide;
int g_kurnikBusy;
platform::ColourRef g_boardColour;
platform::ColourRef g_labelColour;

CKavlindView* g_pView;
QWidget* g_hViewWnd;

QImage g_iconWin;
QImage g_iconLoss;
QImage g_iconNeutral;

FontObject g_arialFont;
FontObject g_labelFont;
