// The title bar and frame that the game draws around its own windows where
// the Wayland compositor leaves that to the client (weston, GNOME). Qt's own
// decoration offers a maximise button on every window, fixed ones included;
// this one offers only the buttons a window's flags ask for, and maximise
// and resize edges only to a window that can grow (title_bar_buttons.h).
#pragma once

#include <QtWaylandClient/private/qwaylandabstractdecoration_p.h>

#include <QRectF>
#include <optional>
#include <vector>

#include "ui/qt/wayland/title_bar_buttons.h"

namespace zorvane::ui::qt::wayland {

class TitleBar : public QtWaylandClient::QWaylandAbstractDecoration {
 public:
  QMargins margins(MarginsType type = Full) const override;
  bool handleMouse(QtWaylandClient::QWaylandInputDevice* input, const QPointF& local, const QPointF& global,
                   Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) override;
  bool handleTouch(QtWaylandClient::QWaylandInputDevice* input, const QPointF& local, const QPointF& global,
                   QEventPoint::State state, Qt::KeyboardModifiers modifiers) override;

 protected:
  void paint(QPaintDevice* device) override;

 private:
  std::vector<TitleButton> offered() const;
  bool canGrow() const;
  // The frame follows Qt's scale factor as the content does: sizes are in
  // logical pixels of the window, times scale() in the surface's.
  qreal scale() const;
  // The whole surface, frame included, and the content's part of it.
  QRectF surface() const;
  QRectF content() const;
  std::optional<TitleButton> buttonAt(const QPointF& local) const;
  Qt::Edges edgesAt(const QPointF& local) const;
  void press(std::optional<TitleButton> button);
  void activate(TitleButton button);

  std::optional<TitleButton> pressed_;
};

}  // namespace zorvane::ui::qt::wayland
