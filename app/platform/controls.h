// Dialog templates and the controls they are made of. A template lists its
// controls with their place and size in dialog units; building it creates one
// widget per control at the converted pixel rectangle, in list order (later
// controls lie above earlier ones). Controls marked hidden are created hidden
// and stay so until shown by their id.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

enum class ControlKind {
  kGroupFrame,
  kStaticText,
  kStaticImage,  // takes the size of its picture
  kWhiteRect,
  kEdit,
  kPushButton,
  kDefaultPushButton,
  kRadioButton,
  kCheckBox,
  kThreeStateCheckBox,
  kListBox,
};

enum ControlStyle : unsigned {
  kHidden = 1,
  kBorder = 2,      // edits: a sunken frame
  kAutoScroll = 4,  // edits: text may run past the right edge
  kNoPrefix = 8,    // static text: '&' is shown as it is
};

constexpr int kNoId = -1;  // a control nothing refers to

struct ControlSpec {
  ControlSpec(int id_, ControlKind kind_, std::string text_, int x_, int y_, int w_, int h_,
              unsigned style_ = 0, QImage image_ = QImage())
      : id(id_),
        kind(kind_),
        text(std::move(text_)),
        x(x_),
        y(y_),
        w(w_),
        h(h_),
        style(style_),
        image(std::move(image_)) {}
  int id;
  ControlKind kind;
  std::string text;
  int x, y, w, h;  // dialog units
  unsigned style;
  QImage image;  // static images
};

struct DialogTemplate {
  int width, height;  // dialog units
  std::string caption;
  std::vector<ControlSpec> controls;
};

// The font every control uses, the same on every machine.
QFont ControlFont();

enum class ControlEvent { kClicked, kChanged, kLostFocus };

// The controls built from a template, by id, with their notifications.
class ControlSet {
 public:
  // Creates the controls as children of `parent`.
  void Build(QWidget* parent, const DialogTemplate& dialog);

  QWidget* Control(int id) const;
  std::vector<QWidget*> All() const { return all_; }

  void SetText(int id, const std::string& text);
  std::string Text(int id) const;
  // Numbers in edits, read as an integer dialog field: surrounding blanks,
  // an optional '-' when signed, then digits only; anything else (or an
  // empty text, or a value out of range) reads 0.
  void SetInt(int id, int value);  // a negative value with its '-'
  int ReadInt(int id, bool isSigned) const;

  // Check state of buttons: 0 clear, 1 checked, 2 indeterminate.
  void SetCheck(int id, int state);
  int Check(int id) const;

  void Show(int id, bool show);
  void Focus(int id);

  // Calls `handler` on the control's event. One handler per id and event.
  void On(int id, ControlEvent event, std::function<void()> handler);
  // Radio buttons that clear one another when the user clicks one of them.
  // Setting a check by program touches only that button.
  void MakeRadioGroup(const std::vector<int>& ids);

 private:
  void Fire(int id, ControlEvent event);

  std::map<int, QWidget*> byId_;
  std::vector<QWidget*> all_;
  std::map<std::pair<int, int>, std::function<void()>> handlers_;
  std::map<int, std::vector<int>> groupOf_;
};

// Parses an integer dialog field (see ControlSet::ReadInt); returns whether
// it was a number.
bool ParseDialogInt(const std::string& text, bool isSigned, int* value);

}  // namespace platform
