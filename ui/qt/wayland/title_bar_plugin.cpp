// Offers the title bar to Qt's Wayland platform under the key "zorvane",
// which the program asks for (ui/qt/linux/title_bars.cpp).
#include <QtWaylandClient/private/qwaylanddecorationplugin_p.h>

#include "ui/qt/wayland/title_bar.h"

namespace zorvane::ui::qt::wayland {

class TitleBarPlugin : public QtWaylandClient::QWaylandDecorationPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QWaylandDecorationFactoryInterface_iid FILE "title_bar.json")

 public:
  QtWaylandClient::QWaylandAbstractDecoration* create(const QString&, const QStringList&) override {
    return new TitleBar;
  }
};

}  // namespace zorvane::ui::qt::wayland

#include "title_bar_plugin.moc"
