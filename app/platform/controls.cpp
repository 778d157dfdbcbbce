// The controls of dialog templates: one toolkit widget per control, with the
// behaviour the program expects (radio buttons that never clear themselves,
// framed groups, white rectangles, integer fields).
#include "app/platform/controls.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <climits>

#include "app/platform/dialogunits.h"

namespace platform {

namespace {

// An etched frame with an optional title on its top line.
class GroupFrame : public QWidget {
 public:
  GroupFrame(const QString& title, QWidget* parent) : QWidget(parent), title_(title) {
    // Clicks fall through the frame to the form or to a control it covers, so a frame may lie
    // above the controls it surrounds.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QFontMetrics fm(font());
    // The top line runs at half the text height so that the title sits centred on it. The light
    // rectangle lies one pixel right of and below the dark one, which gives the etched look. At a
    // width of 100 the dark one spans columns 0 to 98 and the light one 1 to 99, so both stay
    // inside the widget.
    const int top = fm.height() / 2;
    const QRect r(0, top, width() - 1, height() - 1 - top);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(r.adjusted(1, 1, 0, 0));
    if (!title_.isEmpty()) {
      const QRect text(8, 0, fm.horizontalAdvance(title_) + 4, fm.height());
      // The background fill cuts a gap in the frame's top line and must come after both rectangles
      // and before the text. The extra 4 pixels leave 2 on each side of the title.
      p.fillRect(text, palette().window());
      p.setPen(palette().color(QPalette::WindowText));
      p.drawText(text, Qt::AlignCenter, title_);
    }
  }

 private:
  QString title_;
};

class WhiteRect : public QWidget {
 public:
  explicit WhiteRect(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::white); }
};

// Clicking a radio button checks it; it never clears itself.
class RadioButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  // The inherited step would toggle the button, so a second click on a checked one would clear it
  // once auto-exclusion is off, as Build sets it.
  void nextCheckState() override { setChecked(true); }
};

class Edit : public QLineEdit {
 public:
  Edit(QWidget* parent, std::function<void()> onLostFocus)
      : QLineEdit(parent), onLostFocus_(std::move(onLostFocus)) {}

 protected:
  void focusOutEvent(QFocusEvent* event) override {
    // The line edit finishes its own handling first, so the call-back may read or rewrite the
    // text.
    QLineEdit::focusOutEvent(event);
    if (onLostFocus_) onLostFocus_();
  }

 private:
  std::function<void()> onLostFocus_;
};

}  // namespace

QFont ControlFont() {
  // DejaVu Sans, narrowed, takes the room the layout's 8-point font took.
  QFont font("DejaVu Sans");
  // A size in pixels keeps the text independent of the screen's resolution, to match layouts that
  // are converted to fixed pixels.
  font.setPixelSize(10);
  font.setStretch(85);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

// On failure *value is left untouched. An unsigned number above INT_MAX keeps its bits in the int,
// so "4294967295" gives -1.
bool ParseDialogInt(const std::string& text, bool isSigned, int* value) {
  size_t i = 0, n = text.size();
  while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
  while (n > i && (text[n - 1] == ' ' || text[n - 1] == '\t')) --n;
  bool negative = false;
  if (isSigned && i < n && text[i] == '-') {
    negative = true;
    ++i;
  }
  // Catches an empty or blank text and a lone "-".
  if (i == n) return false;
  long long v = 0;
  for (; i < n; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
    // Testing after each digit keeps v far from overflowing long long. A negative number may go
    // one further than INT_MAX, so "-2147483648" is accepted and "2147483648" is not when signed.
    if (v > (isSigned ? static_cast<long long>(INT_MAX) + (negative ? 1 : 0) : UINT_MAX))
      return false;
  }
  *value = static_cast<int>(negative ? -v : v);
  return true;
}

// The parent owns the widgets. Their signal connections capture this set, so it must not be moved
// or copied in place of the original while they can still fire.
void ControlSet::Build(QWidget* parent, const DialogTemplate& dialog) {
  for (const ControlSpec& control : dialog.controls) {
    const QString text = QString::fromLatin1(control.text.c_str());
    const int id = control.id;
    QWidget* w = nullptr;
    switch (control.kind) {
      case ControlKind::kGroupFrame:
        w = new GroupFrame(text, parent);
        break;
      case ControlKind::kStaticText: {
        auto* label = new QLabel(text, parent);
        // Stops the label from reading text that looks like markup as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setAutoFillBackground(true);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        w = label;
        break;
      }
      case ControlKind::kStaticImage: {
        auto* label = new QLabel(parent);
        label->setPixmap(QPixmap::fromImage(control.image));
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        w = label;
        break;
      }
      case ControlKind::kWhiteRect:
        w = new WhiteRect(parent);
        break;
      case ControlKind::kEdit: {
        // Fire looks the handler up when the event comes, so On may be called before or after
        // Build.
        auto* edit = new Edit(parent, [this, id] { Fire(id, ControlEvent::kLostFocus); });
        edit->setFrame((control.style & kBorder) != 0);
        // textChanged also comes from SetText when the text really differs, so a program's edit
        // runs the kChanged handler too. Setting the same text again is silent.
        QObject::connect(edit, &QLineEdit::textChanged, edit,
                         [this, id] { Fire(id, ControlEvent::kChanged); });
        w = edit;
        break;
      }
      case ControlKind::kPushButton:
      case ControlKind::kDefaultPushButton: {
        auto* button = new QPushButton(text, parent);
        button->setDefault(control.kind == ControlKind::kDefaultPushButton);
        // Otherwise a button in a dialog would take over the Enter key from the default button on
        // gaining focus.
        button->setAutoDefault(false);
        QObject::connect(button, &QPushButton::clicked, button,
                         [this, id] { Fire(id, ControlEvent::kClicked); });
        w = button;
        break;
      }
      case ControlKind::kRadioButton: {
        auto* radio = new RadioButton(text, parent);
        // The toolkit would otherwise treat all radio buttons of one parent as a single group.
        // Groups come from MakeRadioGroup instead.
        radio->setAutoExclusive(false);
        // The others are cleared before the handler runs, so it finds exactly this button of the
        // group checked. SetCheck emits no clicked signal, so clearing them starts no further
        // handlers.
        QObject::connect(radio, &QRadioButton::clicked, radio, [this, id] {
          const auto group = groupOf_.find(id);
          if (group != groupOf_.end())
            for (int other : group->second)
              if (other != id) SetCheck(other, 0);
          Fire(id, ControlEvent::kClicked);
        });
        w = radio;
        break;
      }
      case ControlKind::kCheckBox:
      case ControlKind::kThreeStateCheckBox: {
        auto* box = new QCheckBox(text, parent);
        box->setTristate(control.kind == ControlKind::kThreeStateCheckBox);
        QObject::connect(box, &QCheckBox::clicked, box,
                         [this, id] { Fire(id, ControlEvent::kClicked); });
        w = box;
        break;
      }
      case ControlKind::kListBox: {
        auto* list = new QListWidget(parent);
        list->setSelectionMode(QAbstractItemView::NoSelection);
        list->setSortingEnabled(false);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        list->setFocusPolicy(Qt::NoFocus);
        w = list;
        break;
      }
    }
    w->setFont(ControlFont());
    QRect r = DialogRect(control.x, control.y, control.w, control.h);
    if (control.kind == ControlKind::kStaticImage) r.setSize(control.image.size());
    w->setGeometry(r);
    if (control.style & kHidden) w->hide();
    // A control without an id can be reached only through All(). If an id occurs twice, the later
    // control is the one found by it.
    if (id != kNoId) byId_[id] = w;
    all_.push_back(w);
  }
}

// Gives null for an unknown id. The casts and tests in the methods below turn that into no action,
// an empty text or 0.
QWidget* ControlSet::Control(int id) const {
  const auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

void ControlSet::SetText(int id, const std::string& text) {
  const QString s = QString::fromLatin1(text.c_str());
  QWidget* w = Control(id);
  if (auto* edit = qobject_cast<QLineEdit*>(w))
    edit->setText(s);
  else if (auto* label = qobject_cast<QLabel*>(w))
    label->setText(s);
  else if (auto* button = qobject_cast<QAbstractButton*>(w))
    button->setText(s);
}

std::string ControlSet::Text(int id) const {
  QWidget* w = Control(id);
  QString s;
  if (auto* edit = qobject_cast<QLineEdit*>(w))
    s = edit->text();
  else if (auto* label = qobject_cast<QLabel*>(w))
    s = label->text();
  else if (auto* button = qobject_cast<QAbstractButton*>(w))
    s = button->text();
  // Characters outside Latin-1 do not survive this conversion.
  return s.toLatin1().toStdString();
}

void ControlSet::SetInt(int id, int value) { SetText(id, std::to_string(value)); }

int ControlSet::ReadInt(int id, bool isSigned) const {
  int value = 0;
  // A result of 0 may mean a typed zero or an invalid text. ParseDialogInt on Text(id) tells them
  // apart.
  return ParseDialogInt(Text(id), isSigned, &value) ? value : 0;
}

void ControlSet::SetCheck(int id, int state) {
  QWidget* w = Control(id);
  // Check boxes are tested first because they are abstract buttons too, and that branch knows only
  // two states. State 2 on a box without a third state checks it, so Check then returns 1.
  if (auto* box = qobject_cast<QCheckBox*>(w))
    box->setCheckState(state == 2 && box->isTristate() ? Qt::PartiallyChecked
                       : state                         ? Qt::Checked
                                                       : Qt::Unchecked);
  else if (auto* button = qobject_cast<QAbstractButton*>(w))
    button->setChecked(state != 0);
}

int ControlSet::Check(int id) const {
  QWidget* w = Control(id);
  // The partial state must be tested first, since isChecked() is true for it as well.
  if (auto* box = qobject_cast<QCheckBox*>(w))
    return box->checkState() == Qt::PartiallyChecked ? 2 : box->isChecked() ? 1 : 0;
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->isChecked() ? 1 : 0;
  return 0;
}

void ControlSet::Show(int id, bool show) {
  if (QWidget* w = Control(id)) w->setVisible(show);
}

void ControlSet::Focus(int id) {
  if (QWidget* w = Control(id)) w->setFocus(Qt::OtherFocusReason);
}

void ControlSet::On(int id, ControlEvent event, std::function<void()> handler) {
  handlers_[{id, static_cast<int>(event)}] = std::move(handler);
}

void ControlSet::MakeRadioGroup(const std::vector<int>& ids) {
  // Each member maps to the whole list, itself included, which is why the click code skips its own
  // id.
  for (int id : ids) groupOf_[id] = ids;
}

void ControlSet::Fire(int id, ControlEvent event) {
  const auto it = handlers_.find({id, static_cast<int>(event)});
  if (it == handlers_.end()) return;
  // Runs a copy, so a handler may replace itself through On without destroying the function being
  // executed.
  const std::function<void()> run = it->second;
  run();
}

}  // namespace platform
