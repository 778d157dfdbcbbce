// A status bar of panes laid out by their right edges, in pixels from the
// bar's left; an edge of -1 runs the pane to the bar's right end.
#pragma once

#include <QStatusBar>
#include <QString>
#include <vector>

namespace platform {

class PaneStatusBar : public QStatusBar {
 public:
  explicit PaneStatusBar(QWidget* parent = nullptr);

  // Lays the bar out anew; texts of panes that remain are kept.
  void SetPanes(const std::vector<int>& rightEdges);
  int PaneCount() const { return static_cast<int>(edges_.size()); }
  // The pane's rectangle in the bar (empty for a pane that does not exist).
  QRect PaneRect(int pane) const;

  void SetPaneText(int pane, const QString& text);
  QString PaneText(int pane) const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<int> edges_;
  std::vector<QString> texts_;
};

}  // namespace platform
